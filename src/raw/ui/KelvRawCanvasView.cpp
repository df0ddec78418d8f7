/*
 * Computes what part of the picture the viewport shows and how large the preview textures must be.
 * Scale and origin are the shared state: the zoom methods set m_scale first and then place the
 * origin through keepPointUnder() or centre(), both of which end in setOrigin(), which reads the
 * scale. The size setters touch neither, so the view must be refitted or zoomed afterwards to
 * match.
 */
#include "KelvRawCanvasView.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace {

// Each zoom factor as a fraction, so that its reciprocal is exact; and its label.
struct KelvRawZoomStep
{
    int numerator;
    int denominator;
    double percent;
};

// Factors must rise with the index, since fitToWindow() searches down from the largest, and entry
// 20 must stay 1/1 to match kActualPixelsStep.
const KelvRawZoomStep kRawZoomSteps[KelvRawCanvasView::kStepCount] = {
    {1, 16, 6.25}, {1, 12, 8.33}, {1, 10, 10}, {1, 8, 12.5}, {1, 6, 16.67}, {1, 5, 20}, {1, 4, 25},
    {3, 10, 30}, {1, 3, 33.33}, {2, 5, 40}, {9, 20, 45}, {1, 2, 50}, {11, 20, 55}, {3, 5, 60},
    {2, 3, 66.67}, {3, 4, 75}, {4, 5, 80}, {17, 20, 85}, {9, 10, 90}, {19, 20, 95}, {1, 1, 100},
    {6, 5, 120}, {3, 2, 150}, {9, 5, 180}, {2, 1, 200}, {5, 2, 250}, {3, 1, 300}, {4, 1, 400},
    {5, 1, 500}, {6, 1, 600}, {7, 1, 700}, {8, 1, 800}, {12, 1, 1200}, {16, 1, 1600}, {32, 1, 3200},
};

} // namespace

KelvRawCanvasView::KelvRawCanvasView() = default;

double KelvRawCanvasView::stepScale(int index)
{
    const KelvRawZoomStep &step = kRawZoomSteps[qBound(0, index, kStepCount - 1)];
    return double(step.denominator) / step.numerator;
}

double KelvRawCanvasView::stepPercent(int index)
{
    return kRawZoomSteps[qBound(0, index, kStepCount - 1)].percent;
}

void KelvRawCanvasView::setPictureSize(int width, int height)
{
    // At least 1, because a width of 0 would make applyStep() set a scale of 0, by which other
    // methods divide.
    m_width = qMax(1, width);
    m_height = qMax(1, height);
}

void KelvRawCanvasView::setViewportSize(int width, int height)
{
    m_viewWidth = qMax(1, width);
    m_viewHeight = qMax(1, height);
}

void KelvRawCanvasView::setOrigin(double x, double y)
{
    // Rounds down for negative origins too: at scale 2, -100.3 becomes -101 and then -100.5.
    m_originX = std::floor(x);
    m_originY = std::floor(y);
    if (m_scale > 1.0) {
        m_originX += 1.0 / m_scale;
        m_originY += 1.0 / m_scale;
    }
}

void KelvRawCanvasView::applyStep(int index)
{
    m_step = qBound(0, index, kStepCount - 1);
    // Width 1000 at scale 6 gives int(166.67) = 166 screen pixels, so m_scale becomes 1000 / 166,
    // about 6.024.
    const int across = qMax(1, int(m_width / stepScale(m_step)));
    m_scale = double(m_width) / across;
}

void KelvRawCanvasView::resetToActualPixels()
{
    m_step = kActualPixelsStep;
    m_scale = 1.0;
}

bool KelvRawCanvasView::fits() const
{
    return m_viewWidth - 2 * m_margin > m_width / m_scale && m_viewHeight - 2 * m_margin > m_height / m_scale;
}

void KelvRawCanvasView::centre()
{
    setOrigin(m_viewWidth * m_scale / 2 - m_width / 2.0, m_viewHeight * m_scale / 2 - m_height / 2.0);
}

void KelvRawCanvasView::fitToWindow()
{
    const double availableWidth = qMax(1, m_viewWidth - 2 * m_margin);
    const double availableHeight = qMax(1, m_viewHeight - 2 * m_margin);
    if (m_width / m_scale >= availableWidth || m_height / m_scale >= availableHeight) {
        // 6000 x 4000 in 1000 x 800 without a margin gives max(6, 5) = 6, and the search stops at
        // step 4, whose scale is 6. The floor of 1 keeps the choice at 100 % or below; a ratio
        // above 16 matches no step and leaves step 0.
        const double ratio = qMax(1.0, qMax(m_width / availableWidth, m_height / availableHeight));
        int index = 0;
        for (int i = kStepCount - 1; i >= 0; --i) {
            if (stepScale(i) >= ratio) {
                index = i;
                break;
            }
        }
        applyStep(index);
    }
    centre();
}

