/*
 * Composites a document's layers into a framebuffer in the process's context, then paints that
 * framebuffer's texture on screen in the widget's own context. Changes of scale, origin or window
 * size lead to calcVisibleRect, which works out the visible part of the document and has buildFBO
 * size the framebuffer; Render fills it and update() leads to paintGL. Three coordinate systems
 * meet here: widget pixels, document pixels and framebuffer pixels. m_scale is document pixels per
 * widget pixel, so a larger scale shows a smaller picture, and m_origin is the document's offset
 * in document pixels.
 */
#include "KelvCanvas.h"

#include "IKelvTool.h"
#include "KelvBlendingPrograms.h"
#include "KelvResizePrograms.h"
#include "KelvCanvasDrawing.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGlobalSettings.h"
#include "KelvHistogram.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvSelection.h"
#include "KelvTextLayer.h"
#include "KelvToolBase.h"
#include "KelvToolUtil.h"

#include <QCursor>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace KelvCanvasDrawing;

namespace {

KelvCanvas *s_instance = nullptr;
// Whether Ctrl alone was held at the previous tick, for the whole process.
bool s_lastCtrlAlone = false;

// Whether Ctrl alone is held now, while the program has the keyboard. The window system
// is asked: the modifiers the toolkit remembers from the last event are those from before
// a modifier key's own press or release under X11, so a lone Ctrl pressed with the mouse
// still would count only once it is released.
bool ctrlAloneHeld()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive
           && QGuiApplication::queryKeyboardModifiers() == Qt::ControlModifier;
}

// The zoom steps as zoom factors; the scale list holds 1 divided by each.
const double kZoomFactors[] = {1.0 / 16, 1.0 / 12, 0.1, 1.0 / 8, 1.0 / 6, 0.2, 0.25, 0.3, 1.0 / 3, 0.4, 0.45,
                               0.5,      0.6,      2.0 / 3, 0.8, 0.9, 1,   1.2, 1.5, 1.8, 2,  2.5,
                               3,        4,        5,       6,   7,   8,   12,  16,  32};
// Index of the factor 1 in the list above; it has to move when a step is added before it.
constexpr int kActualPixelsIndex = 16;
constexpr int kTileSize = 16;
// The visible-channel value at which postRender leaves out the channel pass.
constexpr int kAllChannels = 7;
constexpr float kGrey = 0.55f;

QColor greyColour()
{
    return QColor::fromRgbF(kGrey, kGrey, kGrey);
}

// The same with one set of coordinates through the core entry point, for drawing with
// the widget's context.
void drawScreenQuad(const QRectF &quad, const QRectF &tex)
{
    glBegin(GL_QUADS);
    glTexCoord2d(tex.left(), tex.top());
    glVertex2d(quad.left(), quad.top());
    glTexCoord2d(tex.right(), tex.top());
    glVertex2d(quad.right(), quad.top());
    glTexCoord2d(tex.right(), tex.bottom());
    glVertex2d(quad.right(), quad.bottom());
    glTexCoord2d(tex.left(), tex.bottom());
    glVertex2d(quad.left(), quad.bottom());
    glEnd();
}

// Straight-alpha "over": colours by the layer's factors, alpha so that an opaque
// composite stays opaque for the passes that read it.
void setOverBlending(unsigned source, unsigned destination)
{
    // Resulting alpha is source + destination x (1 - source). Half-transparent over opaque gives
    // 0.5 + 1 x 0.5 = 1; with GL_SRC_ALPHA as the source factor it would be 0.25 + 0.5 = 0.75.
    QOpenGLContext::currentContext()->functions()->glBlendFuncSeparate(source, destination, GL_ONE,
                                                                       GL_ONE_MINUS_SRC_ALPHA);
}

QRectF actualCoords(const KelvGLTexture *texture)
{
    // The share of the texture that the picture fills, so that the rest of a larger texture is not
    // sampled.
    return QRectF(0, 0, texture->getActualWidth() / texture->getWidth(),
                  texture->getActualHeight() / texture->getHeight());
}

QRectF quadRect(const QPolygonF &quad)
{
    // Corners 0 and 2 are taken as opposite ones. A quad with fewer than three points gives an
    // empty rectangle, which layerDraw rejects.
    return quad.size() > 2 ? QRectF(quad.at(0), quad.at(2)) : QRectF();
}

} // namespace

KelvCanvas *KelvCanvas::getInstance(int width, int height, QWidget *parent)
{
    // The arguments count only for the call that creates the view; later calls return the same
    // object and ignore them.
    if (!s_instance)
        s_instance = new KelvCanvas(width, height, parent);
    return s_instance;
}

KelvCanvas::KelvCanvas(int width, int height, QWidget *parent)
    : QOpenGLWidget(parent)
    , m_canvasHeight(height)
    , m_canvasWidth(width)
    , m_windowWidth(width)
    , m_windowHeight(height)
    , m_histogram(std::make_unique<KelvHistogram>())
{
    // The drawing here uses glBegin, the matrix stacks and glColor, which a core profile does not
    // have. The format must be set before the widget creates its context.
    QSurfaceFormat surfaceFormat = QSurfaceFormat::defaultFormat();
    surfaceFormat.setProfile(QSurfaceFormat::CompatibilityProfile);
    setFormat(surfaceFormat);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::WheelFocus);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setAcceptDrops(true);
    // The window composites after each frame with a context of its own; GL work that
    // follows expects the process's context.
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] { makeCurrent(); });

    // From here on the process's context is current, as the background texture and the programs
    // below are made in it.
    makeCurrent();
    initBackground();
    m_canvasTimer = new QTimer(this);
    connect(m_canvasTimer, &QTimer::timeout, this, &KelvCanvas::onCanvasTimeout);
    initScaleList();
    connect(&m_busyTimer, &QTimer::timeout, this, &KelvCanvas::onBusyTimeout);
    m_busyTimer.start(5);
    connect(&m_moveTimer, &QTimer::timeout, this, &KelvCanvas::onMoveTimeout);
    calcHistogramThumbScale();

    m_blendingResource = QStringLiteral(":/Resources/layerBlending.glsl_");
    m_postResource = QStringLiteral(":/Resources/postRender.glsl_");
    initShader();
    KelvSelection::setCanvasRenderHook([this](KelvSelection *selection) { selection->render(getSelectionView()); });
}

