/*
 * Owns one GL buffer object that serves pixel transfers both ways: bound as the pack target it
 * receives texels read back, bound as the unpack target it supplies texels for upload. lock() maps
 * it for the CPU and leaves it bound until unlock(); m_mappedTarget records which target was used,
 * zero meaning not mapped. The calls need a current GL context.
 */
#include "KelvGLPixelBufferObject.h"

#include "GLExtensionFunctions.h"

KelvGLPixelBufferObject::KelvGLPixelBufferObject(int size)
    : m_size(size)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glGenBuffers(1, &m_buffer);
    gl.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_buffer);
    gl.glBufferData(GL_PIXEL_UNPACK_BUFFER, size, nullptr, GL_STREAM_DRAW);
    gl.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
}

KelvGLPixelBufferObject::~KelvGLPixelBufferObject()
{
    if (m_mappedTarget)
        unlock();
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    unbind();
    gl.glDeleteBuffers(1, &m_buffer);
}

void KelvGLPixelBufferObject::bindPack()
{
    getGLExtensionFunctions().glBindBuffer(GL_PIXEL_PACK_BUFFER, m_buffer);
}

void KelvGLPixelBufferObject::bindUnPack()
{
    getGLExtensionFunctions().glBindBuffer(GL_PIXEL_UNPACK_BUFFER, m_buffer);
}

void KelvGLPixelBufferObject::unbind()
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    gl.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
}

void *KelvGLPixelBufferObject::lock(bool pack)
{
    if (m_mappedTarget)
        return nullptr; // already mapped: one lock at a time
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    const GLenum target = pack ? GL_PIXEL_PACK_BUFFER : GL_PIXEL_UNPACK_BUFFER;
    gl.glBindBuffer(target, m_buffer);
    void *address = gl.glMapBuffer(target, GL_READ_WRITE);
    // On failure the target is unbound again, because with a buffer bound GL would take later
    // client pointers as offsets into it.
    if (address)
        m_mappedTarget = target;
    else
        gl.glBindBuffer(target, 0);
    return address;
}

void KelvGLPixelBufferObject::unlock()
{
    if (!m_mappedTarget)
        return;
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    // Another buffer may have been bound since lock(), and glUnmapBuffer acts on whichever one is
    // bound.
    gl.glBindBuffer(m_mappedTarget, m_buffer);
    gl.glUnmapBuffer(m_mappedTarget);
    gl.glBindBuffer(m_mappedTarget, 0);
    m_mappedTarget = 0;
}
