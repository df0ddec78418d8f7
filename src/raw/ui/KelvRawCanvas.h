#ifndef KELVRAWCANVAS_H
#define KELVRAWCANVAS_H

#include "KelvRawCanvasView.h"
#include "KelvRawGlobal.h"

#include <QCursor>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPointer>

#include <memory>

class KelvGLFramebufferObject;
class KelvGLTexture;
class KelvGLTexture2D;
class KelvRawColorMappingPass;
class KelvRawContext;
class KelvRawData;
class KelvRawHistogramHandler;
class KelvRawRenderControl;
class QTimer;
class QTouchEvent;

// The raw develop dialog's preview: shows the developed picture at one of 35 zoom steps,
// pans by dragging and zooms with the wheel or a two-finger pinch. Only the visible part
// of the picture is rendered, at no more than screen resolution, into preview textures of
// the process's one GL context, which the whole camera-raw library works in; the widget
// shares that context and its painting only draws the output texture. One instance in
// the process; GUI thread only.
class KELVRAW_EXPORT KelvRawCanvas : public QOpenGLWidget
{
    Q_OBJECT

public:
    // The canvas, created on the first call with the picture size and parent (later calls
    // ignore the arguments); null when the process has no GL.
    static KelvRawCanvas *getInstance(int width, int height, QWidget *parent);
    // The canvas when one exists; creates nothing, so teardown code may ask.
    static KelvRawCanvas *existingInstance();
    ~KelvRawCanvas() override;

    // Makes the process's GL context current (nothing when it already is); false when the
    // process has no GL.
    virtual bool makeCurrent();
    bool isCurrent() const;

    int getPictureWidth() const { return m_view.getPictureWidth(); }
    int getPictureHeight() const { return m_view.getPictureHeight(); }
    const KelvRawCanvasView &getView() const { return m_view; }

    // Shows the context: every tool panel reloads, then its picture is shown.
    void setContext(KelvRawContext *context);
    KelvRawContext *getContext() const;
    // Shows a picture: a loaded one is sampled for the histogram, the tables are forced
    // and the preview rendered. Null drops the preview textures.
    void setRawData(KelvRawData *data);

    // The view after a change of origin, scale or size: visible part, info text, preview
    // textures. Nothing without a current raw context.
    void updateViewGeometry();
    void rebuildPreviewTextures();
    // The visible part of the source (through the unsharp mask and colour denoising when
    // they are on) into the pre-pass texture.
    void updatePrePass();
    // The pre-pass texture through the colour mapping into the output texture.
    virtual void render();
    // The whole source through the colour mapping into `target`; false when nothing
    // could be drawn.
    bool renderToTexture(KelvGLTexture *target);
    // Maps the histogram's sample and recounts it.
    void updateHistogram();
    // After the parameter block was replaced wholesale (undo, redo, a history jump, a
    // preset): the tables forced, the pre-pass, the render, a repaint and the histogram.
    void refreshAll();
    void fitToWindow();

    double getTextureScale() const { return m_view.getTextureScale(); }
    KelvRawHistogramHandler *getHistogramHandler() const { return m_histogram; }
    KelvGLTexture2D *getOutputTexture() const { return m_output.get(); }
    KelvGLTexture2D *getPrePassTexture() const { return m_prePass.get(); }
    QString getInfoText() const { return m_info; }
    bool isBusy() const { return m_busy; }

    KelvRawCanvas(const KelvRawCanvas &) = delete;
    KelvRawCanvas &operator=(const KelvRawCanvas &) = delete;

public slots:
    void zoomStep(int x, int y, int n);
    void zoomAlpha(QPointF point, float f);
    void resetToActualPixels();
    void updateInfo();
    void onCanvasTimeout();
    void onBusyTimeout();

signals:
    void mousePosChanged(QPointF point);
    void scaleChanged(float scale);
    void originChanged(QPointF origin);
    void mouseMove(int x, int y);
    void mouseDoubleClick(int x, int y);
    void mouseWheel(int delta);
    void mouseEnter();
    void mouseLeave();
    void timeOut();

protected:
    bool event(QEvent *event) override;
    void initializeGL() override;
    void resizeEvent(QResizeEvent *event) override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    KelvRawCanvas(int width, int height, QWidget *parent);
    void setOrigin(double x, double y);
    // The picture rectangle a preview texture of the canvas shows.
    QRectF previewSourceRect(const KelvGLTexture2D *preview) const;
    void startBusy();
    void renderAndRepaint();
    void releasePreviewTextures();
    bool pinch(QTouchEvent *event);
    KelvRawData *currentData() const;

    KelvRawCanvasView m_view;
    QPointer<KelvRawContext> m_context;
    KelvRawData *m_data = nullptr;
    KelvRawRenderControl *m_control = nullptr;
    KelvRawHistogramHandler *m_histogram = nullptr;
    KelvRawColorMappingPass *m_pass = nullptr;
    std::unique_ptr<KelvGLFramebufferObject> m_fbo;
    std::unique_ptr<KelvGLTexture2D> m_output;
    std::unique_ptr<KelvGLTexture2D> m_prePass;
    QTimer *m_busyTimer = nullptr;
    bool m_busy = false;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPointF m_pressOrigin;
    QCursor m_savedCursor;
    // The two touch points of the last touch event of a pinch.
    QPointF m_pinchLast0;
    QPointF m_pinchLast1;
    bool m_pinchValid = false;
    QString m_info;
};

#endif // KELVRAWCANVAS_H
