/*
 * Supplies blurred versions of a layer to a tool's shader, in one of two ways chosen by m_pyramid.
 * Without the pyramid, gaussianBlur draws one blurred image for the current radius into a pair of
 * work textures and records what it was made from, so an unchanged blur is not drawn again. With
 * it, up to five levels of growing blur are built on demand, each from the one before, and a
 * radius merely picks two neighbours and a weight between them. Either way the blur must be ready
 * before a render, because passTextures only binds what exists. All textures need the shared GL
 * context to be current when they are made or freed.
 */
#include "KelvToolGaussianBlurBased.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvSelection.h"
#include "KelvToolUtil.h"

#include <QImage>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLevels = 5;
// Just below 3^5, so that log3 of the radius stays under 5. At 243 chooseLevels would still use
// levels 3 and 4, but with the weight back at 0.
constexpr float kLargestPyramidRadius = 242.0f; // 3^5 - 1

// A texture for blurred copies of `like`: 16-bit for 16-bit pictures, else 8-bit.
std::unique_ptr<KelvGLTexture2D> workTexture(int width, int height, const KelvGLTexture2D *like)
{
    const unsigned format = like && like->getFormat() == GL_RGBA16 ? GL_RGBA16 : GL_RGBA8;
    return std::make_unique<KelvGLTexture2D>(std::max(width, 1), std::max(height, 1), format, true);
}

// Tells whether a work texture can be kept. Formats are compared only as 16-bit or not, the same
// split workTexture makes, so a GL_RGBA8 texture fits any picture that isn't GL_RGBA16. `like`
// must not be null.
bool fits(const std::unique_ptr<KelvGLTexture2D> &texture, int width, int height, const KelvGLTexture2D *like)
{
    return texture && texture->getWidth() == width && texture->getHeight() == height
           && (texture->getFormat() == GL_RGBA16) == (like->getFormat() == GL_RGBA16);
}

// Decides two things for the pyramid: the size limit of its levels and whether a level is drawn in
// one piece or in sixteen.
bool fastVendor()
{
    const KelvGpuManager *gpu = KelvGpuManager::getInstance();
    return gpu->vendorIs(QStringLiteral("nvidia")) || gpu->vendorIs(QStringLiteral("amd")) ||
           gpu->vendorIs(QStringLiteral("ati"));
}

// A null texture binds 0, which clears what an earlier render left on the unit. Unit 0 is active
// again afterwards, as plain glBindTexture calls elsewhere act on the active unit.
void bindUnit(GLenum unit, KelvGLTexture2D *texture)
{
    getGLExtensionFunctions().glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->getHandle() : 0);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
}

// The share of the texture that the level's picture fills on each axis; a level that could not be
// built counts as filled.
QSizeF paddingScale(const KelvGLTexture2D *level)
{
    if (!level)
        return QSizeF(1, 1);
    return QSizeF(level->getActualWidth() / level->getWidth(), level->getActualHeight() / level->getHeight());
}

} // namespace

KelvToolGaussianBlurBased::KelvToolGaussianBlurBased(QObject *parent)
    : KelvToolBase(parent)
    , m_blurResource(QStringLiteral(":/Resources/gaussianBlur.glsl_"))
{
    m_cropPresetThumbs = true;
}

KelvToolGaussianBlurBased::~KelvToolGaussianBlurBased()
{
    // The textures go after this body, in the context they live in.
    KelvGLContext::getInstance()->makeCurrent();
    delete m_blurProgram;
    delete m_blurShader;
}

KelvLayer *KelvToolGaussianBlurBased::blurTarget(bool refuseText)
{
    return filterableLayer(refuseText ? tr("This tool does not support text layer!") : QString());
}

KelvLayer *KelvToolGaussianBlurBased::workLayer()
{
    // While the tool is active the blur sticks to the layer it was activated on. Otherwise, as in
    // a replay without activation, the layer is looked up afresh.
    if (m_active && m_layer)
        return m_layer;
    return blurTarget(false);
}

