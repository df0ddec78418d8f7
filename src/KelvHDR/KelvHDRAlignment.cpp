/*
 * Aligns a series of exposures by comparing black-and-white bitmaps, each cut at its own picture's
 * median grey so that brightness differences largely drop out. For each neighbouring pair, a
 * recursion halves both grey pictures down to the coarsest size, finds an offset there, then
 * doubles and refines it by at most one pixel per axis on the way back up. The pair offsets are
 * summed into shifts relative to the first picture, and the pictures are then replaced by moved
 * copies. Bitmaps hold one byte per pixel, 0 or 1, which the masking and counting rely on.
 */
#include "KelvHDRAlignment.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const double kPercentile = 0.5;
const int kNoise = 4;

// The 3x3 search around the coarse offset, nearest first: the centre, the four direct
// neighbours, then the diagonals. An error must be strictly smaller to win, so ties keep
// the nearer candidate and pictures without usable detail stay where they are.
const std::array<QPoint, 9> kSearchOrder = {QPoint(0, 0),  QPoint(-1, 0), QPoint(0, -1),
                                            QPoint(0, 1),  QPoint(1, 0),  QPoint(-1, -1),
                                            QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)};

QImage newGrey(const QSize &size)
{
    QImage grey(size, QImage::Format_Grayscale8);
    grey.fill(0);
    return grey;
}

} // namespace

// Floor of the base-2 logarithm of the short side, less 6: a short side of 4000 gives 11 - 6 = 5
// halvings, ending at 125 pixels. Below 128 the depth is 0 and only the full size is searched.
// Depth 5 can find offsets up to 63 pixels per axis, as each level doubles the last result and
// adds one.
int mtbPyramidDepth(const QSize &size)
{
    const int shortSide = std::min(size.width(), size.height());
    if (shortSide <= 0)
        return 0;
    const int levels = int(std::floor(std::log(double(shortSide)) / 0.6931471805599453));
    return std::max(levels - 6, 0);
}

// Every picture but the first is deleted and its list entry replaced, so the pictures must come
// from new and other pointers to them become stale. With fewer than two pictures or unequal sizes,
// nothing is touched and all shifts are zero.
QVector<QPoint> mtbAlignExposures(QList<QImage *> &pictures)
{
    const int n = pictures.size();
    QVector<QPoint> shifts(n, QPoint(0, 0));
    if (n < 2)
        return shifts;
    // Bitmaps are compared pixel by pixel: pictures of different sizes are left alone.
    for (const QImage *picture : pictures) {
        if (picture->size() != pictures.first()->size())
            return shifts;
    }
    const int depth = mtbPyramidDepth(pictures.first()->size());
    QPoint sum(0, 0);
    for (int i = 1; i < n; ++i) {
        // Each offset is relative to the previous picture, so the running sum relates it to the
        // first: pair offsets (3,-1) and (2,2) give shifts (3,-1) and (5,1).
        sum += mtbComputePairOffset(*pictures[i - 1], *pictures[i], kPercentile, kNoise, depth);
        shifts[i] = sum;
    }
    // Pair offsets are measured on the untranslated pictures; only then are they moved.
    for (int i = 1; i < n; ++i) {
        QImage *shifted = shiftPicture(*pictures[i], shifts[i].x(), shifts[i].y());
        delete pictures[i];
        pictures[i] = shifted;
    }
    return shifts;
}

QPoint mtbComputePairOffset(const QImage &first, const QImage &second, double percentile, int noise,
                            int depth)
{
    if (first.size() != second.size() || first.isNull())
        return QPoint(0, 0);
    QImage greyFirst;
    QImage greySecond;
    // The medians are taken once at full size and reused at every level of the recursion;
    // nearest-pixel scaling only picks existing grey levels, so they remain usable thresholds.
    const int medianFirst = medianLevel(greyAndCumulativeHistogram(first, &greyFirst), percentile);
    const int medianSecond = medianLevel(greyAndCumulativeHistogram(second, &greySecond), percentile);
    return mtbPairOffset(greyFirst, medianFirst, greySecond, medianSecond, noise, depth);
}

