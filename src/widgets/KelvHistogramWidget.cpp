/*
 * Paints a histogram's counts as bars or curves in fixed drawing units, which the painter
 * stretches to the widget. paintEvent follows the mode: a single channel goes to
 * drawSingleHistogram, while all colours become either four curves over each other or one stacked
 * bar per bin from drawColorHistogram. Each channel is scaled to its own maximum, so equal heights
 * in two channels need not mean equal counts.
 */
#include "KelvHistogramWidget.h"

#include "KelvHistogram.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace {

constexpr int kDrawWidth = 264;
constexpr int kDrawHeight = 100;
constexpr int kFirstX = 4;
const QColor kToneColor(97, 97, 97);
const QColor kOverlapColor(128, 128, 128);

// The level of a count scaled against its maximum, truncated toward zero. Multiplying
// first keeps whole levels whole. Counts may exceed the display maximum; levels past the
// top are held just above it, so that huge counts neither overflow nor change what is seen.
int scaledLevel(int count, float maximum, int height)
{
    if (maximum <= 0)
        return 0;
    // With a maximum of 200 and a height of 100, a count of 50 gives 25, and a count of 1000 is
    // held at 101 instead of 500.
    return int(std::min(double(count) * height / maximum, double(height + 1)));
}

// The y of a bin's level in drawing units: a full bin reaches y = -1.
int levelY(int count, float maximum, int height)
{
    if (maximum <= 0)
        return height - 1;
    // With a maximum of 200 and a height of 100, a count of 50 gives 74 and an empty bin 99, the
    // baseline. A count of 1 gives 98.5, cut to 98, so even the smallest count rises off the
    // baseline.
    const double y = height - double(count) * height / maximum - 1;
    return int(std::max(y, -2.0));
}

QPen cosmeticPen(const QColor &colour)
{
    // Width 0 makes a cosmetic pen, one device pixel wide whatever scaling the painter applies.
    return QPen(colour, 0);
}

} // namespace

KelvHistogramWidget::KelvHistogramWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kDrawHeight);
    setMaximumWidth(kDrawWidth);
    setWindowTitle(tr("Histogram"));
}

void KelvHistogramWidget::setHistogram(KelvHistogram *histogram)
{
    // The counts are fetched from this object at each paint; with null, paintEvent draws nothing.
    m_histogram = histogram;
    if (m_histogram)
        update();
}

void KelvHistogramWidget::setMode(Mode mode)
{
    m_mode = mode;
    repaint();
}

void KelvHistogramWidget::setPlotMode(bool plot)
{
    m_plot = plot;
    repaint();
}

void KelvHistogramWidget::updateHistogram()
{
    // For counts that changed inside the same histogram object, of which the widget is not told.
    // repaint() draws at once where update() would only queue it.
    repaint();
}

void KelvHistogramWidget::resizeEvent(QResizeEvent *)
{
    if (m_histogram)
        repaint();
}

