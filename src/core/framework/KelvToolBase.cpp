/*
 * Runs a shader filter on a document's active raster layer; subclasses fill in the hooks for
 * parameters, widget and textures. A parameter change reaches apply(), which spaces out previews
 * drawn into the layer's thumbnail texture, so cancel() can undo them by copying the layer over
 * it. ok() goes to applyEntire(), which records the undo step through processUndo() before it
 * renders the layer part by part. Previews, full application and preset thumbnails share
 * renderPass(), which needs m_document, m_program and a current GL context, and m_layer unless an
 * image is passed.
 */
#include "KelvToolBase.h"

#include "GLExtensionFunctions.h"
#include "KelvActionManager.h"
#include "KelvApplyAcquiredEvent.h"
#include "KelvApplyNotAcquiredEvent.h"
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionRecord.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvFilterPresetsWidget.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvInputDialog.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvNearestSampling.h"
#include "KelvParamMemo.h"
#include "KelvPictureHost.h"
#include "KelvPictureModifyMemo.h"
#include "KelvSelection.h"
#include "KelvToolUtil.h"
#include "KelvUIController.h"
#include "KelvWholeFile.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QIODevice>
#include <QVector4D>
#include <QElapsedTimer>
#include <QEvent>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Milliseconds after the end of a preview in which apply() renders nothing and only marks the
// preview as out of date.
constexpr int kBusyPeriodMs = 3;
constexpr int kPresetThumbSize = 120;

// Turns the channel bits into a vector for the shader: bit 1 sets x, bit 2 sets y, bit 4 sets z,
// and w stays 1. Channels 5 gives (1, 0, 1, 1).
QVector4D channelMask(int channels)
{
    return QVector4D((channels & 1) ? 1 : 0, (channels & 2) ? 1 : 0, (channels & 4) ? 1 : 0, 1);
}

void multiTexCoord(GLenum unit, double s, double t)
{
    getGLExtensionFunctions().glMultiTexCoord2fARB(unit, float(s), float(t));
}

QString textLayerRefusal()
{
    return KelvToolBase::tr("This tool doesn't support text layer, please choose an image layer on the layer manager.");
}

} // namespace

KelvToolBase::KelvToolBase(QObject *parent)
    : IKelvTool(parent)
{
    m_toolType = QStringLiteral("Filter");
}

KelvToolBase::~KelvToolBase()
{
    delete m_program;
    delete m_shader;
    // If the panel's container deleted it earlier, the destroyed handler has set this pointer to
    // null and the delete does nothing.
    delete m_presetsWidget;
}

// Both outcomes of the lock attempt lead to the same apply(): it is m_busy there, not the lock,
// that decides whether a preview is rendered now.
bool KelvToolBase::event(QEvent *event)
{
    if (event->type() == KelvApplyAcquiredEvent::kType || event->type() == KelvApplyNotAcquiredEvent::kType) {
        apply();
        event->accept();
        return true;
    }
    return IKelvTool::event(event);
}

// Activation ------------------------------------------------------------------------------

void KelvToolBase::active(KelvContext *context)
{
    if (!context || m_active || context->getLayerManager()->getLayerCount() == 0)
        return;
    // Set before the refusals below, so a document here does not mean that the tool is active;
    // m_active tells that.
    m_document = context;
    KelvLayerBase *activeLayer = context->getLayerManager()->getActiveLayer();
    if (!activeLayer || refuseTextLayer(activeLayer))
        return;
    m_layer = qobject_cast<KelvLayer *>(activeLayer);
    if (!m_layer || refuseMaskOrSelection(context))
        return;
    initBusyTimer();
    if (!m_layer->getPictureHost())
        return;
    if (m_layer->getLatestPlace() == 0) {
        m_layer->refresh();
        m_layer->setLatestPlace(2);
    }
    if (!m_program)
        initShader();
    if (!m_paramWidgetBuilt) {
        initParamWidget();
        m_paramWidgetBuilt = true;
    }
    // Comes after initParamWidget(), because the presets panel is put into the layout that holds
    // getWidget(), and before initParams(), which sets the parameters the tool starts with.
    if (m_presetsEnabled)
        updatePresetThumbs(m_layer);
    m_active = true;
    m_context = context;
    context->setCurrentTool(this);
    initParams();
    // The canvas's timeOut renders the previews that apply() put off. The unique connection keeps
    // one tick from calling onTimeout() twice.
    if (KelvCanvas *canvas = context->getCanvas())
        connect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout, Qt::UniqueConnection);
    m_previewUpToDate = true;
    showPanel();
}

// Returns true when the layer is refused, after telling the user; callers stop on true.
bool KelvToolBase::refuseTextLayer(KelvLayerBase *layer)
{
    if (layer->getType() == KelvLayerBase::RasterLayer)
        return false;
    KelvMessageSink::information(tr("Error"), textLayerRefusal());
    return true;
}

bool KelvToolBase::refuseMaskOrSelection(KelvContext *context)
{
    if (m_layer->isEdittingMask()) {
        KelvMessageSink::information(tr("Error"), tr("This tool doesn't support layer mask."));
        return true;
    }
    if (context->isEditingSelection()) {
        KelvMessageSink::information(tr("Error"), tr("This tool doesn't support selection mask."));
        return true;
    }
    return false;
}

