// What the canvas view produces beyond the screen: the whole document at full
// resolution, a snapshot of the view, and the small composite the histogram counts.
#include "KelvCanvas.h"

#include "KelvBlendingPrograms.h"
#include "KelvCanvasDrawing.h"
#include "KelvContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvHistogram.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvNearestSampling.h"
#include "KelvPictureHost.h"
#include "KelvTextLayer.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using namespace KelvCanvasDrawing;

namespace {

constexpr float kThumbGrey = 0.55f;
constexpr int kDissolve = 10; // its alpha is thresholded, so it differs even over nothing
constexpr float kSnapshotGrey = 0.5f;
// The range of the histogram sample count setting.
constexpr int kLeastSamples = 50000;
constexpr int kMostSamples = 1000000;

// Whether the raster layer's host pixels cover the document texel for texel: at the
// origin, of the document's size, 4 bytes a pixel, shown, opaque and without a mask.
bool coversAsItIs(KelvLayer *layer, QSize size)
{
    KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    if (!host || !host->getData() || host->getPixelWidth() != 4 || host->getWidth() != size.width()
        || host->getHeight() != size.height())
        return false;
    const QPointF position = layer->getPosition();
    if (std::abs(position.x()) > 1e-12 || std::abs(position.y()) > 1e-12)
        return false;
    return layer->getAlpha() == 1.0f && !layer->hasLayerMask() && layer->isVisible();
}

// The single raster layer whose pixels are the export as they stand, drawn exactly as
// the GPU would draw it.
KelvLayer *plainSingleLayer(KelvLayerManager *layers, QSize size)
{
    if (layers->getLayerCount() != 1)
        return nullptr;
    auto *layer = qobject_cast<KelvLayer *>(layers->getLayer(0));
    return coversAsItIs(layer, size) && layer->getBlendMode() == 0 ? layer : nullptr;
}

// The bottom layer always blends normally.
int exportMode(KelvContext *document, KelvLayerBase *layer)
{
    return document->getLayerManager()->getLayerIndex(layer) == 0 ? 0 : layer->getBlendMode();
}

// Whether any texel is fully transparent with a colour: drawn over nothing such a texel
// is not written and stays transparent black, so the bytes cannot be taken as they are.
bool hasHiddenColour(const KelvPictureHost *host)
{
    const auto *texels = reinterpret_cast<const quint32 *>(host->getData());
    const qint64 count = qint64(host->getWidth()) * host->getHeight();
    for (qint64 i = 0; i < count; ++i) {
        if ((texels[i] & 0xff000000u) == 0 && texels[i] != 0)
            return true;
    }
    return false;
}

// A document-sized image in a tracked pixel buffer: the export writes every byte of it at
// once, and a fresh buffer of this kind costs far fewer page faults than the toolkit's.
std::unique_ptr<QImage> newImage(QSize size)
{
    unsigned char *buffer = KelvMemory::getInstance()->alloc(qint64(size.width()) * size.height() * 4);
    if (!buffer)
        return nullptr;
    const QImageCleanupFunction release = [](void *pixels) {
        KelvMemory::getInstance()->release(static_cast<unsigned char *>(pixels));
    };
    return std::make_unique<QImage>(buffer, size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32,
                                    release, buffer);
}

// A copy of the layer's pixels: the image must not point into a buffer the layer
// replaces or frees while the caller still holds the image.
QImage *copyOfLayer(KelvLayer *layer, QSize size)
{
    layer->readBackIfNewer();
    std::unique_ptr<QImage> image = newImage(size);
    if (!image)
        return nullptr;
    memcpy(image->bits(), layer->getPictureHost()->getData(), size_t(image->sizeInBytes()));
    return image.release();
}

// With too little free video memory for the export, the active layer gives up its
// textures for the duration (its newest pixels read back first). Returns that layer.
// A driver that cannot tell its free memory (negative, as CPU drivers answer) is not
// taken as short: rebuilding the layer's textures would cost more than the export.
KelvLayer *stripActiveLayer(KelvLayerManager *layers, QSize size)
{
    auto *active = qobject_cast<KelvLayer *>(layers->getActiveLayer());
    const qint64 freeBytes = qint64(KelvGpuManager::getInstance()->getAvailableMemory()) * 1024;
    if (!active || freeBytes < 0 || freeBytes >= qint64(size.width()) * size.height() * 8)
        return nullptr;
    active->readBackIfNewer();
    active->deleteTextures();
    return active;
}

// Binds `framebuffer` on the texture `target` with a viewport and projection of the
// framebuffer's pixels, texture unit 0 active.
void beginExportPass(KelvGLFramebufferObject &framebuffer, unsigned target)
{
    ext().glActiveTexture(GL_TEXTURE0);
    framebuffer.begin(target);
    glPushAttrib(GL_VIEWPORT_BIT);
    glEnable(GL_TEXTURE_2D);
    setPixelProjection(framebuffer.getWidth(), framebuffer.getHeight());
}

void endPass(KelvGLFramebufferObject &framebuffer)
{
    glPopAttrib();
    glColor4f(1, 1, 1, 1);
    framebuffer.end();
}

// A layer that got its pixels while another document (or none) was current has its
// histogram thumbnail sized for that one: size it for this canvas, before the pass, as
// refilling it draws through a framebuffer of its own.
void fitHistogramThumbs(KelvContext *document, double scale)
{
    for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        KelvGLTexture2D *thumb = raster ? raster->getHistogramThumb() : nullptr;
        if (thumb && (thumb->getWidth() != int(scale * raster->getWidth())
                      || thumb->getHeight() != int(scale * raster->getHeight()))) {
            raster->calcHistogramSize();
            raster->updateFullThumb();
        }
    }
}

