/*
 * Blurs or median-filters a byte mask in place. A radius becomes a list of taps, and
 * convolveRegion() runs convolve() row by row into a copy before writing back, so a stage reads
 * what the stage before it left. feather2way() needs two such stages in order;
 * featherRepeatMethod() chains square ones with growing gaps between taps. The buffer stays the
 * caller's, and the single-pixel functions leave it unchanged.
 */
#include "KelvMaskFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kSubIntervals = 20;
constexpr double kTwoPi = 6.2831852;
// Each pass of the multi-scale feathering reaches this far with taps this much wider.
constexpr float kScaleStep = 3.5f;

// Adding a half before truncating rounds to nearest: 127.4 gives 127 and 127.5 gives 128. The
// clamp keeps a sum outside 0 to 255 from wrapping.
unsigned char toByte(float sum)
{
    return static_cast<unsigned char>(qBound(0, int(sum + 0.5f), 255));
}

struct Pass {
    int step;
    float radius;
};

// Radius 20 gives {1, 3.5}, then {3, 3.5} because a scale of 12.25 is still below 20. The next
// scale, 42.9, is not, so it steps back to 12.25 and the last pass is {12, 1.63}. That last radius
// lies above 1 and at most at 3.5, which keeps its kernel small.
std::vector<Pass> repeatPasses(float radius)
{
    if (radius <= kScaleStep)
        return {{1, radius}};
    std::vector<Pass> passes;
    int step = 1;
    float scale = kScaleStep;
    do {
        passes.push_back({step, kScaleStep});
        step = int(float(step) * kScaleStep);
        scale *= kScaleStep;
    } while (scale < radius);
    scale /= kScaleStep;
    passes.push_back({int(scale), radius / scale});
    return passes;
}

} // namespace

KelvMaskFilter::KelvMaskFilter(unsigned char *data, int width, int height, int stride)
    : m_data(data)
    , m_width(width)
    , m_height(height)
    , m_stride(stride)
{
}

// The result is odd, so there is a centre tap: radius 3.5 gives 7 taps and radius 0.5 gives one.
int KelvMaskFilter::kernelSize(float radius)
{
    return 2 * int(std::ceil(radius - 0.5f)) + 1;
}

std::vector<float> KelvMaskFilter::gaussianKernel(float radius)
{
    // Written as a negation so that NaN is refused along with zero and negative radii.
    if (!(radius > 0))
        return {};
    const int size = kernelSize(radius);
    const float sigma = radius / 3.0f;
    // With sigma a third of the radius this comes to 1, the width of one pixel.
    const float cell = sigma * 6.0f / (2.0f * radius);
    const double delta = double(cell) / kSubIntervals;
    const double norm = delta / (double(sigma) * std::sqrt(kTwoPi));
    const double twoSigma2 = 2.0 * double(sigma) * double(sigma);

    std::vector<float> taps(size_t(size), 0.0f);
    float total = 0.0f;
    for (int i = 0; i < size; ++i) {
        // Tap i reaches half a pixel to either side of its centre: with 7 taps the first runs from
        // -3.5 to -2.5, summed at the midpoints of its slices.
        const double from = double(cell) * (double(i - size / 2) - 0.5);
        double sum = 0.0;
        for (int k = 0; k < kSubIntervals; ++k) {
            const double l = from + (k + 0.5) * delta;
            sum += std::exp(-l * l / twoSigma2) * norm;
        }
        taps[size_t(i)] = float(sum);
        total += taps[size_t(i)];
    }
    // The tails beyond the kernel are cut off, so the raw taps add up to slightly less than 1;
    // without this division a flat area would darken.
    for (float &tap : taps)
        tap /= total;
    return taps;
}