// Activation ------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::active(KelvContext *context)
{
    if (m_active || !context || context->getLayerManager()->getLayerCount() == 0)
        return;
    KelvLayerManager *layers = context->getLayerManager();
    if (!layers->getActiveLayer())
        layers->setActiveLayer(0);
    initBusyTimer();
    m_document = context;
    KelvLayerBase *activeLayer = layers->getActiveLayer();
    if (!activeLayer)
        return;
    if (refuseTextLayer(activeLayer)) {
        disActive();
        return;
    }
    m_layer = qobject_cast<KelvLayer *>(activeLayer);
    if (!m_layer || refuseMaskOrSelection(context))
        return;
    if (!m_layer->getPictureHost())
        return;
    // Set before the textures are made below: workLayer trusts m_layer only while the tool is
    // active. The returns above this line leave the tool inactive.
    m_active = true;
    m_context = context;
    context->setCurrentTool(this);
    KelvGLContext::getInstance()->makeCurrent();
    if (m_layer->getLatestPlace() == 0) {
        m_layer->refresh();
        m_layer->setLatestPlace(2);
    }
    if (!m_paramWidgetBuilt) {
        initParamWidget();
        m_paramWidgetBuilt = true;
    }
    if (!m_program || !m_blurProgram)
        initShader();
    // The pyramid gets only its sizes here; its levels are built by the first render that needs
    // them.
    if (m_pyramid)
        initGaussianTextures();
    else
        initThumbTexture();
    if (m_presetsEnabled && getWidget())
        updatePresetThumbs(m_layer);
    takePreviewGeometry(m_layer, context);
    // The unique connection keeps a second activation on the same canvas from calling onTimeout
    // twice per signal.
    if (KelvCanvas *canvas = context->getCanvas())
        connect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout, Qt::UniqueConnection);
    m_previewUpToDate = true;
    initParams();
    showPanel();
}

void KelvToolGaussianBlurBased::disActive()
{
    KelvGLContext::getInstance()->makeCurrent();
    m_workA.reset();
    m_workB.reset();
    m_thumbCopy.reset();
    // Points into one of the work textures just freed, and so does the result in m_lastBlur; both
    // must go along with them.
    m_bluredImage = nullptr;
    m_lastBlur = BlurRecord();
    clearGaussianTextures();
    deleteBluredImagesForPreview();
    KelvToolBase::disActive();
}

void KelvToolGaussianBlurBased::initShader()
{
    // The blur program is built once, but a failed build leaves it null and is tried again on the
    // next call. The base class part runs on every call.
    if (!m_blurProgram) {
        KelvGLContext::getInstance()->makeCurrent();
        // A blur program that failed to build stays null: blurs leave their targets alone.
        KelvToolUtil::initShaderProgram(m_blurResource, m_blurShader, m_blurProgram, nullptr,
                                        getName() + QStringLiteral("_gaussian"));
    }
    KelvToolBase::initShader();
}

void KelvToolGaussianBlurBased::initThumbTexture()
{
    KelvGLTexture2D *thumb = m_layer ? m_layer->getThumbTexture() : nullptr;
    m_thumbCopy.reset();
    if (!thumb)
        return;
    m_thumbCopy = workTexture(thumb->getWidth(), thumb->getHeight(), thumb);
    KelvToolUtil::copyTextureToTexture(m_thumbCopy.get(), thumb, QRectF(0, 0, thumb->getWidth(), thumb->getHeight()),
                                       QRectF(0, 0, thumb->getWidth(), thumb->getHeight()));
}

void KelvToolGaussianBlurBased::setBlurRadius(float radius)
{
    // With the pyramid nothing is drawn here, since prepareLevels reads the radius at render time.
    // Without it the blur is brought up to date at once, and the textures have to be there before
    // gaussianBlur runs.
    m_blurRadius = radius;
    if (!m_pyramid) {
        initGaussianBluredTexture(true);
        gaussianBlur();
    }
}

