/*
 * Moves painted pixels towards a blurred picture that is kept as a coarse grid. buildGrid sizes
 * the grid from the source picture and the blur radius and fills it with weighted averages;
 * paintDab then interpolates between cells, so no dab repeats the wide blur. The grid holds
 * values, not a link to the source: after setSourcePicture the old grid stays in use until
 * setBlurRadius or buildGrid runs. One of the two vectors is filled, chosen by the source's bytes
 * a pixel, and m_gridDepth tells which.
 */
#include "KelvBeautyPainter.h"

#include "KelvBlurSharpenPainter.h"
#include "KelvBrush.h"
#include "KelvPictureHost.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kTaps = 2 * KelvBlurSharpenPainter::kKernelRadius + 1;
constexpr float kSixth = 0.16666667f;

// The uniform cubic B-spline's weights of the four cells around a fraction f.
void splineWeights(float f, float w[4])
{
    // The four weights add up to 1, so a flat area keeps its value. At f = 0 they are 1/6, 4/6,
    // 1/6 and 0; at f = 0.5 about 0.021, 0.479, 0.479 and 0.021.
    w[0] = (((3 - f) * f - 3) * f + 1) * kSixth;
    w[1] = ((3 * f - 6) * f * f + 4) * kSixth;
    w[2] = (((3 - 3 * f) * f + 3) * f + 1) * kSixth;
    w[3] = f * f * f * kSixth;
}

// A sum of weighted values as the nearest value a T holds. Truncating instead would take
// half a step off on average, and every stroke would darken the picture.
template <class T>
T roundedValue(double sum)
{
    return T(std::lround(std::clamp(sum, 0.0, double(std::numeric_limits<T>::max()))));
}

} // namespace

KelvBeautyPainter::KelvBeautyPainter()
{
    m_serialDabs = true;
}

// Set the source first: the rebuild reads whatever picture is set at this moment.
void KelvBeautyPainter::setBlurRadius(int radius)
{
    m_blurRadius = radius;
    buildGrid();
}

void KelvBeautyPainter::allocateGrid()
{
    // Both vectors give up their storage before the new one is allocated, so a change of depth or
    // radius does not hold two grids at once.
    m_grid8.clear();
    m_grid8.shrink_to_fit();
    m_grid16.clear();
    m_grid16.shrink_to_fit();
    // A radius of at least 2 keeps h at 1 or more; the divisions below and in paintDab rely on it.
    m_blurRadius = std::max(m_blurRadius, 2);
    const int h = m_blurRadius / 2;
    const int width = m_sourcePicture ? int(m_sourcePicture->getWidth()) : 0;
    const int height = m_sourcePicture ? int(m_sourcePicture->getHeight()) : 0;
    // The width divided by h, rounded up. Radius 20 and width 105 give h = 10 and 11 cells, at
    // pixels 0 to 100. An odd radius rounds h down: radius 5 and width 10 give 5 cells at 0, 2, 5,
    // 7 and 10, the last one past the picture, which fillGrid's clamping allows.
    m_gridWidth = width > 0 ? (h + width - 1) / h : 0;
    m_gridHeight = height > 0 ? (h + height - 1) / h : 0;
    m_gridDepth = m_sourcePicture && m_sourcePicture->getPixelWidth() == 8 ? 8 : 4;
    const size_t cells = size_t(m_gridWidth) * size_t(m_gridHeight) * 4;
    if (m_gridDepth == 4)
        m_grid8.assign(cells, 0);
    else
        m_grid16.assign(cells, 0);
}

void KelvBeautyPainter::buildGrid()
{
    allocateGrid();
    if (m_gridWidth == 0 || m_gridHeight == 0)
        return;
    if (m_gridDepth == 4)
        fillGrid(m_grid8);
    else
        fillGrid(m_grid16);
}

// Cell (k, j) lies at pixel ((s k) / 2, (s j) / 2); its samples lie (s t) / 3 pixels from
// there for t from -3 to 3, clamped to the picture.
template <class T>
void KelvBeautyPainter::fillGrid(std::vector<T> &grid) const
{
    const int s = m_blurRadius;
    const int width = int(m_sourcePicture->getWidth()), height = int(m_sourcePicture->getHeight());
    const T *pixels = reinterpret_cast<const T *>(m_sourcePicture->getData());
    int offsets[kTaps];
    // Integer division cuts towards zero, which keeps the offsets symmetric: radius 20 gives -20,
    // -13, -6, 0, 6, 13 and 20.
    for (int t = 0; t < kTaps; ++t)
        offsets[t] = s * (t - KelvBlurSharpenPainter::kKernelRadius) / 3;
    const int gridWidth = m_gridWidth;
#pragma omp parallel for schedule(dynamic, 4)
    // Rows can be filled in parallel because each writes its own cells and the source is only
    // read.
    for (int j = 0; j < m_gridHeight; ++j) {
        const int centreRow = s * j / 2;
        for (int k = 0; k < gridWidth; ++k) {
            const int centreColumn = s * k / 2;
            double sums[3] = {0, 0, 0};
            for (int l = 0; l < kTaps; ++l) {
                const int row = std::clamp(centreRow + offsets[l], 0, height - 1);
                const T *line = pixels + qint64(row) * width * 4;
                for (int t = 0; t < kTaps; ++t) {
                    const T *pixel = line + std::clamp(centreColumn + offsets[t], 0, width - 1) * 4;
                    // The 49 products add up to 1 within about 1e-8, so the sums need no division
                    // afterwards.
                    const double w = KelvBlurSharpenPainter::kKernel[l] * KelvBlurSharpenPainter::kKernel[t];
                    for (int c = 0; c < 3; ++c)
                        sums[c] += pixel[c] * w;
                }
            }
            T *cell = grid.data() + (qint64(j) * gridWidth + k) * 4;
            for (int c = 0; c < 3; ++c)
                cell[c] = roundedValue<T>(sums[c]);
        }
    }
}

