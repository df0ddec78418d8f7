#ifndef KELVWIZARDPAGEBASE_H
#define KELVWIZARDPAGEBASE_H

#include <QWizardPage>

class QLabel;

// A page of the first-run wizard: its explanation above its picture.
class KelvWizardPageBase : public QWizardPage
{
    Q_OBJECT

public:
    explicit KelvWizardPageBase(QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_textLabel; }
    QLabel *pictureLabel() const { return m_pictureLabel; }

protected:
    // Fills the page; the picture may be null, which leaves its label empty.
    void setUp(const QString &title, const QString &subTitle, const QString &text, const QPixmap &picture);
    // The German picture when the default locale is de_DE and one is given, else the common one.
    static QPixmap localPicture(const QString &common, const QString &german = QString());
    // The picture with texts drawn at baseline points, in Arial at 14 pixels.
    static QPixmap captioned(const QString &path, const QList<QPair<QPoint, QString>> &captions);

private:
    QLabel *m_textLabel = nullptr;
    QLabel *m_pictureLabel = nullptr;
};

#endif // KELVWIZARDPAGEBASE_H