// Single blurred image ----------------------------------------------------------------------

void KelvToolGaussianBlurBased::initGaussianBluredTexture(bool)
{
    KelvLayer *layer = workLayer();
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire)
        return;
    const int w = entire->getWidth(), h = entire->getHeight();
    // The longer side is held to 2048: a 4096 by 2048 layer gets a scale of 0.5 and work textures
    // of 2048 by 1024. Smaller layers keep their size, as the scale never exceeds 1.
    m_scale = std::min(1.0f, 2048.0f / float(std::max(w, h)));
    const int ww = int(w * m_scale), wh = int(h * m_scale);
    KelvGLContext::getInstance()->makeCurrent();
    for (std::unique_ptr<KelvGLTexture2D> *work : {&m_workA, &m_workB}) {
        // Keeping a texture that fits is what lets blurIsCurrent recognise the last result; a new
        // one would force a new blur.
        if (!fits(*work, ww, wh, entire))
            *work = workTexture(ww, wh, entire);
    }
    // Only provisional: the last pass may have ended in m_workB, so gaussianBlur has to set this
    // again even when it draws nothing.
    m_bluredImage = m_workA.get();
}

void KelvToolGaussianBlurBased::blurPass(KelvGLTexture2D *target, unsigned source, float step)
{
    m_blurProgram->bind();
    m_blurProgram->setUniformValue("image", 0);
    // The step is given in texels of the target and turned into a fraction of its size. In a
    // target 1000 wide, a step of 3 becomes 0.003. Callers check m_blurProgram first, as it is
    // used here unchecked.
    m_blurProgram->setUniformValue("stepX", step / float(target->getWidth()));
    m_blurProgram->setUniformValue("stepY", step / float(target->getHeight()));
    // This form, given a texture handle, takes the source area as fractions from 0 to 1; the form
    // given a texture object takes it in pixels.
    KelvToolUtil::copyTextureToTexture(target, source, QRectF(0, 0, target->getWidth(), target->getHeight()),
                                       QRectF(0, 0, 1, 1));
    m_blurProgram->release();
}

QVector<float> KelvToolGaussianBlurBased::passSteps(float radius) const
{
    // The last pass always runs, also when the radius is exactly a power of the factor:
    // leaving it out there dropped the blur to a third of its neighbours'.
    const float n = float(std::max(m_passFactor, 2));
    QVector<float> steps;
    for (float d = 1.0f; n * d < radius; d *= n)
        steps << d;
    // For radius 20 and factor 3 the steps are 1, 3 and 6.67; for radius 9 they are 1 and 3; for
    // radius 2 just 0.67. The list is therefore never empty, and runPasses has a result even for
    // radius 0.
    steps << radius / n;
    return steps;
}

KelvGLTexture2D *KelvToolGaussianBlurBased::runPasses(unsigned source, float radius, KelvGLTexture2D *a,
                                                      KelvGLTexture2D *b)
{
    // Passes alternate between a and b so that none reads the texture it draws to. Three passes go
    // a, b, a and the result is a; two passes end in b. The source is only read, by the first
    // pass.
    KelvGLTexture2D *last = nullptr;
    KelvGLTexture2D *next = a;
    for (float step : passSteps(radius)) {
        blurPass(next, last ? last->getHandle() : source, step);
        last = next;
        next = (next == a) ? b : a;
    }
    return last;
}

void KelvToolGaussianBlurBased::gaussianBlur()
{
    KelvLayer *layer = workLayer();
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire || !m_workA || !m_workB)
        return;
    if (!m_blurProgram)
        initShader();
    if (!m_blurProgram)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    // The radius is in layer pixels but the work textures may be smaller. At a scale of 0.5 a
    // radius of 40 becomes 20, which covers the same part of the picture.
    const float radius = m_scale * m_blurRadius;
    if (blurIsCurrent(entire, radius)) {
        m_bluredImage = m_lastBlur.result;
        return;
    }
    // The first pass reads the full-size layer and draws into the smaller work texture, so scaling
    // down needs no step of its own.
    m_bluredImage = runPasses(entire->getHandle(), radius, m_workA.get(), m_workB.get());
    m_lastBlur = {KelvGLTextureStamps::of(entire), radius, m_passFactor, m_bluredImage,
                  KelvGLTextureStamps::of(m_bluredImage)};
}