// Draws the texture over `landing` as it stands, its alpha times `opacity`, where
// nothing was drawn yet: over transparent black every mode but Dissolve gives the
// layer itself, so no copy of the output and no program are needed. Texels left fully
// transparent are not written, as the program leaves them transparent black.
void drawOverNothing(const KelvGLTexture *texture, const QRectF &landing, const QRectF &coords, float opacity)
{
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glColor4f(1, 1, 1, opacity);
    glBindTexture(GL_TEXTURE_2D, texture->getHandle());
    drawQuad(landing, {coords});
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_ALPHA_TEST);
}

// The export's output with what the layers need of it: a second texture of its size to
// blend into when a layer covers the whole document (the two then change places, so no
// copy of what lies below is made), and whether anything was drawn yet. One export
// runs at a time, on the GUI thread: renderToImage holds it for its layers.
struct ExportTargets {
    std::unique_ptr<KelvGLTexture2D> output;
    std::unique_ptr<KelvGLTexture2D> spare;
    bool blank = true;
};
ExportTargets *g_export = nullptr;

} // namespace

// Whole document ----------------------------------------------------------------------------

QImage *KelvCanvas::renderToImage(KelvContext *context)
{
    KelvContext *document = context ? context : currentDocument();
    if (!document)
        return nullptr;
    const QSize size(m_canvasWidth, m_canvasHeight);
    KelvLayerManager *layers = document->getLayerManager();
    makeCurrent();
    if (KelvLayer *single = plainSingleLayer(layers, size))
        return copyOfLayer(single, size);
    if (size.isEmpty() || !m_blendingProgram)
        return nullptr;

    KelvLayer *stripped = stripActiveLayer(layers, size);
    ExportTargets targets;
    g_export = &targets;
    // The output and its spare are only ever read texel for texel.
    targets.output = std::make_unique<KelvGLTexture2D>(size.width(), size.height(), GL_RGBA8, false);
    std::unique_ptr<QImage> image = newImage(size);
    const bool rendered = !targets.output->failed() && image;
    if (rendered) {
        KelvGLFramebufferObject framebuffer(size.width(), size.height());
        beginExportPass(framebuffer, targets.output->getHandle());
        glClearColor(0, 0, 0, 0); // no checkerboard: uncovered pixels stay transparent
        glClear(GL_COLOR_BUFFER_BIT);
        endPass(framebuffer);
        for (KelvLayerBase *layer : layers->getLayers())
            exportLayer(document, layer, framebuffer, targets.output->getHandle(), size);
        targets.output->write(reinterpret_cast<unsigned *>(image->bits()));
    }
    g_export = nullptr;
    targets = ExportTargets();
    if (stripped) {
        stripped->refresh();
        stripped->setLatestPlace(2);
    }
    return rendered ? image.release() : nullptr;
}

