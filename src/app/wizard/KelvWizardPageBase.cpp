/*
 * Gives the wizard pages a shared form: the constructor creates two empty labels, and setUp fills
 * them and stacks them in a layout. The static helpers prepare the picture beforehand.
 */
#include "KelvWizardPageBase.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

KelvWizardPageBase::KelvWizardPageBase(QWidget *parent)
    : QWizardPage(parent)
    , m_textLabel(new QLabel(this))
    , m_pictureLabel(new QLabel(this))
{
    m_textLabel->setWordWrap(true);
}

void KelvWizardPageBase::setUp(const QString &title, const QString &subTitle, const QString &text,
                               const QPixmap &picture)
{
    setTitle(title);
    setSubTitle(subTitle);
    m_textLabel->setText(text);
    m_pictureLabel->setPixmap(picture);
    // Call setUp once per page: a widget accepts only one layout.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_pictureLabel);
}

QPixmap KelvWizardPageBase::localPicture(const QString &common, const QString &german)
{
    // An exact match, so de_AT gets the common picture.
    if (!german.isEmpty() && QLocale().name() == QLatin1String("de_DE"))
        return QPixmap(german);
    return QPixmap(common);
}

QPixmap KelvWizardPageBase::captioned(const QString &path, const QList<QPair<QPoint, QString>> &captions)
{
    QPixmap picture(path);
    // A picture that failed to load cannot be painted on; it is returned null.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    // Pixels rather than points keep the captions in proportion to the picture at any screen
    // resolution.
    font.setPixelSize(14);
    painter.setFont(font);
    for (const auto &caption : captions)
        painter.drawText(caption.first, caption.second);
    return picture;
}
