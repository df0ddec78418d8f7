#ifndef KELVGLFRAMEBUFFEROBJECT_H
#define KELVGLFRAMEBUFFEROBJECT_H

#include "KelvCoreGlobal.h"

// The render target of every GPU pass: a framebuffer object to which any 2D texture is
// attached as the colour target for one pass, with a depth renderbuffer of its own only
// when a pass asks for one: no pass of the system tests depth, and a depth buffer as
// large as the target costs an allocation and a clear for nothing.
// Passes do not nest: end() binds framebuffer 0. The object owns its GL names and is
// not copied.
class KELVCORE_EXPORT KelvGLFramebufferObject
{
public:
    KelvGLFramebufferObject(int width, int height, bool withDepth = false);
    virtual ~KelvGLFramebufferObject();

    // Binds the framebuffer, saves the viewport and sets it to the object's size, and
    // attaches the depth buffer (if any) and the texture (level 0) as colour target.
    void begin(unsigned texture);
    // Detaches both, restores the viewport and binds framebuffer 0.
    void end();
    bool isComplete();

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasDepth() const { return m_depthBuffer != 0; }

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
