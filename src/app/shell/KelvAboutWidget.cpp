/*
 * Builds the About picture once and then only composes it: the constructor loads the picture for
 * the interface language, picks the logo and paints credits and version into the image itself.
 * Each paint lays the logo, the current message and the GPU names over that finished image. One
 * shared instance serves both uses, so whoever calls getInstance() first settles the vendor and
 * the parent. A click or Escape goes through finish(), which hides the box but does not delete it;
 * hiding is what returns the keyboard.
 */
#include "KelvAboutWidget.h"

#include "KelvGpuManager.h"
#include "KelvKeyboardOwner.h"
#include "KelvShellSettings.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

const char kVersion[] = "1.9.5";
constexpr int kTextPixelSize = 12;
constexpr int kCreditsRight = 591;
constexpr int kCreditsBaseline = 260;
constexpr int kLogoCentreX = 490;
constexpr int kLogoBottom = 165;
// Points are the left end of a text's baseline, while the two rectangles below are aligned to
// their top. Both are centred on x = 490 like the logo, and they overlap: the GPU name starts 15
// pixels under the vendor, so each has room for a single line of 12-pixel text.
const QPoint kVersionAt(20, 120);
const QPoint kMessageAt(20, 140);
const QRect kVendorRect(390, 170, 200, 30);
const QRect kGpuNameRect(390, 185, 200, 30);

QString picturePath()
{
    const QString language = KelvShellSettings::language();
    const QString localised = QStringLiteral(":/KelvUI/Resources/") + language + QStringLiteral("/about.png");
    // For "de" this tries :/KelvUI/Resources/de/about.png; a language without its own picture gets
    // the common one.
    if (language != QLatin1String("en") && QFile::exists(localised))
        return localised;
    return QStringLiteral(":/KelvUI/Resources/about.png");
}

} // namespace

// Cleared by itself when the parent deletes the box, so exists() then turns false and
// getInstance() makes a new one.
QPointer<KelvAboutWidget> KelvAboutWidget::s_instance;

KelvAboutWidget *KelvAboutWidget::getInstance(const QString &vendor, QWidget *parent)
{
    if (!s_instance)
        s_instance = new KelvAboutWidget(vendor, parent);
    return s_instance;
}

bool KelvAboutWidget::exists()
{
    return !s_instance.isNull();
}

void KelvAboutWidget::destroyInstance()
{
    KelvAboutWidget *box = s_instance;
    s_instance = nullptr;
    delete box;
}

QString KelvAboutWidget::logoResource(const QString &vendor)
{
    // The match is case-sensitive and the order counts: "NVIDIA CORPORATION" also contains "ATI",
    // so NVIDIA has to be tested first.
    if (vendor.contains(QLatin1String("NVIDIA")))
        return QStringLiteral(":/KelvUI/Resources/nvidia_cuda_logo.png");
    if (vendor.contains(QLatin1String("AMD")) || vendor.contains(QLatin1String("ATI")))
        return QStringLiteral(":/KelvUI/Resources/amd_logo.jpg");
    return QString();
}

KelvAboutWidget::KelvAboutWidget(const QString &vendor, QWidget *parent)
    : QSplashScreen(QPixmap())
    , m_fontFamily(QApplication::font().family())
    , m_vendor(vendor.toUpper())
    , m_closeTarget(parent)
{
    if (parent)
        setParent(parent);
    setWindowModality(Qt::WindowModal);
    // Must come after setParent(), which makes the box a plain child widget; Qt::Tool turns it
    // back into a window of its own.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // The application's style sheet must not change the box's fonts.
    setStyleSheet(QStringLiteral("font: none;"));

    // QPainter cannot draw on an indexed image, which a PNG may load as, so the format is
    // converted before drawCredits().
    m_picture = QImage(picturePath()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QString logo = logoResource(m_vendor);
    if (!logo.isEmpty())
        m_logo = QImage(logo);
    drawCredits();

    resize(m_picture.size());
    // Needs the size set just above: a 600x300 picture on a 1920x1080 screen goes to (959, 539) -
    // (299, 149) = (660, 390).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QFont KelvAboutWidget::textFont() const
{
    QFont font(m_fontFamily);
    font.setPixelSize(kTextPixelSize);
    return font;
}

void KelvAboutWidget::drawCredits()
{
    if (m_picture.isNull())
        return;
    const QFont font = textFont();
    const QFontMetrics metrics(font);
    const QString first = tr("Kelvari is made by Norvast Technology Co., Ltd.");
    const QString second = tr("Copyright (C) Norvast Technology Co., Ltd. All rights reserved.");
    // The wider line ends at x = 591 and both start at the same left edge: widths of 300 and 340
    // give 591 - 340 = 251.
    const int left = kCreditsRight - qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
    QPainter painter(&m_picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(left, kCreditsBaseline - (metrics.height() + 4), first);
    painter.drawText(left, kCreditsBaseline, second);
    painter.drawText(kVersionAt, tr("Product version:") + QLatin1String(kVersion));
}

void KelvAboutWidget::showMessage(const QString &message)
{
    m_message = message;
    // Unlike update(), this paints without waiting for the event loop, so progress shows while
    // start-up work keeps the thread busy.
    repaint();
}

void KelvAboutWidget::showMessage(const QString &message, int)
{
    showMessage(message);
}

void KelvAboutWidget::showMessage(const QString &message, int, const QColor &)
{
    showMessage(message);
}

void KelvAboutWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.drawImage(0, 0, m_picture);
    // The logo hangs from its bottom centre, whatever its size: one of 100x60 is drawn at (440,
    // 105).
    if (!m_logo.isNull())
        painter.drawImage(kLogoCentreX - m_logo.width() / 2, kLogoBottom - m_logo.height(), m_logo);

    painter.setFont(textFont());
    painter.setPen(Qt::black);
    painter.drawText(kMessageAt, m_message);
    // The names come from the GPU manager at every paint; the vendor given at
    // construction only chose the logo.
    const KelvGpuManager *gpu = KelvGpuManager::getInstance();
    painter.drawText(kVendorRect, Qt::AlignHCenter | Qt::AlignTop, gpu->getVendor());
    painter.drawText(kGpuNameRect, Qt::AlignHCenter | Qt::AlignTop, gpu->getGpuName());
}

void KelvAboutWidget::mousePressEvent(QMouseEvent *)
{
    // The target is a guarded pointer: once the parent is gone it is null, and finish() then
    // closes at once instead of first waiting for that window to show.
    finish(m_closeTarget);
}

void KelvAboutWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        finish(m_closeTarget);
    else
        QSplashScreen::keyPressEvent(event);
}

void KelvAboutWidget::hideEvent(QHideEvent *event)
{
    QSplashScreen::hideEvent(event);
    // Done here rather than in the click and key handlers, so that a hide() from other code gives
    // the keyboard back too.
    KelvKeyboardOwner::takeBack(m_closeTarget);
}
