#ifndef KELVGLPIXELBUFFEROBJECT_H
#define KELVGLPIXELBUFFEROBJECT_H

#include "KelvCoreGlobal.h"

// A GL pixel-buffer object for transfers between textures and buffer memory. The
// object owns its buffer name and is not copied.
class KELVCORE_EXPORT KelvGLPixelBufferObject
{
public:
    // A buffer of `size` bytes of undefined content.
    explicit KelvGLPixelBufferObject(int size);
    virtual ~KelvGLPixelBufferObject();

    virtual void bindPack();    // as the target of texture reads
    virtual void bindUnPack();  // as the source of texture uploads
    virtual void unbind();      // from both targets
    // Maps the buffer for reading and writing through the pack target (`pack` true, to
    // read what a texture was packed into) or the unpack target (to fill it for an
    // upload); null when it cannot be mapped. Every lock is followed by one unlock.
    virtual void *lock(bool pack);
    virtual void unlock();

    unsigned getHandle() const { return m_buffer; }
    int getSize() const { return m_size; }

    KelvGLPixelBufferObject(const KelvGLPixelBufferObject &) = delete;
    KelvGLPixelBufferObject &operator=(const KelvGLPixelBufferObject &) = delete;

private:
    unsigned m_buffer = 0;
    int m_size = 0;
    unsigned m_mappedTarget = 0; // the target the buffer is mapped through, or 0
};

#endif // KELVGLPIXELBUFFEROBJECT_H
