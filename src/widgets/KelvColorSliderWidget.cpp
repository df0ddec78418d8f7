/*
 * Draws a horizontal track, either a gradient between two colours or a strip of hues, with
 * pointers under it at values from 0 to 1. paintEvent turns values into x positions and valueAt
 * turns positions back into values, both through usableLength, so the two must change together. A
 * press picks the nearest pointer, a drag moves it and the wheel steps a lone value; these emit
 * valueChanged, while setValue and setValues emit nothing.
 */
#include "KelvColorSliderWidget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr int kKeys = 6;
constexpr int kRampLength = 256;
constexpr int kTrackStart = 4;
// The track leaves 4 pixels on the left and 5 on the right of the usable length.
constexpr int kTrackMargins = 9;
constexpr int kMinPaintSize = 20;
constexpr float kWheelStep = 0.01f;

QColor hueKey(int key)
{
    static const QColor keys[kKeys] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                                       QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255)};
    // The added kKeys brings negative keys into range: -1 leaves -1, which becomes 5, magenta. Key
    // 6 wraps to red, closing the circle.
    return keys[((key % kKeys) + kKeys) % kKeys];
}

// Pixel k of the ramp from one key to the next: exactly one component moves, to k or 255 - k.
int rampComponent(int from, int to, int k)
{
    return from + (to - from) * k / (kRampLength - 1);
}

} // namespace

KelvColorSliderWidget::KelvColorSliderWidget(QWidget *parent, PaintType type)
    : QWidget(parent)
    , m_paintType(type)
{
    if (type == HuePaint)
        buildDefaultHueStrip();
}

void KelvColorSliderWidget::setPaintType(PaintType type)
{
    m_paintType = type;
    // A strip already made is kept, so an order chosen with setColor survives a change of type and
    // back.
    if (type == HuePaint && m_hueStrip.isNull())
        buildDefaultHueStrip();
}

void KelvColorSliderWidget::setColor(HSLColor first)
{
    if (m_paintType != HuePaint)
        return;
    if (m_hueStrip.isNull())
        m_hueStrip = QImage(kKeys * kRampLength, 1, QImage::Format_ARGB32);
    QLinearGradient gradient(0, 0, m_hueStrip.width(), 0);
    // Seven stops for six colours, as the last repeats the first. With first equal to 2 the strip
    // runs green, cyan, blue, magenta, red, yellow, green.
    for (int k = 0; k <= kKeys; ++k)
        gradient.setColorAt(double(k) / kKeys, hueKey(first + k));
    QPainter painter(&m_hueStrip);
    // Source mode replaces the strip's pixels, uninitialised in a new QImage, instead of blending
    // with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(m_hueStrip.rect(), gradient);
    painter.end();
    update();
}

void KelvColorSliderWidget::setStartColor(QColor colour)
{
    m_startColor = colour;
    update();
}

void KelvColorSliderWidget::setEndColor(QColor colour)
{
    m_endColor = colour;
    update();
}

void KelvColorSliderWidget::setPointers(QVector<QColor> colours)
{
    m_pointerColors = std::move(colours);
}

void KelvColorSliderWidget::setValues(QVector<float> values)
{
    m_values = std::move(values);
    update();
}

void KelvColorSliderWidget::setValue(float value, int index)
{
    // Only existing entries can be set; setValues decides how many there are. The value is stored
    // as given, so callers keep it within 0 to 1.
    if (index < 0 || index >= m_values.size())
        return;
    m_values[index] = value;
    update();
}

float KelvColorSliderWidget::getValue(int index) const
{
    // An index outside the list gives 0.
    return m_values.value(index);
}

void KelvColorSliderWidget::buildDefaultHueStrip()
{
    m_hueStrip = QImage(kKeys * kRampLength, 1, QImage::Format_ARGB32);
    // Each ramp includes both of its keys, so neighbours repeat one: pixels 255 and 256 are both
    // yellow.
    for (int ramp = 0; ramp < kKeys; ++ramp) {
        const QColor from = hueKey(ramp);
        const QColor to = hueKey(ramp + 1);
        for (int k = 0; k < kRampLength; ++k) {
            m_hueStrip.setPixel(ramp * kRampLength + k, 0,
                                qRgb(rampComponent(from.red(), to.red(), k),
                                     rampComponent(from.green(), to.green(), k),
                                     rampComponent(from.blue(), to.blue(), k)));
        }
    }
}