void KelvHistogramWidget::paintEvent(QPaintEvent *)
{
    if (!m_histogram)
        return;
    QPainter painter(this);
    // Maps the 264 by 100 drawing units onto the whole widget, so the code below never asks for
    // its real size. At a width of 132, two bins share a pixel column.
    painter.setWindow(0, 0, kDrawWidth, kDrawHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    KelvHistogram &h = *m_histogram;
    switch (m_mode) {
    case AllColors:
        drawAllColors(&painter);
        break;
    case Red:
        drawSingleHistogram(h.getRedHistogram(), h.getRedMaxValue(), QColor(255, 0, 0), &painter);
        break;
    case Green:
        drawSingleHistogram(h.getGreenHistogram(), h.getGreenMaxValue(), QColor(0, 255, 0), &painter);
        break;
    case Blue:
        drawSingleHistogram(h.getBlueHistogram(), h.getBlueMaxValue(), QColor(0, 0, 255), &painter);
        break;
    case Gray:
        drawSingleHistogram(h.getGrayHistogram(), h.getGrayMaxValue(), kToneColor, &painter);
        break;
    case Luminosity:
        drawSingleHistogram(h.getLuminosityHistogram(), h.getLuminosityMaxValue(), kToneColor,
                            &painter);
        break;
    }
}

void KelvHistogramWidget::drawAllColors(QPainter *painter)
{
    if (!m_plot) {
        // The null and 0 are placeholders: that method ignores them and reads all three channels
        // itself.
        drawColorHistogram(nullptr, 0, painter);
        return;
    }
    KelvHistogram &h = *m_histogram;
    // Later curves lie over earlier ones, so luminosity ends up on top.
    drawSingleHistogram(h.getRedHistogram(), h.getRedMaxValue(), QColor(255, 0, 0), painter);
    drawSingleHistogram(h.getGreenHistogram(), h.getGreenMaxValue(), QColor(0, 255, 0), painter);
    drawSingleHistogram(h.getBlueHistogram(), h.getBlueMaxValue(), QColor(0, 0, 255), painter);
    drawSingleHistogram(h.getLuminosityHistogram(), h.getLuminosityMaxValue(), kToneColor, painter);
}

void KelvHistogramWidget::drawSingleHistogram(int *counts, float maximum, QColor colour,
                                              QPainter *painter)
{
    // A maximum of 0 means there is nothing to scale by, so the channel leaves no mark, not even a
    // baseline.
    if (maximum <= 0)
        return;
    const int baseline = m_height - 1;
    painter->setPen(cosmeticPen(colour));
    if (m_plot) {
        QPolygon curve;
        curve.reserve(KelvHistogram::kBins + 1);
        // The extra point starts the curve on the baseline, below the first bin, hence kBins + 1
        // points.
        curve << QPoint(kFirstX, baseline);
        for (int i = 0; i < KelvHistogram::kBins; ++i)
            curve << QPoint(kFirstX + i, levelY(counts[i], maximum, m_height));
        painter->drawPolyline(curve);
        return;
    }
    for (int i = 0; i < KelvHistogram::kBins; ++i) {
        const int y = levelY(counts[i], maximum, m_height);
        // An empty bin is skipped because a line with equal ends would still draw a dot.
        if (y != baseline)
            painter->drawLine(kFirstX + i, baseline, kFirstX + i, y);
    }
}

void KelvHistogramWidget::drawColorHistogram(int *, float, QPainter *painter)
{
    if (!m_histogram)
        return;
    KelvHistogram &h = *m_histogram;
    // Red, green, blue: the maxima and both colour tables use the same order, so one index serves
    // them all.
    const int *counts[3] = {h.getRedHistogram(), h.getGreenHistogram(), h.getBlueHistogram()};
    const float maxima[3] = {float(h.getRedMaxValue()), float(h.getGreenMaxValue()),
                             float(h.getBlueMaxValue())};
    // Indexed by channel: its pure colour, and the mix of the two others (drawn where
    // this channel is the lowest).
    static const QColor primary[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    static const QColor others[3] = {QColor(0, 255, 255), QColor(255, 0, 255),
                                     QColor(255, 255, 0)};

    // Each segment runs between two levels; an empty one draws nothing.
    const auto segment = [&](int x, int from, int to, const QColor &colour) {
        if (from == to)
            return;
        painter->setPen(cosmeticPen(colour));
        painter->drawLine(x, m_height - from - 1, x, m_height - to - 1);
    };
    for (int i = 0; i < KelvHistogram::kBins; ++i) {
        int v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = scaledLevel(counts[c][i], maxima[c], m_height);
        int lowest = 0;
        int highest = 0;
        for (int c = 1; c < 3; ++c) {
            // Strict comparisons leave both indices at 0 when all three levels are equal, and
            // never let them meet otherwise.
            if (v[c] < v[lowest])
                lowest = c;
            if (v[c] > v[highest])
                highest = c;
        }
        // The indices add up to 3, so subtracting two leaves the third. Levels 60, 20 and 40 give
        // lowest 1, highest 0 and middle 2: red from 40 to 60, magenta from 20 to 40, and grey
        // below 20. With all three equal, only the grey part is drawn.
        const int middle = lowest == highest ? lowest : 3 - lowest - highest;
        const int x = kFirstX + i;
        segment(x, v[middle], v[highest], primary[highest]);
        segment(x, v[lowest], v[middle], others[lowest]);
        segment(x, 0, v[lowest], kOverlapColor);
    }
}