bool KelvToolGaussianBlurBased::blurIsCurrent(const KelvGLTexture2D *source, float radius) const
{
    const BlurRecord &last = m_lastBlur;
    // The result must still be one of the work textures (they are replaced when the
    // working size changes); its stamp rules out a new texture at the same address and
    // any pass drawn into it since. The source's stamp is that of the layer's texels.
    return last.result && (last.result == m_workA.get() || last.result == m_workB.get())
           && last.resultStamp == KelvGLTextureStamps::of(last.result)
           && last.source == KelvGLTextureStamps::of(source) && last.radius == radius && last.factor == m_passFactor;
}

// Pyramid ---------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::clearGaussianTextures()
{
    for (std::unique_ptr<KelvGLTexture2D> &level : m_levels)
        level.reset();
}

void KelvToolGaussianBlurBased::initGaussianTextures()
{
    // Old levels belong to the old size or the old pixels. None is made here;
    // prepareGaussianTexture does that one at a time.
    clearGaussianTextures();
    KelvLayer *layer = blurTarget(false);
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire)
        return;
    const int w = entire->getWidth(), h = entire->getHeight();
    const float limit = fastVendor() ? 2048.0f : 1024.0f;
    // A 4096 by 1000 layer gets levels of 1024 by 250 at the lower limit and 2048 by 500 at the
    // higher one. All levels share this one size; they differ in blur only.
    m_scale = std::min(1.0f, limit / float(std::max(w, h)));
    m_workingWidth = std::ceil(w * double(m_scale));
    m_workingHeight = std::ceil(h * double(m_scale));
}

void KelvToolGaussianBlurBased::prepareGaussianTexture(int index)
{
    if (!m_blurProgram)
        initShader();
    KelvLayer *layer = blurTarget(false);
    if (!layer || index < 0 || index >= kLevels || m_levels[index] || !m_blurProgram)
        return;
    if (m_workingWidth < 1 || m_workingHeight < 1)
        initGaussianTextures();
    // Calls back into getGaussianTexture, which builds the level below if it is absent. Asking for
    // level 2 with none built thus makes 0, 1 and 2 in turn, ending the recursion at the layer's
    // own texture.
    KelvGLTexture2D *source = index == 0 ? layer->getEntireTexture() : getGaussianTexture(index - 1);
    if (!source)
        return;
    m_levels[index] = workTexture(int(std::ceil(m_workingWidth)), int(std::ceil(m_workingHeight)), source);
    KelvGLTexture2D *level = m_levels[index].get();
    level->setActualWidth(m_workingWidth);
    level->setActualHeight(m_workingHeight);

    // Level 0 uses a step of 1, then 3, 9, 27 and 81. As each level blurs the one below, the blur
    // adds up and a single draw per level is enough.
    const float step = std::pow(3.0f, float(index));
    KelvGLContext::getInstance()->makeCurrent();
    m_blurProgram->bind();
    m_blurProgram->setUniformValue("image", 0);
    m_blurProgram->setUniformValue("stepX", step / float(level->getWidth()));
    m_blurProgram->setUniformValue("stepY", step / float(level->getHeight()));
    glColor4f(1, 1, 1, 1);
    const double sw = source->getActualWidth(), sh = source->getActualHeight();
    const double lw = level->getActualWidth(), lh = level->getActualHeight();
    // Other graphics processors get 16 shorter draw calls per level.
    const int pieces = fastVendor() ? 1 : 4;
    for (int r = 0; r < pieces; ++r) {
        for (int c = 0; c < pieces; ++c) {
            // Both grids split their picture into equal shares, so piece c, r of the source lands
            // on piece c, r of the level. With a source 4096 wide and a level 1024 wide, column 1
            // reads from 1024 and writes from 256.
            const QRectF from(c * sw / pieces, r * sh / pieces, sw / pieces, sh / pieces);
            const QRectF to(c * lw / pieces, r * lh / pieces, lw / pieces, lh / pieces);
            KelvToolUtil::copyTextureToTexture(level, source->getHandle(), to,
                                               QRectF(from.x() / source->getWidth(), from.y() / source->getHeight(),
                                                      from.width() / source->getWidth(),
                                                      from.height() / source->getHeight()));
        }
    }
    glFlush();
    m_blurProgram->release();
}

