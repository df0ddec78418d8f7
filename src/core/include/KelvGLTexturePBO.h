#ifndef KELVGLTEXTUREPBO_H
#define KELVGLTEXTUREPBO_H

#include "KelvGLPixelBufferObject.h"

class KelvGLTexture2D;

// A pixel buffer of one colour texture's byte size, with transfers of its whole
// level 0. In the buffer the channels are red, green, blue, alpha (bytes for 8-bit
// textures, 16-bit words for 16-bit ones).
class KELVCORE_EXPORT KelvGLTexturePBO : public KelvGLPixelBufferObject
{
public:
    // The texture is not owned and must outlive this object.
    explicit KelvGLTexturePBO(KelvGLTexture2D *texture);

    virtual void packTextureToPbo();
    virtual void unpackPboToTexture();

private:
    unsigned pixelType() const;

    KelvGLTexture2D *m_texture;
};

#endif // KELVGLTEXTUREPBO_H
