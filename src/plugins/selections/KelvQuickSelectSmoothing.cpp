/*
 * Works on a float copy of the alpha: readAlpha fills it, smooth runs its rounds over it, and
 * writeOutput turns it into bytes for the matte, the alpha image and, if asked, the boundary
 * marks. smoothAlpha chains the three. Rounding to bytes happens only at the end, so small changes
 * survive from round to round. The alpha, marks, matte and working images are indexed by the same
 * coordinates and must agree in size.
 */
#include "KelvQuickSelectSmoothing.h"

#include "KelvQuickSelectData.h"

#include <cmath>
#include <utility>

namespace {

// Below this a sum of weights comes from rounding rather than from the pixels: the
// smallest sound sums, a lone pixel in a flat window of another luminance, lie near
// 1e-12, and the rounding of their terms near 1e-17.
constexpr double kMinWeightSum = 1e-14;

double luminance(QRgb pixel)
{
    return 0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel);
}

// Exact comparison: the slightest difference counts as an edge. Neighbours beyond the image are
// skipped, so the border itself is no edge.
bool differsFromNeighbour(const std::vector<float> &values, int x, int y, int width, int height)
{
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    const float v = values[i];
    return (x > 0 && values[i - 1] != v) || (x + 1 < width && values[i + 1] != v)
        || (y > 0 && values[i - size_t(width)] != v) || (y + 1 < height && values[i + size_t(width)] != v);
}

const QRgb *smoothingRow(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

} // namespace

// Neighbours whose luminance lies on the centre's side of the mean count more. With the centre and
// two others at 100 and six pixels at 200, the mean is 166.7 and the variance 2222; the two get a
// weight of about 1/3 each and the six about 0, so the alpha does not bleed across the edge.
float KelvQuickSelectSmoothing::windowAverage(const QImage &image, const std::vector<float> &values, int x, int y)
{
    const int width = image.width();
    const int height = image.height();
    // The window inside the image: the centre first, then the others row by row.
    double lum[9];
    float alpha[9];
    lum[0] = luminance(smoothingRow(image, y)[x]);
    alpha[0] = values[size_t(y) * size_t(width) + size_t(x)];
    int n = 1;
    for (int wy = y - 1; wy <= y + 1; ++wy) {
        if (wy < 0 || wy >= height)
            continue;
        const QRgb *line = smoothingRow(image, wy);
        for (int wx = x - 1; wx <= x + 1; ++wx) {
            if (wx < 0 || wx >= width || (wx == x && wy == y))
                continue;
            lum[n] = luminance(line[wx]);
            alpha[n] = values[size_t(wy) * size_t(width) + size_t(wx)];
            ++n;
        }
    }

    double mean = 0;
    for (int k = 0; k < n; ++k)
        mean += lum[k];
    mean /= n;
    double variance = 0;
    for (int k = 0; k < n; ++k)
        variance += (lum[k] - mean) * (lum[k] - mean);
    variance /= n;
    // The small addend keeps the division below defined in a flat window, where the variance is 0
    // and each weight becomes 1 / n.
    const double spread = variance + 1e-6 / n;
    const double centre = lum[0] - mean;

    double weightSum = 0;
    double sum = 0;
    for (int k = 1; k < n; ++k) {
        // Weights can be negative, so the average may leave 0 ... 1; alphaByte limits it on
        // output.
        const double weight = (1.0 + (lum[k] - mean) * centre / spread) / n;
        weightSum += weight;
        sum += weight * alpha[k];
    }
    // Written as a negation so that a sum that is not a number also falls back to the centre. A
    // lone odd pixel among eight equal ones gets here close to zero, since its neighbours' weights
    // nearly cancel out.
    if (!(weightSum > kMinWeightSum))
        return alpha[0];
    const double average = sum / weightSum;
    return std::isfinite(average) ? float(average) : alpha[0];
}

