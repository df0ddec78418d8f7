#include "KelvToolGaussianBlurBased.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvToolUtil.h"

#include <QImage>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLevels = 5;
constexpr float kLargestPyramidRadius = 242.0f; // 3^5 - 1

KelvGLTexture2D *newRgbaTexture(int width, int height)
{
    return new KelvGLTexture2D(std::max(width, 1), std::max(height, 1), GL_RGBA8, true);
}

bool fastVendor()
{
    const KelvGpuManager *gpu = KelvGpuManager::getInstance();
    return gpu->vendorIs(QStringLiteral("nvidia")) || gpu->vendorIs(QStringLiteral("amd")) ||
           gpu->vendorIs(QStringLiteral("ati"));
}

void bindUnit(GLenum unit, KelvGLTexture2D *texture)
{
    getGLExtensionFunctions().glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->getHandle() : 0);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
}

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
    delete m_blurProgram;
    delete m_blurShader;
    m_previewCache.clear();
    m_previewRadii.clear();
    m_previewSources.clear();
}

KelvLayer *KelvToolGaussianBlurBased::blurTarget(bool refuseText)
{
    return filterableLayer(refuseText ? tr("This tool does not support text layer!") : QString());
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
    if (m_pyramid)
        initGaussianTextures();
    else
        initThumbTexture();
    if (m_presetsEnabled && getWidget())
        updatePresetThumbs(m_layer);
    takePreviewGeometry(m_layer, context);
    if (KelvCanvas *canvas = context->getCanvas())
        connect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout, Qt::UniqueConnection);
    m_previewUpToDate = true;
    initParams();
    showPanel();
}

void KelvToolGaussianBlurBased::disActive()
{
    KelvGLContext::getInstance()->makeCurrent();
    delete m_workA;
    delete m_workB;
    delete m_thumbCopy;
    m_workA = m_workB = m_thumbCopy = nullptr;
    m_bluredImage = nullptr;
    clearGaussianTextures();
    KelvToolBase::disActive();
}

void KelvToolGaussianBlurBased::initShader()
{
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
    delete m_thumbCopy;
    m_thumbCopy = nullptr;
    if (!thumb)
        return;
    m_thumbCopy = newRgbaTexture(thumb->getWidth(), thumb->getHeight());
    KelvToolUtil::copyTextureToTexture(m_thumbCopy, thumb, QRectF(0, 0, thumb->getWidth(), thumb->getHeight()),
                                       QRectF(0, 0, thumb->getWidth(), thumb->getHeight()));
}

void KelvToolGaussianBlurBased::setBlurRadius(float radius)
{
    m_blurRadius = radius;
    if (!m_pyramid) {
        initGaussianBluredTexture(true);
        gaussianBlur();
    }
}

// Single blurred image ----------------------------------------------------------------------

void KelvToolGaussianBlurBased::initGaussianBluredTexture(bool)
{
    KelvLayer *layer = m_layer ? m_layer : blurTarget(false);
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire)
        return;
    const int w = entire->getWidth(), h = entire->getHeight();
    m_scale = std::min(1.0f, 2048.0f / float(std::max(w, h)));
    const int ww = int(w * m_scale), wh = int(h * m_scale);
    KelvGLContext::getInstance()->makeCurrent();
    for (KelvGLTexture2D **work : {&m_workA, &m_workB}) {
        if (*work && (*work)->getWidth() == ww && (*work)->getHeight() == wh)
            continue;
        delete *work;
        *work = newRgbaTexture(ww, wh);
    }
    m_bluredImage = m_workA;
}

void KelvToolGaussianBlurBased::blurPass(KelvGLTexture2D *target, unsigned source, float step)
{
    m_blurProgram->bind();
    m_blurProgram->setUniformValue("image", 0);
    m_blurProgram->setUniformValue("stepX", step / float(target->getWidth()));
    m_blurProgram->setUniformValue("stepY", step / float(target->getHeight()));
    KelvToolUtil::copyTextureToTexture(target, source, QRectF(0, 0, target->getWidth(), target->getHeight()),
                                       QRectF(0, 0, 1, 1));
    m_blurProgram->release();
}

KelvGLTexture2D *KelvToolGaussianBlurBased::runPasses(unsigned source, float radius, KelvGLTexture2D *a,
                                                      KelvGLTexture2D *b)
{
    const float n = float(m_passFactor);
    float d = 1.0f;
    KelvGLTexture2D *last = nullptr;
    KelvGLTexture2D *next = a;
    while (n * d < radius) {
        blurPass(next, last ? last->getHandle() : source, d);
        last = next;
        next = (next == a) ? b : a;
        d *= n;
    }
    // Exactly one factor past the last pass the result is that pass's target. With no
    // pass at all (radius up to one factor) a single pass always runs, so a radius of
    // exactly one factor blurs like its neighbours instead of leaving no result.
    if (last && radius == n * d)
        return last;
    blurPass(next, last ? last->getHandle() : source, radius / n);
    return next;
}