KelvCanvas::~KelvCanvas()
{
    // The hook captures this view, so it is taken away before anything it uses is destroyed.
    KelvSelection::setCanvasRenderHook(nullptr);
    // GL objects can be deleted only with their context current, so this comes before the
    // framebuffers, programs and texture go.
    makeCurrent();
    m_mainFbo.reset();
    glFinish();
    m_selectionFbo.reset();
    m_histogramThumbFbo.reset();
    m_histogramThumb.reset();
    // These two singletons outlive the view but their programs belong to the context, so they are
    // emptied here while it is current.
    KelvBlendingPrograms::getInstance()->clear();
    KelvResizePrograms::getInstance()->clear();
    delete m_blendingProgram;
    delete m_blendingShader;
    delete m_postProgram;
    delete m_postShader;
    glDeleteTextures(1, &m_backgroundTexture);
    glFinish();
    if (s_instance == this)
        s_instance = nullptr;
}

KelvContext *KelvCanvas::currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

void KelvCanvas::makeCurrent()
{
    // Hides QOpenGLWidget::makeCurrent: an unqualified call in this class selects the process's
    // context. The framebuffers are made there, and framebuffer objects are not shared between
    // contexts while textures are. Code that needs the widget's context must name QOpenGLWidget
    // explicitly and switch back afterwards.
    KelvGLContext::getInstance()->makeCurrent();
}

// A 16 x 16 tile of 8 x 8 squares, grey 204 on one diagonal and white on the other;
// uploaded without its alpha, so the transparent white squares are plain white.
void KelvCanvas::initBackground()
{
    QImage tile(kTileSize, kTileSize, QImage::Format_ARGB32);
    const int half = kTileSize / 2;
    for (int y = 0; y < kTileSize; ++y) {
        // Pixel (8, 0) gives 1 + 0 = 1 and is grey; (8, 8) gives 1 + 1 = 2 and is white.
        for (int x = 0; x < kTileSize; ++x)
            tile.setPixel(x, y, (x / half + y / half) % 2 ? qRgba(204, 204, 204, 255) : qRgba(255, 255, 255, 0));
    }
    m_backgroundImage = tile.convertToFormat(QImage::Format_RGBA8888);
    glGenTextures(1, &m_backgroundTexture);
    glBindTexture(GL_TEXTURE_2D, m_backgroundTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kTileSize, kTileSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_backgroundImage.constBits());
    // drawBackground uses coordinates beyond 1 to repeat the tile, which needs the repeat mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void KelvCanvas::initScaleList()
{
    m_scaleList.clear();
    m_percentList.clear();
    for (double zoom : kZoomFactors) {
        // A factor of 0.25 becomes scale 4 and 25 percent. The scales run downwards from 16 to
        // 1/32, an order that moveToCenter's search relies on.
        m_scaleList.push_back(1 / zoom);
        // Rounded to two decimals: 1/3 gives 3333 / 100 = 33.33.
        m_percentList.push_back(std::round(zoom * 10000) / 100);
    }
    m_maxZoomIndex = int(m_scaleList.size()) - 1;
    m_zoomIndex = kActualPixelsIndex;
    m_savedScale = 1;
    m_savedZoomIndex = kActualPixelsIndex;
}

void KelvCanvas::initShader()
{
    // A program that exists is kept, so calling this again is harmless. While the blending program
    // is null Render draws layers with drawPlain, and while the post program is null postRender
    // draws nothing.
    if (!m_blendingProgram)
        KelvToolUtil::initShaderProgram(m_blendingResource, m_blendingShader, m_blendingProgram, nullptr,
                                        QStringLiteral("renderer"));
    if (!m_postProgram)
        KelvToolUtil::initShaderProgram(m_postResource, m_postShader, m_postProgram, nullptr,
                                        QStringLiteral("post renderer"));
}

// View state ---------------------------------------------------------------------------

void KelvCanvas::setScale(float scale, bool recalc)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // infinity is caught by the second test.
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    // The document's displayed width is a whole number of screen pixels, and at least
    // one: a document narrower than a screen pixel at this scale would divide by zero.
    const double columns = std::floor(m_canvasWidth / double(scale));
    // A width of 1000 at scale 3 gives floor(333.3) = 333 columns and so a scale of 1000 / 333 =
    // 3.003. A width of 5 at scale 10 gives 0 columns, raised to 1, and so scale 5.
    if (m_canvasWidth > 0)
        m_scale = float(m_canvasWidth / std::max(1.0, columns));
    else
        m_scale = scale;
    // Text layers render themselves again for the new scale, which is why m_scale is stored first.
    if (KelvContext *document = currentDocument()) {
        for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
            if (auto *text = qobject_cast<KelvTextLayer *>(layer))
                text->renderText();
        }
    }
    if (recalc)
        calcVisibleRect();
    // Listeners get the adjusted scale, which can differ from the one asked for.
    emit scaleChanged(m_scale);
}

void KelvCanvas::setOrigin(QPointF origin, bool recalc)
{
    // When the picture is reduced, the whole-number origin is moved on by one screen pixel's
    // share: at scale 4 an origin of 10.7 becomes 10 + 0.25 = 10.25. At scale 1 or below it is
    // simply floored.
    const double offset = m_scale > 1 ? 1.0 / m_scale : 0.0;
    m_origin = QPointF(std::floor(origin.x()) + offset, std::floor(origin.y()) + offset);
    if (recalc)
        calcVisibleRect();
    emit originChanged(origin);
}

void KelvCanvas::setWindowSize(QRect rect)
{
    // Stores the size and no more; the visible part follows at the next calcVisibleRect.
    m_windowWidth = rect.width();
    m_windowHeight = rect.height();
}

void KelvCanvas::reSizeCanvas(int width, int height, bool recalc)
{
    makeCurrent();
    // The new size must be in place before the visible part is worked out, as calcVisibleRect
    // clamps to it. The scale stays as it was.
    m_canvasWidth = width;
    m_canvasHeight = height;
    calcHistogramThumbScale();
    if (recalc)
        calcVisibleRect();
    // Undo steps may still name the states of the old size: they stay.
    if (m_selection)
        m_selection->resizeAndClear(width, height);
    emit canvasResized(width, height);
}

double KelvCanvas::getCanvasScaleText() const
{
    // Follows the zoom step, not m_scale, so the small adjustment made by setScale does not show
    // in the text.
    return m_percentList.at(size_t(m_zoomIndex));
}

