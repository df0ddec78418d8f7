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
// cleanly (a damaged file, CMYK, a warning of any kind) is left to the toolkit.
// The readers of whole files held in memory are safe on any thread.
class KELVCORE_EXPORT KelvJpegFastReader
{
public:
    // The picture's size when the file is a JPEG whose header reads; empty otherwise.
    static QSize probe(const QString &path);
    static QSize probe(const QByteArray &file);
    // A new host picture, or null when the file should go through the toolkit.
    static KelvPictureHost *read(const QString &path);
    static KelvPictureHost *read(const QByteArray &file);

private:
    template <typename Source>
    static QSize probeSource(Source &&source);
    template <typename Source>
    static KelvPictureHost *readSource(Source &&source);
};

#endif // KELVJPEGFASTREADER_H