void KelvToolGaussianBlurBased::gaussianBlur()
{
    KelvLayer *layer = m_layer ? m_layer : blurTarget(false);
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire || !m_workA || !m_workB)
        return;
    if (!m_blurProgram)
        initShader();
    if (!m_blurProgram)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    m_bluredImage = runPasses(entire->getHandle(), m_scale * m_blurRadius, m_workA, m_workB);
}

// Pyramid ---------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::clearGaussianTextures()
{
    for (KelvGLTexture2D *&level : m_levels) {
        delete level;
        level = nullptr;
    }
}

void KelvToolGaussianBlurBased::initGaussianTextures()
{
    clearGaussianTextures();
    KelvLayer *layer = blurTarget(false);
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire)
        return;
    const int w = entire->getWidth(), h = entire->getHeight();
    const float limit = fastVendor() ? 2048.0f : 1024.0f;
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
    KelvGLTexture2D *source = index == 0 ? layer->getEntireTexture() : getGaussianTexture(index - 1);
    if (!source)
        return;
    auto *level = newRgbaTexture(int(std::ceil(m_workingWidth)), int(std::ceil(m_workingHeight)));
    level->setActualWidth(m_workingWidth);
    level->setActualHeight(m_workingHeight);
    m_levels[index] = level;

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

KelvGLTexture2D *KelvToolGaussianBlurBased::getGaussianTexture(int index)
{
    KelvLayer *layer = blurTarget(false);
    if (!layer || index < -1 || index >= kLevels)
        return nullptr;
    if (index == -1)
        return layer->getEntireTexture();
    if (!m_levels[index])
        prepareGaussianTexture(index);
    return m_levels[index];
}

KelvToolGaussianBlurBased::LevelChoice KelvToolGaussianBlurBased::chooseLevels() const
{
    const float r = std::min(m_scale * m_blurRadius, kLargestPyramidRadius);
    const float l = std::log(r) / std::log(3.0f);
    if (l > 1) {
        const int k = std::min(int(std::floor(l)), kLevels - 1);
        return {k - 1, k, l - std::floor(l)};
    }
    return {0, 1, r / 3.0f - 1.0f};
}

void KelvToolGaussianBlurBased::prepareLevels()
{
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
    auto *a = newRgbaTexture(source->getWidth(), source->getHeight());
    auto *b = newRgbaTexture(source->getWidth(), source->getHeight());
    if (!m_blurProgram) {
        delete b;
        return a;
    }
    KelvGLTexture2D *result = runPasses(source->getHandle(), radius, a, b);
    delete (result == a ? b : a);
    return result;
}

KelvGLTexture2D *KelvToolGaussianBlurBased::getBluredImageForPreview(KelvGLTexture2D *source, float radius)
{
    const unsigned handle = source ? source->getHandle() : 0;
    for (int i = 0; i < m_previewCache.size(); ++i) {
        if (m_previewRadii.at(i) == radius && m_previewSources.at(i) == handle)
            return m_previewCache.at(i);
    }
    KelvGLTexture2D *blurred = calcBluredImageForPreview(source, radius);
    if (blurred) {
        m_previewCache.append(blurred);
        m_previewRadii.append(radius);
        m_previewSources.append(handle);
    }
    return blurred;
}

void KelvToolGaussianBlurBased::deleteBluredImagesForPreview()
{
    KelvGLContext::getInstance()->makeCurrent();
    qDeleteAll(m_previewCache);
    m_previewCache.clear();
    m_previewRadii.clear();
    m_previewSources.clear();
}

// Renders -----------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::passTextures()
{
    if (m_pyramid) {
        bindUnit(GL_TEXTURE2, m_levels[m_choice.lower]);
        bindUnit(GL_TEXTURE3, m_levels[m_choice.upper]);
        return;
    }
    if (!m_previewingPresets)
        bindUnit(GL_TEXTURE2, m_bluredImage);
}

void KelvToolGaussianBlurBased::passParamsToShader()
{
    if (m_pyramid) {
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
    clearGaussianTextures();
}

void KelvToolGaussianBlurBased::postApplyEntire()
{
    copyLayerToThumb();
}

// Presets -----------------------------------------------------------------------------------

void KelvToolGaussianBlurBased::updatePresetThumbs(KelvLayer *layer)
{
    KelvGLTexture2D *blurred = m_bluredImage;
    m_previewingPresets = true;
    KelvToolBase::updatePresetThumbs(layer);
    m_previewingPresets = false;
    m_bluredImage = blurred;
    deleteBluredImagesForPreview();
}

QImage KelvToolGaussianBlurBased::getPresetPreview(KelvLayer *layer, KelvGLTexture2D *source)
{
    return KelvToolBase::getPresetPreview(layer, source);
}