std::vector<float> KelvMaskFilter::gaussianKernel2D(float radius)
{
    const std::vector<float> k = gaussianKernel(radius);
    std::vector<float> taps(k.size() * k.size());
    for (size_t i = 0; i < k.size(); ++i) {
        for (size_t j = 0; j < k.size(); ++j)
            taps[i * k.size() + j] = k[j] * k[i];
    }
    return taps;
}

const unsigned char *KelvMaskFilter::row(int y) const
{
    return m_data + qint64(qBound(0, y, m_height - 1)) * m_stride;
}

void KelvMaskFilter::convolve(const Kernel &kernel, int y, int x0, int count, unsigned char *out) const
{
    // Tap by tap over the whole segment: the same sums, in the same order, as pixel by
    // pixel, but in loops that run on vector instructions.
    const int halfRows = kernel.rows / 2;
    // With 7 columns, a step of 3 and x0 = 100, the window starts at column 91 and the span is
    // count + 18.
    const int left = x0 - kernel.columns / 2 * kernel.step;
    const int span = count + (kernel.columns - 1) * kernel.step;
    const bool inside = left >= 0 && left + span <= m_width;
    std::vector<float> sums(size_t(count), 0.0f);
    std::vector<float> values(inside && kernel.columns == 1 ? 0 : static_cast<size_t>(span));
    float *sum = sums.data();
    float *value = values.data();
    for (int r = 0; r < kernel.rows; ++r) {
        const unsigned char *source = row(y + (r - halfRows) * kernel.step);
        if (inside && kernel.columns == 1) { // a vertical tap reads the row in place
            const float weight = kernel.taps[r];
            const unsigned char *tapValues = source + left;
#pragma omp simd
            for (int j = 0; j < count; ++j)
                sum[j] += weight * float(tapValues[j]);
            continue;
        }
        if (inside) {
#pragma omp simd
            for (int p = 0; p < span; ++p)
                value[p] = source[left + p];
        } else {
            for (int p = 0; p < span; ++p)
                value[p] = source[qBound(0, left + p, m_width - 1)];
        }
        const float *taps = kernel.taps + size_t(r) * size_t(kernel.columns);
        for (int c = 0; c < kernel.columns; ++c) {
            const float weight = taps[c];
            // Shifting the start by c * step lines output j up with the pixel that tap c reads for
            // it, so the inner loop needs no bounds check.
            const float *tapValues = value + size_t(c) * size_t(kernel.step);
#pragma omp simd
            for (int j = 0; j < count; ++j)
                sum[j] += weight * tapValues[j];
        }
    }
    for (int j = 0; j < count; ++j)
        out[j] = toByte(sum[j]);
}

unsigned char KelvMaskFilter::convHorizontal(int x, int y, const float *kernel, int size, int step) const
{
    unsigned char out = 0;
    convolve({kernel, 1, size, step}, y, x, 1, &out);
    return out;
}

unsigned char KelvMaskFilter::convVertical(int x, int y, const float *kernel, int size, int step) const
{
    unsigned char out = 0;
    convolve({kernel, size, 1, step}, y, x, 1, &out);
    return out;
}

unsigned char KelvMaskFilter::conv2D(int x, int y, const float *kernel, int size, int step) const
{
    unsigned char out = 0;
    convolve({kernel, size, size, step}, y, x, 1, &out);
    return out;
}

