#ifndef KELVJPEGCODEC_H
#define KELVJPEGCODEC_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QString>

// Whole-picture JPEG decoding and encoding on three-channel rows in blue, green, red
// order, each row padded to a multiple of 4 bytes. Opening reads a file's parameters
// first and then the whole picture into the caller's buffer; saving encodes a buffer of
// such rows into memory. Failures come back as false and leave no message: every
// caller has a slower road of its own.
class KELVCORE_EXPORT KelvJpegCodec
{
public:
    // Chroma subsampling of an encoding: none, halved across (4:2:2), halved both ways (4:2:0).
    enum Sampling { SamplingNone, Sampling422, Sampling420 };

    struct Params {
        int width = 0;
        int height = 0;
        // 1 for greyscale, 3 for colour, 4 for CMYK files.
        int channels = 0;
    };

    // Bytes of one padded row of a picture width pixels wide, and the padding in it.
    static qint64 rowBytes(int width) { return (qint64(width) * 3 + 3) / 4 * 4; }
    static int padBytes(int width) { return int(rowBytes(width) - qint64(width) * 3); }

    // The size and channel count of a JPEG file; false when it is none or its header
    // does not read.
    static bool readParams(const QString &path, Params *params);
    // Decodes the whole file into buffer, rowBytes(width) × height bytes, top row first;
    // a greyscale picture comes out with three equal channels. False when the file is
    // damaged, is neither greyscale nor colour, or is not width by height. With `damaged`
    // given, a file whose data is damaged or cut short is decoded as far as it reads
    // (the rest grey) and *damaged tells so.
    static bool readWhole(const QString &path, unsigned char *buffer, int width, int height,
                          bool *damaged = nullptr);
    // Encodes width by height padded rows at a quality of 0 to 100 into out.
    static bool encode(const unsigned char *rows, int width, int height, int quality, Sampling sampling,
                       QByteArray *out);
    // The same from rows of 4 bytes a pixel (blue, green, red and a fourth byte that is
    // not looked at), stride bytes apart: the same pixels give the same bytes.
    static bool encodeFourBytePixels(const unsigned char *rows, qint64 stride, int width, int height, int quality,
                                     Sampling sampling, QByteArray *out);

private:
    static bool encodeRows(const unsigned char *rows, qint64 stride, bool fourBytes, int width, int height,
                           int quality, Sampling sampling, QByteArray *out);
};

#endif // KELVJPEGCODEC_H
