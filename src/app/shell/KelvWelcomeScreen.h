#ifndef KELVWELCOMESCREEN_H
#define KELVWELCOMESCREEN_H

#include <QDialog>
#include <QUrl>

class KelvUI;
class QCheckBox;

// The screen that start-up shows when the setting asks: shortcuts to open or create a
// picture, the first-run wizard, the manual and the online tutorials, and a check box
// that switches the screen off for later starts. Each button closes the screen first,
// but for the manual and the tutorials: the screen closes once a browser shows them, and
// stays when none opens, so that the user, told where the page is, can choose again.
class KelvWelcomeScreen : public QDialog
{
    Q_OBJECT

public:
    explicit KelvWelcomeScreen(QWidget *parent = nullptr);

    void setMainWindow(KelvUI *window) { m_window = window; }
    // The tutorial page for a language code: the Chinese one for zh_CN and zh_TW.
    static QUrl tutorialUrl(const QString &language);

private slots:
    void on_openBtn_clicked();
    void on_createBtn_clicked();
    void on_wizardBtn_clicked();
    void on_documentBtn_clicked();
    void on_tutorialBtn_clicked();
    void on_startShowCheck_clicked();

private:
    void buildForm();
    // Hides the screen and the dialog frame around it.
    void closeScreen();
    // Closes the screen once a browser shows the page.
    void openPage(const QUrl &url);

    KelvUI *m_window = nullptr;
    QCheckBox *m_startShowCheck = nullptr;
};

#endif // KELVWELCOMESCREEN_H
