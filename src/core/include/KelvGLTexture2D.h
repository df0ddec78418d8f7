#ifndef KELVGLTEXTURE2D_H
#define KELVGLTEXTURE2D_H

#include "KelvGLTexture.h"

#include <QImage>

#include <memory>

// A four-channel colour texture of 8 bits a channel (format GL_BGRA; callers may pass
// GL_RGBA8 or any other value), 16 bits a channel (GL_RGBA16) or floats (GL_RGBA32F, for
// intermediate results beyond 0 to 1). Pixels travel in the order blue, green, red,
// alpha: bytes for 8 bits, 16-bit words for 16 bits, floats for floats.
class KELVCORE_EXPORT KelvGLTexture2D : public KelvGLTexture
{
public:
    // Storage without pixels (undefined content), ready to be rendered into.
    KelvGLTexture2D(int width, int height, unsigned format, bool linear);
    // Storage filled from packed rows of 4 or 8 bytes a pixel.
    KelvGLTexture2D(int width, int height, unsigned *data, unsigned format, bool linear);
    // Storage filled from an image; a null image makes a failed texture without storage.
    KelvGLTexture2D(const QImage &image, unsigned format, bool linear);
    // Storage whose texels may be anything: storage that a deleted texture left is taken
    // as it is. For a texture whose texels are all drawn before any is read.
    static std::unique_ptr<KelvGLTexture2D> scratch(int width, int height, unsigned format, bool linear);

    // New storage at a new size, in the format chosen at construction; `data` may be null.
    void load(int width, int height, unsigned *data, bool linear);
    // Reads the texels back; `out` holds width x height x 4 (or x 8) bytes.
    void write(unsigned *out);
    // An 8-bit ARGB image of the texture (16-bit channels are rounded to 8 bits); a null
    // image when the texture has no storage or the memory for the image cannot be had.
    QImage toQImage();
    // The same at the texture's own depth: a 16-bit texture gives a 16-bit RGBA image.
    QImage toFullDepthImage();

    void bind() override;
    void unbind() override;

private:
    KelvGLTexture2D() = default;
    Layout layout() const;
    void uploadImage(const QImage &image, bool linear);
};

#endif // KELVGLTEXTURE2D_H
