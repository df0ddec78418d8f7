#ifndef KELVGLFRAMEBUFFEROBJECT_H
#define KELVGLFRAMEBUFFEROBJECT_H

#include "KelvCoreGlobal.h"

// The render target of every GPU pass: a framebuffer object with its own depth
// renderbuffer, to which any 2D texture is attached as the colour target for one pass.
// Passes do not nest: end() binds framebuffer 0. The object owns both GL names and is
// not copied.
class KELVCORE_EXPORT KelvGLFramebufferObject
{
public:
    KelvGLFramebufferObject(int width, int height);
    virtual ~KelvGLFramebufferObject();

    // Binds the framebuffer, saves the viewport and sets it to the object's size, and
    // attaches the depth buffer and the texture (level 0) as colour target.
    void begin(unsigned texture);
    // Detaches both, restores the viewport and binds framebuffer 0.
    void end();
    bool isComplete();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    KelvGLFramebufferObject(const KelvGLFramebufferObject &) = delete;
    KelvGLFramebufferObject &operator=(const KelvGLFramebufferObject &) = delete;

protected:
    // Binds the framebuffer with the viewport of `begin`, attaching nothing; off undoes it.
    void setAsRenderTarget(bool on);

private:
    void bindWithViewport();
    void attach(unsigned texture, unsigned depthBuffer);

    unsigned m_framebuffer = 0;
    unsigned m_depthBuffer = 0;
    int m_width = 0;
    int m_height = 0;
};

#endif // KELVGLFRAMEBUFFEROBJECT_H
