#ifndef KELVBATCHJPEG_H
#define KELVBATCHJPEG_H

#include <QImage>
#include <QString>

class KelvPictureHost;

// The batch run's JPEG road: whole pictures decoded and encoded in memory, with the rows
// converted in parallel. Failures come back as null or false, and the caller falls back
// to the picture reader or the toolkit's writer.
class KelvBatchJpeg
{
public:
    // A new 4-byte-per-pixel picture (the caller's), or null when the file is no JPEG the
    // codec reads or is beyond the configured size limits.
    static KelvPictureHost *readJpegToHost(const QString &path);
    // Encodes the image at quality 1 to 100 (no chroma subsampling from 70, halved across
    // from 50, halved both ways below) and replaces the file with it. False when the
    // encoder or the write failed.
    static bool writeJpegFile(const QImage &image, const QString &path, int quality);
    // Copies padded three-byte rows into the picture, each pixel closed by an opaque alpha.
    static void copyJpegRowsToPixels(const unsigned char *rows, KelvPictureHost *picture);
};

#endif // KELVBATCHJPEG_H
