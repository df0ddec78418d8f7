#ifndef KELVABOUTWIDGET_H
#define KELVABOUTWIDGET_H

#include <QImage>
#include <QPointer>
#include <QSplashScreen>
#include <QString>

// The splash screen while the program starts and the About box later: a frameless,
// translucent window showing the About picture with the version and the maker's credits,
// the logo of the graphics vendor, the vendor and GPU names and one line of progress
// text. At most one exists at a time.
class KelvAboutWidget : public QSplashScreen
{
    Q_OBJECT

public:
    // The box, created with these arguments when none exists (they are ignored otherwise).
    static KelvAboutWidget *getInstance(const QString &vendor, QWidget *parent);
    static bool exists();
    static void destroyInstance();

    QString message() const { return m_message; }
    QImage picture() const { return m_picture; }
    QImage logo() const { return m_logo; }
    // The logo resource for a vendor in upper case; empty for none.
    static QString logoResource(const QString &vendor);

public slots:
    // Each replaces the message and repaints at once; alignment and colour are ignored,
    // the box draws the text itself.
    void showMessage(const QString &message);
    void showMessage(const QString &message, int alignment);
    void showMessage(const QString &message, int alignment, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Escape closes the box as a click does.
    void keyPressEvent(QKeyEvent *event) override;
    // The keyboard goes back to the main window.
    void hideEvent(QHideEvent *event) override;

private:
    KelvAboutWidget(const QString &vendor, QWidget *parent);
    void drawCredits();
    QFont textFont() const;

    static QPointer<KelvAboutWidget> s_instance;

    QImage m_picture;
    QImage m_logo;
    QString m_message;
    QString m_fontFamily;
    QString m_vendor;
    QPointer<QWidget> m_closeTarget;
};

#endif // KELVABOUTWIDGET_H