void KelvToolBase::showPanel()
{
    showWidget();
    // disActive() unlocks the UI under this same test, so a subclass whose getWidget() gave a
    // widget here must still give one there, or the UI stays locked.
    if (QWidget *panel = getWidget()) {
        QApplication::setActiveWindow(panel->window());
        KelvUIController::getInstance()->lockUI(QStringLiteral("Filter"), QString());
    }
}

void KelvToolBase::disActive()
{
    if (!m_active)
        return;
    // Cleared first: an apply event still in the queue then ends in actuallyApply() without
    // drawing.
    m_active = false;
    if (m_document)
        m_document->setCurrentTool(nullptr);
    KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
    if (canvas)
        disconnect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout);
    if (m_paramWidgetBuilt)
        hideWidget();
    if (getWidget())
        KelvUIController::getInstance()->unlockUI();
    if (canvas)
        canvas->setPreviewWhenApply(true);
    // The stopped timer would never end the busy period: the next activation's first
    // preview would wait for a tick.
    if (m_busyTimer)
        m_busyTimer->stop();
    m_busy = false;
}

void KelvToolBase::init()
{
}

void KelvToolBase::release()
{
}

// A null widget stands for a tool without an options panel: it is activated without locking the
// UI, and its presets panel is put into no layout.
QWidget *KelvToolBase::getWidget()
{
    return nullptr;
}

void KelvToolBase::initShader()
{
    if (m_program)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    // A program that failed to build stays null: previews draw nothing and a full
    // application refuses, after the failure was reported.
    KelvToolUtil::initShaderProgram(m_shaderResource, m_shader, m_program, nullptr, getName());
}

void KelvToolBase::initParamWidget()
{
}

// Called on activation and by reset() and resetDefault(), so an override has to set the starting
// values afresh each time and not just once.
void KelvToolBase::initParams()
{
}

void KelvToolBase::showWidget()
{
}

void KelvToolBase::hideWidget()
{
}

void KelvToolBase::deleteWidget()
{
}

void KelvToolBase::setToolInfo()
{
}

// Called in each pass with the layer image on unit 0 and the selection on unit 1, before the
// program is bound. Uniforms belong in passParamsToShader(); an override that binds more textures
// should leave those two units as they are.
void KelvToolBase::passTextures()
{
}

// Called with the program bound and the common uniforms set, so an override can set its own values
// directly.
void KelvToolBase::passParamsToShader()
{
}

// Runs before each preview and each preset thumbnail, once m_layer is set. Full application calls
// preApplyEntire() instead, so work needed by both belongs in both hooks.
void KelvToolBase::preApply()
{
}

void KelvToolBase::postApply()
{
}

// Runs once per full application, after the undo step is recorded and before the first part is
// drawn.
void KelvToolBase::preApplyEntire()
{
}

// Runs when the entire texture already holds the result, but before the layer's thumbnails are
// made from it.
void KelvToolBase::postApplyEntire()
{
}

// Preview ---------------------------------------------------------------------------------

void KelvToolBase::initBusyTimer()
{
    if (m_busyTimer)
        return;
    // An apply() made before there was a timer leaves the tool busy with nothing to end it; this
    // clears that.
    m_busy = false;
    m_busyTimer = new QTimer(this);
    m_busyTimer->setInterval(kBusyPeriodMs);
    connect(m_busyTimer, &QTimer::timeout, this, &KelvToolBase::onBusyTimeout);
}

// Merges bursts of parameter changes. Say a preview ends at 10 ms: the timer runs out at 13 at the
// earliest, so a call at 11 only clears m_previewUpToDate, and the next timeOut of the canvas
// after that renders once, with the parameters of that moment.
void KelvToolBase::apply()
{
    if (m_busy) {
        m_previewUpToDate = false;
        return;
    }
    m_busy = true;
    if (m_busyTimer)
        m_busyTimer->stop();
    // Set before rendering, so that a request arriving during the render can still mark the
    // preview as out of date.
    m_previewUpToDate = true;
    actuallyApply();
    // Started after the render, however long that took, so the event loop gets a turn between two
    // previews.
    if (m_busyTimer)
        m_busyTimer->start();
}

void KelvToolBase::onBusyTimeout()
{
    m_busy = false;
}

void KelvToolBase::onTimeout()
{
    if (!m_previewUpToDate)
        apply();
}

void KelvToolBase::onApplyAcquired(bool)
{
    apply();
}

KelvLayer *KelvToolBase::filterableLayer(bool refuseText)
{
    return filterableLayer(refuseText ? textLayerRefusal() : QString());
}

KelvLayer *KelvToolBase::filterableLayer(const QString &refusal)
{
    // Callers rely on this side effect: m_document moves to the current document, and becomes null
    // when there is none, even if no layer is returned.
    m_document = KelvContextManager::getInstance()->getCurrentContext();
    return filterableLayerOf(m_document, refusal);
}

