// The mosaic steps of KelvRawSource: the green equilibration of the sensors that need it
// and the directional demosaic (activity along columns and rows, classification,
// edge-weighted green, red and blue from colour differences).

#include "KelvRawSource.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Columns of the column-activity pass handled together, so that each row read touches
// whole cache lines; the arithmetic of every column stays its own.
constexpr int kColumnLanes = 16;
// Lines of the activity passes need five samples on each side.
constexpr int kActivityReach = 5;
// Variances below this floor are raised to it.
constexpr float kVarianceFloor = 0.001f;
// The green step needs three samples on each side.
constexpr int kGreenReach = 3;

// Truncation toward zero to an integer: a conversion, one instruction where std::trunc is
// a library call on the baseline processor. Doubles of 2^52 and more are whole already.
inline double trunc0(double v)
{
    constexpr double kWhole = 4503599627370496.0; // 2^52
    return std::fabs(v) < kWhole ? double(static_cast<int64_t>(v)) : v;
}

bool callsForGreenEquilibration(const QByteArray &make, const QByteArray &model)
{
    return (make.startsWith("OLYMPUS") && model.startsWith('E')) || make.startsWith("Panasonic");
}

// The activity, local mean and local variance of up to kColumnLanes lines side by side.
struct ActivityScratch
{
    std::vector<float> activity;
    std::vector<float> mean;
    std::vector<float> variance;

    explicit ActivityScratch(int length)
        : activity(size_t(length) * kColumnLanes)
        , mean(size_t(length) * kColumnLanes)
        , variance(size_t(length) * kColumnLanes)
    {
    }
};

// The high-pass activity of Lanes lines of length n side by side, lane g's element i at
// line[i * stride + g], interpolated between the neighbours' local means by their
// variances; out(i, g, value) receives elements 5 to n - 6. Element i of lane g is at
// i * Lanes + g in the scratch arrays, so that the loops over the lanes vectorise.
template <int Lanes, typename Out>
void lineActivity(const float *line, size_t stride, int n, ActivityScratch &scratch, Out out)
{
    float *a = scratch.activity.data();
    float *mean = scratch.mean.data();
    float *var = scratch.variance.data();
    // The activity that cannot be computed, at both ends, counts as 0.
    std::fill(a, a + std::min(n, kActivityReach) * Lanes, 0.0f);
    std::fill(a + std::max(0, n - kActivityReach) * Lanes, a + n * Lanes, 0.0f);
    for (int i = kActivityReach; i <= n - kActivityReach - 1; ++i) {
        const float *x = line + size_t(i) * stride;
        const auto at = [&](int d, int g) { return double(x[ptrdiff_t(d) * ptrdiff_t(stride) + g]); };
        for (int g = 0; g < Lanes; ++g) {
            const double before = at(-5, g) - 8 * at(-4, g) + 27 * at(-3, g) - 48 * at(-2, g) + 42 * at(-1, g);
            const double after = at(5, g) - 8 * at(4, g) + 27 * at(3, g) - 48 * at(2, g) + 42 * at(1, g);
            a[i * Lanes + g] = float(std::fabs((before - after) / 100.0));
        }
    }
    for (int i = 4; i <= n - 5; ++i) {
        for (int g = 0; g < Lanes; ++g) {
            double sum = 0.0;
            for (int d = -4; d <= 4; ++d)
                sum += double(a[(i + d) * Lanes + g]);
            const float m = float(sum / 9.0);
            double spread = 0.0;
            for (int d = -4; d <= 4; ++d) {
                const double deviation = double(a[(i + d) * Lanes + g]) - double(m);
                spread += deviation * deviation;
            }
            mean[i * Lanes + g] = m;
            var[i * Lanes + g] = std::max(float(spread / 9.0), kVarianceFloor);
        }
    }
    for (int i = kActivityReach; i <= n - kActivityReach - 1; ++i) {
        for (int g = 0; g < Lanes; ++g) {
            const double meanBefore = mean[(i - 1) * Lanes + g];
            const double meanAfter = mean[(i + 1) * Lanes + g];
            const double varBefore = var[(i - 1) * Lanes + g];
            const double varAfter = var[(i + 1) * Lanes + g];
            out(i, g, float(meanBefore + (meanAfter - meanBefore) * varBefore / (varBefore + varAfter)));
        }
    }
}

