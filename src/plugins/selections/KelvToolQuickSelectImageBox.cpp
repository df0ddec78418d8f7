/*
 * Shows an image at one of a fixed set of zooms and reports pen strokes on it. The label is
 * resized to the zoomed image, and paintEvent() draws the exposed part with the pen outline on
 * top. Mouse positions arrive in view pixels and leave through the line signal in image pixels,
 * converted by toImage(). Wheel events pass a short busy period, run by m_busy and m_busyTimer,
 * that limits how often the zoom changes.
 */
#include "KelvToolQuickSelectImageBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Image pixels per view pixel of each zoom index: index 0 magnifies 16 times,
// index 20 is 1:1, index 34 shrinks 32 times.
constexpr double kDivisors[KelvToolQuickSelectImageBox::kZoomCount] = {
    0.0625, 1.0 / 12, 0.1, 0.125, 1.0 / 6, 0.2, 0.25, 0.3, 1.0 / 3, 0.4, 0.45, 0.5,
    0.55,   0.6,      2.0 / 3, 0.75, 0.8, 0.85, 0.9, 0.95, 1, 1.2, 1.5, 1.8,
    2,      2.5,      3,   4,     5,   6,   7,    8,   12,  16,  32};

} // namespace

KelvToolQuickSelectImageBox::KelvToolQuickSelectImageBox(QWidget *parent) : QLabel(parent)
{
    // Moves must arrive without a button held too, so that the pen outline follows the pointer.
    setMouseTracking(true);
    // The image fills the view; no frame, no scaling by the label.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_busyTimer.setInterval(5);
    m_busyTimer.setSingleShot(true);
    connect(&m_busyTimer, &QTimer::timeout, this, &KelvToolQuickSelectImageBox::onBusyTimeout);
    // The box starts busy, so the wheel does not zoom until the first timeout.
    m_busy = true;
    m_busyTimer.start();
}

KelvToolQuickSelectImageBox::~KelvToolQuickSelectImageBox() = default;

double KelvToolQuickSelectImageBox::zoomFactor(int index)
{
    // The table holds divisors, so the factor is the inverse: index 24 holds 2 and gives 0.5. An
    // index outside the table uses the nearest end, so -3 gives 16 like index 0.
    return 1.0 / kDivisors[qBound(0, index, kMaxZoomIndex)];
}

void KelvToolQuickSelectImageBox::setViewImage(const QImage &image)
{
    if (!m_viewImage || m_viewImage->size() != image.size())
        m_viewImage = std::make_unique<QImage>(image.size(), QImage::Format_ARGB32);
    *m_viewImage = image.convertToFormat(QImage::Format_ARGB32);
    // An image already in this format would share its pixels with the caller's; detach() makes
    // them the box's own.
    m_viewImage->detach();
    update();
}

void KelvToolQuickSelectImageBox::deleteViewImage()
{
    m_viewImage.reset();
    resize(0, 0);
}

void KelvToolQuickSelectImageBox::fitToImage(const QSize &imageSize)
{
    const double factor = zoomFactor();
    resize(int(factor * imageSize.width()), int(factor * imageSize.height()));
    update();
}

void KelvToolQuickSelectImageBox::updateImageRect(const QRect &imageRect)
{
    const double factor = zoomFactor();
    // One image pixel more on the right and bottom, then rounded outward: x = 10 and width 20 at
    // factor 2 repaint from 20 to 62.
    const QRectF shown(imageRect.x() * factor, imageRect.y() * factor, (imageRect.width() + 1) * factor,
                       (imageRect.height() + 1) * factor);
    update(shown.toAlignedRect());
}

void KelvToolQuickSelectImageBox::zoomStep(int step)
{
    // A higher index shrinks the image, so a positive step zooms out. At either end the index
    // stays put.
    m_zoomIndex = qBound(0, m_zoomIndex + step, kMaxZoomIndex);
    if (m_viewImage)
        fitToImage(m_viewImage->size());
}

void KelvToolQuickSelectImageBox::onBusyTimeout()
{
    m_busy = false;
    m_busyTimer.stop();
}

QPoint KelvToolQuickSelectImageBox::toImage(QPoint viewPoint) const
{
    const double factor = zoomFactor();
    // The fraction is cut off: at factor 2 view pixel 7 is image pixel 3. Nothing is clamped, so a
    // drag beyond the view can give points outside the image.
    return QPoint(int(viewPoint.x() / factor), int(viewPoint.y() / factor));
}

void KelvToolQuickSelectImageBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_painting)
        return;
    if (event->button() == Qt::LeftButton)
        m_leftStroke = true;
    else if (event->button() == Qt::RightButton)
        m_rightStroke = true;
    // Both ends of the stroke start at the press, so the move handled next emits a line of no
    // length and a plain click already marks a spot.
    m_lastPoint = event->position().toPoint();
    mouseMoveEvent(event);
}

void KelvToolQuickSelectImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_painting)
        return;
    if (event->button() == Qt::LeftButton)
        m_leftStroke = false;
    else if (event->button() == Qt::RightButton)
        m_rightStroke = false;
}

void KelvToolQuickSelectImageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_viewImage)
        return;
    const QPoint position = event->position().toPoint();
    m_currentPoint = position;
    const double factor = zoomFactor();
    // The pen's radius in view pixels and 3 more: radius 5 at factor 2 gives 13. The repainted
    // area then covers the outline at the old position as well as the new one.
    const int grow = int(factor * m_penRadius + 3);
    const QRect shown(0, 0, int(factor * m_viewImage->width()), int(factor * m_viewImage->height()));
    const QRect dirty = QRect(m_lastPoint, m_currentPoint).normalized().adjusted(-grow, -grow, grow, grow) & shown;
    // Both buttons paint the checked mark.
    if (m_painting && (m_leftStroke || m_rightStroke))
        emit line(toImage(m_currentPoint), toImage(m_lastPoint), false);
    // Moved on only after the line was emitted, so that the next segment starts where this one
    // ended.
    m_lastPoint = position;
    event->accept();
    update(dirty);
}

void KelvToolQuickSelectImageBox::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::NoModifier)
        return;
    const int delta = event->angleDelta().y();
    // Only the direction of the turn counts, not its size; a positive delta lowers the index and
    // so magnifies.
    if (delta > 0)
        m_pendingStep = -1;
    else if (delta < 0)
        m_pendingStep = 1;
    if (m_busy)
        return;
    m_busy = true;
    if (m_pendingStep != 0) {
        zoomStep(m_pendingStep);
        m_pendingStep = 0;
    }
    m_busyTimer.start();
}

void KelvToolQuickSelectImageBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const double factor = zoomFactor();
    if (m_viewImage) {
        const QRect target = event->rect();
        // The exposed area is taken back to image pixels, so only that part of the image is drawn.
        const QRect source(int(target.x() / factor), int(target.y() / factor), int(target.width() / factor),
                           int(target.height() / factor));
        painter.drawImage(QRectF(target), *m_viewImage, QRectF(source));
    }
    // The pen outline, inverted against what lies beneath.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // White has all colour bits set, so the XOR turns a channel of 0x30 into 0xCF.
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    // Scaled like the image, so the circle shows the pen's size at the current zoom.
    const int radius = int(factor * m_penRadius);
    painter.drawEllipse(m_currentPoint, radius, radius);
}
