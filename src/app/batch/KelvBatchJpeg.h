#ifndef KELVBATCHJPEG_H
#define KELVBATCHJPEG_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class KelvPictureHost;

// The batch run's JPEG road: whole pictures decoded from and encoded into memory.
// Failures come back as null or false, and the caller falls back to the picture reader
// or the toolkit's writer. Safe on any thread, except where the settings are read.
class KelvBatchJpeg
{
public:
    // A new 4-byte-per-pixel picture (the caller's), or null when the file is no JPEG the
    // codec reads or is beyond the configured size limits.
    static KelvPictureHost *readJpegToHost(const QString &path);
    // The same from the whole file held in memory, against the given limits (the most
    // pixels counted in units of 2^20). With `damaged` given, picture data that is damaged
    // or cut short is read as far as it goes (the rest grey) and *damaged tells so.
    static KelvPictureHost *readJpegToHost(const QByteArray &file, QSize limitSize, qint64 limitPixels,
                                           bool *damaged = nullptr);
    // Encodes the image at quality 1 to 100 (no chroma subsampling from 70, halved across
    // from 50, halved both ways below) and replaces the file with it. False when the
    // encoder or the write failed.
    static bool writeJpegFile(const QImage &image, const QString &path, int quality);
};

#endif // KELVBATCHJPEG_H