int KelvBeautyPainter::getGridValue(int column, int row, int c) const
{
    const qint64 index = (qint64(row) * m_gridWidth + column) * 4 + c;
    return m_gridDepth == 4 ? m_grid8[size_t(index)] : m_grid16[size_t(index)];
}

template <class T>
T KelvBeautyPainter::sampleGrid(const std::vector<T> &grid, int g, int m, const float wu[4], const float wv[4],
                                int c) const
{
    double result = 0;
    for (int r = 0; r < 4; ++r) {
        // The four rows are m - 1 to m + 2. The clamp repeats the border cells, so positions near
        // the edge still get four weighted values.
        const int row = std::clamp(m - 1 + r, 0, m_gridHeight - 1);
        const T *line = grid.data() + qint64(row) * m_gridWidth * 4;
        double sum = 0;
        for (int q = 0; q < 4; ++q)
            sum += double(line[std::clamp(g - 1 + q, 0, m_gridWidth - 1) * 4 + c]) * double(wu[q]);
        result += sum * double(wv[r]);
    }
    return roundedValue<T>(result);
}

int KelvBeautyPainter::sampleGrid8(float gx, float gy, int c) const
{
    // Empty also when the grid was built from a 16-bit source; the result is then 0.
    if (m_grid8.empty())
        return 0;
    const int g = int(std::floor(gx)), m = int(std::floor(gy));
    float wu[4], wv[4];
    splineWeights(gx - float(g), wu);
    splineWeights(gy - float(m), wv);
    return sampleGrid(m_grid8, g, m, wu, wv, c);
}

int KelvBeautyPainter::sampleGrid16(float gx, float gy, int c) const
{
    if (m_grid16.empty())
        return 0;
    const int g = int(std::floor(gx)), m = int(std::floor(gy));
    float wu[4], wv[4];
    splineWeights(gx - float(g), wu);
    splineWeights(gy - float(m), wv);
    return sampleGrid(m_grid16, g, m, wu, wv, c);
}

template <class T>
void KelvBeautyPainter::paintPixel(T *pixel, int x, int y, float weight, const std::vector<T> &grid) const
{
    // Turns pixels into grid units. At radius 20 the step is 10, so x = 25 lies at 2.5 and takes
    // cells 1 to 4, the middle two weighing about 0.479 each.
    const float step = float(m_blurRadius) * 0.5f;
    const float gx = float(x) / step, gy = float(y) / step;
    const int g = int(std::floor(gx)), m = int(std::floor(gy));
    float wu[4], wv[4];
    splineWeights(gx - float(g), wu);
    splineWeights(gy - float(m), wv);
    for (int c = 0; c < 3; ++c) {
        if (!m_writeMask[c])
            continue;
        const double d = double(sampleGrid(grid, g, m, wu, wv, c));
        pixel[c] = roundedValue<T>((1 - double(weight)) * double(pixel[c]) + d * double(weight));
    }
}

// Layer pixels only: the tool never makes a channel stroke.
void KelvBeautyPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                 QPointF centre)
{
    if (m_channelTarget || !host || !m_sourcePicture || m_gridWidth == 0 || m_gridHeight == 0)
        return;
    // The grid must have been built from a picture of the layer's kind and size.
    const int h = m_blurRadius / 2;
    // The grid itself is compared, not the source picture, since its cells are what the dab reads.
    // Its depth also decides which vector holds data.
    if (host->getPixelWidth() != m_gridDepth || (h + host->getWidth() - 1) / h != m_gridWidth
        || (h + host->getHeight() - 1) / h != m_gridHeight)
        return;
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    forEachSoftDabPixel(dab, m_paintStrength, [&](int x, int y, float weight) {
        // The dab's rows are mapWidth pixels apart and m_depth is in bytes, so the offset is taken
        // on the byte pointer before the cast to 16-bit values.
        unsigned char *pixel = dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth;
        if (m_depth == 4)
            paintPixel(pixel, x, y, weight, m_grid8);
        else
            paintPixel(reinterpret_cast<quint16 *>(pixel), x, y, weight, m_grid16);
    });
    appendPixelLists(picture);
}
