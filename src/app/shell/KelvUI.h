#ifndef KELVUI_H
#define KELVUI_H

#include "IKelvUIManager.h"
#include "IKelvWidgetRegisterAble.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

class KelvCanvas;
class KelvContext;
class KelvPictureHost;

// The main window: the process's canvas view in the middle, framed by the outer
// frameless window that shows its title. It follows the current document (its file
// name is the window title) and opens pictures into new one-layer documents.
class KelvUI : public QMainWindow, public IKelvWidgetRegisterAble, public IKelvUIManager
{
    Q_OBJECT

public:
    // The one main window; the first call builds it (and opens the file when one is named).
    static KelvUI *getInstance(const QString &fileName = QString());
    static bool exists();

    // ":/KelvUI/Resources/<language>/<name>" when the language is not "en" and that
    // resource exists, else ":/KelvUI/Resources/<name>".
    QString resourcePath(const QString &name) const;
    QString language() const { return m_language; }
    // Hides the splash so that an error box shown while starting is not covered.
    static void hideSplash();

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

public slots:
    // Opens a picture by its name into a new current document; a name without a dot
    // opens nothing.
    void loadFile(QString fileName);
    void loadPicture(QString fileName);
    void onContextChanged();
    void onFileNameChanged(QString name);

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
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    KelvUI(const QString &fileName, QWidget *parent, Qt::WindowFlags flags);
    void init();
    // A new document on the canvas view, with an empty selection of the given size.
    KelvContext *createDocument(int width, int height);
    // Clears the way for a picture; false when nothing may be opened now.
    bool prepareToOpen();
    void installPicture(KelvPictureHost *host, const QString &fileName, bool saveAble);
    void deactivateCurrentTool();

    static KelvUI *s_instance;

    QString m_language;
    QString m_lastOpenedPath;
    KelvCanvas *m_canvas = nullptr;
};

#endif // KELVUI_H