QPoint mtbPairOffset(const QImage &greyFirst, int medianFirst, const QImage &greySecond, int medianSecond,
                     int noise, int depth)
{
    QPoint coarse(0, 0);
    if (depth > 0) {
        const QImage halfFirst = scaleGreyNearest(greyFirst, halfSize(greyFirst.size()));
        const QImage halfSecond = scaleGreyNearest(greySecond, halfSize(greySecond.size()));
        // One pixel at half size is two here: a coarse (2,-1) becomes (4,-2), and the search below
        // covers x 3 to 5 and y -3 to -1.
        coarse = 2 * mtbPairOffset(halfFirst, medianFirst, halfSecond, medianSecond, noise, depth - 1);
    }
    QImage tb1, eb1, tb2, eb2;
    thresholdAndExclusionBitmaps(greyFirst, medianFirst, noise, &tb1, &eb1);
    thresholdAndExclusionBitmaps(greySecond, medianSecond, noise, &tb2, &eb2);

    QImage shiftedThreshold = newBitmap(tb2.size());
    QImage shiftedExclusion = newBitmap(eb2.size());
    QImage difference = newBitmap(tb1.size());
    QPoint best = coarse;
    // The pixel count is the largest possible error, so if every pixel differs for all candidates,
    // the coarse offset stands.
    qint64 bestError = qint64(greyFirst.width()) * greySecond.height();
    for (const QPoint &step : kSearchOrder) {
        const QPoint candidate = coarse + step;
        shiftBitmap(tb2, candidate.x(), candidate.y(), &shiftedThreshold);
        // The exclusion bitmap moves along with its threshold bitmap. Its uncovered border becomes
        // 0, so pixels without a counterpart count as no error.
        shiftBitmap(eb2, candidate.x(), candidate.y(), &shiftedExclusion);
        xorUnderMasks(tb1, eb1, shiftedThreshold, shiftedExclusion, &difference);
        const qint64 error = countBits(difference);
        if (error < bestError) {
            bestError = error;
            best = candidate;
        }
    }
    return best;
}

// Entry t of the result is the share of pixels at grey level t or darker. An empty picture gives
// all zeros.
QVector<double> greyAndCumulativeHistogram(const QImage &picture, QImage *grey)
{
    const int width = picture.width();
    const int height = picture.height();
    *grey = QImage(picture.size(), QImage::Format_Grayscale8); // written in full below
    // The loop reads rows as QRgb, so other formats are converted first.
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    std::array<qint64, 256> histogram{};
    for (int r = 0; r < height; ++r) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(r));
        uchar *out = grey->scanLine(r);
        for (int c = 0; c < width; ++c) {
            const int level = qGray(in[c]);
            out[c] = uchar(level);
            ++histogram[level];
        }
    }
    QVector<double> cumulative(256, 0.0);
    const double count = double(width) * height;
    if (count <= 0)
        return cumulative;
    cumulative[0] = histogram[0] / count;
    for (int t = 1; t < 256; ++t)
        cumulative[t] = cumulative[t - 1] + histogram[t] / count;
    return cumulative;
}

// The first level whose share reaches the percentile: shares 0.2, 0.45, 0.6 with 0.5 give level 2.
// If none does, 256 lies above every grey level, and no pixel passes the threshold.
int medianLevel(const QVector<double> &cumulative, double percentile)
{
    for (int t = 0; t < cumulative.size() && t < 256; ++t) {
        if (cumulative[t] >= percentile)
            return t;
    }
    return 256;
}

QImage newBitmap(const QSize &size)
{
    return newGrey(size);
}

void thresholdAndExclusionBitmaps(const QImage &grey, int median, int noise, QImage *threshold, QImage *exclusion)
{
    // Both are written in full below.
    *threshold = QImage(grey.size(), QImage::Format_Grayscale8);
    *exclusion = QImage(grey.size(), QImage::Format_Grayscale8);
    const int width = grey.width();
    for (int r = 0; r < grey.height(); ++r) {
        const uchar *in = grey.constScanLine(r);
        uchar *tb = threshold->scanLine(r);
        uchar *eb = exclusion->scanLine(r);
        for (int c = 0; c < width; ++c) {
            const int level = in[c];
            tb[c] = level >= median ? 1 : 0;
            // Pixels close to the median flip easily with noise and are masked out. Both bounds
            // are strict: median 100 and noise 4 exclude levels 97 to 103.
            eb[c] = (level > median - noise && level < median + noise) ? 0 : 1;
        }
    }
}

// Moves the content right by x and down by y; the target must already have the source's size. With
// width 10 and x = 3, source columns 0 to 6 land on 3 to 9, and 0 to 2 are cleared.
void shiftBitmap(const QImage &source, int x, int y, QImage *target)
{
    // Only the bits no source bit reaches are cleared; the rest is overwritten.
    const int width = source.width();
    const int height = source.height();
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(width, width - x); // exclusive
    const int firstRow = std::max(0, -y);
    const int lastRow = std::min(height, height - y); // exclusive
    const bool anyColumn = firstColumn < lastColumn;
    for (int r = 0; r < height; ++r) {
        uchar *out = target->scanLine(r);
        const int sourceRow = r - y;
        // A shift beyond the width must not reach the fills below: width 10 and x = 12 would clear
        // past the row's end.
        if (!anyColumn || sourceRow < firstRow || sourceRow >= lastRow) {
            std::fill(out, out + width, uchar(0));
            continue;
        }
        const uchar *in = source.constScanLine(sourceRow);
        std::fill(out, out + firstColumn + x, uchar(0));
        std::copy(in + firstColumn, in + lastColumn, out + firstColumn + x);
        std::fill(out + lastColumn + x, out + width, uchar(0));
    }
}

