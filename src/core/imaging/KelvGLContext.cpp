#include "KelvGLContext.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTexturePool.h"
#include "KelvLog.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace {

KelvGLContext *g_instance = nullptr;

} // namespace

void KelvGLContext::clearErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

void KelvGLContext::logPendingError(const char *format)
{
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        KelvLog::Instance()->Log(format, int(error));
}

void KelvGLContext::releaseLastDrawState()
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    for (GLint unit = units - 1; unit >= 0; --unit) {
        gl.glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    gl.glUseProgramObjectARB(0);
    KelvGLTexture2D point(1, 1, GL_RGBA8, false);
    KelvGLFramebufferObject target(1, 1, false);
    target.begin(point.getHandle());
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_POINTS);
    glVertex2f(0, 0);
    glEnd();
    glPopAttrib();
    target.end();
    glFinish();
}

void KelvGLContext::releaseInstance()
{
    if (g_instance)
        g_instance->release();
}

KelvGLContext *KelvGLContext::getInstance()
{
    if (!g_instance) {
        g_instance = new KelvGLContext; // lives until the process ends; its GL objects do not
        qAddPostRoutine(releaseInstance);
    }
    return g_instance;
}

KelvGLContext::KelvGLContext()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        KelvLog::Instance()->Log("No GL context without a GUI application\n");
        return;
    }
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CompatibilityProfile);

    m_context = new QOpenGLContext;
    m_context->setFormat(format);
    if (QOpenGLContext *shared = QOpenGLContext::globalShareContext())
        m_context->setShareContext(shared);
    if (!m_context->create()) {
        KelvLog::Instance()->Log("Cannot create the GL context\n");
        release();
        return;
    }
    m_surface = new QOffscreenSurface;
    m_surface->setFormat(m_context->format());
    m_surface->create();
    KelvGLTexturePool::getInstance()->setGroup(m_context->shareGroup());
}

void KelvGLContext::release()
{
    if (isValid() && m_surface && makeCurrent())
        KelvGLTexturePool::getInstance()->clear();
    KelvGLTexturePool::getInstance()->setGroup(nullptr);
    if (m_context && QOpenGLContext::currentContext() == m_context)
        m_context->doneCurrent();
    delete m_context;
    m_context = nullptr;
    delete m_surface;
    m_surface = nullptr;
}

bool KelvGLContext::isValid() const
{
    return m_context && m_context->isValid();
}

bool KelvGLContext::makeCurrent()
{
    if (isValid() && QOpenGLContext::currentContext() == m_context)
        return true;
    return makeCurrent(m_surface);
}

bool KelvGLContext::makeCurrent(QSurface *surface)
{
    if (!isValid() || !surface)
        return false;
    const bool changed = QOpenGLContext::currentContext() != m_context;
    if (!m_context->makeCurrent(surface))
        return false;
    if (changed)
        getGLExtensionFunctions().resolve(m_context);
    return true;
}
