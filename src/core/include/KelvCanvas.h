#ifndef KELVCANVAS_H
#define KELVCANVAS_H

#include "IKelvRender.h"
#include "KelvCanvasInfo.h"
#include "KelvCoreGlobal.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class KelvContext;
class KelvGLFramebufferObject;
class KelvGLTexture;
class KelvGLTexture2D;
class KelvHistogram;
class KelvLayer;
class KelvLayerBase;
class KelvSelection;
class KelvTextLayer;
struct KelvSelectionView;
class QOpenGLFramebufferObject;
class QOpenGLShader;
class QOpenGLShaderProgram;
class QPainter;
class QTouchEvent;

// The one document view of the process. It shows the current document: keeps the zoom
// (31 steps from 1/16 to 32) and the scroll origin, composites the visible part of the
// document into its main framebuffer at the view's resolution and draws that on screen.
//
// Coordinates: a widget point u and a document point c are related by c = u * s - o,
// s being the scale (document pixels per screen pixel) and o the origin. The
// framebuffer holds the visible part at the framebuffer scale f: s from a scale of 0.5
// on (up to 200 %), 1 beyond.
//
// GL: every texture, framebuffer object and program lives in the process's one context
// (KelvGLContext); makeCurrent() makes that current, and all compositing runs there, so
// it works without a window. On screen the widget draws with its own context, which
// shares with the process's one (the application sets Qt::AA_ShareOpenGLContexts), and
// paintGL only draws textures. GUI thread only.
class KELVCORE_EXPORT KelvCanvas : public QOpenGLWidget, public IKelvRender
{
    Q_OBJECT

public:
    // The view, created with the document size and parent on the first call.
    static KelvCanvas *getInstance(int width, int height, QWidget *parent);
    ~KelvCanvas() override;

    // View state.
    void setScale(float scale, bool recalc);
    void setOrigin(QPointF origin, bool recalc);
    float getScale() const { return m_scale; }
    float getFboScale() const { return m_scale >= 0.5f ? m_scale : 1.0f; }
    QPointF getOrigin() const { return m_origin; }
    QRectF getVisibleRect() const { return m_visibleRect; }
    int getCanvasWidth() const { return m_canvasWidth; }
    int getCanvasHeight() const { return m_canvasHeight; }
    int getWindowWidth() const { return m_windowWidth; }
    int getWindowHeight() const { return m_windowHeight; }
    void setWindowSize(QRect rect);
    void reSizeCanvas(int width, int height, bool recalc);
    void calcVisibleRect();
    void moveToCenter(bool updateCanvas);
    // The percent value of the current zoom step.
    double getCanvasScaleText() const;

    // Coordinates and pixels.
    QPointF uiToCanvasCoord(int x, int y, bool clamp) const;
    QPointF canvasCoordtoUI(const QPointF &point) const;
    QRectF getFboRegion() const;
    QRectF getScaledFboRegion(QRectF rect) const;
    QColor readPixel(int x, int y);
    QColor readMousePosPixel();
    unsigned getTexture() const;
    QOpenGLFramebufferObject *getSelectionFbo() const { return m_selectionFbo.get(); }
    // Where a selection draws its outline for this view.
    KelvSelectionView getSelectionView() const;
    // The main framebuffer's pixels as an image reads them; the view owns the buffer
    // and replaces it at the next call.
    unsigned char *getCanvasRawData();

    // Timers, switches and relays.
    void startCanvasTimer(int milliseconds);
    void stopCanvasTimer();
    void setPreviewWhenApply(bool on);
    bool isShowPreviewWhenApply() const { return m_showPreviewWhenApply; }
    // Neither is owned; each is forgotten when it is deleted with its document.
    void setSelection(KelvSelection *selection);
    KelvSelection *getSelection() const;
    void setEditingTextLayer(KelvTextLayer *layer);
    KelvTextLayer *getEditingTextLayer() const;
    void setColorPickerWidget(QWidget *widget) { m_colorPickerWidget = widget; }
    QWidget *getColorPickerWidget() const { return m_colorPickerWidget; }
    QColor getFgColor() const;
    QColor getBgColor() const;
    bool isMosaicEnabled() const { return m_mosaic; }
    void setUpdateRect(QRectF rect);
    QRectF getUpdateRect() const { return m_updateRect; }
    bool isUpdatePending() const { return m_updatePending; }
    // Sets the widget's cursor and repaints.
    void setCursor(QCursor cursor);
    void emitMouseMove(int x, int y);