// Index -1 stands for the unblurred layer. The result is null for an index out of range or a level
// that could not be built, and the texture stays owned by m_levels or the layer.
KelvGLTexture2D *KelvToolGaussianBlurBased::getGaussianTexture(int index)
{
    KelvLayer *layer = blurTarget(false);
    if (!layer || index < -1 || index >= kLevels)
        return nullptr;
    if (index == -1)
        return layer->getEntireTexture();
    if (!m_levels[index])
        prepareGaussianTexture(index);
    return m_levels[index].get();
}

KelvToolGaussianBlurBased::LevelChoice KelvToolGaussianBlurBased::chooseLevels() const
{
    const float r = std::min(m_scale * m_blurRadius, kLargestPyramidRadius);
    const float l = std::log(r) / std::log(3.0f);
    if (l > 1) {
        // A radius of 20 gives l = 2.73, so levels 1 and 2 with weight 0.73.
        const int k = std::min(int(std::floor(l)), kLevels - 1);
        return {k - 1, k, l - std::floor(l)};
    }
    // For radii up to 3 the weight runs from -1 at radius 0 to 0 at radius 3. The other branch
    // also starts at weight 0 on levels 0 and 1, so the blur doesn't jump where they meet. Radius
    // 0 comes here too, since its logarithm is minus infinity.
    return {0, 1, r / 3.0f - 1.0f};
}

void KelvToolGaussianBlurBased::prepareLevels()
{
    // Fixes the choice for the whole render, as passTextures and passParamsToShader both read it.
    // The two levels are built here because passTextures takes them straight from m_levels.
    // Callers reset m_unit2Scale once they have rendered.
    m_choice = chooseLevels();
    m_unit2Scale = paddingScale(getGaussianTexture(m_choice.lower));
    getGaussianTexture(m_choice.upper);
}

// Preview blur ------------------------------------------------------------------------------

KelvGLTexture2D *KelvToolGaussianBlurBased::calcBluredImageForPreview(KelvGLTexture2D *source, float radius)
{
    if (!source)
        return nullptr;
    if (!m_blurProgram)
        initShader();
    KelvGLContext::getInstance()->makeCurrent();
    std::unique_ptr<KelvGLTexture2D> a = workTexture(source->getWidth(), source->getHeight(), source);
    const QRectF all(0, 0, source->getWidth(), source->getHeight());
    if (!m_blurProgram) {
        KelvToolUtil::copyTextureToTexture(a.get(), source, all, all); // unblurred, but the picture
        return a.release();
    }
    std::unique_ptr<KelvGLTexture2D> b = workTexture(source->getWidth(), source->getHeight(), source);
    KelvGLTexture2D *result = runPasses(source->getHandle(), radius, a.get(), b.get());
    // Only the texture holding the result is released to the caller; the other is freed on return.
    return (result == a.get() ? a : b).release();
}

