#include "KelvGLContext.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTexturePool.h"
#include "KelvLog.h"
#include "KelvSavedDrawState.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace {

KelvGLContext *g_instance = nullptr;

// Mesa's software driver bins draws into batches that threads of its own rasterise. A
// finished batch keeps the textures it read and wrote, deleted ones included, until the
// driver takes it for new work, and it always takes the first finished one: a batch that
// was needed because earlier ones still ran keeps what it drew with for as long as the
// driver never again runs that many at once. So that every batch lets go, one long draw
// keeps the driver busy while small draws take the batches after it in turn. This
// program runs a handful of batches at once at most (six in the cycle benchmark).
constexpr int kDriverBatches = 16;
// The long draw: blended quads over a small texture. It starts short, so that a driver
// that draws on the calling thread loses little, and grows while the small draws
// outlast it.
constexpr int kBusySide = 512;
constexpr int kBusyQuads = 64;
constexpr int kBusyAttempts = 4;

// A samples-passed query: finished once the driver has drawn what lay between begin and
// end. Without query objects (GL below 1.5) it never reports finished.
class KelvDrawQuery
{
public:
    KelvDrawQuery()
    {
        QOpenGLContext *context = QOpenGLContext::currentContext();
        if (context && context->format().version() >= qMakePair(1, 5)) {
            m_gl = context->extraFunctions();
            m_gl->glGenQueries(1, &m_query);
        }
    }
    ~KelvDrawQuery()
    {
        if (m_query)
            m_gl->glDeleteQueries(1, &m_query);
    }
    void begin()
    {
        if (m_query)
            m_gl->glBeginQuery(GL_SAMPLES_PASSED, m_query);
    }
    void end()
    {
        if (m_query)
            m_gl->glEndQuery(GL_SAMPLES_PASSED);
    }
    bool isFinished() const
    {
        GLuint available = GL_FALSE;
        if (m_query)
            m_gl->glGetQueryObjectuiv(m_query, GL_QUERY_RESULT_AVAILABLE, &available);
        return available == GL_TRUE;
    }
    KelvDrawQuery(const KelvDrawQuery &) = delete;
    KelvDrawQuery &operator=(const KelvDrawQuery &) = delete;

private:
    QOpenGLExtraFunctions *m_gl = nullptr;
    GLuint m_query = 0;
};

// `count` quads over the whole target, each added to what lies below: none hides another,
// so the driver draws them all.
void drawBlendedQuads(int count)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(0, 0, 0, 0);
    glBegin(GL_QUADS);
    for (int i = 0; i < count; ++i) {
        glVertex2f(-1, -1);
        glVertex2f(1, -1);
        glVertex2f(1, 1);
        glVertex2f(-1, 1);
    }
    glEnd();
    glDisable(GL_BLEND);
}

// Queues the long draw into `target`, then the small draws, one batch each, into
// `smallTarget`; true when the long draw still ran after them, or when the driver drew it
// as it was sent (such a driver keeps no batch but the last, which the long draw took).
bool outlastsSmallDraws(int quads, KelvGLFramebufferObject &target, unsigned texture,
                        KelvGLFramebufferObject &smallTarget, unsigned smallTexture)
{
    KelvDrawQuery query;
    target.begin(texture);
    // The first quad gives the driver this target before the query takes a batch: a
    // query taking one first would hand it the framebuffer of the program's last draw.
    drawBlendedQuads(1);
    query.begin();
    drawBlendedQuads(quads);
    query.end();
    target.end();
    glFlush();
    if (query.isFinished())
        return true;
    smallTarget.begin(smallTexture);
    for (int batch = 1; batch < kDriverBatches; ++batch) {
        drawBlendedQuads(1);
        glFlush(); // the next quad needs a batch of its own
    }
    smallTarget.end();
    return !query.isFinished();
}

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

void KelvGLContext::releaseDriverDrawState()
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    for (GLint unit = units - 1; unit >= 0; --unit) {
        gl.glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    gl.glUseProgramObjectARB(0);
    glFinish(); // every batch has finished: the long draw takes the first
    KelvGLTexture2D busy(kBusySide, kBusySide, GL_RGBA8, false);
    KelvGLTexture2D small(1, 1, GL_RGBA8, false);
    KelvGLFramebufferObject busyTarget(kBusySide, kBusySide, false);
    KelvGLFramebufferObject smallTarget(1, 1, false);
    // Plain draws: nothing textured, identity matrices; the program's state comes back.
    KelvSavedDrawState saved;
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int attempt = 0, quads = kBusyQuads; attempt < kBusyAttempts; ++attempt, quads *= 4) {
        if (outlastsSmallDraws(quads, busyTarget, busy.getHandle(), smallTarget, small.getHandle()))
            break;
    }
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
