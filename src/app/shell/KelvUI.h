#ifndef KELVUI_H
#define KELVUI_H

#include "IKelvUIManager.h"
#include "IKelvWidgetRegisterAble.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QMap>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class IKelvTool;
class KelvBatchDock;
class KelvCanvas;
class KelvChannelsWidget;
class KelvContext;
class KelvDialog;
class KelvDockWidget;
class KelvHotkeyManager;
class KelvLastFilterCaller;
class KelvLayersWidget;
class KelvPictureHost;
class KelvPictureWall;
class KelvRealProcDemo;
class KelvSettingsDialog;
class KelvTipsWidget;
class KelvToolManager;
class KelvToolWidget;
class KelvdragEnterEventEater;
class QAction;
class QLabel;
class QMenuBar;
class QTimer;
class QToolBar;

// The main window: the process's canvas view in the middle, the option and radio tool
// bars along the top, the side bar on the right, the picture wall at the bottom, a
// hidden batch dock on the left and six status fields. The outer frameless window
// holds it and shows its title and menu bar.
//
// It binds every action of a plug-in tool or built-in command to activation by GUID,
// follows the current document (status texts, title, the document's signals), rotates
// the tips of the status bar and locks parts of itself for tools that ask.
class KelvUI : public QMainWindow, public IKelvWidgetRegisterAble, public IKelvUIManager
{
    Q_OBJECT

public:
    // The status fields, left to right.
    enum StatusField {
        CanvasInfoField,
        MousePositionField,
        MouseColorField,
        TipsLineField,
        ToolTimingField,
        GpuMemoryField,
        StatusFieldCount
    };

    // The one main window; the first call builds it (and opens the file when one is named).
    static KelvUI *getInstance(const QString &fileName = QString());
    static bool exists();

    // ":/KelvUI/Resources/<language>/<name>" when a language other than "en" is set and
    // that resource exists, else ":/KelvUI/Resources/<name>".
    QString resourcePath(const QString &name) const { return resourcePath(name, m_language); }
    static QString resourcePath(const QString &name, const QString &language);
    QString language() const { return m_language; }
    // Hides the splash so that an error box shown while starting is not covered.
    static void hideSplash();
    // How loadFile opens a file, by the last suffix of its name in any letter case.
    enum FileKind { NoFile, JpegFile, DocumentFile, PictureFile };
    static FileKind fileKind(QString fileName);
    // The colour-effects preview of a picture: a 90 x 108 nearest-neighbour sample of
    // its centre, opaque.
    static QImage colorEffectsPreview(const KelvPictureHost &picture);
    // The fixed tips of the status bar for a language: the forum, the mouse and the
    // picture wall, led by the QQ group for Simplified Chinese.
    static QStringList generalTips(const QString &language);
    // The manual that Help opens for a language, relative to the program folder (the
    // current folder): the Chinese or English manual when it is there, else the
    // quick-start page; for any other language the English manual, present or not.
    static QString helpTarget(const QString &language);
    // That manual for the configured language, as the address Help hands to the browser.
    QUrl helpUrl() const;

    // Parts of the window.
    QLabel *statusField(StatusField field) const { return m_statusFields[field]; }
    QToolBar *optionToolBar() const { return m_toolBar; }
    // The menu bar built from the menu file. The outer frame shows it in its title bar;
    // once it sits there, QMainWindow::menuBar() would make a new, empty bar.
    QMenuBar *mainMenuBar() const { return m_menuBar; }
    QToolBar *radioToolBar() const { return m_radioToolBar; }
    KelvToolWidget *sideBar() const { return m_sideBar; }
    KelvDockWidget *pictureWallDock() const { return m_pictureWallDock; }
    KelvPictureWall *pictureWall() const { return m_pictureWall; }
    KelvDockWidget *batchDock() const { return m_batchDock; }
    KelvBatchDock *batchPanel() const { return m_batchPanel; }
    KelvTipsWidget *tipsWidget() const { return m_tipsWidget; }
    KelvLastFilterCaller *lastFilterCaller() const { return m_lastFilterCaller; }
    KelvHotkeyManager *hotkeyManager() const { return m_hotkeyManager; }
    // Tool or command GUID to its tips, ";" between them.
    QMap<QString, QString> &tipsMap() { return m_tipsMap; }
    // Whether the picture wall and the tips panel are meant to be visible.
    bool isPictureWallShown() const { return m_wallShown; }
    bool isTipsShown() const { return m_tipsShown; }
    // The tips panel, when it is to be shown at start: called once the main window is on
    // the screen in its frame, so that the panel belongs to the frame and stands above it.
    void showStartTips();