// Finds the layer a filter may work on, or null. An empty refusal turns a layer of another type
// away silently, for callers that only want to know.
KelvLayer *KelvToolBase::filterableLayerOf(KelvContext *document, const QString &refusal)
{
    if (!document)
        return nullptr;
    KelvLayerManager *layers = document->getLayerManager();
    if (layers->getLayerCount() == 0)
        return nullptr;
    // With layers but none active, the first becomes the active one, and it stays so after the
    // call.
    if (!layers->getActiveLayer())
        layers->setActiveLayer(0);
    KelvLayerBase *layer = layers->getActiveLayer();
    if (layer && layer->getType() != KelvLayerBase::RasterLayer) {
        if (!refusal.isEmpty())
            KelvMessageSink::information(tr("Error"), refusal);
        return nullptr;
    }
    return qobject_cast<KelvLayer *>(layer);
}

// Draws the filter once into target. The quad is in framebuffer pixels and may be smaller than the
// framebuffer, while both coordinate rectangles are texture coordinates. Without an image of its
// own, the pass samples the layer's entire texture, so target must be another texture than that.
void KelvToolBase::renderPass(KelvGLTexture2D *target, QSize framebuffer, QSizeF quad, const QRectF &imageCoord,
                              const QRectF &selectionCoord, KelvGLTexture2D *image)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    KelvSelection *selection = m_document->getSelection();
    KelvGLFramebufferObject fbo(framebuffer.width(), framebuffer.height());
    beginPass(fbo, target->getHandle());

    gl.glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, (image ? image : m_layer->getEntireTexture())->getHandle());
    gl.glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, selection ? selection->getTextureHandle() : 0);
    passTextures();

    m_program->bind();
    // These numbers are the texture units bound above; the two have to change together.
    m_program->setUniformValue("image", 0);
    m_program->setUniformValue("selection", 1);
    m_program->setUniformValue("channelMask", channelMask(m_document->getCurrentChannel()));
    passParamsToShader();

    // Blocks are for full application only; previews and preset thumbnails are drawn as one quad.
    if (m_applyingEntire && m_blockSize.isValid())
        drawInBlocks(QRectF(QPointF(), quad), imageCoord, selectionCoord);
    else
        drawQuad(QRectF(QPointF(), quad), imageCoord, selectionCoord);
    endPass(fbo);
}

