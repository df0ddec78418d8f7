#include "KelvGLTexture.h"

#include "GLExtensionFunctions.h"
#include "KelvExitHook.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"

#include <QCoreApplication>

#include <atomic>
#include <limits>

namespace {

void clearGLErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

GLenum upload(GLint internalFormat, int width, int height, GLenum pixelFormat, GLenum pixelType,
              const void *data)
{
    clearGLErrors();
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, pixelFormat, pixelType, data);
    return glGetError();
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
    glFinish();
}

KelvGLTexture::~KelvGLTexture()
{
    if (m_handle) {
        glDeleteTextures(1, &m_handle);
        glFinish();
    }
}

bool KelvGLTexture::operator==(const KelvGLTexture &other) const
{
    return m_type == other.m_type && m_size == other.m_size && m_width == other.m_width
           && m_height == other.m_height && m_format == other.m_format;
}

void KelvGLTexture::ChangeHandle(KelvGLTexture *other)
{
    if (!other || other == this || !(*this == *other))
        return;
    if (m_handle) {
        glDeleteTextures(1, &m_handle);
        glFinish();
    }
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
                                   bool linear)
{
    m_serial = nextSerial();
    m_failed = !recordSize(width, height, layout.bytesPerTexel);
    if (m_failed)
        return false;

    KelvMemory::clearMemory(); // a machine short of memory loses the undo history first
    glBindTexture(GL_TEXTURE_2D, m_handle);
    GLenum error = upload(layout.internalFormat, width, height, layout.pixelFormat,
                          layout.pixelType, data);
    if (error == GL_OUT_OF_MEMORY && KelvMemoryRecovery::hasCurrentDocument()) {
        KelvMemoryRecovery::clearCurrentHistory();
        KelvMemoryRecovery::dropInactiveTextures();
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

    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, 0);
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
    readTexels(pixelFormat, pixelType, image.bits());
    return image;
}
