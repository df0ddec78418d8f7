/*
 * Owns a GL texture name with its recorded size, and fills, reads and hands on its storage.
 * specifyStorage() tries the cheapest way first: refill the storage it has, take a match from
 * KelvGLTexturePool, and only then call glTexImage2D, with one retry after freeing memory if a
 * document is open. The pool's notes on a name must match what GL holds, so they are updated when
 * storage is replaced or given up. The serial changes whenever storage is specified or swapped.
 */
#include "KelvGLTexture.h"

#include "GLExtensionFunctions.h"
#include "KelvGLTexturePool.h"
#include "KelvExitHook.h"
#include "KelvGLContext.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"

#include <QCoreApplication>

#include <atomic>
#include <limits>

namespace {

GLenum upload(GLint internalFormat, int width, int height, GLenum pixelFormat, GLenum pixelType,
              const void *data)
{
    // GL keeps old errors until they are read; without draining them, the result here could belong
    // to an earlier call.
    KelvGLContext::clearErrors();
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, pixelFormat, pixelType, data);
    return glGetError();
}

// Fills storage the name already has, of that size: from `data`, or cleared to
// transparent black as fresh storage starts (unless `clear` is off).
bool refill(unsigned handle, int width, int height, GLenum pixelFormat, GLenum pixelType, const void *data,
            bool clear)
{
    // With no data and clear off, the old texels stay and the refill counts as done, which suits a
    // caller about to overwrite them all.
    if (!data)
        return !clear || KelvGLTexturePool::getInstance()->clearStorage(handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    KelvGLContext::clearErrors();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, pixelFormat, pixelType, data);
    return glGetError() == GL_NO_ERROR;
}

// Clamped edges and linear or nearest sampling; leaves texture 0 bound.
void setSampling(unsigned handle, bool linear)
{
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps; with only level 0 filled, the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, 0);
}

quint64 nextSerial()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

void reportOutOfVideoMemory()
{
    KelvMessageSink::information(QCoreApplication::translate("KelvGLTexture", "Error"),
                                 QCoreApplication::translate("KelvGLTexture", "Out of memory!"));
    KelvExitHook::getInstance()->exit(KelvMemory::kOutOfMemoryExitCode);
}

} // namespace

KelvGLTexture::KelvGLTexture()
    : m_serial(nextSerial())
{
    glGenTextures(1, &m_handle);
}

KelvGLTexture::~KelvGLTexture()
{
    KelvGLTexturePool::getInstance()->giveBack(m_handle); // kept for the next of its kind, or deleted
}

// Compares kind and dimensions, not texels or handle, so ChangeHandle() can swap names without
// touching the recorded sizes.
bool KelvGLTexture::operator==(const KelvGLTexture &other) const
{
    return m_type == other.m_type && m_size == other.m_size && m_width == other.m_width
           && m_height == other.m_height && m_format == other.m_format;
}

// Takes over the other texture's name when both match, and leaves the other with handle 0 and
// marked failed, so the name keeps a single owner.
void KelvGLTexture::ChangeHandle(KelvGLTexture *other)
{
    if (!other || other == this || !(*this == *other))
        return;
    KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
    pool->noteStorage(m_handle, 0, 0, 0); // the name is deleted, not kept
    pool->giveBack(m_handle);
    m_handle = other->m_handle;
    m_failed = other->m_failed;
    m_serial = nextSerial();
    other->m_handle = 0;
    other->m_failed = true;
}

bool KelvGLTexture::recordSize(int width, int height, int bytesPerTexel)
{
    m_width = width;
    m_height = height;
    m_actualWidth = width;
    m_actualHeight = height;
    // Computed in 64 bits, since the product can pass what an int holds: 30000 x 30000 at 4 bytes
    // is 3,600,000,000, above 2,147,483,647, and is refused.
    const qint64 bytes = qint64(width) * qint64(height) * bytesPerTexel;
    if (width < 0 || height < 0 || bytes > std::numeric_limits<int>::max()) {
        KelvLog::Instance()->Log("Texture size %d x %d refused\n", width, height);
        m_size = 0;
        return false;
    }
    m_size = int(bytes);
    return true;
}