void KelvCanvas::calcVisibleRect()
{
    KelvContext *document = currentDocument();
    if (!document)
        return;
    // The widget point where the document starts, turned into document coordinates. With scale 2,
    // an origin of 200 gives widget column 100 and document column 0; an origin of -300 gives
    // widget column 0 and document column 300, the first one in view.
    const int ux = int(std::max(0.0, m_origin.x() / m_scale));
    const int uy = int(std::max(0.0, m_origin.y() / m_scale));
    m_fboOrigin = uiToCanvasCoord(ux, uy, true);

    const float s = m_scale, ox = float(m_origin.x()), oy = float(m_origin.y());
    const float width = float(m_canvasWidth), height = float(m_canvasHeight);
    const float left = std::clamp(-ox, 0.0f, width);
    // The right edge of the window in document coordinates, plus one pixel so that the last column
    // is covered. With 400 widget pixels at scale 2 and origin -300 this is 800 + 300 + 1 = 1101,
    // cut to the document's width. A document wholly outside the window ends up with an empty
    // rectangle.
    const float right = std::clamp(float(m_windowWidth) * s - ox + 1, 0.0f, width);
    const float top = std::clamp(-oy, 0.0f, height);
    const float bottom = std::clamp(float(m_windowHeight) * s - oy + 1, 0.0f, height);
    m_visibleRect = QRectF(QPointF(left, top), QPointF(right, bottom));

    for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
        if (auto *raster = qobject_cast<KelvLayer *>(layer))
            raster->updateVisibleRect(m_visibleRect);
    }
    buildFBO();
}

void KelvCanvas::buildFBO()
{
    // While compositing is deferred the view keeps showing the last composite: a new
    // framebuffer would hold nothing until the deferral ends, and a repaint meanwhile (a
    // batch run's progress lines) would show it black. The end of the deferral lays the
    // view out again and builds the framebuffer then.
    if (m_renderDeferred && m_mainFbo) {
        m_renderDue = true;
        return;
    }
    makeCurrent();
    const double f = getFboScale();
    // The content size may be fractional while the framebuffer is rounded up: 700 document pixels
    // at 3 per framebuffer pixel give 233.33 in a framebuffer 234 wide. paintGL uses both numbers
    // to leave out the unfilled edge.
    m_fboContentWidth = m_visibleRect.width() / f;
    m_fboContentHeight = m_visibleRect.height() / f;
    const QSize size(int(std::ceil(m_fboContentWidth)), int(std::ceil(m_fboContentHeight)));
    // With nothing in view there is no framebuffer at all. beginFboPass then returns false,
    // getTexture gives 0 and paintGL clears to grey, so code using m_mainFbo has to allow for
    // null.
    if (size.isEmpty()) {
        m_mainFbo.reset();
        m_selectionFbo.reset();
        return;
    }
    // Moving the view without a change of size keeps the framebuffer. Otherwise the old one is
    // freed before the new one is made, so that both are not held at once.
    if (!m_mainFbo || m_mainFbo->size() != size) {
        m_mainFbo.reset();
        m_mainFbo = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::NoAttachment,
                                                               GL_TEXTURE_2D, GL_RGBA8);
    }
    // The filter takes effect when the texture is drawn on the screen at another size; with the
    // mosaic on, pixels keep hard edges.
    const GLint filter = m_mosaic ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, m_mainFbo->texture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The outline's framebuffer is made when an outline is first drawn (most documents
    // never show one).
    if (m_selectionFbo && m_selectionFbo->size() != size)
        m_selectionFbo.reset();
}

bool KelvCanvas::fits() const
{
    // The document must be smaller than the window in both directions; an exact match does not
    // count. A width of 1000 at scale 2 takes 500 widget pixels, so the window needs at least 501.
    return m_windowWidth > m_canvasWidth / m_scale && m_windowHeight > m_canvasHeight / m_scale;
}

// The origin that keeps `documentPoint` under the widget point it is under now, once
// the scale is `newScale`.
QPointF KelvCanvas::keepUnder(const QPointF &documentPoint, float newScale) const
{
    // The point now lies at widget position (origin + point) / scale. With origin -100, point 300
    // and scale 2 that is 100; for scale 1 the result is 100 x 1 - 300 = -200, and (-200 + 300) /
    // 1 is 100 again.
    return QPointF((m_origin.x() + documentPoint.x()) / m_scale * newScale - documentPoint.x(),
                   (m_origin.y() + documentPoint.y()) / m_scale * newScale - documentPoint.y());
}

void KelvCanvas::zoom(int x, int y, int step, bool updateCanvas)
{
    KelvContext *document = currentDocument();
    // A document without layers is not zoomed. With no document at all the scale and origin still
    // change, but calcVisibleRect returns early.
    if (document && document->getLayerManager()->getLayerCount() == 0)
        return;
    m_actualPixels = false;
    m_zoomIndex = std::clamp(m_zoomIndex + step, 0, m_maxZoomIndex);
    const float newScale = float(m_scaleList.at(size_t(m_zoomIndex)));
    // The origin is worked out first because keepUnder and uiToCanvasCoord read the old scale. The
    // layout is held back here and done once by setScale, when both values are in place.
    setOrigin(keepUnder(uiToCanvasCoord(x, y, true), newScale), false);
    setScale(newScale, true);
    // With less than 4 square document pixels in view the document is as good as lost, so it is
    // brought back to the middle.
    if (m_visibleRect.width() * m_visibleRect.height() < 4)
        moveToCenter(true);
    // A document that fits is centred instead of following the pointer. Half the window less half
    // the document, both in document pixels: 800 widget pixels at scale 2 are 1600, so a width of
    // 1000 gets the origin 800 - 500 = 300, or 150 widget pixels on either side.
    if (fits())
        setOrigin(QPointF(m_windowWidth * m_scale * 0.5 - m_canvasWidth * 0.5,
                          m_windowHeight * m_scale * 0.5 - m_canvasHeight * 0.5),
                  true);
    if (updateCanvas)
        renderAndRepaint();
}

void KelvCanvas::zoomIn(bool updateCanvas)
{
    zoom(m_windowWidth / 2, m_windowHeight / 2, 1, updateCanvas);
}

void KelvCanvas::zoomIn(int x, int y, bool updateCanvas)
{
    zoom(x, y, 1, updateCanvas);
}

void KelvCanvas::zoomOut(bool updateCanvas)
{
    zoom(m_windowWidth / 2, m_windowHeight / 2, -1, updateCanvas);
}

void KelvCanvas::zoomOut(int x, int y, bool updateCanvas)
{
    zoom(x, y, -1, updateCanvas);
}

void KelvCanvas::zoomIn(QPointF point, bool updateCanvas)
{
    zoom(int(point.x()), int(point.y()), 1, updateCanvas);
}

void KelvCanvas::zoomOut(QPointF point, bool updateCanvas)
{
    zoom(int(point.x()), int(point.y()), -1, updateCanvas);
}

void KelvCanvas::zoomAlpha(QPointF point, float alpha, bool updateCanvas)
{
    if (m_scale > 10)
        return;
    // The same conversion as uiToCanvasCoord but without clamping, so a point beside the document
    // stays where it is as well.
    const QPointF p(float(m_scale * std::trunc(point.x()) - m_origin.x()),
                    float(m_scale * std::trunc(point.y()) - m_origin.y()));
    // The factor works on the scale itself and leaves the step index alone; below 1 it enlarges
    // the picture, above 1 it reduces it.
    const float newScale = m_scale * alpha;
    setOrigin(keepUnder(p, newScale), true);
    setScale(newScale, true);
    if (m_visibleRect.width() * m_visibleRect.height() < 4 || fits())
        moveToCenter(true);
    if (updateCanvas)
        renderAndRepaint();
}