// Prepares the framebuffer for a pass that endPass() must close. The projection maps one unit to
// one pixel, so quads are given in pixels.
void KelvToolBase::beginPass(KelvGLFramebufferObject &fbo, unsigned target, bool clearDepth)
{
    fbo.begin(target);
    // Without this the shader's output would be mixed with the cleared black instead of being
    // stored as it is, alpha included.
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(clearDepth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, fbo.getWidth(), 0, fbo.getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Unbinds in the order that leaves unit 0 active, so texture calls made after the pass act on the
// usual unit.
void KelvToolBase::endPass(KelvGLFramebufferObject &fbo)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFlush();
    m_program->release();
    fbo.end();
}

// Draws one rectangle with image coordinates on unit 0 and selection coordinates on unit 1. Unit 2
// gets the image coordinates times m_unit2Scale: a scale of 4 runs from 0 to 4 across the whole
// layer. As it follows the image and not the quad, a texture repeated there continues without a
// seam from one part or block to the next.
void KelvToolBase::drawQuad(const QRectF &quad, const QRectF &t, const QRectF &s)
{
    const double sx = m_unit2Scale.width(), sy = m_unit2Scale.height();
    const bool unit2 = !m_unit2Scale.isEmpty();
    auto corner = [&](double u, double v, double x, double y) {
        // The coordinates must come before glVertex2d, which gives the vertex those current at
        // that moment.
        multiTexCoord(GL_TEXTURE0, t.left() + u * t.width(), t.top() + v * t.height());
        multiTexCoord(GL_TEXTURE1, s.left() + u * s.width(), s.top() + v * s.height());
        if (unit2)
            multiTexCoord(GL_TEXTURE2, (t.left() + u * t.width()) * sx, (t.top() + v * t.height()) * sy);
        glVertex2d(x, y);
    };
    glBegin(GL_QUADS);
    corner(0, 0, quad.left(), quad.top());
    corner(1, 0, quad.right(), quad.top());
    corner(1, 1, quad.right(), quad.bottom());
    corner(0, 1, quad.left(), quad.bottom());
    glEnd();
}

// Draws the quad in tiles of m_blockSize, the last ones cut to fit: a width of 1000 in blocks of
// 256 gives three full tiles and one of 232. The second tile then takes its image coordinates from
// 0.256 to 0.512 of the range, so the tiles together sample just what one quad would.
void KelvToolBase::drawInBlocks(const QRectF &quad, const QRectF &t, const QRectF &s)
{
    const int width = int(quad.width()), height = int(quad.height());
    // Both sides must be at least 1: a step of 0 would never end the loops below.
    const int bw = m_blockSize.width(), bh = m_blockSize.height();
    // Both coordinate sets are linear in the quad: a block takes its share of each.
    auto share = [&](const QRectF &all, const QRectF &block) {
        return QRectF(all.left() + all.width() * block.left() / width, all.top() + all.height() * block.top() / height,
                      all.width() * block.width() / width, all.height() * block.height() / height);
    };
    for (int y = 0; y < height; y += bh) {
        for (int x = 0; x < width; x += bw) {
            const QRectF block(x, y, std::min(bw, width - x), std::min(bh, height - y));
            drawQuad(block, share(t, block), share(s, block));
            // Waits until the block is really drawn, so m_blockDrawn runs after its pixels exist
            // and the driver never queues the whole layer as one long piece of work.
            glFinish();
            if (m_blockDrawn)
                m_blockDrawn();
        }
    }
}

void KelvToolBase::actuallyApply()
{
    if (!m_active)
        return;
    renderPreview(filterableLayer(true), true);
}

// Draws the filter into the layer's thumbnail texture only. The entire texture stays as it was, so
// each preview starts from unfiltered pixels and effects don't pile up.
void KelvToolBase::renderPreview(KelvLayer *layer, bool histogramThumb)
{
    if (!layer || !m_program || !layer->getEntireTexture() || !layer->getThumbTexture())
        return;
    m_layer = layer;
    KelvGLContext::getInstance()->makeCurrent();
    takePreviewGeometry(layer, m_document);
    KelvGLTexture2D *thumb = layer->getThumbTexture();
    preApply();
    // The framebuffer has the full size of the texture, but the quad covers only its actual part,
    // which takePreviewGeometry() measured.
    renderPass(thumb, QSize(thumb->getWidth(), thumb->getHeight()), QSizeF(m_previewWidth, m_previewHeight),
               m_layerCoord, m_selectionCoord);
    if (histogramThumb) {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        if (settings->isHistogramVisible() && settings->isHistogramRealtimeUpdate())
            renderHistogramThumb();
        KelvGLContext::clearErrors();
    }
    postApply();
    renderView();
}

void KelvToolBase::takePreviewGeometry(KelvLayer *layer, KelvContext *document)
{
    if (KelvGLTexture2D *thumb = layer->getThumbTexture()) {
        m_previewWidth = float(thumb->getActualWidth());
        m_previewHeight = float(thumb->getActualHeight());
    }
    m_thumbRegion = layer->getThumbRegion();
    KelvSelection *selection = document ? document->getSelection() : nullptr;
    // The selection lies in canvas coordinates, so the region is moved by the layer's position
    // first: a region starting at (50, 0) in a layer placed at (100, 200) begins at (150, 200) on
    // the canvas.
    m_selectionCoord = selection ? selection->getTexCoord(m_thumbRegion.translated(layer->getPosition())) : QRectF();
    m_layerCoord = layer->getThumbTexCoord();
}

// The filter over the layer's histogram thumbnail, which the histogram is counted from.
void KelvToolBase::renderHistogramThumb()
{
    KelvGLTexture2D *target = m_layer->getHistogramThumb();
    KelvCanvas *canvas = m_document->getCanvas();
    if (!target || !canvas || target->getWidth() < 1 || target->getHeight() < 1)
        return;
    const double cw = canvas->getCanvasWidth(), ch = canvas->getCanvasHeight();
    const QPointF p = m_layer->getPosition();
    // The layer's place as fractions of the canvas: at (100, 200) with size 500 by 400 on a canvas
    // of 1000 by 800 it is (0.1, 0.25, 0.5, 0.5). It replaces the preview's m_selectionCoord, so
    // this pass has to follow the preview's.
    m_selectionCoord = QRectF(p.x() / cw, p.y() / ch, m_layer->getWidth() / cw, m_layer->getHeight() / ch);
    const QSize size(target->getWidth(), target->getHeight());
    renderPass(target, size, QSizeF(size), QRectF(0, 0, 1, 1), m_selectionCoord);
    canvas->updateHistogram();
}

void KelvToolBase::renderView()
{
    if (KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr) {
        canvas->Render(m_document);
        canvas->update();
    }
}

void KelvToolBase::restoreData()
{
    if (copyLayerToThumb())
        renderView();
}

// Puts the unfiltered layer back over the preview. Returns false, with nothing copied, when there
// is no layer or one of the textures is missing, and restoreData() then skips the redraw.
bool KelvToolBase::copyLayerToThumb()
{
    KelvGLTexture2D *thumb = m_layer ? m_layer->getThumbTexture() : nullptr;
    if (!thumb || !m_layer->getEntireTexture())
        return false;
    KelvGLContext::getInstance()->makeCurrent();
    KelvToolUtil::copyTextureToTexture(thumb, m_layer->getEntireTexture(),
                                       QRectF(0, 0, thumb->getActualWidth(), thumb->getActualHeight()),
                                       m_layer->getThumbRegion());
    return true;
}

// Buttons ---------------------------------------------------------------------------------

void KelvToolBase::ok()
{
    // disActive() hides the widget again, so an override of hideWidget() must bear being called
    // twice.
    hideWidget();
    applyEntire(false);
    disActive();
}

void KelvToolBase::cancel()
{
    restoreData();
    hideWidget();
    refreshHistogram();
    disActive();
}

// Unlike resetDefault(), renders no preview: the view shows the unfiltered layer while the
// parameters are back at their starting values.
void KelvToolBase::reset()
{
    restoreData();
    initParams();
    refreshHistogram();
}

// With the histogram shown, it counts the layer without the preview again.
void KelvToolBase::refreshHistogram()
{
    if (!KelvGlobalSettings::getInstance()->isHistogramVisible() || !m_layer)
        return;
    m_layer->updateFullThumb();
    if (KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr)
        canvas->updateHistogram();
}

void KelvToolBase::resetDefault()
{
    initParams();
    apply();
}

// Full application ------------------------------------------------------------------------

void KelvToolBase::applyEntire(bool replay)
{
    // Works on the current document whether or not the tool is active, as batch playback needs.
    // With replay true no undo step is recorded, and the view, the histogram and the time shown
    // are left alone.
    if (!KelvContextManager::getInstance()->getCurrentContext())
        return;
    if (!m_program)
        initShader();
    KelvLayer *layer = filterableLayer(true);
    if (!layer || !layer->getPictureHost())
        return;
    if (!m_program)
        return; // the failed program was reported; the layer stays as it is
    KelvGLContext::getInstance()->makeCurrent();
    if (!layer->getEntireTexture() || layer->getFboTextureList().isEmpty()) {
        // A layer filtered while not shown (batch playback, last-filter command).
        layer->active();
        if (!layer->getEntireTexture())
            layer->refresh();
    }
    if (!layer->getEntireTexture())
        return;

    QElapsedTimer clock;
    clock.start();
    // From here on each way out must clear this flag and restore the cursor; left set, it would
    // make later previews draw in blocks.
    m_applyingEntire = true;
    KelvCanvas *canvas = m_document->getCanvas();
    const QCursor cursor = canvas ? canvas->cursor() : QCursor();
    if (canvas)
        canvas->setCursor(Qt::BusyCursor);

    m_layer = layer;
    // Must come before any pixel changes: it puts the picture as it is now into the history.
    if (!processUndo(replay)) {
        // The layer stays as it was: the view loses the preview.
        restoreData();
        if (canvas)
            canvas->setCursor(cursor);
        m_applyingEntire = false;
        return;
    }
    m_layer = qobject_cast<KelvLayer *>(m_document->getLayerManager()->getActiveLayer());
    preApplyEntire();

    renderEntireParts();
    // Says that the newest pixels are in the FBO textures. processUndo() looks for this value and
    // reads them back into the picture host before it takes the next full copy.
    m_layer->setLatestPlace(1);
    // Only after the last part: each pass samples the entire texture, so writing results into it
    // earlier would filter some pixels twice where a filter reads its neighbours.
    m_layer->fboToEntireTexture();
    postApplyEntire();

    const QString info = tr("Apply: ") + actionName() + tr(", used ") + QString::number(clock.elapsed()) +
                         QStringLiteral(" ms");
    m_layer->updateThumb();
    m_layer->updateFullThumb();
    if (!replay) {
        m_document->setToolTimeInfo(info);
        m_document->emitFilterAppliedEntire();
        renderView();
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // Counted here only without real-time updating, where the previews left the histogram
        // alone.
        if (canvas && settings->isHistogramVisible() && !settings->isHistogramRealtimeUpdate())
            canvas->updateHistogram();
    }
    if (canvas)
        canvas->setCursor(cursor);
    m_document->setSaveAble(true);
    m_applyingEntire = false;
}

namespace {

// Whether the selection's texels lie under the layer's texels one for one: the layer
// placed at whole texels on a selection texture of the selection's own size.
bool selectionTexelForTexel(KelvSelection *selection, const QPointF &layerPosition)
{
    const KelvGLTextureLuminance *texture = selection->getEntireTexture();
    // A layer at (10, 20) passes; at (10.5, 20) each sample would fall between two selection
    // texels and need blending.
    auto whole = [](double v) { return v == std::floor(v); };
    return texture && texture->getWidth() == selection->getWidth() && texture->getHeight() == selection->getHeight()
           && whole(layerPosition.x()) && whole(layerPosition.y());
}

} // namespace

// Filters the layer at full size, one FBO texture after another, each pass reading from the one
// entire texture, so a filter can look across the borders between parts.
void KelvToolBase::renderEntireParts()
{
    KelvSelection *selection = m_document->getSelection();
    KelvGLTexture2D *entire = m_layer->getEntireTexture();
    // Declared outside the loop so that they last until the function returns and cover all its
    // passes.
    std::optional<KelvNearestSampling> layerTexels;
    std::optional<KelvNearestSampling> selectionTexels;
    // Not for 16-bit layers: their linear samples, a hair off the texel centres, carry a
    // trace of the neighbours into the lowest bits, and the result keeps those bytes.
    if (m_readsOwnTexel && entire->getFormat() != GL_RGBA16) {
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
        layerTexels.emplace(entire->getHandle());
        if (selection && selectionTexelForTexel(selection, m_layer->getPosition()))
            selectionTexels.emplace(selection->getTextureHandle());
    }
    const double ew = entire->getWidth(), eh = entire->getHeight();
    for (const KelvLayer::FboTexture &part : m_layer->getFboTextureList()) {
        // The bounds are inclusive, hence the 1: left 0 and right 1023 make a width of 1024. A
        // second part from 1024 to 2047 of a 2048 wide texture then gets image coordinates
        // starting at 0.5 and 0.5 wide.
        const QRectF r(part.second.left(), part.second.top(), part.second.right() - part.second.left() + 1,
                       part.second.bottom() - part.second.top() + 1);
        m_selectionCoord = selection ? selection->getTexCoord(r.translated(m_layer->getPosition())) : QRectF();
        const QRectF imageCoord(r.x() / ew, r.y() / eh, r.width() / ew, r.height() / eh);
        renderPass(part.first, r.size().toSize(), r.size(), imageCoord, m_selectionCoord);
    }
}

QString KelvToolBase::actionName() const
{
    QAction *action = KelvActionManager::getInstance()->getAction(m_GUID);
    return action ? action->text() : m_name;
}

// A filter step recorded by its parameters is replayed on the pixels of the step before
// it, so that step must be this layer's own full copy or filter step: the parameter
// form is taken only when the newest step of the document (the pending filter step
// first) is one of these, and the chain since the last full copy is short enough.
static bool continuesFilterChain(KelvContext *document, KelvHistory *history, int layerIndex)
{
    KelvHistoryMemo *latest = history->getLatestMemo(layerIndex);
    if (!latest || (latest->getType() != KelvHistoryMemo::PictureModify && latest->getType() != KelvHistoryMemo::Param)
        || history->getSequenceLength(layerIndex) > KelvConfig::getInstance()->getUndoSequenceSize())
        return false;
    // A pending step on another layer is newer than this layer's chain, so the chain is broken and
    // a full copy is needed.
    KelvHistoryMemo *pending = document->getLastMemo();
    if (pending && pending->getLayerIndex() != layerIndex)
        return false;
    const int current = history->getCurrent();
    // The current position counts steps, so position 3 means that index 2 was done last. If that
    // is not this layer's latest memo, another step came between or some were undone.
    return current > 0 && current <= history->getMemoCount() && history->getMemos()[current - 1] == latest;
}

// Records the coming filter step and returns false if that fails, in which case nothing may be
// drawn. A chain that can't be continued gets a full copy of the picture first; the step itself is
// then kept by its parameters alone, as the document's pending memo.
bool KelvToolBase::processUndo(bool replay)
{
    const int index = m_layer->getPermanentIndex();
    if (replay || m_document->isBatching() || m_document->isApplyingBatch()) {
        // Replays and batches add nothing to the history. While a batch is being recorded, the
        // tool's identity and parameters go into its record instead.
        if (m_document->isBatching() && m_document->getBatchActionRecord()) {
            auto *action = new KelvBatchActionFilter;
            action->setGuid(m_GUID);
            action->setName(actionName());
            *action->getParamByteArray() = paramBytes();
            m_document->getBatchActionRecord()->processAction(action);
        }
        return true;
    }
    if (KelvHistory *history = m_document->getHistory()) {
        if (!continuesFilterChain(m_document, history, index)) {
            // Without reading the FBO textures back first, the memo would keep the picture from
            // before the previous filter.
            if (m_layer->getLatestPlace() == 1) {
                m_layer->fboTextureToHost(true);
                m_layer->setLatestPlace(2);
            }
            KelvPictureHost *before = m_layer->getPictureHost();
            auto fresh = std::make_unique<KelvPictureHost>(unsigned(before->getWidth()), unsigned(before->getHeight()),
                                                           unsigned(before->getPixelWidth()));
            // Checked before the memo is made or the layer touched, so running out of memory here
            // leaves layer and history as they were.
            if (!fresh->isValid())
                return false;
            auto *memo = new KelvPictureModifyMemo(m_document, before, index, true);
            // The old host has gone to the memo, and the layer continues with the fresh one, so a
            // later read-back can't overwrite the pixels that undo needs.
            m_layer->setKelvPictureHost(fresh.release());
            // The pending step (of this layer or another) stays a step of its own: undo
            // and redo of the steps before the copy replay it.
            history->pushPendingMemo();
            history->pushNewMemo(memo);
            KelvLog::Instance()->Log("Full Picgture Memo\n");
        } else if (m_document->getLastMemo()) {
            // The previous filter step enters the history before the new one takes its place as
            // the pending step, which keeps the steps in order.
            history->pushPendingMemo();
        } else {
            // Steps undone since are gone; the newest step is the one Undo comes back to.
            history->clearRedoStack();
            const int n = history->getMemoCount();
            // With three memos this passes 3, 2 and -1: the position after the last memo, the last
            // memo's index for going back, and -1 for going forward.
            history->setCurrentBackwardForwardMemo(n, n - 1, -1);
        }
    }
    delete m_document->getLastMemo(); // only without a history: nothing else holds it
    KelvSelection *selection = m_document->getSelection();
    // Keeps the parameters and the number of the selection in force, or -1 without one, since a
    // replay depends on both.
    m_document->setLastMemo(new KelvParamMemo(m_document, new QByteArray(paramBytes()), this, index,
                                              selection ? selection->getCurrentCompressedSelection() : -1));
    return true;
}

// Parameters ------------------------------------------------------------------------------

void KelvToolBase::serializeParams(QDataStream &)
{
}

// An override must read the same types in the same order as its serializeParams() writes them.
// readPreset() judges the file by the stream's status afterwards, so an override must not reset
// that status.
void KelvToolBase::deserializeParams(QDataStream &)
{
}

QByteArray KelvToolBase::paramBytes()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version is fixed so that the bytes don't depend on the Qt in use. readParamBytes() and
    // readPreset() set the same one; a change would have to reach all three and would still leave
    // the saved presets in the old form.
    stream.setVersion(QDataStream::Qt_4_7);
    serializeParams(stream);
    return bytes;
}