// Pointers need both a colour and a value; callers set the two lists separately.
int KelvColorSliderWidget::pointerCount() const
{
    return int(qMin(m_pointerColors.size(), m_values.size()));
}

float KelvColorSliderWidget::usableLength() const
{
    // Zero or negative once the widget is 9 pixels wide or less; the mouse handlers test for that
    // before valueAt divides by it.
    return float(width() - kTrackMargins);
}

float KelvColorSliderWidget::valueAt(double x) const
{
    // At a width of 209 the usable length is 200: x = 104 gives 0.5, and anything left of 4 or
    // right of 204 is held at 0 or 1.
    return qBound(0.0f, float((x - kTrackStart) / usableLength()), 1.0f);
}

void KelvColorSliderWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w < kMinPaintSize && h < kMinPaintSize)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    // The outline runs from x = 3 to w - 4 and from y = 1 to h - 10, so the hue strip drawn at (4,
    // 2) fills exactly its inside, and the pointers' tips at h - 9 start just below it.
    const QRect track(3, 1, w - 7, h - 11);
    if (m_paintType == GradientPaint) {
        QLinearGradient gradient(4, 2, w - 5, 2);
        gradient.setColorAt(0, m_startColor);
        gradient.setColorAt(1, m_endColor);
        painter.setBrush(gradient);
        painter.drawRect(track);
    } else {
        painter.drawRect(track);
        if (m_hueStrip.isNull())
            buildDefaultHueStrip();
        painter.drawImage(QRect(4, 2, w - 8, h - 12), m_hueStrip);
    }

    const float length = usableLength();
    for (int i = 0; i < pointerCount(); ++i) {
        const int x = int(kTrackStart + m_values[i] * length);
        const QPolygon pointer({QPoint(x, h - 9), QPoint(x - 4, h - 5), QPoint(x - 4, h - 2),
                                QPoint(x + 4, h - 2), QPoint(x + 4, h - 5)});
        painter.setBrush(m_pointerColors[i]);
        painter.drawPolygon(pointer);
    }
}

void KelvColorSliderWidget::mousePressEvent(QMouseEvent *event)
{
    const int count = pointerCount();
    if (event->button() != Qt::LeftButton || count == 0 || usableLength() <= 0)
        return;
    const double x = event->position().x();
    const float length = usableLength();
    int nearest = 0;
    double nearestDistance = std::abs(kTrackStart + m_values[0] * length - x);
    for (int i = 1; i < count; ++i) {
        const double distance = std::abs(kTrackStart + m_values[i] * length - x);
        // The strict comparison gives a tie to the lower index, so of two pointers at the same
        // value the first is taken.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    m_selected = nearest;
    moveSelected(x);
}

void KelvColorSliderWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The selection dates from an earlier press, and the lists may have been replaced by shorter
    // ones since, so the index is checked again.
    if (!(event->buttons() & Qt::LeftButton) || m_selected < 0 || m_selected >= pointerCount()
        || usableLength() <= 0)
        return;
    moveSelected(qBound(0.0, event->position().x(), double(width())));
}

void KelvColorSliderWidget::moveSelected(double x)
{
    // Needs a valid m_selected and a positive usable length, which both callers check. The value
    // is stored before the signal, so a slot that calls getValue reads the new one.
    m_values[m_selected] = valueAt(x);
    emit valueChanged(m_selected, m_values[m_selected]);
    update();
}

void KelvColorSliderWidget::wheelEvent(QWheelEvent *event)
{
    // Accepted either way: a slider with several pointers swallows the wheel.
    event->accept();
    // Counts values, not pointers: a single value can be stepped even when no pointer colour is
    // set.
    if (m_values.size() != 1)
        return;
    const QPoint angle = event->angleDelta();
    // Some wheel events carry only a horizontal angle, which then counts instead.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta != 0) {
        // Only the sign matters: each event moves one step, however large its angle, and 0.995
        // stops at 1.
        const float step = delta > 0 ? kWheelStep : -kWheelStep;
        m_values[0] = qBound(0.0f, m_values[0] + step, 1.0f);
        emit valueChanged(0, m_values[0]);
    }
    update();
}