void KelvCanvas::resetToActualPixels(int x, int y, bool updateCanvas)
{
    if (!currentDocument())
        return;
    prepareActiveLayer();
    const QPointF p = uiToCanvasCoord(x, y, true);
    // Works as a toggle. From scale 4 the first call goes to scale 1 and saves 4 with its step;
    // the next call returns to 4 and saves 1. The targets are read before the saved values are
    // overwritten below.
    const float targetScale = m_actualPixels ? m_savedScale : 1.0f;
    const int targetIndex = m_actualPixels ? m_savedZoomIndex : kActualPixelsIndex;
    m_savedZoomIndex = m_zoomIndex;
    m_zoomIndex = targetIndex;
    m_savedScale = m_scale;
    // Stays set on the way back too, so that further calls go on swapping. zoom and moveToCenter
    // clear it, after which the next call goes to actual pixels again.
    m_actualPixels = true;
    setOrigin(keepUnder(p, targetScale), true);
    setScale(targetScale, true);
    if (updateCanvas)
        refreshView();
}

void KelvCanvas::resetToActualPixels(bool updateCanvas)
{
    // With the flag cleared the call below always goes to scale 1 instead of back to the saved
    // scale.
    m_actualPixels = false;
    resetToActualPixels(width() / 2, height() / 2, updateCanvas);
}

void KelvCanvas::moveToCenter(bool updateCanvas)
{
    m_actualPixels = false;
    if (!fits()) {
        // The scale needed to bring both sides inside the window, and never below 1, so the search
        // does not enlarge. A window side of 0 counts as 1 to keep the division defined.
        const double ratio = std::max({double(m_canvasWidth) / std::max(1, m_windowWidth),
                                       double(m_canvasHeight) / std::max(1, m_windowHeight), 1.0});
        int index = 0;
        // Goes from the smallest scale upwards and stops at the first that is large enough. A
        // width of 3500 in a window of 1000 needs 3.5: 3.33 is too small, so 4 at index 6 is
        // taken. When even 16 is not enough, index 0 remains.
        for (int i = m_maxZoomIndex; i >= 0; --i) {
            if (m_scaleList.at(size_t(i)) >= ratio) {
                index = i;
                break;
            }
        }
        m_zoomIndex = index;
        setScale(float(m_scaleList.at(size_t(index))), false);
    }
    // Comes after setScale since it uses the scale as adjusted there; this call also does the
    // layout for both changes.
    setOrigin(QPointF(m_windowWidth * m_scale * 0.5 - m_canvasWidth * 0.5,
                      m_windowHeight * m_scale * 0.5 - m_canvasHeight * 0.5),
              true);
    if (currentDocument() && updateCanvas)
        refreshView();
}

void KelvCanvas::horizonSroll(float step)
{
    // The step is in document pixels, and a positive one moves the document to the right.
    // setOrigin floors the result, so fractions of a step are not carried over.
    setOrigin(QPointF(m_origin.x() + step, m_origin.y()), true);
    renderAndRepaint();
}

void KelvCanvas::verticalSroll(float step)
{
    setOrigin(QPointF(m_origin.x(), m_origin.y() + step), true);
    renderAndRepaint();
}

void KelvCanvas::prepareActiveLayer()
{
    KelvContext *document = currentDocument();
    if (!document)
        return;
    auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer());
    if (layer && layer->getLatestPlace() == 0) {
        layer->refresh();
        layer->setLatestPlace(2);
    }
}

void KelvCanvas::refreshView()
{
    KelvContext *document = currentDocument();
    auto *filter = qobject_cast<KelvToolBase *>(document ? document->getCurrentTool() : nullptr);
    // A filter that supports the wheel is applied again in place of a plain composite; in that
    // case nothing is rendered or repainted from here.
    if (filter && filter->isSupportWheel())
        filter->actuallyApply();
    else
        renderAndRepaint();
}

void KelvCanvas::renderAndRepaint()
{
    Render(nullptr);
    update();
}

void KelvCanvas::handleResize(int width, int height)
{
    // Both comparisons need the old window size, so they are made before it is replaced. A change
    // of more than 5 pixels in either direction fits the document anew; a smaller one keeps scale
    // and origin.
    const bool large = std::abs(width - m_windowWidth) > 5 || std::abs(height - m_windowHeight) > 5;
    const bool changed = width != m_windowWidth || height != m_windowHeight;
    if (changed)
        prepareActiveLayer();
    m_windowWidth = width;
    m_windowHeight = height;
    if (large) {
        m_actualPixels = false;
        // Going to scale 1 first lets moveToCenter choose afresh. It reduces a document that does
        // not fit but never enlarges one, so without this step a growing window would leave the
        // document at its small scale.
        resetToActualPixels(this->width() / 2, this->height() / 2, true);
        moveToCenter(true);
        calcVisibleRect();
    } else if (changed) {
        calcVisibleRect();
        Render(nullptr);
    }
}

// Coordinates and pixels -----------------------------------------------------------------

QPointF KelvCanvas::uiToCanvasCoord(int x, int y, bool clamp) const
{
    // Widget column 100 at scale 2 with origin 50 is document column 100 x 2 - 50 = 150. The
    // clamped range includes the width itself, one past the last pixel, so the result is a
    // position and not yet a valid pixel index.
    float cx = float(x) * m_scale - float(m_origin.x());
    float cy = float(y) * m_scale - float(m_origin.y());
    if (clamp) {
        cx = std::clamp(cx, 0.0f, float(m_canvasWidth));
        cy = std::clamp(cy, 0.0f, float(m_canvasHeight));
    }
    return QPointF(cx, cy);
}

QPointF KelvCanvas::canvasCoordtoUI(const QPointF &point) const
{
    return QPointF(float((m_origin.x() + point.x()) / m_scale), float((m_origin.y() + point.y()) / m_scale));
}

QRectF KelvCanvas::getFboRegion() const
{
    const float f = getFboScale();
    const QSize size = m_mainFbo ? m_mainFbo->size() : QSize();
    return QRectF(float(m_fboOrigin.x()), float(m_fboOrigin.y()), float(size.width() * f),
                  float(size.height() * f));
}

QRectF KelvCanvas::getScaledFboRegion(QRectF rect) const
{
    // Document to framebuffer: with the framebuffer starting at document column 300 and 2 document
    // pixels per framebuffer pixel, column 500 lands at (500 - 300) / 2 = 100. Parts before the
    // start come out negative.
    const double f = getFboScale();
    return QRectF(float((rect.x() - m_fboOrigin.x()) / f), float((rect.y() - m_fboOrigin.y()) / f),
                  float(rect.width() / f), float(rect.height() / f));
}