    // Services to the commands.
    QWidget *createCanvas() override;
    KelvCanvas *getCanvas() override { return m_canvas; }
    QStringList getSelectedPictureNameList() override;
    QString getPictureWallDir() override;
    void reserved1(QString first, QString second) override;
    void reserved2() override;
    void newDocument() override;
    bool connectHistogram() override;
    void registerWidget(QWidget *widget) override;

    // Hands the colour-effects preview of the picture to the side bar.
    void updateColorEffectsPreview(const KelvPictureHost &picture);

public slots:
    // Closes the current document: after the save question an empty one takes its place
    // and only New and Open stay enabled of the document actions.
    void closeCurrent();
    // Closes the outer window, and with it this one unless the close is refused.
    void exit();
    // Opens a file by its name into a new current document: by its last suffix in any
    // letter case a JPEG picture, a layered document (kvd) or any other picture. A name
    // without a dot opens nothing.
    void loadFile(QString fileName);
    // A picture through the toolkit's readers, or a camera-raw file.
    void loadPicture(QString fileName);
    // A JPEG picture through the codec, else as any other picture.
    void loadJPEG(QString fileName);
    // The Open dialog; the file already open is not opened again.
    void open();
    // Opens the current document's file again, asking first when it has changes.
    void reload();

    // Tool dispatch: the targets of the tools' and the commands' actions.
    void activeTool();
    void activeInsideTool();
    // Triggers the action of the GUID when it exists and is enabled.
    void onToolClicked(const QString &guid);
    // The tool bar's check and the side bar's mark follow the current document's tool,
    // whichever button, menu, key or list chose it.
    void onCurrentToolChanged();

    // Following the current document.
    void onContextChanged();
    void onCanvasScaleChanged(float scale);
    void onMousePosChanged(QPointF pos);
    void onToolTimeInfoChanged(QString text);
    void onFileNameChanged(QString name);
    void onFilterAppliedEntire();
    // Repeat last filter: nothing without a document or while a batch is applied.
    void callLastFilter();

    // Tips of the status bar.
    void onTipTimeout();
    void changeTips(QString guid);
    void tipsClosed();

    // Requests of tools through the UI controller.
    void onControllerLockUI(QString type, QString text);
    void onControllerLockUnlockUI();
    void onControllerNotified(QString name, QList<QVariant> arguments);

    // Paste is enabled while the clipboard holds a picture and the current document a
    // layer: updatePaste follows the document, onClipBoardChanged reads the clipboard
    // (which another program may own: asked only when it changes).
    void onClipBoardChanged();
    void updatePaste();
    void hideFrontWidgets();
    void moveLayer() {}
    void showLayerManager() {}

    // Status bar and picture wall.
    void updateGpuInfo();
    void showPreviewWall();
    void updatePreviewWallAction();
    void pictureWallClosed();

    // The first-run wizard, run in its own event loop while the window stays usable; its
    // practice pages complete on the gestures this window reports.
    void onWizard();

    // History: a step of the document's history, or of the selection edited as a mask;
    // nothing without layers or under the transform tool.
    void undo();
    void redo();
    // The current tool's own step forward.
    void toolRedo();
    // Delete: the tool's own handling, else the selected pixels, else the active layer.
    void onDelete();
    // Invert: the selection edited as a mask, else the active layer or its mask.
    void onInvert();
    // Escape: the other window of the program that has the keyboard, as its Cancel or
    // Close; else the tool's own handling, else a filter ends (and the selection editing
    // with it), else full screen ends.
    void onEsc();
    // From the canvas view: the Open dialog on an empty document, else the tool's own
    // handling, else 100 % around the point (and back), or with Ctrl the whole picture.
    void onDoubleClicked(int x, int y);
    // View modes: only the canvas, or the canvas alone on the screen.
    void canvasOnly();
    void fullScreen();
    void switchMosaic();
    void onEnterOrExitSelectionEditingMode();
    void exchangeFgBgColor();
    // Batch mode: after the save question an empty, batching document with only the
    // batch dock beside the canvas; batchFinished() ends it.
    void batch();
    // The GPU benchmark on an empty document behind a busy indicator; the window comes
    // back through benchmarkFinished() once the benchmark has finished.
    void benchmark();
    void benchmarkFinished();
    // The real-time demo over a rectangle of the screen, after its explanation the
    // first time.
    void startRealProcDemo();
    void onScreenCut();
    // Writes the active layer, its thumbnail and the rendered document as pictures
    // under logs/, for a developer's look.
    void saveCurrentLayerForTesting();
    // The outer window maximised, and its title bar on or off.
    void showMax();
    void setTitleWidgetEnabled(bool enabled);