KelvGLTexture2D *KelvToolGaussianBlurBased::getBluredImageForPreview(KelvGLTexture2D *source, float radius)
{
    const quint64 serial = source ? source->getSerial() : 0;
    for (const PreviewBlur &cached : m_previewCache) {
        // The serial tells sources apart where an address could be reused by a later texture. The
        // cache keeps ownership, so the returned pointer is good until
        // deleteBluredImagesForPreview.
        if (cached.radius == radius && cached.source == serial)
            return cached.texture.get();
    }
    KelvGLTexture2D *blurred = calcBluredImageForPreview(source, radius);
    if (blurred)
        m_previewCache.push_back({std::unique_ptr<KelvGLTexture2D>(blurred), radius, serial});
    return blurred;
}

void KelvToolGaussianBlurBased::deleteBluredImagesForPreview()
{
    KelvGLContext::getInstance()->makeCurrent();
    m_previewCache.clear();
}

// Renders -----------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::passTextures()
{
    if (m_pyramid) {
        bindUnit(GL_TEXTURE2, m_levels[m_choice.lower].get());
        bindUnit(GL_TEXTURE3, m_levels[m_choice.upper].get());
        return;
    }
    // Preset previews use their own blur, so the live one in m_bluredImage is left untouched.
    bindUnit(GL_TEXTURE2, m_previewingPresets ? m_presetBlur : m_bluredImage);
}

void KelvToolGaussianBlurBased::passParamsToShader()
{
    if (m_pyramid) {
        // 2 and 3 are the units passTextures binds, with the lower level first; the weight is
        // counted from that one.
        m_program->setUniformValue("blurImage0", 2);
        m_program->setUniformValue("blurImage1", 3);
        m_program->setUniformValue("distToBlurImage0", m_choice.weight);
        return;
    }
    m_program->setUniformValue("bluredImage", 2);
}

void KelvToolGaussianBlurBased::preApply()
{
}

void KelvToolGaussianBlurBased::actuallyApply()
{
    if (!m_pyramid) {
        oldActuallyApply();
        return;
    }
    if (!m_active)
        return;
    KelvLayer *layer = blurTarget(true);
    if (!layer || !layer->getEntireTexture())
        return;
    m_layer = layer;
    prepareLevels();
    KelvToolBase::actuallyApply();
    // Applies to the levels of this render only and must not carry over to a later one.
    m_unit2Scale = QSizeF();
}

void KelvToolGaussianBlurBased::oldActuallyApply()
{
    if (!m_active || !blurTarget(true) || !m_bluredImage)
        return;
    KelvToolBase::actuallyApply();
}

void KelvToolGaussianBlurBased::preApplyEntire()
{
    if (!m_pyramid) {
        // Replays may get here without setBlurRadius having run for this layer. When the blur is
        // already current, gaussianBlur returns without drawing.
        initGaussianBluredTexture(false);
        gaussianBlur();
    }
}

void KelvToolGaussianBlurBased::applyEntire(bool replay)
{
    if (m_pyramid && !m_levels[0])
        initGaussianTextures();
    if (!m_program || !m_blurProgram)
        initShader();
    if (!blurTarget(true))
        return;
    if (m_pyramid)
        prepareLevels();
    KelvToolBase::applyEntire(replay);
    m_unit2Scale = QSizeF();
    // The levels were built from the layer as it was before this run. Dropping them makes the next
    // render build them from the new pixels.
    clearGaussianTextures();
}

void KelvToolGaussianBlurBased::postApplyEntire()
{
    copyLayerToThumb();
}

// Presets -----------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::updatePresetThumbs(KelvLayer *layer)
{
    // Makes passTextures bind m_presetBlur for the renders in between. It has to be off again
    // before the next live render.
    m_previewingPresets = true;
    KelvToolBase::updatePresetThumbs(layer);
    m_previewingPresets = false;
    deleteBluredImagesForPreview();
}