void KelvToolBase::readParamBytes(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_7);
    deserializeParams(stream);
}

void KelvToolBase::pushParam()
{
    m_paramStack.append(paramBytes());
}

// Takes back the parameters pushed last; with nothing pushed, the present ones stay.
void KelvToolBase::popParam()
{
    if (m_paramStack.isEmpty())
        return;
    readParamBytes(m_paramStack.takeLast());
}

void KelvToolBase::clearParamBuffers()
{
    m_paramStack.clear();
}

bool KelvToolBase::isSupportWheel()
{
    return m_supportWheel;
}

bool KelvToolBase::isChannelSupported()
{
    return m_channelSupported;
}

void KelvToolBase::setChannelSupported(bool supported)
{
    m_channelSupported = supported;
}

QImage *KelvToolBase::getPreview(QImage *)
{
    return nullptr;
}

// Presets ---------------------------------------------------------------------------------

void KelvToolBase::updatePresetThumbs(KelvLayer *layer)
{
    initAllPresets();
    if (!m_presetsWidget) {
        auto *panel = new KelvFilterPresetsWidget(nullptr);
        panel->setFilter(this);
        m_presetsWidget = panel;
        // Once in a filter container's layout, the container may delete it first.
        connect(panel, &QObject::destroyed, this, [this] { m_presetsWidget = nullptr; });
    }
    QWidget *options = getWidget();
    QWidget *container = options ? options->parentWidget() : nullptr;
    // Added only when not yet in the layout, since this method runs again on each activation and
    // after each saved preset.
    if (container && container->layout() && container->layout()->indexOf(m_presetsWidget) < 0)
        container->layout()->addWidget(m_presetsWidget);
    auto *panel = static_cast<KelvFilterPresetsWidget *>(m_presetsWidget);
    // An active tool keeps the document it was activated on; otherwise the current one is used.
    if (!m_active)
        m_document = KelvContextManager::getInstance()->getCurrentContext();
    KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
    // A collapsed panel costs no rendering: the list of names is already up to date by now.
    if (!panel->expanded() || !layer || !canvas || !layer->getEntireTexture())
        return;
    // The part of the layer inside the canvas, in layer pixels.
    const int left = int(-layer->getPosition().x());
    const int top = int(-layer->getPosition().y());
    // A layer of 800 by 600 at (-100, 50) on a canvas of 640 by 480 gives left 100 and top -50;
    // cut to the layer, that leaves 640 by 430 pixels from (100, 0).
    const QRect visible = QRect(left, top, canvas->getCanvasWidth(), canvas->getCanvasHeight())
                              .intersected(QRect(0, 0, layer->getWidth(), layer->getHeight()));
    if (visible.isEmpty())
        return;
    // Sets the user's parameters aside while the panel makes its previews, as drawing a preset
    // means loading it into this tool. popParam() below brings them back, so nothing may return
    // between the two.
    pushParam();
    int w, h;
    if (m_cropPresetThumbs) {
        // Takes the middle of the visible part at full scale. For 640 by 430 pixels from (100, 0),
        // the 120 by 120 region starts at (360, 155).
        w = qMin(visible.width(), kPresetThumbSize);
        h = qMin(visible.height(), kPresetThumbSize);
        m_presetPreviewRegion = QRectF(visible.left() + (visible.width() - w) * 0.5,
                                       visible.top() + (visible.height() - h) * 0.5, w, h);
    } else {
        // Scales the visible part to fit the square, never up. For 640 by 430 the factor is
        // 0.1875, giving 120 by 80. The lower bound of 1 matters for very flat layers: 5000 by 10
        // would otherwise get a height of 0.
        const double s = qMin(qMin(double(kPresetThumbSize) / visible.height(),
                                   double(kPresetThumbSize) / visible.width()), 1.0);
        w = qMax(1, int(visible.width() * s));
        h = qMax(1, int(visible.height() * s));
        m_presetPreviewRegion = QRectF(visible);
    }
    KelvGLContext::getInstance()->makeCurrent();
    KelvGLTexture2D source(w, h, GL_RGBA8, true);
    KelvToolUtil::copyTextureToTexture(&source, layer->getEntireTexture(), QRectF(0, 0, w, h),
                                       m_presetPreviewRegion);
    panel->updatePreviews(layer, &source);
    popParam();
}