// A bit is set only where the thresholds differ and neither pixel is masked out.
void xorUnderMasks(const QImage &tb1, const QImage &eb1, const QImage &tb2, const QImage &eb2, QImage *out)
{
    // Every bit is written, so the output needs no clearing first.
    const int width = out->width();
    for (int r = 0; r < out->height(); ++r) {
        const uchar *t1 = tb1.constScanLine(r);
        const uchar *e1 = eb1.constScanLine(r);
        const uchar *t2 = tb2.constScanLine(r);
        const uchar *e2 = eb2.constScanLine(r);
        uchar *o = out->scanLine(r);
        for (int c = 0; c < width; ++c)
            o[c] = uchar((t1[c] ^ t2[c]) & e1[c] & e2[c]);
    }
}

int countBits(const QImage &bitmap)
{
    int count = 0;
    const int width = bitmap.width();
    for (int r = 0; r < bitmap.height(); ++r) {
        const uchar *in = bitmap.constScanLine(r);
        for (int c = 0; c < width; ++c)
            count += in[c] == 1 ? 1 : 0;
    }
    return count;
}

// The caller owns the result. It keeps the picture's size, is always ARGB32, and is transparent
// where the moved picture does not reach.
QImage *shiftPicture(const QImage &picture, int x, int y)
{
    auto *shifted = new QImage(picture.size(), QImage::Format_ARGB32);
    shifted->fill(Qt::transparent);
    const QRect covered = coveredRect(picture.size(), QPoint(x, y));
    if (covered.isEmpty())
        return shifted;
    const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    for (int r = covered.top(); r <= covered.bottom(); ++r) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(r - y));
        QRgb *out = reinterpret_cast<QRgb *>(shifted->scanLine(r));
        // QRect::right() is inclusive, hence the + 1. Subtracting x turns target columns into
        // source columns.
        std::copy(in + covered.left() - x, in + covered.right() + 1 - x, out + covered.left());
    }
    return shifted;
}

// The part of the frame still covered after the shift: 10 x 10 moved by (3,-2) leaves columns 3 to
// 9 and rows 0 to 7. A shift past the frame gives an empty rectangle.
QRect coveredRect(const QSize &size, const QPoint &shift)
{
    return QRect(QPoint(0, 0), size).intersected(QRect(shift, size));
}

// Odd sides round up, 125 to 63, and a side of 1 stays 1, so halving never reaches zero.
QSize halfSize(const QSize &size)
{
    return QSize(roundToInt(size.width() / 2.0), roundToInt(size.height() / 2.0));
}

// Halves round upwards for negative values too: for -2.5, k is -3 and the remainder adds 1, giving
// -2.
int roundToInt(double value)
{
    if (value >= 0.0)
        return int(value + 0.5);
    const int k = int(value - 1);
    return k + int(value - k + 0.5);
}

QImage scaleGreyNearest(const QImage &grey, const QSize &size)
{
    QImage scaled(size, QImage::Format_Grayscale8);
    if (grey.isNull() || size.isEmpty()) {
        scaled.fill(0);
        return scaled;
    }
    const int sourceWidth = grey.width();
    const int sourceHeight = grey.height();
    const double xScale = double(sourceWidth) / size.width();
    const double yScale = double(sourceHeight) / size.height();
    // The column choice is the same for every row, so it is worked out once. Sampling at pixel
    // centres, 5 columns reduced to 3 take source columns 0, 2 and 4.
    std::vector<int> sourceColumns(size_t(size.width()));
    for (int c = 0; c < size.width(); ++c)
        sourceColumns[size_t(c)] = std::min(sourceWidth - 1, int((c + 0.5) * xScale));
    for (int r = 0; r < size.height(); ++r) {
        const int sourceRow = std::min(sourceHeight - 1, int((r + 0.5) * yScale));
        const uchar *in = grey.constScanLine(sourceRow);
        uchar *out = scaled.scanLine(r);
        for (int c = 0; c < size.width(); ++c)
            out[c] = in[sourceColumns[size_t(c)]];
    }
    return scaled;
}
