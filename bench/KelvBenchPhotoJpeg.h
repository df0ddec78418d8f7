/*
 * Computes gradients into a buffer of three-byte pixels, encodes it in memory with KelvJpegCodec
 * and saves the result, returning false when encoding, opening or writing fails.
 */
#ifndef KELVBENCHPHOTOJPEG_H
#define KELVBENCHPHOTOJPEG_H

#include "KelvJpegCodec.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

// Writes a photo-like JPEG (smooth gradients with a little texture) of the given size.
inline bool kelvWritePhotoJpeg(const QString &path, int width, int height)
{
    const qint64 stride = KelvJpegCodec::rowBytes(width);
    std::vector<unsigned char> rows(size_t(stride * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *pixel = rows.data() + stride * y + x * 3;
            // At x = 100, y = 60 the bytes are 4, 3 and 5 (4 + 6000 % 7); the masks make the
            // gradients wrap past 255.
            pixel[0] = uchar(((x + y) / 40) & 255);
            pixel[1] = uchar((y / 16) & 255);
            pixel[2] = uchar((x / 24 + (x * y) % 7) & 255);
        }
    QByteArray jpeg;
    if (!KelvJpegCodec::encode(rows.data(), width, height, 90, KelvJpegCodec::Sampling420, &jpeg))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

#endif // KELVBENCHPHOTOJPEG_H