    // Slots of the window's own actions.
    // The local manual for the configured language (see helpTarget).
    void help();
    // The forum page of the settings, through the translator so that a language may
    // have a page of its own.
    void onCeckedForum();
    // Says so when the last answer of the update server named this version the newest,
    // else asks the server.
    void checkUpdate();
    // Steps the current tool's own history back.
    void toolUndo();
    // Shows or hides the tips panel.
    void showTipsWidget();
    // Shows or hides the menu bar; not while a mouse button is held.
    void showMenu();
    // Back from batch mode to an empty document with the panels it hid.
    void batchFinished();
    // Empties the Exif page.
    void cleanExif();
    // Ends a running real-time demo and starts an empty document.
    void quitRealProcDemo();

signals:
    void mainWindowHiden();
    void mainWindowShowed();
    void toolTipInfoChanged(QString text);
    void fileOpened();
    void startToMove();
    void movedOffset(QPoint offset);

protected:
    // Relays the window title to the outer frame.
    bool event(QEvent *event) override;
    // Keeps the tips panel beside the side bar.
    void resizeEvent(QResizeEvent *event) override;
    // Ends the program unless the user keeps it: the batch question or the save
    // question; an accepted close releases the document and the view and writes the
    // settings.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The canvas view's tick.
    static constexpr int kCanvasTimerMs = 50;

    KelvUI(const QString &fileName, QWidget *parent, Qt::WindowFlags flags);
    void init();
    void initTools();
    void initTips();
    void initStatusBar();
    void initPictureWallDock();
    void initToolBars();
    void initBatchDock();
    void initHotkeys();
    void initMenuBar();
    // The window's own actions and keys; the tool and command actions are bound by
    // initTools.
    void initActions();
    // The "Wizard" action of the action list, or null.
    static QAction *wizardAction();

    static KelvContext *currentDocument();
    static void makeCurrentDocument(KelvContext *document);
    static bool isMouseButtonHeld();
    // A new document on the canvas view with an empty 1 x 1 selection.
    KelvContext *createDocument();
    void resetStatusTexts();
    QString canvasInformation() const;
    // The Exif view and the Exif manager (read by the Exif label and by JPEG saves) hold
    // the metadata of the picture the current document was opened from, none for a
    // document without one. Read when a document becomes current and once it has been
    // opened; a document saved under another name keeps what it had.
    void followSourceFile();
    // The tool the triggering action names, when one may start now: no mouse button
    // held, a current document and a tool with the action's GUID; else null.
    IKelvTool *triggeredTool();
    void bindAction(IKelvTool *tool, void (KelvUI::*slot)());
    void registerInsideTool(IKelvTool *tool);
    // Disables the widget for a tool's lock and remembers it for the unlock.
    void lockWidget(QWidget *widget);