// Draws source with the parameters the tool holds at the moment. It relies on updatePresetThumbs()
// for the region and the current GL context, and returns a null image when the shader, document or
// canvas is missing.
QImage KelvToolBase::getPresetPreview(KelvLayer *layer, KelvGLTexture2D *source)
{
    m_document = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_program)
        initShader();
    if (!layer || !source || !m_program || !m_document || !m_document->getCanvas())
        return QImage();
    m_layer = layer;
    preApply();
    KelvGLTexture2D target(source->getWidth(), source->getHeight(), GL_RGBA8, true);
    KelvCanvas *canvas = m_document->getCanvas();
    // The source already is the cut-out region, so its image coordinates run from 0 to 1; only the
    // selection still needs the region's place on the canvas.
    const QRectF shown = m_presetPreviewRegion.translated(layer->getPosition())
                             .intersected(QRectF(0, 0, canvas->getCanvasWidth(), canvas->getCanvasHeight()));
    KelvSelection *selection = m_document->getSelection();
    m_selectionCoord = selection ? selection->getTexCoord(shown) : QRectF();
    const QSize size(source->getWidth(), source->getHeight());
    renderPass(&target, size, QSizeF(size), QRectF(0, 0, 1, 1), m_selectionCoord, source);
    return target.toQImage();
}