// Runs body(first, end, scratch) in parallel for as many bands of `count` lines as there
// are scratch areas, each band with its own; the last band takes the rest.
template <typename Body>
void inBands(int count, std::vector<ActivityScratch> &scratch, Body body)
{
    const int bands = int(scratch.size());
    const int size = count / bands;
#pragma omp parallel for schedule(static, 1)
    for (int band = 0; band < bands; ++band) {
        const int first = band * size;
        body(first, band == bands - 1 ? count : first + size, scratch[size_t(band)]);
    }
}

// Column activity into the map, in bands of columns.
void columnActivity(const KelvArray2D &x, KelvArray2D &map, std::vector<ActivityScratch> &scratch)
{
    inBands(x.width(), scratch, [&](int first, int end, ActivityScratch &area) {
        int left = first;
        for (; left + kColumnLanes <= end; left += kColumnLanes)
            lineActivity<kColumnLanes>(x.data() + left, size_t(x.width()), x.height(), area,
                                       [&](int i, int g, float v) { map[i][left + g] = v; });
        for (; left < end; ++left)
            lineActivity<1>(x.data() + left, size_t(x.width()), x.height(), area,
                            [&](int i, int, float v) { map[i][left] = v; });
    });
}

// Row activity h against the column activity v in the map, in bands of rows: 2 when
// 0.8 h > v, 1 when h < 0.8 v, else 0.
void rowActivity(const KelvArray2D &x, KelvArray2D &map, std::vector<ActivityScratch> &scratch)
{
    inBands(x.height(), scratch, [&](int first, int end, ActivityScratch &area) {
        for (int row = first; row < end; ++row) {
            float *directions = map[row];
            lineActivity<1>(x[row], 1, x.width(), area, [&](int j, int, float h) {
                const double v = directions[j];
                directions[j] = 0.8 * double(h) > v ? 2.0f : double(h) < 0.8 * v ? 1.0f : 0.0f;
            });
        }
    });
}

// The edge-weighted green of a non-green sample at (i, j) with direction m: estimates
// from the right (2) and left (4) for 1, from above (1) and below (3) for 2, from all four
// otherwise.
float greenAt(const KelvArray2D &x, int i, int j, float m)
{
    const float *above3 = x[i - 3];
    const float *above2 = x[i - 2];
    const float *above = x[i - 1];
    const float *row = x[i];
    const float *below = x[i + 1];
    const float *below2 = x[i + 2];
    const float *below3 = x[i + 3];
    const double c = row[j];
    const auto d = [](double v) { return std::fabs(trunc0(v)); };
    double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
    double g1 = 0.0, g2 = 0.0, g3 = 0.0, g4 = 0.0;
    if (m != 2.0f) {
        g2 = trunc0(row[j + 1] + 0.5 * (c - row[j + 2]));
        g4 = trunc0(row[j - 1] + 0.5 * (c - row[j - 2]));
        const double dx = d(double(row[j + 1]) - row[j - 1]);
        e2 = 1.0 / (1.0 + dx + d(double(row[j + 3]) - row[j + 1]) + d(row[j + 2] - c)
                    + d(0.5 * (double(above[j + 2]) - above[j])) + d(0.5 * (double(below[j + 2]) - below[j])));
        e4 = 1.0 / (1.0 + dx + d(double(row[j - 3]) - row[j - 1]) + d(row[j - 2] - c)
                    + d(0.5 * (double(above[j - 2]) - above[j])) + d(0.5 * (double(below[j - 2]) - below[j])));
        if (m == 1.0f)
            return float((e2 * g2 + e4 * g4) / (e2 + e4));
    }
    g1 = trunc0(above[j] + 0.5 * (c - above2[j]));
    g3 = trunc0(below[j] + 0.5 * (c - below2[j]));
    const double dy = d(double(below[j]) - above[j]);
    e1 = 1.0 / (1.0 + dy + d(double(above[j]) - above3[j]) + d(c - above2[j])
                + d(0.5 * (double(row[j - 1]) - above2[j - 1])) + d(0.5 * (double(row[j + 1]) - above2[j + 1])));
    e3 = 1.0 / (1.0 + dy + d(double(below[j]) - below3[j]) + d(c - below2[j])
                + d(0.5 * (double(below2[j - 1]) - row[j - 1])) + d(0.5 * (double(below2[j + 1]) - row[j + 1])));
    if (m == 2.0f)
        return float((e1 * g1 + e3 * g3) / (e1 + e3));
    return float((e1 * g1 + e2 * g2 + e3 * g3 + e4 * g4) / (e1 + e2 + e3 + e4));
}

} // namespace

