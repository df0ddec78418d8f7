#ifndef KELVGLCONTEXT_H
#define KELVGLCONTEXT_H

#include "KelvCoreGlobal.h"

class QOffscreenSurface;
class QOpenGLContext;
class QSurface;

// The one GL context of the process, in which every texture, framebuffer object and
// shader program lives. It is created on first use (a QGuiApplication must exist) with
// the compatibility profile and made current on a hidden offscreen surface, so GL work
// needs no window. A view that draws on screen either makes this context current on its
// own surface or shares it (Qt::AA_ShareOpenGLContexts): the context shares with the
// application's global share context when there is one.
class KELVCORE_EXPORT KelvGLContext
{
public:
    static KelvGLContext *getInstance();

    bool isValid() const;
    QOpenGLContext *context() const { return m_context; }

    // Makes the context current, on the offscreen surface unless it is already current
    // on another surface; the GL entry points are resolved again whenever the current
    // context changed. False when the process has no GL.
    bool makeCurrent();
    // Makes the context current on a window's surface (a view drawing with it).
    bool makeCurrent(QSurface *surface);
    // Drops the errors the driver has queued, so that the next check sees only the
    // caller's own call.
    static void clearErrors();
    // Writes the pending GL error into the log with `format` (one %d) when there is one;
    // a line for no error would only hide the real ones.
    static void logPendingError(const char *format);
    // A software driver holds on to what its past draws read and wrote, deleted textures
    // included, until it takes their batches for new work: every texture unit is emptied
    // and every batch the driver keeps is taken for a small draw with nothing bound, so
    // that their storage goes (after a document closed). Takes tens of milliseconds.
    static void releaseDriverDrawState();

    KelvGLContext(const KelvGLContext &) = delete;
    KelvGLContext &operator=(const KelvGLContext &) = delete;

private:
    KelvGLContext();
    void release();
    // Runs while the application is destroyed, before its GL platform goes.
    static void releaseInstance();

    QOpenGLContext *m_context = nullptr;
    QOffscreenSurface *m_surface = nullptr;
};

#endif // KELVGLCONTEXT_H