// The widget's own framebuffer holds what it shows; the pixel under widget point (x, y).
QColor KelvCanvas::readPixel(int x, int y)
{
    // The outermost pixels, points outside and a widget without a context give the background
    // grey, so callers cannot tell these cases from a grey pixel.
    if (x <= 0 || x >= width() - 1 || y <= 0 || y >= height() - 1 || !isValid())
        return greyColour();
    // The widget's framebuffer is known only to its own context, hence the explicit class name;
    // the process's context is made current again before returning.
    QOpenGLWidget::makeCurrent();
    QOpenGLContext::currentContext()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    unsigned char pixel[4] = {};
    // OpenGL counts rows from the bottom: in a widget 600 high, row 10 is read as 589.
    glReadPixels(x, height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    QOpenGLWidget::doneCurrent();
    makeCurrent();
    return QColor(pixel[0], pixel[1], pixel[2]);
}

QColor KelvCanvas::readMousePosPixel()
{
    const QPoint point = mapFromGlobal(QCursor::pos());
    return readPixel(point.x(), point.y());
}

KelvSelectionView KelvCanvas::getSelectionView() const
{
    // Asking where to draw an outline makes the outline's framebuffer; the view is never
    // a const object, the framebuffer only its cache.
    if (m_mainFbo && !m_selectionFbo) {
        auto *view = const_cast<KelvCanvas *>(this);
        view->makeCurrent();
        view->m_selectionFbo = std::make_unique<QOpenGLFramebufferObject>(
            m_mainFbo->size(), QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D, GL_RGBA8);
    }
    KelvSelectionView view;
    // Null when there is no main framebuffer. The view keeps ownership, and buildFBO drops this
    // framebuffer when the size changes, so the pointer must not be kept for later.
    view.framebuffer = m_selectionFbo.get();
    view.scale = m_scale;
    view.visibleRect = m_visibleRect;
    return view;
}

// Type 2 selections, and Select All, show their outline; "nothing selected" does not.
bool KelvCanvas::showsOutline(KelvSelection *selection)
{
    if (!selection)
        return false;
    const int type = selection->getType();
    return (type != KelvSelection::Whole && type != KelvSelection::Empty)
           || (type == KelvSelection::Whole && selection->displayFull());
}

// In the widget's context, over the document with the main framebuffer's placement.
void KelvCanvas::drawSelectionOutline()
{
    // The framebuffer is made by getSelectionView and not here, since this runs in the widget's
    // context and may use no more than its texture.
    if (!showsOutline(m_selection) || !m_selectionFbo)
        return;
    const double f = getFboScale();
    glPushMatrix();
    glTranslated(m_selection->getTranslation().x(), m_selection->getTranslation().y(), 0);
    glBindTexture(GL_TEXTURE_2D, m_selectionFbo->texture());
    // One framebuffer pixel covers f document units, so the whole texture is laid over the same
    // place as the composite; the translation above shifts it with a moved selection.
    drawScreenQuad(QRectF(0, 0, f * m_selectionFbo->width(), f * m_selectionFbo->height()), QRectF(0, 0, 1, 1));
    glPopMatrix();
}

unsigned KelvCanvas::getTexture() const
{
    return m_mainFbo ? m_mainFbo->texture() : 0;
}

unsigned char *KelvCanvas::getCanvasRawData()
{
    makeCurrent();
    if (!m_mainFbo)
        return nullptr;
    // Row 0 is the top of the visible part, as in the framebuffer.
    const QImage image = m_mainFbo->toImage(false).convertToFormat(QImage::Format_ARGB32);
    // The buffer belongs to the view and is filled anew by each call, so an earlier pointer must
    // not be used after the next one. Pixels take 4 bytes and rows have no padding, the width
    // being that of the framebuffer.
    m_rawData.assign(image.constBits(), image.constBits() + image.sizeInBytes());
    return m_rawData.data();
}

// Timers, switches and relays ------------------------------------------------------------

void KelvCanvas::startCanvasTimer(int milliseconds)
{
    m_canvasTimer->start(milliseconds);
}

void KelvCanvas::stopCanvasTimer()
{
    m_canvasTimer->stop();
}

void KelvCanvas::onCanvasTimeout()
{
    // Counts timer intervals instead of real time, so late ticks do not shorten the pause between
    // outlines.
    m_elapsed += m_canvasTimer->interval();
    KelvContext *document = currentDocument();
    if (!document)
        return;
    KelvSelection *selection = document->getSelection();
    // More than 30 ms must lie between two outlines. With ticks of 20 ms and the last outline at
    // 40, the tick at 60 gives 30 > 40 and waits, the one at 80 gives 50 > 40 and draws.
    if (showsOutline(selection) && m_elapsed - 30 > m_lastOutlineTime) {
        m_lastOutlineTime = m_elapsed;
        selection->render(getSelectionView());
        update();
    }
    if (m_editingTextLayer)
        update();
    if (qobject_cast<KelvToolBase *>(document->getCurrentTool())) {
        const bool ctrlAlone = ctrlAloneHeld();
        // Acts on a change only, so holding the key does not composite again at each tick. The
        // preview switch is set before rendering because layerDraw reads it.
        if (ctrlAlone != s_lastCtrlAlone) {
            setPreviewWhenApply(!ctrlAlone);
            s_lastCtrlAlone = ctrlAlone;
            renderAndRepaint();
        }
    }
    emit timeOut();
}

void KelvCanvas::onBusyTimeout()
{
    // One tick ends the busy state, and the timer stops itself.
    m_busy = false;
    m_busyTimer.stop();
}

void KelvCanvas::setSelection(KelvSelection *selection)
{
    m_selection = selection;
}

KelvSelection *KelvCanvas::getSelection() const
{
    return m_selection;
}

void KelvCanvas::setEditingTextLayer(KelvTextLayer *layer)
{
    m_editingTextLayer = layer;
}

KelvTextLayer *KelvCanvas::getEditingTextLayer() const
{
    return m_editingTextLayer;
}

void KelvCanvas::onLayerActive(int index)
{
    KelvContext *document = currentDocument();
    if (!document)
        return;
    KelvLayerManager *layers = document->getLayerManager();
    // Another kind of layer, or an index out of range, gives null and so ends the drawing of text
    // being edited.
    m_editingTextLayer = index >= 0 && index < layers->getLayerCount()
                             ? qobject_cast<KelvTextLayer *>(layers->getLayer(index))
                             : nullptr;
}

void KelvCanvas::setPreviewWhenApply(bool on)
{
    if (on == m_showPreviewWhenApply)
        return;
    m_showPreviewWhenApply = on;
    emit previewSwitched();
}

void KelvCanvas::setFgColor(QColor color)
{
    m_fgColor = color;
    // getFgColor reads the settings and not the member, so they are written before the signal: a
    // listener that asks back gets the new colour.
    KelvGlobalSettings::getInstance()->setFgColor(color);
    emit FgColorChange(color);
}

void KelvCanvas::setBgColor(QColor color)
{
    m_bgColor = color;
    // As for the foreground colour, the settings are what getBgColor returns and must be up to
    // date when the signal goes out.
    KelvGlobalSettings::getInstance()->setBgColor(color);
    emit BgColorChange(color);
}

QColor KelvCanvas::getFgColor() const
{
    return KelvGlobalSettings::getInstance()->getFgColor();
}

QColor KelvCanvas::getBgColor() const
{
    return KelvGlobalSettings::getInstance()->getBgColor();
}

void KelvCanvas::enableMosaic(bool enabled)
{
    m_mosaic = enabled;
    // The filter is a property of the framebuffer's texture and is set in buildFBO, so switching
    // goes through it even when the size stays the same.
    buildFBO();
    if (currentDocument())
        renderAndRepaint();
}

void KelvCanvas::switchMosaic()
{
    enableMosaic(!m_mosaic);
}

void KelvCanvas::setUpdateRect(QRectF rect)
{
    m_updateRect = rect;
    m_updatePending = true;
}

// Screen -----------------------------------------------------------------------------------

void KelvCanvas::initializeGL()
{
    // paintGL draws the texture of a framebuffer made in the other context; without sharing, its
    // handle would mean nothing here.
    if (!QOpenGLContext::areSharing(context(), KelvGLContext::getInstance()->context()))
        KelvLog::Instance()->Log("The canvas context does not share textures with the process context; "
                                 "Qt::AA_ShareOpenGLContexts must be set before the application is made\n");
}

void KelvCanvas::resizeGL(int width, int height)
{
    handleResize(width, height);
    QOpenGLWidget::makeCurrent(); // the widget paints next, with its own context
}

// Runs with the widget's context current: draws textures only, no framebuffer object.
void KelvCanvas::paintGL()
{
    QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, m_windowWidth, m_windowHeight);
    glClearColor(kGrey, kGrey, kGrey, 1);
    if (!currentDocument() || !m_mainFbo) {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const double s = m_scale, f = getFboScale();
    glEnable(GL_BLEND);
    // The composite replaces the cleared grey outright, whatever alpha it holds.
    glBlendFunc(GL_ONE, GL_ZERO);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, m_windowWidth * s, m_windowHeight * s, 0, -1, 1); // document units, y downwards
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Only a positive origin shifts the picture. With a negative one the framebuffer already
    // begins at the first visible column, so shifting by -300 as well would count the offset
    // twice.
    glTranslated(std::max(0.0, m_origin.x()), std::max(0.0, m_origin.y()), 0);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, m_mainFbo->texture());
    const QSize size = m_mainFbo->size();
    // The quad and the texture coordinates stop at the fractional content size: 233.33 of 234
    // columns, so the strip left by rounding up stays off the screen.
    drawScreenQuad(QRectF(0, 0, f * m_fboContentWidth, f * m_fboContentHeight),
                   QRectF(0, 0, m_fboContentWidth / size.width(), m_fboContentHeight / size.height()));
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawSelectionOutline();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();

    // Tools draw their outlines in document coordinates, inverting what lies below.
    glTranslated(m_origin.x(), m_origin.y(), 0);
    // Source times (1 - destination): drawing in white turns 0.8 into 0.2, so an outline shows on
    // light and dark areas alike, 0.5 excepted.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    emit drawFeedback();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The text being typed is drawn by the layer itself, in widget pixels.
    if (isTextToolEditing(m_editingTextLayer)) {
        QPainter painter(this);
        m_editingTextLayer->editRender(&painter);
    }
}