bool KelvGLTexture::specifyStorage(const Layout &layout, int width, int height, const void *data,
                                   bool linear, bool clear)
{
    m_serial = nextSerial();
    KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
    // This needs the old m_failed, so it comes before recordSize() sets the new one.
    const bool sameStorage = !m_failed && pool->hasStorage(m_handle, width, height, layout.internalFormat);
    m_failed = !recordSize(width, height, layout.bytesPerTexel);
    if (m_failed) {
        pool->noteStorage(m_handle, 0, 0, 0); // whatever the name holds is not of the recorded size
        return false;
    }

    KelvMemory::clearMemory(); // a machine short of memory loses the undo history first
    // Storage of the same size and kind, this texture's own or one a deleted texture
    // left, is filled in place: much cheaper than fresh storage on a CPU driver.
    if (!sameStorage) {
        if (const unsigned pooled = pool->take(width, height, layout.internalFormat)) {
            pool->giveBack(m_handle);
            m_handle = pooled;
        }
    }
    // Either the texture's own name or the one just taken can pass this test; if the refill fails,
    // the full upload below still gets its chance.
    if (pool->hasStorage(m_handle, width, height, layout.internalFormat)
        && refill(m_handle, width, height, layout.pixelFormat, layout.pixelType, data, clear)) {
        setSampling(m_handle, linear);
        return true;
    }
    glBindTexture(GL_TEXTURE_2D, m_handle);
    GLenum error = upload(layout.internalFormat, width, height, layout.pixelFormat,
                          layout.pixelType, data);
    if (error == GL_OUT_OF_MEMORY)
        pool->clear(); // kept storage is the cheapest memory to give back
    if (error == GL_OUT_OF_MEMORY && KelvMemoryRecovery::hasCurrentDocument()) {
        KelvMemoryRecovery::clearCurrentHistory();
        KelvMemoryRecovery::dropInactiveTextures();
        // The clean-up may have changed the binding, so the name is bound again before the second
        // and last attempt.
        glBindTexture(GL_TEXTURE_2D, m_handle);
        error = upload(layout.internalFormat, width, height, layout.pixelFormat, layout.pixelType,
                       data);
    }
    if (error == GL_OUT_OF_MEMORY) {
        reportOutOfVideoMemory();
    } else if (error != GL_NO_ERROR) {
        KelvLog::Instance()->Log("Texture %d x %d refused by GL: error %d\n", width, height,
                                 int(error));
    }
    m_failed = error != GL_NO_ERROR;
    // A failed upload is noted as 0 x 0, so that the name is not later taken for one with usable
    // storage.
    pool->noteStorage(m_handle, m_failed ? 0 : width, m_failed ? 0 : height, m_failed ? 0 : layout.internalFormat);
    setSampling(m_handle, linear);
    return !m_failed;
}

void KelvGLTexture::readTexels(GLenum pixelFormat, GLenum pixelType, void *out) const
{
    if (auto activeTexture = getGLExtensionFunctions().glActiveTexture)
        activeTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glGetTexImage(GL_TEXTURE_2D, 0, pixelFormat, pixelType, out);
    glBindTexture(GL_TEXTURE_2D, 0);
}

QImage KelvGLTexture::readImage(QImage::Format format, GLenum pixelFormat, GLenum pixelType) const
{
    KelvMemory::clearMemory();
    if (!hasTexels())
        return QImage();
    QImage image(m_width, m_height, format);
    if (image.isNull())
        return QImage();
    // QImage pads each row to 4 bytes, as GL does at its default pack alignment, so texels can go
    // straight in: 5 one-byte texels take 8 bytes in both.
    readTexels(pixelFormat, pixelType, image.bits());
    return image;
}