bool KelvQuickSelectSmoothing::smoothAlpha(KelvQuickSelectData &data, int rounds, bool boundary,
                                           const QString &text, Progress progress)
{
    std::vector<float> values;
    // The chain ends at the first false, so a stop before writeOutput leaves the images untouched.
    return readAlpha(data, values) && data.reportStep(text, progress.read) && smooth(data, values, rounds)
        && data.reportStep(text, progress.smoothed) && writeOutput(data, values, boundary);
}

bool KelvQuickSelectSmoothing::readAlpha(const KelvQuickSelectData &data, std::vector<float> &values)
{
    const int width = data.alphaImage.width();
    const int height = data.alphaImage.height();
    values.assign(size_t(width) * size_t(height), 0.0f);
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const QRgb *alpha = smoothingRow(data.alphaImage, y);
        float *line = values.data() + size_t(y) * size_t(width);
        // The alpha image is gray, so one channel is enough.
        for (int x = 0; x < width; ++x)
            line[x] = qBlue(alpha[x]) / 255.0f;
    }
    return true;
}

// Every pixel of a round reads the values of the round before, never a neighbour already updated.
// Only pixels at a difference change, so a soft edge widens by at most one pixel on each side per
// round.
bool KelvQuickSelectSmoothing::smooth(const KelvQuickSelectData &data, std::vector<float> &values, int rounds)
{
    const QImage image = data.workingImage.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    std::vector<float> out(values.size(), 0.0f);
    for (int round = 0; round < rounds; ++round) {
        if (data.isStopRequested())
            return false;
        for (int y = 0; y < height; ++y) {
            if (data.isStopRequested())
                return false;
            const QRgb *marks = smoothingRow(data.marksImage, y);
            float *dst = out.data() + size_t(y) * size_t(width);
            const float *src = values.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) {
                // Marks are set again in every round, which keeps them fixed while their
                // neighbours soften. Red is tested first and wins over blue.
                if (qRed(marks[x]))
                    dst[x] = 1.0f;
                else if (qBlue(marks[x]))
                    dst[x] = 0.0f;
                else if (differsFromNeighbour(values, x, y, width, height))
                    dst[x] = windowAverage(image, values, x, y);
                else
                    dst[x] = src[x];
            }
        }
        // The result moves into values; the old buffer is fully overwritten in the next round.
        std::swap(values, out);
    }
    return true;
}

// The limits are tested before the cast, because converting an out-of-range double to int is
// undefined. 0.5 gives 127.5 and so 127.
int KelvQuickSelectSmoothing::alphaByte(double value)
{
    const double scaled = value * 255.0;
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= 255.0)
        return 255;
    return int(scaled);
}

bool KelvQuickSelectSmoothing::writeOutput(KelvQuickSelectData &data, const std::vector<float> &values, bool boundary)
{
    const QImage image = data.workingImage.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const QRgb *working = smoothingRow(image, y);
        QRgb *matte = reinterpret_cast<QRgb *>(data.matteImage.scanLine(y));
        QRgb *alpha = reinterpret_cast<QRgb *>(data.alphaImage.scanLine(y));
        QRgb *marks = reinterpret_cast<QRgb *>(data.marksImage.scanLine(y));
        const float *line = values.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const quint32 b = quint32(alphaByte(line[x]));
            matte[x] = (b << 24) | (working[x] & 0x00FFFFFFu);
            // Multiplying copies the byte into red, green and blue: 0x7F becomes 0xFF7F7F7F.
            alpha[x] = 0xFF000000u | (b * 0x010101u);
            if (!boundary || qRed(marks[x]) || qBlue(marks[x]))
                continue;
            // Tests the float values, not the marks or bytes, so marks rewritten earlier in this
            // loop have no influence here.
            if (differsFromNeighbour(values, x, y, width, height))
                marks[x] = KelvQuickSelectData::kBoundaryMark;
            else if (qGreen(marks[x]))
                marks[x] = 0;
        }
    }
    return true;
}
