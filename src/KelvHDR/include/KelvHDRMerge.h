#ifndef KELVHDRMERGE_H
#define KELVHDRMERGE_H

#include "KelvHDRGlobal.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

// The exposure-weighted average of 8-bit exposures: each pixel of each exposure counts
// with weight exp(-(L - 0.5)^2), L its HSL lightness in 0..1, so well exposed pixels
// count most. Pixels outside an exposure's covered rectangle (the part an alignment
// shift left filled) take no part; the first exposure always counts in full.
//
// Pixels are 32-bit (RGB32 or ARGB32), rows of width x 4 bytes without padding; the
// result is RGB32 with alpha 255.

// Rows of one OpenCL band: 10485760 / (width x pictures), at least 1.
KELVHDR_EXPORT int hdrRowsPerBand(int width, int pictures);
// The rows of each band of a picture `height` rows high: full bands of `rowsPerBand`
// and a last band of the remaining rows, none when there are no remaining rows.
KELVHDR_EXPORT QVector<int> hdrBandRows(int height, int rowsPerBand);
// The OpenCL work sizes: local (128, 1), global (width rounded up to 128, rowsPerBand).
KELVHDR_EXPORT size_t hdrGlobalWidth(int width);
constexpr size_t kHdrLocalWidth = 128;
constexpr int kHdrBandPixels = 10485760;

// The weight of a pixel whose largest and smallest channels add up to maxPlusMin.
KELVHDR_EXPORT float hdrWeight(int maxPlusMin);

// Merges on the CPU into a new RGB32 picture. False, leaving `result` untouched, when
// there are no pictures, their sizes differ, or `covered` does not hold one rectangle
// per picture.
KELVHDR_EXPORT bool cpuHdrMerge(const QList<QImage *> &pictures, const QVector<QRect> &covered, QImage *result,
                                QString *error = nullptr);

// Merges on the selected OpenCL device, band by band, into `out` (width x height pixels)
// from `n` inputs. Returns the milliseconds the kernel ran, or -1 when the runtime is
// missing or any OpenCL step failed; `out` is then not to be used. Every picture
// counts in full.
KELVHDR_EXPORT qint64 openclHdrMerge(uchar *out, const uchar *const *inputs, int width, int height, int n);

// The same with each picture's covered rectangle (null: all in full), the band height
// and the kernel resource; `error` tells why it failed.
KELVHDR_EXPORT qint64 openclHdrMerge(uchar *out, const uchar *const *inputs, const QRect *covered, int width,
                                     int height, int n, int rowsPerBand, const QString &kernelResource,
                                     QString *error);

// The kernel resource of the merge.
KELVHDR_EXPORT QString hdrKernelResource();

#endif // KELVHDRMERGE_H
