/*
 * Moves a texture's pixels into a pixel buffer object and back, within the GL. Both directions use
 * GL_RGBA and the same pixelType(), so what packing wrote is laid out as unpacking expects.
 */
#include "KelvGLTexturePBO.h"

#include "KelvGLTexture2D.h"
#include "KelvGLTextureStamps.h"

KelvGLTexturePBO::KelvGLTexturePBO(KelvGLTexture2D *texture)
    : KelvGLPixelBufferObject(texture->getSize())
    , m_texture(texture)
{
}

unsigned KelvGLTexturePBO::pixelType() const
{
    // 16-bit textures keep their precision through the buffer, which has room for it.
    return m_texture->getFormat() == GL_RGBA16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE;
}

void KelvGLTexturePBO::packTextureToPbo()
{
    glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
    bindPack();
    // With a pack buffer bound, the null pointer is an offset of 0 into it, not an address.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, pixelType(), nullptr);
    unbind();
    glBindTexture(GL_TEXTURE_2D, 0);
}

void KelvGLTexturePBO::unpackPboToTexture()
{
    glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
    bindUnPack();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_texture->getWidth(), m_texture->getHeight(), GL_RGBA,
                    pixelType(), nullptr);
    // The handle stays the same, so a new write number is what shows that the texels changed.
    KelvGLTextureStamps::noteWritten(m_texture->getHandle());
    unbind();
    glBindTexture(GL_TEXTURE_2D, 0);
}
