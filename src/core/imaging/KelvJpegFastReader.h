#ifndef KELVJPEGFASTREADER_H
#define KELVJPEGFASTREADER_H

#include <QSize>
#include <QString>

class KelvPictureHost;

// Decodes a JPEG file straight into a host picture with libjpeg-turbo, which writes
// the host's blue, green, red, alpha layout itself. The picture reader takes this
// road for JPEG files within the size limits; anything this decoder does not handle
// cleanly (a damaged file, CMYK, a warning of any kind) is left to the toolkit.
class KelvJpegFastReader
{
public:
    // The picture's size when the file is a JPEG whose header reads; empty otherwise.
    static QSize probe(const QString &path);
    // A new host picture, or null when the file should go through the toolkit.
    static KelvPictureHost *read(const QString &path);
};

#endif // KELVJPEGFASTREADER_H