// The render of the live preview over the preset preview region of the layer: the
// layer's own pixels and, in pyramid mode, the levels built from the whole layer.
QImage KelvToolGaussianBlurBased::getPresetPreview(KelvLayer *layer, KelvGLTexture2D *source)
{
    m_document = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_program || !m_blurProgram)
        initShader();
    KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
    if (!layer || !source || !m_program || !canvas || !layer->getEntireTexture())
        return QImage();
    m_layer = layer;
    preApply();
    const QRectF region = m_presetPreviewRegion.isEmpty() ? QRectF(0, 0, source->getWidth(), source->getHeight())
                                                          : m_presetPreviewRegion;
    const QPointF position = layer->getPosition();
    // The region is clipped on the canvas and then moved back to the layer. For a layer at x =
    // -50, a region from 0 to 200 covers -50 to 150 on the canvas, is cut to 0 to 150 and becomes
    // 50 to 200 in the layer.
    const QRectF shown = region.translated(position).intersected(
        QRectF(0, 0, canvas->getCanvasWidth(), canvas->getCanvasHeight()));
    KelvSelection *selection = m_document->getSelection();
    const QRectF selectionCoord = selection ? selection->getTexCoord(shown) : QRectF();
    const QRectF inLayer = shown.translated(-position);
    KelvGLContext::getInstance()->makeCurrent();
    KelvGLTexture2D target(source->getWidth(), source->getHeight(), GL_RGBA8, true);
    if (!m_pyramid)
        return renderPresetWithSurroundings(layer, &target, inLayer, selectionCoord);
    prepareLevels();
    KelvGLTexture2D *entire = layer->getEntireTexture();
    const QRectF imageCoord(inLayer.x() / entire->getWidth(), inLayer.y() / entire->getHeight(),
                            inLayer.width() / entire->getWidth(), inLayer.height() / entire->getHeight());
    const QSize size(target.getWidth(), target.getHeight());
    renderPass(&target, size, QSizeF(size), imageCoord, selectionCoord);
    m_unit2Scale = QSizeF();
    return target.toQImage();
}

QImage KelvToolGaussianBlurBased::renderPresetWithSurroundings(KelvLayer *layer, KelvGLTexture2D *target,
                                                               const QRectF &region, const QRectF &selectionCoord)
{
    // Every pass reaches its step and one texel of interpolation further out.
    float reach = 1;
    // For radius 20 and factor 3 this gives 1 + 2 + 4 + 7.67 = 14.67, so a margin of 15. With
    // less, the blur near the region's border would miss neighbours it has in the full picture.
    for (float step : passSteps(m_blurRadius))
        reach += step + 1;
    const int margin = int(std::ceil(reach));
    KelvGLTexture2D *entire = layer->getEntireTexture();
    // At the layer's edges the margin is cut off, so the patch may extend further on one side than
    // on the other. A region outside the layer can leave nothing, hence the empty image.
    const QRect around = region.toAlignedRect().adjusted(-margin, -margin, margin, margin)
                             .intersected(QRect(0, 0, entire->getWidth(), entire->getHeight()));
    if (around.isEmpty())
        return QImage();
    std::unique_ptr<KelvGLTexture2D> pixels = workTexture(around.width(), around.height(), entire);
    KelvToolUtil::copyTextureToTexture(pixels.get(), entire, QRectF(0, 0, around.width(), around.height()),
                                       QRectF(around));
    std::unique_ptr<KelvGLTexture2D> blurred(calcBluredImageForPreview(pixels.get(), m_blurRadius));
    // Finds the region inside the patch, not the layer. If the region starts at x = 50 and the
    // patch at 35 with a width of 180, the left edge is 15 / 180 = 0.083.
    const QRectF imageCoord((region.x() - around.x()) / around.width(), (region.y() - around.y()) / around.height(),
                            region.width() / around.width(), region.height() / around.height());
    const QSize size(target->getWidth(), target->getHeight());
    // Lent to passTextures for this one pass, which picks it up only while m_previewingPresets is
    // set. It is cleared before blurred frees the texture.
    m_presetBlur = blurred.get();
    renderPass(target, size, QSizeF(size), imageCoord, selectionCoord, pixels.get());
    m_presetBlur = nullptr;
    return target->toQImage();
}
