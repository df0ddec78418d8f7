/*
 * Recycles the storage of large colour textures so that a new texture of the same size and format
 * need not allocate again. noteStorage() records what a texture in use holds; giveBack() moves
 * that record to the kept list or deletes the texture; take() hands a kept one out again with its
 * old texels, which clearStorage() can zero. Keeping and reusing need a current context of the
 * group given to setGroup(), since the names mean nothing elsewhere.
 */
#include "KelvGLTexturePool.h"

#include "GLExtensionFunctions.h"

#include <QOpenGLContext>

#include <iterator>

namespace {

// Colour storage only: it can be cleared through a framebuffer object.
bool poolable(int internalFormat)
{
    return internalFormat == GL_RGBA || internalFormat == GL_RGBA16 || internalFormat == GL_RGBA32F;
}

} // namespace

KelvGLTexturePool *KelvGLTexturePool::getInstance()
{
    static KelvGLTexturePool *instance = new KelvGLTexturePool; // its names go with the context
    return instance;
}

void KelvGLTexturePool::setGroup(QOpenGLContextGroup *group)
{
    // The names are forgotten, not deleted, as another group's context could not delete them; to
    // free them, call clear() first while the old group is still current.
    m_kept.clear();
    m_storage.clear();
    m_framebuffer = 0;
    m_group = group;
}

qint64 KelvGLTexturePool::bytesOf(const Storage &storage)
{
    const int texel = storage.internalFormat == GL_RGBA32F ? 16 : storage.internalFormat == GL_RGBA16 ? 8 : 4;
    // Widening before the product keeps large sizes exact: 32768 x 32768 at 4 bytes is 4294967296,
    // beyond an int.
    return qint64(storage.width) * storage.height * texel;
}

bool KelvGLTexturePool::groupIsCurrent() const
{
    QOpenGLContext *current = QOpenGLContext::currentContext();
    // Textures are shared within a group, so any of its contexts will do. Before setGroup() the
    // answer is false: take() then returns 0 and noteStorage() records nothing.
    return m_group && current && current->shareGroup() == m_group;
}

void KelvGLTexturePool::noteStorage(unsigned handle, int width, int height, int internalFormat)
{
    if (!handle || !groupIsCurrent())
        return;
    const Storage storage{width, height, internalFormat};
    // A texture respecified with a small or unsuitable storage loses its old record, so giveBack()
    // deletes it instead of keeping it under a stale size.
    if (width > 0 && height > 0 && poolable(internalFormat) && bytesOf(storage) >= kSmallestKept)
        m_storage.insert(handle, storage);
    else
        m_storage.remove(handle);
}

bool KelvGLTexturePool::hasStorage(unsigned handle, int width, int height, int internalFormat) const
{
    const auto found = m_storage.constFind(handle);
    return found != m_storage.constEnd() && groupIsCurrent() && found->width == width && found->height == height
           && found->internalFormat == internalFormat;
}

unsigned KelvGLTexturePool::take(int width, int height, int internalFormat)
{
    if (m_kept.empty() || !groupIsCurrent())
        return 0;
    // The most recently kept storage of the kind: its pages are the likeliest resident.
    for (auto it = m_kept.rbegin(); it != m_kept.rend(); ++it) {
        const Storage &storage = it->storage;
        if (storage.width == width && storage.height == height && storage.internalFormat == internalFormat) {
            const Entry entry = *it;
            // The base() of a reverse iterator is one element further on, hence the next(): with
            // A, B, C kept and C matching, next(it).base() points at C. The entry was copied first
            // because erasing destroys it.
            m_kept.erase(std::next(it).base());
            m_storage.insert(entry.handle, entry.storage);
            return entry.handle;
        }
    }
    return 0;
}

void KelvGLTexturePool::giveBack(unsigned handle)
{
    if (!handle)
        return;
    const auto found = m_storage.constFind(handle);
    const bool known = found != m_storage.constEnd();
    const Storage storage = known ? *found : Storage();
    m_storage.remove(handle);
    if (!known || !groupIsCurrent() || m_maxCount < 1 || bytesOf(storage) > m_maxBytes) {
        glDeleteTextures(1, &handle);
        return;
    }
    m_kept.push_back({handle, storage});
    // The new entry has passed both limits on its own, so the loop stops at the latest when only
    // it is left. With a limit of 3 and 3 already kept, the fourth pushes the oldest out.
    while (int(m_kept.size()) > m_maxCount || keptBytes() > m_maxBytes)
        dropOldest();
}

bool KelvGLTexturePool::clearStorage(unsigned handle)
{
    if (!groupIsCurrent())
        return false;
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &previous);
    if (!m_framebuffer)
        gl.glGenFramebuffersEXT(1, &m_framebuffer);
    gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_framebuffer);
    gl.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, handle, 0);
    const bool complete = gl.glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    if (complete) {
        // The scissor test and the colour mask would restrict glClear; the push lets the caller's
        // values, clear colour included, come back afterwards.
        glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glPopAttrib();
    }
    gl.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
    gl.glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(previous));
    return complete;
}

void KelvGLTexturePool::clear()
{
    if (!groupIsCurrent())
        return; // the names can only be deleted in their context
    while (!m_kept.empty())
        dropOldest();
    if (m_framebuffer) {
        getGLExtensionFunctions().glDeleteFramebuffersEXT(1, &m_framebuffer);
        m_framebuffer = 0;
    }
    glFinish();
}

qint64 KelvGLTexturePool::keptBytes() const
{
    qint64 bytes = 0;
    for (const Entry &entry : m_kept)
        bytes += bytesOf(entry.storage);
    return bytes;
}

void KelvGLTexturePool::setLimits(int count, qint64 bytes)
{
    m_maxCount = count;
    m_maxBytes = bytes;
    if (!groupIsCurrent())
        return;
    // The check for an empty list ends the loop when a limit is negative.
    while (!m_kept.empty() && (int(m_kept.size()) > m_maxCount || keptBytes() > m_maxBytes))
        dropOldest();
}

void KelvGLTexturePool::dropOldest()
{
    glDeleteTextures(1, &m_kept.front().handle);
    m_kept.erase(m_kept.begin());
}