// Evens out the greens of even and odd rows inside the border, for the makers whose
// sensors need it. Each row sums on its own and the rows are added in order, so the
// result does not depend on the thread count. When a mean is 0 the greens stay as they
// are: the factors would be infinite.
void KelvRawSource::equilibrateGreen()
{
    if (!m_mosaic || !callsForGreenEquilibration(m_make, m_model))
        return;
    const int first = m_border;
    const int lastRow = m_height - m_border - 1;
    const int lastCol = m_width - m_border - 1;
    if (lastRow < first || lastCol < first)
        return;
    std::vector<double> rowSums(static_cast<size_t>(m_height));
    std::vector<int> rowCounts(static_cast<size_t>(m_height));
#pragma omp parallel for schedule(static)
    for (int row = first; row <= lastRow; ++row) {
        const float *x = m_working[row];
        double sum = 0.0;
        int count = 0;
        for (int col = first; col <= lastCol; ++col) {
            if (KelvRawDecodeInfo::colorOf(m_filters, row, col) == 1) {
                sum += double(x[col]);
                ++count;
            }
        }
        rowSums[size_t(row)] = sum;
        rowCounts[size_t(row)] = count;
    }
    double sums[2] = {};
    long long counts[2] = {};
    for (int row = first; row <= lastRow; ++row) {
        sums[row & 1] += rowSums[size_t(row)];
        counts[row & 1] += rowCounts[size_t(row)];
    }
    if (counts[0] == 0 || counts[1] == 0)
        return;
    const double meanEven = sums[0] / double(counts[0]);
    const double meanOdd = sums[1] / double(counts[1]);
    if (meanEven == 0.0 || meanOdd == 0.0)
        return;
    const double target = (meanEven + meanOdd) * 0.5;
    const double factors[2] = {target / meanEven, target / meanOdd};
#pragma omp parallel for schedule(static)
    for (int row = first; row <= lastRow; ++row) {
        float *x = m_working[row];
        for (int col = first; col <= lastCol; ++col)
            if (KelvRawDecodeInfo::colorOf(m_filters, row, col) == 1)
                x[col] = float(double(x[col]) * factors[row & 1]);
    }
}

