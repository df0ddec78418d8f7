#ifndef KELVJPEGFASTREADER_H
#define KELVJPEGFASTREADER_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class KelvPictureHost;

// Decodes a JPEG file straight into a host picture with libjpeg-turbo, which writes
// the host's blue, green, red, alpha layout itself. The picture reader takes this
// road for JPEG files within the size limits; anything this decoder does not handle
// cleanly (CMYK, a warning of any kind unless the caller takes damaged pictures) is
// left to the toolkit. The readers of whole files held in memory are safe on any thread.
class KELVCORE_EXPORT KelvJpegFastReader
{
public:
    // The picture's size when the file is a JPEG whose header reads; empty otherwise.
    static QSize probe(const QString &path);
    static QSize probe(const QByteArray &file);
    // A new host picture, or null when the file should go through the toolkit. With
    // `damaged` given, a file whose data is damaged or cut short is read as far as it
    // goes (the rest grey) and *damaged tells so.
    static KelvPictureHost *read(const QString &path, bool *damaged = nullptr);
    static KelvPictureHost *read(const QByteArray &file, bool *damaged = nullptr);
    // Whether the file's picture data is damaged or cut short: a decode at an eighth of
    // the size, for files the toolkit reads.
    static bool isDamaged(const QString &path);

private:
    template <typename Source>
    static QSize probeSource(Source &&source);
    template <typename Source>
    static KelvPictureHost *readSource(Source &&source, bool *damaged);
};

#endif // KELVJPEGFASTREADER_H