void KelvRawCanvasView::keepPointUnder(double p, double q, double from, double d)
{
    // (origin + p) / from is the point's screen place. With origin 0, p 200, from 2 and d 1 that
    // is 100, so the new origin is 100 - 200 = -100.
    setOrigin((m_originX + p) / from * d - p, (m_originY + q) / from * d - q);
}

void KelvRawCanvasView::zoomStep(int x, int y, int n)
{
    const int index = qBound(0, m_step + n, kStepCount - 1);
    // Clamped to the picture, so a cursor beside it anchors the zoom at the nearest edge.
    const double p = qBound(0.0, x * m_scale - m_originX, double(m_width));
    const double q = qBound(0.0, y * m_scale - m_originY, double(m_height));
    // The new scale first: the origin's sub-pixel part belongs to the scale it is shown at,
    // so that at 100 % and above picture pixels fall on whole screen pixels.
    const double from = m_scale;
    applyStep(index);
    keepPointUnder(p, q, from, stepScale(index));
    if (fits())
        centre();
}

bool KelvRawCanvasView::zoomAlpha(const QPointF &point, double f)
{
    if (m_scale > 10.0 || !(f > 0.0) || !std::isfinite(f))
        return false;
    const double scale = m_scale * f;
    const QPointF picture = pictureAt(point);
    const double from = m_scale;
    m_scale = scale;
    keepPointUnder(picture.x(), picture.y(), from, scale);
    // As fits() holds, fitToWindow() skips its step search and only centres, which keeps the scale
    // just set.
    if (fits())
        fitToWindow();
    return true;
}

void KelvRawCanvasView::addWheelNotch(bool forward)
{
    // A turn of direction drops what was gathered: two notches forward and one back give -1, not
    // 1.
    if (forward)
        m_wheelSteps = m_wheelSteps <= 0 ? 1 : m_wheelSteps + 1;
    else
        m_wheelSteps = m_wheelSteps >= 0 ? -1 : m_wheelSteps - 1;
    m_wheelSteps = qBound(-kMaxWheelSteps, m_wheelSteps, kMaxWheelSteps);
}

int KelvRawCanvasView::takeWheelSteps()
{
    const int steps = m_wheelSteps;
    m_wheelSteps = 0;
    return steps;
}

QRectF KelvRawCanvasView::getVisibleRect() const
{
    const double left = qBound(0.0, -m_originX, double(m_width));
    // The extra picture pixel covers one that is only partly inside the viewport. For a picture
    // wholly outside, both ends clamp to the same value and the width is 0.
    const double right = qBound(0.0, m_viewWidth * m_scale - m_originX + 1, double(m_width));
    const double top = qBound(0.0, -m_originY, double(m_height));
    const double bottom = qBound(0.0, m_viewHeight * m_scale - m_originY + 1, double(m_height));
    return QRectF(left, top, right - left, bottom - top);
}

double KelvRawCanvasView::getTextureScale() const
{
    // At scale 0.25, 200 visible picture pixels take 200 texels instead of 800.
    return m_scale < 0.5 ? 1.0 : m_scale;
}

QSizeF KelvRawCanvasView::getPreviewLogicalSize() const
{
    const QRectF visible = getVisibleRect();
    const double t = getTextureScale();
    return QSizeF(visible.width() / t, visible.height() / t);
}

QSize KelvRawCanvasView::getPreviewSize() const
{
    const QSizeF logical = getPreviewLogicalSize();
    // Rounded up so that a partial last texel has storage; the minimum of 1 covers an empty
    // visible part.
    return QSize(qMax(1, int(std::ceil(logical.width()))), qMax(1, int(std::ceil(logical.height()))));
}

QString KelvRawCanvasView::infoText() const
{
    return QCoreApplication::translate("KelvRawCanvas", "Size: ") + QString::number(m_width) + QStringLiteral(" x ")
        + QString::number(m_height) + QCoreApplication::translate("KelvRawCanvas", ", Scale: ")
        + QString::number(stepPercent(m_step), 'g', 6) + QLatin1Char('%');
}

QPointF KelvRawCanvasView::pictureAt(const QPointF &screen) const
{
    return QPointF(screen.x() * m_scale - m_originX, screen.y() * m_scale - m_originY);
}
