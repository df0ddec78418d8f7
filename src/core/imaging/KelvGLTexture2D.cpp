/*
 * Keeps a picture in a two-dimensional colour texture, filled from raw pixels or a QImage and read
 * back as either. Construction first reduces the wanted format to one of three and puts it in
 * m_format; layout() turns that into the GL formats, so m_format has to be set before storage is
 * specified. load() later respecifies the storage in the same format.
 */
#include "KelvGLTexture2D.h"

namespace {

// The formats the texture keeps: 16-bit and float channels as asked, 8 bits otherwise.
unsigned storedFormat(unsigned format)
{
    // A request for GL_RGBA8, say, ends as GL_BGRA, which layout() in turn stores with GL_RGBA as
    // the internal format.
    return format == GL_RGBA16 || format == GL_RGBA32F ? format : GL_BGRA;
}

// The 32-bit formats whose bytes are already blue, green, red, alpha.
bool isBgraImage(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return true;
    default:
        return false;
    }
}

} // namespace

KelvGLTexture2D::KelvGLTexture2D(int width, int height, unsigned format, bool linear)
    : KelvGLTexture2D(width, height, nullptr, format, linear)
{
}

KelvGLTexture2D::KelvGLTexture2D(int width, int height, unsigned *data, unsigned format, bool linear)
{
    m_format = storedFormat(format);
    specifyStorage(layout(), width, height, data, linear);
}

KelvGLTexture2D::KelvGLTexture2D(const QImage &image, unsigned format, bool linear)
{
    m_format = storedFormat(format);
    // A null image has no pixels to upload: no storage is specified and m_failed records it.
    if (image.isNull()) {
        m_failed = true;
        return;
    }
    uploadImage(image, linear);
}

std::unique_ptr<KelvGLTexture2D> KelvGLTexture2D::scratch(int width, int height, unsigned format, bool linear)
{
    std::unique_ptr<KelvGLTexture2D> texture(new KelvGLTexture2D);
    texture->m_format = storedFormat(format);
    texture->specifyStorage(texture->layout(), width, height, nullptr, linear, false);
    return texture;
}

KelvGLTexture::Layout KelvGLTexture2D::layout() const
{
    // The last number is the bytes of a pixel: four channels of 2 bytes make 8, of 4 bytes 16, of
    // 1 byte 4.
    if (m_format == GL_RGBA16)
        return {GL_RGBA16, GL_BGRA, GL_UNSIGNED_SHORT, 8};
    if (m_format == GL_RGBA32F)
        return {GL_RGBA32F, GL_BGRA, GL_FLOAT, 16};
    return {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE, 4};
}

void KelvGLTexture2D::uploadImage(const QImage &image, bool linear)
{
    if (m_format == GL_RGBA16) {
        // 16-bit channels: the image's colours widened, in red-first order.
        const QImage wide = image.convertToFormat(QImage::Format_RGBA64);
        // layout() would announce blue-first pixels, while the converted image holds red first, so
        // the layout is spelled out here; the internal format is the one layout() gives.
        specifyStorage({GL_RGBA16, GL_RGBA, GL_UNSIGNED_SHORT, 8}, wide.width(), wide.height(),
                       wide.constBits(), linear);
        return;
    }
    if (m_format == GL_RGBA32F) {
        const QImage wide = image.convertToFormat(QImage::Format_RGBA32FPx4);
        specifyStorage({GL_RGBA32F, GL_RGBA, GL_FLOAT, 16}, wide.width(), wide.height(), wide.constBits(), linear);
        return;
    }
    const QImage bgra = isBgraImage(image) ? image : image.convertToFormat(QImage::Format_ARGB32);
    specifyStorage(layout(), bgra.width(), bgra.height(), bgra.constBits(), linear);
}

void KelvGLTexture2D::load(int width, int height, unsigned *data, bool linear)
{
    specifyStorage(layout(), width, height, data, linear);
}

void KelvGLTexture2D::write(unsigned *out)
{
    // out needs room for the stored depth: a 100 x 50 GL_RGBA16 texture fills 40000 bytes, twice
    // what one unsigned per pixel would hold.
    if (!out || !hasTexels())
        return;
    const Layout texels = layout();
    readTexels(texels.pixelFormat, texels.pixelType, out);
}

QImage KelvGLTexture2D::toQImage()
{
    // GL rounds 16-bit channels to 8 bits on the way out.
    return readImage(QImage::Format_ARGB32, GL_BGRA);
}

QImage KelvGLTexture2D::toFullDepthImage()
{
    if (m_format == GL_RGBA16)
        return readImage(QImage::Format_RGBA64, GL_RGBA, GL_UNSIGNED_SHORT);
    return toQImage();
}

void KelvGLTexture2D::bind()
{
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glEnable(GL_TEXTURE_2D);
}

void KelvGLTexture2D::unbind()
{
    // The texture unit is left with texture 0, whatever was bound before bind().
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}