    // Opening.
    // The Open dialog, after the mouse button held now (a double click's) is released.
    void openWhenReleased();
    // The save prompt before the document is replaced: false when the user cancelled or
    // Save left changes (or, with saveActionNeeded, there is no Save action).
    bool askToSaveChanges(bool saveActionNeeded);
    // The save question over this window: Save, Discard or Cancel.
    QMessageBox::StandardButton askSaveChanges(KelvContext *document);
    // After a question over this window has gone: the window system gives the keyboard to
    // no window (there may be no window manager to do it), so this window's keys would
    // be dead until a click.
    void takeKeyboardBack();
    // The key is the main window's, application-wide, so that a filter's panel can end
    // the filter; another window that has the keyboard gets it first. True when it was
    // that window's.
    bool passEscapeToActiveWindow();
    static void hideColorDialog();
    // What batch mode and the benchmark hide and disable.
    void hidePanelsForRun();
    static void disableDocumentActionsForRun();
    // A step of the history in either direction; false when none was taken.
    bool stepHistory(bool backward);
    // Hands the event to the current tool when it registered it; true when it did.
    bool passToTool(const QString &event, bool redraw);
    void redrawDocument();
    // The active raster layer's newest pixels in its textures before the view changes.
    void refreshActiveLayer();
    // A filter that follows the wheel renders its preview again for the new view size.
    void rerenderWheelPreview();
    // The batch question while a batch is applied, else the save question.
    bool mayClose(KelvContext *document);
    // What an accepted close releases and writes.
    void shutDown(KelvContext *document);
    // Writes the global settings; says so when they cannot be written.
    void saveSettings();
    // Clears the way for a picture; false when nothing may be opened now.
    bool prepareToOpen();
    // Reads a picture or raw file after prepareToOpen and installs it.
    void readAndInstallPicture(const QString &fileName);
    KelvPictureHost *readRawPicture(const QString &fileName, bool *told);
    // The picture through the JPEG codec; null when the codec cannot give it. A file
    // damaged or cut short gives what could be read, and *damaged says so.
    static KelvPictureHost *decodeJpeg(const QString &fileName, bool *damaged);
    void reportUnreadable(const QString &fileName);
    // Says that only part of the picture could be read (only logged while a batch is applied).
    void reportDamaged(const QString &fileName, bool applyingBatch);
    // A damaged picture's document is marked, so that Save asks before replacing its file.
    void installPicture(KelvPictureHost *host, const QString &fileName, bool saveAble, bool damaged = false);
    void loadDocument(const QString &fileName);
    void installDocument(KelvContext *document, QSize canvasSize, const QString &fileName);
    void deactivateCurrentTool();

    static KelvUI *s_instance;

    QString m_language;
    QString m_lastOpenedPath;
    QPointer<KelvContext> m_metadataDocument; // the document whose metadata they hold
    QPointer<KelvContext> m_emptyDocument;    // the last one newDocument() made
    QIcon m_tickIcon;
    KelvCanvas *m_canvas = nullptr;
    KelvToolManager *m_toolManager = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QToolBar *m_radioToolBar = nullptr;
    KelvToolWidget *m_sideBar = nullptr;
    KelvLayersWidget *m_layersPanel = nullptr;
    KelvChannelsWidget *m_channelsPanel = nullptr;
    KelvDockWidget *m_pictureWallDock = nullptr;
    KelvPictureWall *m_pictureWall = nullptr;
    KelvTipsWidget *m_tipsWidget = nullptr;
    bool m_tipsShown = false;
    bool m_clipboardHasImage = false;
    // While Escape goes on to another window.
    bool m_passingEscape = false;
    bool m_wallShown = false;
    QLabel *m_statusFields[StatusFieldCount] = {};
    QStringList m_generalTips;
    QStringList m_currentTips;
    int m_tipIndex = 0;
    QMap<QString, QString> m_tipsMap;
    KelvSettingsDialog *m_settingsDialog = nullptr;
    KelvDialog *m_settingsFrame = nullptr;
    KelvDockWidget *m_batchDock = nullptr;
    KelvBatchDock *m_batchPanel = nullptr;
    KelvLastFilterCaller *m_lastFilterCaller = nullptr;
    KelvHotkeyManager *m_hotkeyManager = nullptr; // a child
    KelvRealProcDemo *m_realProcDemo = nullptr; // a child while a demo runs
    KelvdragEnterEventEater *m_dragFilter = nullptr; // a child
    QList<QPointer<QWidget>> m_lockedWidgets;
    bool m_batchConnected = false;
    bool m_openPending = false; // the Open dialog waits for a button's release
    bool m_canvasOnly = false;
    bool m_fullScreen = false;
    QTimer *m_gpuTimer = nullptr;
    QTimer *m_tipsTimer = nullptr;
    QMetaObject::Connection m_histogramLink;
};

#endif // KELVUI_H