int KelvToolBase::getPresetCount()
{
    return m_presetNames.size();
}

QStringList KelvToolBase::getPresetNames()
{
    return m_presetNames;
}

// Accepts plain names inside the preset folder: "Soft 1" passes, while "..", "a/b" and "Soft.name"
// don't. The last would be the companion file with the display names and not a preset.
bool KelvToolBase::isPresetFileName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\')) && !name.endsWith(QStringLiteral(".name"));
}

// Loads a preset into the tool's parameters and shows no message; on false the parameters are the
// ones from before the call.
bool KelvToolBase::readPreset(const QString &name)
{
    if (!isPresetFileName(name))
        return false;
    QFile file(getPresetsPath() + QLatin1Char('/') + name);
    // Compared before reading, so that a huge file is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPresetBytes)
        return false;
    // The size is checked again on what was read: a pipe or device reports none.
    const QByteArray bytes = file.read(kMaxPresetBytes + 1);
    if (bytes.size() > kMaxPresetBytes)
        return false;
    // Deserializing writes straight into the tool, so the old values must be saved first to be
    // able to go back.
    const QByteArray before = paramBytes();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_7);
    deserializeParams(stream);
    if (stream.status() == QDataStream::Ok)
        return true;
    readParamBytes(before); // a short file: keep the parameters the tool had
    return false;
}

