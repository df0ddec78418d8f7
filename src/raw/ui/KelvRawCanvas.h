#ifndef KELVRAWCANVAS_H
#define KELVRAWCANVAS_H

#include "KelvRawGlobal.h"

#include <QWidget>

class QOffscreenSurface;
class QOpenGLContext;

// The raw develop dialog's preview canvas and the owner of the GL context in which the
// whole camera-raw library works: a context of its own, shared with no other, so the
// library's framebuffers, programs and bindings never meet those of the editor's canvas
// view. The context is made current on a hidden offscreen surface, so the library's GL
// work needs no window. One instance in the process; GUI thread only.
class KELVRAW_EXPORT KelvRawCanvas : public QWidget
{
    Q_OBJECT

public:
    // The canvas, created on the first call with the picture size and parent (later calls
    // ignore the arguments); null when its GL context cannot be made.
    static KelvRawCanvas *getInstance(int width, int height, QWidget *parent);
    // The canvas when one exists; creates nothing, so teardown code may ask.
    static KelvRawCanvas *existingInstance();
    ~KelvRawCanvas() override;

    // Makes the canvas's context current (nothing when it already is) and resolves the GL
    // entry points for it; false when the context is not usable.
    virtual bool makeCurrent();
    bool isCurrent() const;
    QOpenGLContext *context() const { return m_context; }

    int getPictureWidth() const { return m_pictureWidth; }
    int getPictureHeight() const { return m_pictureHeight; }

    KelvRawCanvas(const KelvRawCanvas &) = delete;
    KelvRawCanvas &operator=(const KelvRawCanvas &) = delete;

private:
    KelvRawCanvas(int width, int height, QWidget *parent);
    bool createContext();

    QOpenGLContext *m_context = nullptr;
    QOffscreenSurface *m_surface = nullptr;
    int m_pictureWidth = 4;
    int m_pictureHeight = 4;
};

#endif // KELVRAWCANVAS_H
