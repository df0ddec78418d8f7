#include "KelvLookupTexture.h"

#include "GLExtensionFunctions.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"

KelvLookupTexture::KelvLookupTexture(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_words(size_t(width) * size_t(height), 0u)
{
}

KelvLookupTexture::~KelvLookupTexture() = default;

bool KelvLookupTexture::ensureTexture()
{
    if (!m_texture)
        m_texture = std::make_unique<KelvGLTexture2D>(m_width, m_height, m_words.data(), GL_RGBA8, true);
    return m_texture != nullptr;
}

void KelvLookupTexture::upload()
{
    if (!m_texture) {
        ensureTexture();
        return;
    }
    m_texture->load(m_width, m_height, m_words.data(), true);
}

void KelvLookupTexture::bind(int unit)
{
    // The unit first: a texture made here binds itself where it is made, and must not
    // take the place of the picture or the selection on the units before.
    getGLExtensionFunctions().glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    ensureTexture();
    glBindTexture(GL_TEXTURE_2D, m_texture->getHandle());
}

void KelvLookupTexture::dropTexture()
{
    m_texture.reset();
}
