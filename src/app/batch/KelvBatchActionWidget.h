#ifndef KELVBATCHACTIONWIDGET_H
#define KELVBATCHACTIONWIDGET_H

#include "KelvBatchActionRecord.h"
#include "KelvBatchPanel.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUndoStack>

class KelvBatchAction;
class KelvBatchActionLogoWidget;
class KelvBatchActionResizeWidget;
class KelvBatchActionTextWidget;
class KelvBatchControl;
class KelvDialog;
class KelvToolManager;
class QComboBox;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Step 2 of the batch dialog: the tree of what can be added to a batch, the list of the
// actions chosen so far on the current document's record, undo and redo of list changes,
// and the action presets (kba files in the user's batch-actions folder). Rotations,
// resizes and logos show on the demo picture at once; texts, deletions, undo, redo and
// loaded presets ask for the preview to be rebuilt from the file. Filters are recorded by
// the core when the user confirms the real tool's panel while the document is batching.
class KelvBatchActionWidget : public KelvBatchPanel
{
    Q_OBJECT

public:
    explicit KelvBatchActionWidget(QWidget *parent = nullptr);
    ~KelvBatchActionWidget() override;

    void setToolManager(KelvToolManager *toolManager);
    KelvBatchActionRecord *getRecord() const { return m_record; }
    // Used when batch mode is cancelled: the list is emptied and the record forgotten.
    void reset();
    // Adds the tools of one tool-list XML resource below the category item.
    void loadActionTree(const QString &path, QTreeWidgetItem *category);

    KelvBatchActionResizeWidget *getResizeWidget() const { return m_resizeWidget; }
    KelvBatchActionLogoWidget *getLogoWidget() const { return m_logoWidget; }
    KelvBatchActionTextWidget *getTextWidget() const { return m_textWidget; }
    const QUndoStack *getUndoStack() const { return &m_undoStack; }

signals:
    void reCalcPreviewRequest();

public slots:
    void undo();
    void redo();
    void on_undoBtn_clicked();
    void on_redoBtn_clicked();
    void on_presetSelect_currentIndexChanged(const QString &text);
    void on_loadBtn_clicked();
    void on_saveAsBtn_clicked();
    void on_saveBtn_clicked();
    void on_deleteBtn_clicked();
    void on_deleteActionBtn_clicked();
    void on_actionTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void onRecordPrepared(KelvBatchActionRecord *record);
    void onActionChanged();
    void onResizeActionAdded(int mode, int first, int second);
    void onRotationAdded(const QString &text);
    void onLogoActionAdded();
    void onTextActionAdded();
    void updateUndoButtons();
    void onActionPrepared();
    void onActionAdded();
    void on_loadFromBtn_clicked();

private:
    void buildForm();
    void buildActionTree();
    // Gives the tree room for its longest name, so that every name shows whole.
    void fitActionTree();
    // The width the widest name below `parent` needs, its indentation included.
    int widestActionName(const QModelIndex &parent, int depth) const;
    void buildEditors();
    void connectForm();
    void refreshPresetList();
    void refreshActionList();
    void rememberState();
    void pushUndoStep();
    // Loads a preset file as one undoable change and has the demo show it; a damaged or
    // unreadable one is told.
    void loadPreset(const QString &path);
    // Names the preset; `newer` for one of a newer version, or whose first bytes only
    // read as such.
    void tellDamagedPreset(const QString &path, bool newer, bool unopened, bool nothingRead);
    void savePresetTo(QString path);
    // Writes the actions to the file, replacing one that is there, and lists it.
    void writePreset(const QString &path);
    // The record to add to, the message given when there is none.
    bool hasRecord(const QString &missingText) const;
    static bool hasRasterLayer();
    // Previews the action and adds it as one undoable change; deletes it when there
    // is nothing to preview it on.
    void addPreviewedAction(KelvBatchAction *action);
    static QString presetFolder();

    QPointer<KelvBatchActionRecord> m_record;
    QUndoStack m_undoStack;
    QByteArray m_beforeState;
    KelvToolManager *m_toolManager = nullptr;
    KelvBatchControl *m_control; // a child, for the previews

    KelvBatchActionResizeWidget *m_resizeWidget = nullptr;
    KelvBatchActionLogoWidget *m_logoWidget = nullptr;
    KelvBatchActionTextWidget *m_textWidget = nullptr;
    // Parented to the main window when there is one; deleted here if still alive.
    QPointer<KelvDialog> m_resizeDialog;
    QPointer<KelvDialog> m_logoDialog;
    QPointer<KelvDialog> m_textDialog;

    QTreeWidget *m_actionTree;
    QListWidget *m_selectedActionList;
    QPushButton *m_deleteActionBtn;
    QPushButton *m_undoBtn;
    QPushButton *m_redoBtn;
    QComboBox *m_presetSelect;
};

#endif // KELVBATCHACTIONWIDGET_H
