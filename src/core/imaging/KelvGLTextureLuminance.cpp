/*
 * Holds an image of one byte per pixel in a GL_LUMINANCE8 texture; the constructors and load()
 * specify the storage through the same layout(), and write() and toQImage() read it back.
 */
#include "KelvGLTextureLuminance.h"

KelvGLTextureLuminance::KelvGLTextureLuminance(int width, int height, bool linear)
    : KelvGLTextureLuminance(width, height, nullptr, linear)
{
}

KelvGLTextureLuminance::KelvGLTextureLuminance(int width, int height, unsigned char *data, bool linear)
{
    m_format = GL_LUMINANCE;
    specifyStorage(layout(), width, height, data, linear);
}

KelvGLTexture::Layout KelvGLTextureLuminance::layout()
{
    return {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE, 1};
}

void KelvGLTextureLuminance::load(int width, int height, unsigned char *data, bool linear)
{
    specifyStorage(layout(), width, height, data, linear);
}

void KelvGLTextureLuminance::write(unsigned char *out)
{
    // Without a target or any texels the call does nothing, and out keeps its contents.
    if (out && hasTexels())
        readTexels(GL_LUMINANCE, GL_UNSIGNED_BYTE, out);
}

QImage KelvGLTextureLuminance::toQImage()
{
    // The image's rows are padded to 4 bytes, as GL packs them.
    return readImage(QImage::Format_Indexed8, GL_LUMINANCE);
}