// Blends one visible layer over what lies below it in the export's output, through the
// blending program (the bottom layer always blends normally), or drawn as it is where
// nothing lies below. The layer's texture is made ready before the pass: that may run
// passes of its own.
void KelvCanvas::exportLayer(KelvContext *document, KelvLayerBase *layer, KelvGLFramebufferObject &framebuffer,
                             unsigned output, QSize size)
{
    ExportTargets &targets = *g_export;
    Q_ASSERT(targets.output && targets.output->getHandle() == output);
    if (!layer->isVisible())
        return;
    std::unique_ptr<KelvGLTexture2D> temporary;
    KelvGLTexture2D *texture = nullptr;
    QPointF position = layer->getPosition();
    auto *raster = qobject_cast<KelvLayer *>(layer);
    if (raster) {
        // No view thumbnail is needed: a document never shown (batch work) has none.
        if (!raster->getPictureHost())
            return;
        if (raster->getLatestPlace() == 0 && raster->getEntireTexture()) {
            raster->hostToEntireTexture();
            raster->setLatestPlace(2);
        }
        if (targets.blank && exportMode(document, layer) != kDissolve && raster->getLatestPlace() != 1
            && coversAsItIs(raster, size) && !hasHiddenColour(raster->getPictureHost())) {
            // Over nothing the layer is its own bytes: they go straight into the output's
            // storage, with no texture of the layer and no pass.
            targets.output->load(size.width(), size.height(),
                                 reinterpret_cast<unsigned *>(raster->getPictureHost()->getData()), false);
            targets.blank = false;
            return;
        }
        texture = raster->getEntireTexture();
        if (!texture) {
            temporary.reset(raster->getPictureHost()->getEntireTexture());
            texture = temporary.get();
        }
    } else if (auto *text = qobject_cast<KelvTextLayer *>(layer)) {
        temporary.reset(text->getEntireTexture());
        texture = temporary.get();
        // The rendered text starts at the turned frame's corner, on whole pixels as the
        // text layer blends it on the CPU.
        position = QPointF(text->getEntirePosition().toPoint());
    }
    if (!texture || texture->failed() || texture->getWidth() < 1 || texture->getHeight() < 1)
        return;

    const double tw = texture->getWidth(), th = texture->getHeight();
    const QRectF landing = QRectF(position, QSizeF(tw, th)) & QRectF(QPointF(), QSizeF(size));
    if (landing.isEmpty())
        return;
    const QRectF inside = QRectF(0, 0, tw, th) & QRectF(-position, QSizeF(size));
    const QRectF coords = normalised(inside, tw, th);

    const KelvGLTexture *mask = raster && raster->hasLayerMask() ? raster->getLayerMaskTexture() : nullptr;
    const int mode = exportMode(document, layer);
    // Layers sit on whole pixels at their own size: each texel of the layer and of its
    // mask lands on exactly one output texel, so the nearest one is the exact sample.
    const KelvNearestSampling layerTexels(texture->getHandle());
    std::optional<KelvNearestSampling> maskTexels;
    if (mask && mask->getWidth() == texture->getWidth() && mask->getHeight() == texture->getHeight())
        maskTexels.emplace(mask->getHandle());
    if (targets.blank && !mask && mode != kDissolve) {
        beginExportPass(framebuffer, targets.output->getHandle());
        drawOverNothing(texture, landing, coords, layer->getAlpha());
        endPass(framebuffer);
    } else if (landing == QRectF(QPointF(), QSizeF(size))) {
        if (!targets.spare)
            targets.spare = std::make_unique<KelvGLTexture2D>(size.width(), size.height(), GL_RGBA8, false);
        KelvBlendingPrograms::Pass pass;
        pass.texture = texture;
        pass.texRect = coords;
        pass.below = targets.output.get();
        pass.belowCoords = QRectF(0, 0, 1, 1);
        pass.mask = mask;
        pass.maskRect = coords;
        pass.mode = mode;
        pass.opacity = layer->getAlpha();
        beginExportPass(framebuffer, targets.spare->getHandle());
        KelvBlendingPrograms::getInstance()->draw(m_blendingProgram, m_blendingResource, landing, pass);
        endPass(framebuffer);
        std::swap(targets.output, targets.spare);
    } else {
        beginExportPass(framebuffer, targets.output->getHandle());
        blendThroughProgram(document, layer, texture, landing, coords, mask, coords, size);
        endPass(framebuffer);
    }
    targets.blank = false;
    glFinish();
}

// View snapshot -----------------------------------------------------------------------------