void KelvToolBase::loadPreset(QString name)
{
    if (!readPreset(name))
        KelvMessageSink::information(tr("Failed"), tr("Failed to load preset: ") + name);
}

void KelvToolBase::loadPreset(int index)
{
    // The index counts in the order of m_presetNames, which initAllPresets() rebuilds; one out of
    // range is ignored without a message.
    if (index >= 0 && index < m_presetNames.size())
        loadPreset(m_presetNames.at(index));
}

void KelvToolBase::saveCurrentPreset()
{
    const QString folder = getPresetsPath();
    QString name;
    // Refusing to overwrite leads back to the input box; cancelling the box or giving an invalid
    // name ends the method.
    for (;;) {
        const QString base = tr("Default Name");
        QString suggested = base;
        // Offers the first free name: "Default Name", then "Default Name 1", "Default Name 2" and
        // so on.
        for (int n = 1; QFileInfo::exists(folder + QLatin1Char('/') + suggested); ++n)
            suggested = base + QStringLiteral(" %1").arg(n);
        bool accepted = false;
        name = KelvInputDialog::getText(nullptr, tr("Set Preset Name"),
                                        tr("Please input the name for this preset.It will override other preset, if the name is same as the other's."),
                                        QLineEdit::Normal, suggested, &accepted);
        if (!accepted)
            return;
        // An emptied box, or blanks alone as Space over the offered name leaves them, name
        // no preset one could tell: OK on them is told so rather than doing nothing.
        if (!KelvInputDialog::isValidName(name) || name.trimmed().isEmpty()) {
            KelvMessageSink::information(tr("Failed"), tr("Invalid preset name: ") + name);
            return;
        }
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name))
            break;
        if (KelvMessageSink::question(tr("Warning"), tr("\"%1\" already exists, overwrite it?").arg(name),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            break;
    }
    if (!writePresetFiles(folder + QLatin1Char('/') + name, name)) {
        KelvMessageSink::information(tr("Failed"), tr("Failed to save preset: ") + name);
        return;
    }
    // The layer of the current document: the one last filtered may be gone with its document.
    if (KelvLayer *layer = filterableLayer(false))
        updatePresetThumbs(layer);
}

bool KelvToolBase::writePresetFiles(const QString &path, const QString &displayName)
{
    // Each file is replaced whole or not at all: a preset saved over another never reads
    // half written, and a failed save leaves the one there as it was.
    if (!KelvWholeFile::write(path, paramBytes()))
        return false;
    // The name the user typed is stored for each language, one line apiece such as "en:Soft", as
    // there is no translation of it.
    QStringList lines;
    for (const char *code : {"en", "zh_CN", "zh_TW", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR"})
        lines << QLatin1String(code) + QLatin1Char(':') + displayName;
    return KelvWholeFile::write(path + QStringLiteral(".name"), lines.join(QStringLiteral("\r\n")).toUtf8());
}

void KelvToolBase::initAllPresets()
{
    const QDir folder(getPresetsPath());
    m_presetNames.clear();
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The same name and size limits as in readPreset(), so the list doesn't offer a file that
        // would be turned away for either.
        if (isPresetFileName(file.fileName()) && file.size() <= kMaxPresetBytes)
            m_presetNames << file.fileName();
    }
}

QString KelvToolBase::getPresetsPath()
{
    const QString path = presetPath() + m_name;
    // Makes the folder on each call, so listing finds a folder and saving can write into it even
    // for a tool that never had a preset.
    QDir().mkpath(path);
    return path;
}

QString KelvToolBase::presetPath()
{
    // Relative to the process's working directory. The slash at the end is needed, as
    // getPresetsPath() appends the tool's name directly.
    return QStringLiteral("./data/presets/filters/");
}