// Compositing -------------------------------------------------------------------------------

bool KelvCanvas::beginFboPass()
{
    makeCurrent();
    // On false nothing has been changed, and endFboPass must not be called; on true it must be,
    // since it restores the viewport saved below and releases the framebuffer.
    if (!m_mainFbo)
        return false;
    ext().glActiveTexture(GL_TEXTURE0);
    glPushAttrib(GL_VIEWPORT_BIT);
    m_mainFbo->bind();
    setPixelProjection(m_mainFbo->width(), m_mainFbo->height());
    return true;
}

void KelvCanvas::endFboPass()
{
    glPopAttrib();
    glColor4f(1, 1, 1, 1);
    m_mainFbo->release();
    glFlush(); // the widget's context draws from the framebuffer's texture
}

void KelvCanvas::drawBackground()
{
    drawBackground(QRectF(m_fboOrigin, QSizeF(m_visibleRect.width(), m_visibleRect.height())));
}

// The squares are 8 x 8 framebuffer pixels whatever the zoom, starting at the corner
// of the area drawn.
void KelvCanvas::drawBackground(QRectF rect)
{
    const QRectF target = getScaledFboRegion(rect);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, m_backgroundTexture);
    // The tile is 16 pixels wide, so an area of 80 framebuffer pixels gets coordinates up to 5 and
    // repeats it five times.
    drawQuad(target, {QRectF(0, 0, target.width() / kTileSize, target.height() / kTileSize)});
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool KelvCanvas::isTextToolEditing(KelvLayerBase *layer) const
{
    KelvContext *document = currentDocument();
    IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
    // True for the one layer being typed into. layerDraw leaves that layer out of the composite
    // and paintGL paints it on top, so that its text does not appear twice.
    return layer && layer == m_editingTextLayer.data() && tool && tool->getName() == QLatin1String("Text Tool");
}

bool KelvCanvas::layerDraw(KelvContext *document, KelvLayerBase *layer, LayerDraw &draw)
{
    // Returning false means that the layer adds nothing to the composite; draw may be partly
    // filled then and is not to be used.
    if (layer->isSkipRendering() || !layer->isVisible())
        return false;
    if (auto *raster = qobject_cast<KelvLayer *>(layer)) {
        KelvGLTexture2D *thumb = raster->getThumbTexture();
        if (!raster->getPictureHost() || !thumb)
            return false;
        draw.texture = thumb;
        draw.texRect = actualCoords(thumb);
        // While Ctrl alone is held under a filter, the active layer shows its pixels
        // without the filter's preview, which only the thumbnail holds.
        KelvGLTexture2D *entire = raster->getEntireTexture();
        if (!m_showPreviewWhenApply && entire && layer == document->getLayerManager()->getActiveLayer()) {
            const double w = raster->getWidth(), h = raster->getHeight();
            draw.texture = entire;
            // The visible part is moved into the layer's coordinates, cut to the layer and divided
            // by its size. For a layer at column 100 and 400 wide, with columns 0 to 300 in view,
            // -100 to 200 is cut to 0 to 200 and gives 0 to 0.5.
            draw.texRect = normalised(m_visibleRect.translated(-layer->getPosition()) & QRectF(0, 0, w, h), w, h);
        }
    } else if (layer->getType() == KelvLayerBase::TextLayer && !isTextToolEditing(layer) && layer->getThumbTexture()) {
        draw.texture = layer->getThumbTexture();
        draw.texRect = actualCoords(draw.texture);
    } else {
        return false;
    }
    draw.quad = layer->getThumbQuadOnFbo(m_fboOrigin, getFboScale());
    // Empty textures and quads are refused here, so the drawing methods need no such check of
    // their own.
    return draw.texture->getWidth() > 0 && draw.texture->getHeight() > 0 && !quadRect(draw.quad).isEmpty();
}