    // Compositing.
    void initShader();
    // Composites the document (the current one when null) into the main framebuffer and
    // runs the post passes; callers repaint the widget themselves.
    void Render(KelvContext *context) override;
    // Redraws the document rectangle `rect` with plain blending only.
    virtual void Render(KelvContext *context, QRectF rect);
    // While deferred, compositing only notes that it is due: work that changes a
    // document several times before the event loop shows it (a batch run's photo) has it
    // composited once, when the deferral ends, for the view's scale and origin as they
    // are then.
    void setRenderDeferred(bool deferred);
    bool isRenderDeferred() const { return m_renderDeferred; }
    virtual void postRender(KelvContext *context);
    virtual void RenderHistogramThumb(KelvContext *context);
    // Makes the process's GL context current; every GL operation of the view starts here.
    virtual void makeCurrent();
    void drawBackground();
    void drawBackground(QRectF rect);

    // Products that leave the screen. The whole document (the current one when null) at
    // full resolution in a new ARGB32 image the caller owns; null without a document.
    QImage *renderToImage(KelvContext *context);
    // The view as shown, at the window's size, with the tools' feedback drawn over it.
    QImage toQimage();
    KelvCanvasInfo getCanvasInfo() const;

public slots:
    void horizonSroll(float step);
    void verticalSroll(float step);
    void zoom(int x, int y, int step, bool updateCanvas = true);
    void zoomIn(bool updateCanvas = true);
    void zoomIn(int x, int y, bool updateCanvas = true);
    void zoomOut(bool updateCanvas = true);
    void zoomOut(int x, int y, bool updateCanvas = true);
    void zoomIn(QPointF point, bool updateCanvas = true);
    void zoomOut(QPointF point, bool updateCanvas = true);
    void zoomAlpha(QPointF point, float alpha, bool updateCanvas = true);
    void onCanvasTimeout();
    void onLayerActive(int index);
    void onBusyTimeout();
    void setFgColor(QColor color);
    void setBgColor(QColor color);
    void resetToActualPixels(bool updateCanvas = true);
    void resetToActualPixels(int x, int y, bool updateCanvas = true);
    void enableMosaic(bool enabled);
    void switchMosaic();
    void setEmitMouseEvent(bool onOrOff) { m_emitMouseEvents = onOrOff; }
    bool isEmitMouseEvent() const { return m_emitMouseEvents; }
    float getHistogramThumbScale() const { return m_histogramThumbScale; }
    KelvHistogram *getHistogram() const { return m_histogram.get(); }
    QImage getHistogramThumbImage();
    // Renders the histogram thumbnail of the current document, counts it and emits
    // histogramUpdated().
    void updateHistogram();
    void onMoveTimeout();

signals:
    void mousePosChanged(QPointF point);
    void mouseColorChanged(QColor color);
    void scaleChanged(float scale);
    // The document took another size (a batch's next photo, say) without a zoom change.
    void canvasResized(int width, int height);
    void originChanged(QPointF origin);
    void mouseMove(int x, int y);
    void mouseRelease(int x, int y);
    void mouseDoubleClick(int x, int y);
    void mousePress(int x, int y);
    void mouseWheel(int delta);
    void canvasDragged();
    void drawFeedback();
    void mouseEnter();
    void mouseLeave();
    void timeOut();
    void cpuDraw(QPainter *painter);
    void FgColorChange(QColor color);
    void BgColorChange(QColor color);
    void histogramUpdated();
    void dropNewFile(QString path);
    void previewSwitched();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    KelvCanvas(int width, int height, QWidget *parent);

    static KelvContext *currentDocument();
    void initBackground();
    void initScaleList();
    void buildFBO();
    bool fits() const;
    QPointF keepUnder(const QPointF &documentPoint, float newScale) const;
    void handleResize(int width, int height);
    // Before interactive view changes: an active layer whose newest pixels are only in
    // host memory gets its textures.
    void prepareActiveLayer();
    // After interactive view changes: the document is composited again and repainted,
    // or a filter that follows the view renders its preview for it.
    void refreshView();
    void renderAndRepaint();
    bool isTextToolEditing(KelvLayerBase *layer) const;
    static bool showsOutline(KelvSelection *selection);
    void drawSelectionOutline();
    // Sizes the histogram thumbnail after the document size and the sample count.
    void calcHistogramThumbScale();
    // Composites one layer into the export framebuffer of the document's size.
    void exportLayer(KelvContext *document, KelvLayerBase *layer, KelvGLFramebufferObject &framebuffer,
                     unsigned output, QSize size);

    // Input.
    static qint64 processClock();
    bool offerToTool(QEvent *event);
    bool touchEvent(QTouchEvent *event);
    void pinch(QTouchEvent *event);
    void startInertia();