bool KelvRawSource::classifyDirections(const KelvArray2D &working, KelvArray2D &map)
{
    const int width = working.width();
    const int height = working.height();
    if ((map.isNull() || map.width() != width || map.height() != height) && !map.allocate(width, height, false))
        return false;
    // The rows the column pass does not reach start at 0.
    const int top = std::min(height, kActivityReach);
    const int bottom = std::max(top, height - kActivityReach);
    std::fill(map.data(), map.data() + size_t(top) * size_t(width), 0.0f);
    std::fill(map.data() + size_t(bottom) * size_t(width), map.data() + map.size(), 0.0f);
    try {
        const int length = std::max(width, height);
        std::vector<ActivityScratch> columns(static_cast<size_t>(omp_get_max_threads()), ActivityScratch(length));
        columnActivity(working, map, columns);
        columns.clear();
        std::vector<ActivityScratch> rows(static_cast<size_t>(omp_get_max_threads()), ActivityScratch(length));
        rowActivity(working, map, rows);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

// The direction map lives in the red plane: red is written only after the green step,
// the map's one reader, has finished.
bool KelvRawSource::demosaic()
{
    if (!m_mosaic || m_working.isNull() || m_red.isNull() || m_green.isNull() || m_blue.isNull())
        return false;
    if (!classifyDirections(m_working, m_red))
        return false;
    interpolateGreen(m_red);
    interpolateRedBlue();
    return true;
}

// Green samples are copied; the others are interpolated along the direction the map
// chose. The outermost three rows and columns stay 0.
void KelvRawSource::interpolateGreen(const KelvArray2D &map)
{
    if (m_width < 2 * kGreenReach + 1 || m_height < 2 * kGreenReach + 1)
        return;
#pragma omp parallel for schedule(static)
    for (int i = kGreenReach; i < m_height - kGreenReach; ++i) {
        const float *x = m_working[i];
        float *green = m_green[i];
        for (int j = kGreenReach; j < m_width - kGreenReach; ++j)
            green[j] = KelvRawDecodeInfo::colorOf(m_filters, i, j) == 1 ? x[j] : greenAt(m_working, i, j, map[i][j]);
    }
}

// Red and blue from the colour differences against green: a row's own colour is copied
// where it was sampled and interpolated along the row elsewhere; the other colour comes
// from the diagonal neighbours at a site of the row's own colour and from the column
// elsewhere. Every value is truncated toward zero.
void KelvRawSource::interpolateRedBlue()
{
    const int w = m_width;
    const int h = m_height;
    if (w < 2 || h < 2) {
        std::fill(m_red.data(), m_red.data() + m_red.size(), 0.0f);
        std::fill(m_blue.data(), m_blue.data() + m_blue.size(), 0.0f);
        return;
    }
    const KelvArray2D &x = m_working;
    const KelvArray2D &g = m_green;
    for (int i = 0; i < h; ++i) {
        const float *pg = i > 0 ? g[i - 1] : nullptr;
        const float *cg = g[i];
        const float *ng = i < h - 1 ? g[i + 1] : nullptr;
        const float *row = x[i];
        const bool blueRow = KelvRawDecodeInfo::colorOf(m_filters, i, 0) != 0
                             && KelvRawDecodeInfo::colorOf(m_filters, i, 1) != 0;
        const int own = blueRow ? 2 : 0;
        float *ownPlane = blueRow ? m_blue[i] : m_red[i];
        float *otherPlane = blueRow ? m_red[i] : m_blue[i];
        for (int j = 0; j < w; ++j) {
            if (KelvRawDecodeInfo::colorOf(m_filters, i, j) == own) {
                ownPlane[j] = row[j];
                // The diagonal differences, added one by one with truncation.
                double sum = 0.0;
                int n = 0;
                for (int di = -1; di <= 1; di += 2) {
                    if (i + di < 0 || i + di >= h)
                        continue;
                    for (int dj = -1; dj <= 1; dj += 2) {
                        if (j + dj < 0 || j + dj >= w)
                            continue;
                        sum = trunc0(sum + (double(x[i + di][j + dj]) - double(g[i + di][j + dj])));
                        ++n;
                    }
                }
                otherPlane[j] = float(trunc0(cg[j] + trunc0(sum / n)));
                continue;
            }
            double fromRow;
            if (j == 0)
                fromRow = double(cg[0]) + row[1] - cg[1];
            else if (j == w - 1)
                fromRow = double(cg[w - 1]) + row[w - 2] - cg[w - 2];
            else
                fromRow = cg[j] + 0.5 * ((double(row[j - 1]) - cg[j - 1]) + (double(row[j + 1]) - cg[j + 1]));
            double fromColumn;
            if (i == 0)
                fromColumn = double(cg[j]) + x[1][j] - ng[j];
            else if (i == h - 1)
                fromColumn = double(cg[j]) + x[h - 2][j] - pg[j];
            else
                fromColumn = cg[j] + 0.5 * ((double(x[i - 1][j]) - pg[j]) + (double(x[i + 1][j]) - ng[j]));
            ownPlane[j] = float(trunc0(fromRow));
            otherPlane[j] = float(trunc0(fromColumn));
        }
    }
}
