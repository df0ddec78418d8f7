/*
 * Keeps a sketch of the blur as an image centred on its own origin and paints it shifted to the
 * chosen centre. A new amount or method redraws the image, while a new centre only moves it. The
 * setters repaint without emitting valueChanged, so the panel can fill in the square without
 * getting its own values back; the mouse handlers are what report a centre.
 */
#include "KelvToolRadialBlurCenterWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kZoomFactor = 0.3f;
constexpr float kZoomWeight = 0.5f;
constexpr double kPi = 3.141592653589793;

// Sixteenths of a degree, as the painter takes arc angles.
int sixteenths(double radians)
{
    return int(radians / kPi * 180.0 * 16.0);
}

} // namespace

KelvToolRadialBlurCenterWidget::KelvToolRadialBlurCenterWidget(QWidget *parent)
    : KelvFilterWidget(parent)
    , m_sketch(2 * kSide + 1, 2 * kSide + 1, QImage::Format_ARGB32)
{
    setMinimumSize(kSide, kSide);
    // Points on the lines of a 40-pixel grid, every 20 pixels, within 100 of the centre.
    for (int x = -100; x <= 100; x += 20) {
        for (int y = -100; y <= 100; y += 20) {
            // Each axis has 11 values, 5 of them multiples of 40. Of the 121 pairs, the 6 x 6 with
            // no such multiple are dropped, which leaves 85.
            if (x % 40 == 0 || y % 40 == 0)
                m_points.append(QPoint(x, y));
        }
    }
    // Needs the points filled in above, and gives the image its first contents, as a QImage made
    // from a size starts uninitialised.
    drawSketch();
}

void KelvToolRadialBlurCenterWidget::setAmount(int amount)
{
    m_amount = amount;
    drawSketch();
    update();
}

void KelvToolRadialBlurCenterWidget::setMethod(int method)
{
    m_method = method;
    drawSketch();
    update();
}

void KelvToolRadialBlurCenterWidget::setCenter(QPoint center)
{
    m_center = center;
    drawSketch();
    update();
}

// The length grows with the amount and with the distance from the centre. For amount 100 and point
// (100, 0), c is 0.3 and reach is 1.1, so the segment runs from about 80 to 110; at amount 0 both
// ends fall on the point.
void KelvToolRadialBlurCenterWidget::zoomSegment(int amount, QPoint point, QPoint &inner, QPoint &outer)
{
    const float c = float(amount) * kZoomFactor / 100.0f;
    const float reach = (c * kZoomWeight + kZoomWeight + 1.0f) / (kZoomWeight + 1.0f);
    const float ox = reach * float(point.x()), oy = reach * float(point.y());
    outer = QPoint(int(ox), int(oy));
    inner = QPoint(int(ox - c * float(point.x())), int(oy - c * float(point.y())));
}

void KelvToolRadialBlurCenterWidget::drawSketch()
{
    QPainter painter(&m_sketch);
    // Puts the origin in the middle of the image at one unit per pixel, so grid points can be used
    // as coordinates directly.
    painter.setWindow(-kSide, -kSide, 2 * kSide + 1, 2 * kSide + 1);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(-kSide, -kSide, 2 * kSide + 1, 2 * kSide + 1);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    if (m_method == 0) {
        const double sweep = m_amount / 180.0 * kPi;
        for (const QPoint &point : m_points) {
            // The centre point has radius 0, which the angle below divides by.
            if (point.isNull())
                continue;
            const double r = std::sqrt(double(point.x()) * point.x() + double(point.y()) * point.y());
            // acos covers only 0 to pi, so points with negative y take the other half of the
            // circle. The painter counts angles counter-clockwise while y grows downwards, so each
            // arc lands at its point's mirror image across the x axis; the grid is symmetric, and
            // the sketch as a whole comes out the same.
            double a = std::acos(point.x() / r);
            if (point.y() < 0)
                a = 2 * kPi - a;
            const double start = a - sweep / 2;
            painter.drawArc(QRectF(-r, -r, 2 * r, 2 * r), sixteenths(start), sixteenths(sweep));
        }
    } else if (m_method == 1) {
        for (const QPoint &point : m_points) {
            QPoint inner, outer;
            zoomSegment(m_amount, point, inner, outer);
            painter.drawLine(inner, outer);
        }
    }
}

void KelvToolRadialBlurCenterWidget::report()
{
    // A centre at pixel 80 is reported as 0.5.
    emit valueChanged(QPointF(m_center) / double(kSide));
}

void KelvToolRadialBlurCenterWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_center = event->position().toPoint();
    report();
    drawSketch();
    update();
}

void KelvToolRadialBlurCenterWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        // While the button is held the pointer can leave the square, so the position is limited;
        // both ends are included, and the reported fraction can be exactly 0 or 1.
        m_center = QPoint(std::clamp(at.x(), 0, kSide), std::clamp(at.y(), 0, kSide));
    }
    report();
    update();
}

void KelvToolRadialBlurCenterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The sketch is twice the square's side plus one, so it covers the whole square even with the
    // centre in a corner.
    painter.drawImage(m_center.x() - kSide, m_center.y() - kSide, m_sketch);
}