void KelvCanvas::drawWithProgram(KelvContext *document, KelvLayerBase *layer, const LayerDraw &draw)
{
    auto *raster = qobject_cast<KelvLayer *>(layer);
    // Masks belong to raster layers; for others the pointer is null and the program is told that
    // there is no mask.
    const KelvGLTexture *mask = raster ? raster->getLayerMaskTexture() : nullptr;
    blendThroughProgram(document, layer, draw.texture, quadRect(draw.quad), draw.texRect, mask,
                        mask ? raster->getLayerMaskTexCoord() : QRectF(), m_mainFbo->size());
}

// One layer through the blending program over a copy of the bound framebuffer's pixels
// under `quad`, which it replaces; the bottom layer always blends normally.
void KelvCanvas::blendThroughProgram(KelvContext *document, KelvLayerBase *layer, const KelvGLTexture *texture,
                                     const QRectF &quad, const QRectF &texRect, const KelvGLTexture *mask,
                                     const QRectF &maskRect, QSize framebuffer)
{
    glDisable(GL_BLEND);
    const Box box(quad);
    // A program may not read the framebuffer it is writing to, so the pixels under the quad are
    // copied first. The copy has to live until draw returns, as the pass holds a bare pointer to
    // it.
    const std::unique_ptr<KelvGLTexture2D> below = box.copy(framebuffer.width(), framebuffer.height());
    KelvBlendingPrograms::Pass pass;
    pass.texture = texture;
    pass.texRect = texRect;
    pass.below = below.get();
    pass.belowCoords = box.quadCoords;
    pass.mask = mask;
    pass.maskRect = maskRect;
    pass.mode = document->getLayerManager()->getLayerIndex(layer) == 0 ? 0 : layer->getBlendMode();
    pass.opacity = layer->getAlpha();
    KelvBlendingPrograms::getInstance()->draw(m_blendingProgram, m_blendingResource, quad, pass);
}

void KelvCanvas::drawPlain(KelvLayerBase *layer, const LayerDraw &draw)
{
    // Starts from the usual factors for straight alpha before the layer is asked for its own.
    unsigned source = GL_SRC_ALPHA, destination = GL_ONE_MINUS_SRC_ALPHA;
    layer->getGLBlendMode(source, destination);
    // blendThroughProgram leaves blending off, so it is switched on again for each plain layer.
    glEnable(GL_BLEND);
    setOverBlending(source, destination);
    // The texture is multiplied by this colour, which applies the opacity to its alpha; white is
    // set again at the end so that later drawing is not faded.
    glColor4f(1, 1, 1, layer->getAlpha());
    glBindTexture(GL_TEXTURE_2D, draw.texture->getHandle());
    glEnable(GL_TEXTURE_2D);
    drawQuad(quadRect(draw.quad), {draw.texRect});
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(1, 1, 1, 1);
}

void KelvCanvas::setRenderDeferred(bool deferred)
{
    // The switch is cleared before the work below, since buildFBO and Render would otherwise note
    // themselves as due again. It is a plain flag and not a count: with nested users, the first
    // false ends the deferral. However many renders were asked for meanwhile, one is made.
    m_renderDeferred = deferred;
    if (!deferred && m_renderDue) {
        m_renderDue = false;
        // The scale may have changed meanwhile without the view following it (a batch
        // resize snaps it to the new width only): the one composite is laid out for the
        // view as it now stands, else its framebuffer keeps the old layout's width while
        // the layers are placed at the new scale, and the background shows at the edges.
        calcVisibleRect();
        Render(nullptr);
    }
}

bool KelvCanvas::shapePreviewDraw(KelvLayer *layer, LayerDraw &draw)
{
    KelvGLTexture2D *entire = layer->getEntireTexture();
    if (!layer->isVisible() || !layer->hasPreviewShape() || !entire || !m_mainFbo)
        return false;
    const double f = getFboScale();
    const QPointF shift = layer->getPosition() - m_fboOrigin;
    QList<QPointF> vertices;
    vertices.reserve(layer->getPreviewVertices().size());
    // Layer coordinates become framebuffer pixels: with the layer at 50, the framebuffer starting
    // at 10 and 2 document pixels per framebuffer pixel, vertex 200 lands at (200 + 40) / 2 = 120.
    for (const QPointF &vertex : layer->getPreviewVertices())
        vertices << (vertex + shift) / f;
    // Cut to the framebuffer, so a shape pulled far outside does not ask for a huge texture, then
    // widened to whole pixels. A shape wholly out of view gives an empty box.
    const QRect box =
        (QPolygonF(vertices).boundingRect() & QRectF(QPointF(), QSizeF(m_mainFbo->size()))).toAlignedRect();
    if (box.isEmpty())
        return false;
    // The texture begins at the box's corner: vertex 120 with the box at 100 becomes 20.
    for (QPointF &vertex : vertices)
        vertex -= box.topLeft();
    draw.owned = std::make_unique<KelvGLTexture2D>(box.width(), box.height(), GL_RGBA8, true);
    glBlendFunc(GL_ONE, GL_ZERO); // the layer's own colours and alpha, not blended over the clear
    KelvToolUtil::tesselateTextureToTexture(draw.owned.get(), entire, QPolygonF(), QPolygonF(), vertices,
                                            layer->getPreviewTexCoords(), KelvToolUtil::Bilinear);
    // texture points at what owned holds. Moving the LayerDraw into the list moves the ownership
    // and not the texture, so this pointer stays valid.
    draw.texture = draw.owned.get();
    draw.texRect = actualCoords(draw.texture);
    draw.quad = QPolygonF(QRectF(box));
    return true;
}

