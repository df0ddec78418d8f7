#ifndef KELVGLTEXTURELUMINANCE_H
#define KELVGLTEXTURELUMINANCE_H

#include "KelvGLTexture.h"

#include <QImage>

// An 8-bit single-channel texture for masks and channels. Host rows follow GL's
// default alignment: each is padded to a multiple of 4 bytes.
class KELVCORE_EXPORT KelvGLTextureLuminance : public KelvGLTexture
{
public:
    KelvGLTextureLuminance(int width, int height, bool linear);
    KelvGLTextureLuminance(int width, int height, unsigned char *data, bool linear);

    void load(int width, int height, unsigned char *data, bool linear);
    // Reads the texels back into rows padded to 4 bytes.
    void write(unsigned char *out);
    // An 8-bit indexed image (no colour table) holding the texels; null without storage.
    QImage toQImage();

private:
    static Layout layout();
};

#endif // KELVGLTEXTURELUMINANCE_H
