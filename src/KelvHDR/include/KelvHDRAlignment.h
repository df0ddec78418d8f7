#ifndef KELVHDRALIGNMENT_H
#define KELVHDRALIGNMENT_H

#include "KelvHDRGlobal.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Aligns hand-held exposures by whole-pixel translations found on median-threshold
// bitmaps, searched over a resolution pyramid from coarse to fine. Grey pictures and
// bitmaps are one byte a pixel (0 or 1 in bitmaps). An offset (x, y) moves a pixel at
// (column, row) of the second picture of a pair to (column + x, row + y).

// Aligns the list in place: every picture after the first is replaced by a translated
// copy (the replaced picture is deleted) so that all line up with the first. Returns the
// translation of each picture, (0, 0) for the first. Pictures of different sizes are
// left as they are, with no translation.
KELVHDR_EXPORT QVector<QPoint> mtbAlignExposures(QList<QImage *> &pictures);

// The pyramid depth for pictures of this size: max(floor(log2(min side)) - 6, 0).
KELVHDR_EXPORT int mtbPyramidDepth(const QSize &size);

// The offset of `second` relative to `first`; (0, 0) when their sizes differ.
KELVHDR_EXPORT QPoint mtbComputePairOffset(const QImage &first, const QImage &second, double percentile,
                                           int noise, int depth);
KELVHDR_EXPORT QPoint mtbPairOffset(const QImage &greyFirst, int medianFirst, const QImage &greySecond,
                                    int medianSecond, int noise, int depth);

// Fills `grey` (made 8-bit grey of the picture's size) with qGray of every pixel and
// returns the cumulative histogram: entry t is the fraction of pixels at most t.
KELVHDR_EXPORT QVector<double> greyAndCumulativeHistogram(const QImage &picture, QImage *grey);
// The first level whose cumulative fraction reaches the percentile; 256 when none does.
KELVHDR_EXPORT int medianLevel(const QVector<double> &cumulative, double percentile);

KELVHDR_EXPORT QImage newBitmap(const QSize &size);
KELVHDR_EXPORT void thresholdAndExclusionBitmaps(const QImage &grey, int median, int noise, QImage *threshold,
                                                 QImage *exclusion);
KELVHDR_EXPORT void shiftBitmap(const QImage &source, int x, int y, QImage *target);
KELVHDR_EXPORT void xorUnderMasks(const QImage &tb1, const QImage &eb1, const QImage &tb2, const QImage &eb2,
                                  QImage *out);
KELVHDR_EXPORT int countBits(const QImage &bitmap);

// A new ARGB32 copy moved by (x, y); pixels no source pixel reaches are transparent black.
KELVHDR_EXPORT QImage *shiftPicture(const QImage &picture, int x, int y);
// The part of a picture of `size` moved by `shift` that source pixels cover.
KELVHDR_EXPORT QRect coveredRect(const QSize &size, const QPoint &shift);

// Each side halved, halves rounded away from zero.
KELVHDR_EXPORT QSize halfSize(const QSize &size);
KELVHDR_EXPORT int roundToInt(double value);
// A nearest-neighbour copy of an 8-bit picture at another size.
KELVHDR_EXPORT QImage scaleGreyNearest(const QImage &grey, const QSize &size);

#endif // KELVHDRALIGNMENT_H