    // One layer's part in the composite; false when it is left out.
    struct LayerDraw {
        KelvGLTexture *texture = nullptr;
        QRectF texRect;
        QPolygonF quad;
        std::unique_ptr<KelvGLTexture2D> owned; // a texture made for this draw only
    };
    bool layerDraw(KelvContext *document, KelvLayerBase *layer, LayerDraw &draw);
    // A layer whose new shape a tool previews, drawn through that shape into a texture
    // of the part of the framebuffer it covers; false when none of it shows. Runs before
    // the framebuffer pass: it draws through framebuffers of its own.
    bool shapePreviewDraw(KelvLayer *layer, LayerDraw &draw);
    void drawWithProgram(KelvContext *document, KelvLayerBase *layer, const LayerDraw &draw);
    void blendThroughProgram(KelvContext *document, KelvLayerBase *layer, const KelvGLTexture *texture,
                             const QRectF &quad, const QRectF &texRect, const KelvGLTexture *mask,
                             const QRectF &maskRect, QSize framebuffer);
    void drawPlain(KelvLayerBase *layer, const LayerDraw &draw);
    // Binds the main framebuffer with its viewport and projection, texture unit 0
    // active; false without a framebuffer.
    bool beginFboPass();
    void endFboPass();
    void postPass(const QRectF &quad, const KelvGLTexture *overlay, const QRectF &overlayRect, int channels);

    int m_canvasHeight = 0;
    int m_canvasWidth = 0;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    qint64 m_elapsed = 0;
    qint64 m_lastOutlineTime = 0;
    float m_scale = 1.0f;
    QPointF m_origin;
    QPointF m_fboOrigin;
    std::unique_ptr<QOpenGLFramebufferObject> m_mainFbo;
    std::unique_ptr<QOpenGLFramebufferObject> m_selectionFbo;
    std::vector<unsigned char> m_rawData;
    QPointer<KelvSelection> m_selection;
    QPointer<KelvTextLayer> m_editingTextLayer;
    QTimer *m_canvasTimer = nullptr; // a child
    QRectF m_updateRect;
    bool m_updatePending = false;
    bool m_renderDeferred = false;
    bool m_renderDue = false;
    QRectF m_visibleRect;
    unsigned m_backgroundTexture = 0;
    QImage m_backgroundImage;
    std::vector<double> m_scaleList;
    std::vector<double> m_percentList;
    int m_maxZoomIndex = 30;
    int m_zoomIndex = 16;
    bool m_busy = false;
    QTimer m_busyTimer;
    QColor m_fgColor = Qt::black;
    QColor m_bgColor = Qt::white;
    double m_fboContentWidth = 0;
    double m_fboContentHeight = 0;
    bool m_mosaic = true;
    QWidget *m_colorPickerWidget = nullptr;
    bool m_emitMouseEvents = true;
    float m_histogramThumbScale = 1.0f;
    std::unique_ptr<KelvHistogram> m_histogram;
    QOpenGLShader *m_blendingShader = nullptr; // the programs own their shaders' objects
    QOpenGLShaderProgram *m_blendingProgram = nullptr;
    QString m_blendingResource;
    QOpenGLShader *m_postShader = nullptr;
    QOpenGLShaderProgram *m_postProgram = nullptr;
    QString m_postResource;
    float m_savedScale = 1.0f;
    int m_savedZoomIndex = 16;
    bool m_actualPixels = false;
    bool m_showPreviewWhenApply = true;
    float m_histogramThumbWidth = 0;
    float m_histogramThumbHeight = 0;
    std::unique_ptr<KelvGLTexture2D> m_histogramThumb;
    std::unique_ptr<KelvGLFramebufferObject> m_histogramThumbFbo;

    // Input: right-button panning with inertia, and two-finger touch.
    QPoint m_pressPos;
    QCursor m_savedCursor;
    QTimer m_moveTimer;
    QPointF m_inertiaDirection;
    QPointF m_inertiaOrigin; // where the coasting view is, before the origin's rounding
    qint64 m_lastInertiaTick = 0;
    qint64 m_lastMoveClock = 0;
    qint64 m_previousMoveClock = 0;
    float m_inertiaSpeed = 0;
    QPointF m_originAtPress;
    QPointF m_lastMoveOrigin;
    QPointF m_previousMoveOrigin;
    bool m_panning = false;
    bool m_twoFingerTouch = false;
    bool m_pinchZoomed = false;
    std::optional<int> m_lastPinchStep; // unset until the touch's first pinch step
    qint64 m_lastTouchEnd = -1;
};

#endif // KELVCANVAS_H