QImage KelvCanvas::toQimage()
{
    makeCurrent();
    const int width = m_windowWidth, height = m_windowHeight;
    if (width < 1 || height < 1)
        return QImage();
    const double s = m_scale, f = getFboScale();
    KelvGLTexture2D texture(width, height, GL_RGBA8, true);
    if (texture.failed())
        return QImage();
    KelvGLFramebufferObject framebuffer(width, height);
    framebuffer.begin(texture.getHandle());
    ext().glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, width, height);
    // Document units, y upwards, so that the first row holds the top of the view.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width * s, 0, height * s, -1, 1);
    glClearColor(kSnapshotGrey, kSnapshotGrey, kSnapshotGrey, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT);

    if (currentDocument() && m_mainFbo) {
        glDisable(GL_BLEND);
        glTranslated(std::max(0.0, m_origin.x()), std::max(0.0, m_origin.y()), 0);
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, m_mainFbo->texture());
        const QSize fboSize = m_mainFbo->size();
        drawQuad(QRectF(0, 0, f * m_fboContentWidth, f * m_fboContentHeight),
                 {QRectF(0, 0, m_fboContentWidth / fboSize.width(), m_fboContentHeight / fboSize.height())});
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
    // The tools' outlines, inverting what lies below as on screen.
    glTranslated(m_origin.x(), m_origin.y(), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    emit drawFeedback();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    framebuffer.end();
    return texture.toQImage();
}

KelvCanvasInfo KelvCanvas::getCanvasInfo() const
{
    KelvCanvasInfo info;
    info.height = m_canvasHeight;
    info.width = m_canvasWidth;
    return info;
}

// Histogram thumbnail -----------------------------------------------------------------------

// About as many pixels as the histogram samples, never more than the document has.
void KelvCanvas::calcHistogramThumbScale()
{
    makeCurrent();
    const double samples =
        std::clamp(KelvGlobalSettings::getInstance()->getHistogramSampleCount(), kLeastSamples, kMostSamples);
    const double pixels = double(m_canvasWidth) * m_canvasHeight;
    m_histogramThumbScale = pixels > 0 ? std::min(1.0f, float(std::sqrt(samples / pixels))) : 1.0f;
    m_histogramThumbWidth = m_histogramThumbScale * float(m_canvasWidth);
    m_histogramThumbHeight = m_histogramThumbScale * float(m_canvasHeight);
    m_histogramThumbFbo.reset();
    m_histogramThumb.reset();
    const int width = int(std::floor(m_histogramThumbWidth)), height = int(std::floor(m_histogramThumbHeight));
    if (width < 1 || height < 1)
        return;
    m_histogramThumb = std::make_unique<KelvGLTexture2D>(width, height, GL_RGBA8, true);
    m_histogramThumbFbo = std::make_unique<KelvGLFramebufferObject>(width, height);
}

// Each shown raster layer's own histogram thumbnail over grey; blend modes and masks do
// not apply.
void KelvCanvas::RenderHistogramThumb(KelvContext *context)
{
    KelvContext *document = context ? context : currentDocument();
    if (!document)
        return;
    makeCurrent();
    if (!m_histogramThumbFbo)
        return;
    const double t = m_histogramThumbScale;
    fitHistogramThumbs(document, t);
    beginExportPass(*m_histogramThumbFbo, m_histogramThumb->getHandle());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(kThumbGrey, kThumbGrey, kThumbGrey, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (KelvLayerBase *layer : document->getLayerManager()->getLayers()) {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        if (!raster || !layer->isVisible())
            continue;
        KelvGLTexture2D *thumb = raster->getHistogramThumb();
        if (!raster->getPictureHost() || !raster->getThumbTexture() || !thumb)
            continue;
        const QPointF corner = layer->getPosition() * t;
        glColor4f(1, 1, 1, layer->getAlpha());
        glBindTexture(GL_TEXTURE_2D, thumb->getHandle());
        drawQuad(QRectF(corner, QSizeF(thumb->getActualWidth(), thumb->getActualHeight())), {QRectF(0, 0, 1, 1)});
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    endPass(*m_histogramThumbFbo);
}

QImage KelvCanvas::getHistogramThumbImage()
{
    makeCurrent();
    return m_histogramThumb ? m_histogramThumb->toQImage() : QImage();
}

void KelvCanvas::updateHistogram()
{
    RenderHistogramThumb(nullptr);
    m_histogram->clear();
    const QImage thumb = getHistogramThumbImage();
    if (!thumb.isNull())
        m_histogram->updateData(reinterpret_cast<const Pixel8bit *>(thumb.constBits()), thumb.width(),
                                thumb.height());
    emit histogramUpdated();
}