void KelvCanvas::Render(KelvContext *context)
{
    // A deferred call does not remember its document: the later composite is made for the current
    // one.
    if (m_renderDeferred) {
        m_renderDue = true;
        return;
    }
    KelvContext *document = context ? context : currentDocument();
    if (!document)
        return;
    makeCurrent();
    // A layer a transform tool reshapes is drawn through its new shape at its own depth,
    // with its opacity and blend mode (its mask is left out of the preview).
    std::vector<std::pair<KelvLayerBase *, LayerDraw>> shaped;
    // Done before the framebuffer pass begins, because reshaping draws into other textures and
    // changes the blend function.
    for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        LayerDraw draw;
        if (raster && raster->hasPreviewShape() && shapePreviewDraw(raster, draw))
            shaped.emplace_back(layer, std::move(draw));
    }
    if (!beginFboPass())
        return;
    m_updatePending = false;
    glEnable(GL_BLEND);
    setOverBlending(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glClearColor(kGrey, kGrey, kGrey, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // An empty document has no canvas, not even a transparent one: the view stays grey.
    if (document->getLayerManager()->getLayerCount() > 0)
        drawBackground();

    // The list runs from the bottom layer upwards, and each layer blends with what the earlier
    // ones left, so the order of the list is the order of depth.
    for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
        const auto preview =
            std::find_if(shaped.begin(), shaped.end(), [layer](const auto &entry) { return entry.first == layer; });
        // A layer with a shape whose texture could not be made is not in the list and takes the
        // usual path below.
        if (preview != shaped.end()) {
            const LayerDraw &draw = preview->second;
            if (layer->needShaderBlending() && m_blendingProgram)
                blendThroughProgram(document, layer, draw.texture, quadRect(draw.quad), draw.texRect, nullptr,
                                    QRectF(), m_mainFbo->size());
            else
                drawPlain(layer, draw);
            continue;
        }
        LayerDraw draw;
        if (!layerDraw(document, layer, draw))
            continue;
        if (layer->needShaderBlending() && m_blendingProgram)
            drawWithProgram(document, layer, draw);
        else
            drawPlain(layer, draw);
    }
    endFboPass();
    // Comes after the first pass has ended, as it opens and closes one of its own. It works on the
    // pixels left in the framebuffer, so it needs a fresh composite each time; a second run would
    // lay the overlays over themselves.
    postRender(context);
}

// Draws `quad` through the post program over a copy of what lies under it; `overlay`,
// when given, is a mask or channel shown over it.
void KelvCanvas::postPass(const QRectF &quad, const KelvGLTexture *overlay, const QRectF &overlayRect, int channels)
{
    // As in blendThroughProgram, the pixels are copied because the program cannot read its own
    // target. Blending is off, so the output replaces them.
    const Box box(quad);
    const std::unique_ptr<KelvGLTexture2D> below = box.copy(m_mainFbo->width(), m_mainFbo->height());
    bindUnit(GL_TEXTURE0, below->getHandle());
    if (overlay)
        bindUnit(GL_TEXTURE1, overlay->getHandle());
    m_postProgram->bind();
    m_postProgram->setUniformValue("srcTex", 0);
    if (overlay)
        m_postProgram->setUniformValue("layerMaskTex", 1);
    m_postProgram->setUniformValue("displayingChannel", channels);
    glColor4f(1, 1, 1, 1);
    if (overlay)
        drawQuad(quad, {box.quadCoords, overlayRect});
    else
        drawQuad(quad, {box.quadCoords});
    if (overlay)
        bindUnit(GL_TEXTURE1, 0);
    bindUnit(GL_TEXTURE0, 0);
    m_postProgram->release();
}

void KelvCanvas::postRender(KelvContext *context)
{
    KelvContext *document = context ? context : currentDocument();
    if (!document || !beginFboPass())
        return;
    m_updatePending = false;
    // The passes build on each other: the chosen channels first, then the visible layer masks,
    // then the selection being edited. With the channel pass last, the overlays would be put
    // through the channel choice too.
    glDisable(GL_BLEND);
    if (m_postProgram) {
        if (document->getVisibleChannel() != kAllChannels)
            postPass(QRectF(QPointF(0, 0), m_mainFbo->size()), nullptr, QRectF(), document->getVisibleChannel());
        for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
            auto *raster = qobject_cast<KelvLayer *>(layer);
            // A hidden layer's mask is still shown here when the mask itself is set visible, as
            // the layer's own visibility is not asked for.
            if (!raster || !raster->getPictureHost() || !raster->getThumbTexture() || !raster->getLayerMaskTexture()
                || !raster->isLayerMaskVisible())
                continue;
            postPass(quadRect(raster->getThumbQuadOnFbo(m_fboOrigin, getFboScale())), raster->getLayerMaskTexture(),
                     raster->getLayerMaskTexCoord(), kAllChannels);
        }
        KelvChannel *editing = document->isEditingSelection() ? document->getChannelSelectionForEditing() : nullptr;
        // Covers the content size and not the rounded-up framebuffer, so that the channel's
        // coordinates for the visible part line up with the composite.
        if (editing && editing->getEntireTexture())
            postPass(QRectF(0, 0, m_fboContentWidth, m_fboContentHeight), editing->getEntireTexture(),
                     editing->getTexCoord(m_visibleRect), kAllChannels);
    }
    endFboPass();
}

void KelvCanvas::Render(KelvContext *context, QRectF rect)
{
    // The rectangle is not kept: the end of the deferral composites the whole view instead.
    if (m_renderDeferred) {
        m_renderDue = true;
        return;
    }
    m_updateRect = rect;
    m_updatePending = true;
    // Unlike the full render, this one does not fall back to the current document when none is
    // given.
    if (!context || !beginFboPass())
        return;
    glEnable(GL_BLEND);
    setOverBlending(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    // There is no clear: the background tile covers the rectangle in document coordinates and the
    // layers are drawn over it, while the rest of the framebuffer keeps its last composite.
    drawBackground(rect);
    for (KelvLayerBase *layer : context->getLayerManager()->getLayers()) {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        KelvGLTexture2D *thumb = raster ? raster->getThumbTexture() : nullptr;
        if (!thumb || !layer->isVisible() || layer->isSkipRendering())
            continue;
        // Each layer covers only its own part of the rectangle.
        const QRectF covered = rect & raster->getThumbRegion().translated(layer->getPosition());
        if (covered.isEmpty())
            continue;
        const QRectF coords = raster->getThumbRegionCoord(covered);
        const QRectF actual = actualCoords(thumb);
        glColor4f(1, 1, 1, layer->getAlpha());
        glBindTexture(GL_TEXTURE_2D, thumb->getHandle());
        // The region's coordinates run from 0 to 1 over the picture, so they are scaled to the
        // part of the texture it fills: 0.5 with a filled share of 0.8 samples at 0.4.
        drawQuad(getScaledFboRegion(covered), {QRectF(coords.x() * actual.width(), coords.y() * actual.height(),
                                                      coords.width() * actual.width(),
                                                      coords.height() * actual.height())});
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    endFboPass();
}
