#include "KelvGLFramebufferObject.h"

#include "GLExtensionFunctions.h"
#include "KelvGLTextureStamps.h"

KelvGLFramebufferObject::KelvGLFramebufferObject(int width, int height, bool withDepth)
    : m_width(width)
    , m_height(height)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glGenFramebuffersEXT(1, &m_framebuffer);
    if (!withDepth)
        return;
    gl.glGenRenderbuffersEXT(1, &m_depthBuffer);
    gl.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_depthBuffer);
    gl.glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, width, height);
    gl.glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
}

// Creating one waits for nothing. Deleting one waits for the drawing queued through it:
// on Mesa's software driver, drawing still queued when the object goes can reach its
// texture after later reads of it (filter previews and preset thumbnails read stale
// pixels without the wait).
KelvGLFramebufferObject::~KelvGLFramebufferObject()
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glDeleteFramebuffersEXT(1, &m_framebuffer);
    glFinish();
    if (m_depthBuffer)
        gl.glDeleteRenderbuffersEXT(1, &m_depthBuffer);
}

void KelvGLFramebufferObject::bindWithViewport()
{
    getGLExtensionFunctions().glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, m_framebuffer);
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, m_width, m_height);
}

void KelvGLFramebufferObject::attach(unsigned texture, unsigned depthBuffer)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    if (m_depthBuffer)
        gl.glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT,
                                        GL_RENDERBUFFER_EXT, depthBuffer);
    gl.glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                                 texture, 0);
}

void KelvGLFramebufferObject::begin(unsigned texture)
{
    bindWithViewport();
    attach(texture, m_depthBuffer);
    // Passes do not nest, so whatever is drawn into the texture follows this call.
    KelvGLTextureStamps::noteWritten(texture);
}

void KelvGLFramebufferObject::end()
{
    attach(0, 0);
    glPopAttrib();
    getGLExtensionFunctions().glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

bool KelvGLFramebufferObject::isComplete()
{
    return getGLExtensionFunctions().glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT)
           == GL_FRAMEBUFFER_COMPLETE_EXT;
}

void KelvGLFramebufferObject::setAsRenderTarget(bool on)
{
    if (on) {
        bindWithViewport();
        return;
    }
    glPopAttrib();
    getGLExtensionFunctions().glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}