void KelvMaskFilter::convolveRegion(const Kernel &kernel, QRect region, QRect solid)
{
    region &= bounds();
    if (region.isEmpty())
        return;
    const int width = region.width();
    const int height = region.height();
    // Windows of neighbouring pixels overlap, so writing straight into the mask would feed blurred
    // values to later windows and make the parallel rows race. The write-back starts after the
    // first loop's implicit barrier.
    std::vector<unsigned char> copy(size_t(width) * size_t(height));

#pragma omp parallel for schedule(static)
    for (int i = 0; i < height; ++i) {
        const int y = region.top() + i;
        unsigned char *out = copy.data() + size_t(i) * size_t(width);
        memcpy(out, m_data + qint64(y) * m_stride + region.left(), size_t(width));
        if (solid.isEmpty() || y < solid.top() || y > solid.bottom()) {
            convolve(kernel, y, region.left(), width, out);
            continue;
        }
        // Beside the solid part: up to and including its edge columns.
        const int leftEnd = qMin(solid.left(), region.right());
        if (leftEnd >= region.left())
            convolve(kernel, y, region.left(), leftEnd - region.left() + 1, out);
        // With region columns 0 to 99 and solid columns 20 to 79, the two calls cover 0 to 20 and
        // 79 to 99; the columns between keep the bytes copied above.
        const int rightStart = qMax(solid.right(), region.left());
        if (rightStart <= region.right())
            convolve(kernel, y, rightStart, region.right() - rightStart + 1, out + (rightStart - region.left()));
    }

#pragma omp parallel for schedule(static)
    for (int i = 0; i < height; ++i)
        memcpy(m_data + qint64(region.top() + i) * m_stride + region.left(), copy.data() + size_t(i) * size_t(width),
               size_t(width));
}

void KelvMaskFilter::feather2way(QRect inner, QRect outer, float radius)
{
    const std::vector<float> kernel = gaussianKernel(radius);
    if (kernel.empty())
        return;
    const int size = int(kernel.size());
    // The reach of the kernel: radius 10 has 21 taps and reaches 10. An inner rectangle with rows
    // 100 to 200 shrinks to 110 to 190 for the first stage, so the vertical window at row 99, rows
    // 89 to 109, finds them already blurred horizontally.
    const int c = size / 2;
    // The horizontal stage covers the rows the vertical windows read.
    convolveRegion({kernel.data(), 1, size, 1}, outer.adjusted(-c, -c, c, c), inner.adjusted(c, c, -c, -c));
    convolveRegion({kernel.data(), size, 1, 1}, outer, inner);
}

void KelvMaskFilter::featherRepeatMethod(QRect inner, QRect outer, float radius)
{
    if (!(radius > 0))
        return;
    // Order matters, since each pass blurs the result of the one before. Radius 20 costs 49 + 49 +
    // 25 taps a pixel, against 1681 for one square kernel of that radius.
    for (const Pass &pass : repeatPasses(radius)) {
        const std::vector<float> kernel = gaussianKernel2D(pass.radius);
        const int size = kernelSize(pass.radius);
        convolveRegion({kernel.data(), size, size, pass.step}, outer, inner);
    }
}

void KelvMaskFilter::medianFilter(int radius, QRect rect)
{
    rect &= bounds();
    if (radius <= 0 || rect.isEmpty())
        return;
    const int width = rect.width();
    const int height = rect.height();
    const int side = 2 * radius + 1;
    std::vector<unsigned char> result(size_t(width) * size_t(height));

#pragma omp parallel for schedule(static)
    for (int i = 0; i < height; ++i) {
        const int y = rect.top() + i;
        // Declared inside the loop so that parallel rows do not share it. Repeated edge pixels
        // keep it full: radius 1 gives 9 values even in a corner, and index 4 is the middle.
        std::vector<unsigned char> window(size_t(side) * size_t(side));
        for (int j = 0; j < width; ++j) {
            const int x = rect.left() + j;
            size_t n = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                const unsigned char *source = row(y + dy);
                for (int dx = -radius; dx <= radius; ++dx)
                    window[n++] = source[qBound(0, x + dx, m_width - 1)];
            }
            // The middle of the ordered window; its size is odd, so either order gives it.
            std::nth_element(window.begin(), window.begin() + long(n / 2), window.end());
            result[size_t(i) * size_t(width) + size_t(j)] = window[n / 2];
        }
    }

    for (int i = 0; i < height; ++i)
        memcpy(m_data + qint64(rect.top() + i) * m_stride + rect.left(), result.data() + size_t(i) * size_t(width),
               size_t(width));
}
