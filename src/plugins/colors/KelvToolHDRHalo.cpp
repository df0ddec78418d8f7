/*
 * Renders the HDR/HALO look with a half-size copy of the layer as a second texture. Activation and
 * both pre-render hooks ask prepareHalfTexture for the copy, passTextures binds it and
 * passParamsToShader names its unit. m_halfTexture and m_halfOf belong together: the second tells
 * which layer the first was made from.
 */
#include "KelvToolHDRHalo.h"

#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvToolUtil.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <algorithm>

namespace {

constexpr int kHalfUnit = 2;

} // namespace

KelvToolHDRHalo::KelvToolHDRHalo(QObject *parent)
    : KelvToolHDRBase(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/hdrhalo.glsl_");
}

// KelvGLTexture2D is only forward-declared in the header, so its owner is destroyed here, where
// the type is complete.
KelvToolHDRHalo::~KelvToolHDRHalo() = default;

void KelvToolHDRHalo::setToolInfo()
{
    m_GUID = QStringLiteral("1D40E0D6-A322-4069-BE19-DFE126A1BE99");
    m_name = QStringLiteral("HDR/HALO");
    m_info = tr("HDR/HALO Style");
    m_version = QStringLiteral("1.1");
}

void KelvToolHDRHalo::active(KelvContext *context)
{
    // The copy is of the layer the base accepts; a refused activation makes none.
    KelvToolHDRBase::active(context);
    if (isActive())
        prepareHalfTexture();
}

void KelvToolHDRHalo::disActive()
{
    m_halfTexture.reset();
    m_halfOf = nullptr;
    KelvToolHDRBase::disActive();
}

bool KelvToolHDRHalo::prepareHalfTexture()
{
    KelvLayer *layer = m_layer;
    KelvGLTexture2D *entire = layer ? layer->getEntireTexture() : nullptr;
    if (!entire)
        return false;
    // An existing copy of this layer is reused as it is, without a fresh look at the pixels.
    // m_halfOf is a QPointer and turns null when its layer is deleted, so a new layer at the same
    // address is not taken for the old one.
    if (m_halfTexture && m_halfOf == layer)
        return true;
    KelvGLContext::getInstance()->makeCurrent();
    // Integer halves, at least 1 so that a thin layer still gives a valid texture: 1001 x 1
    // becomes 500 x 1.
    const int width = std::max(entire->getWidth() / 2, 1), height = std::max(entire->getHeight() / 2, 1);
    m_halfTexture = std::make_unique<KelvGLTexture2D>(width, height, GL_RGBA8, true);
    m_halfOf = layer;
    KelvToolUtil::copyTextureToTexture(m_halfTexture.get(), entire, QRectF(0, 0, width, height),
                                       QRectF(0, 0, entire->getWidth(), entire->getHeight()));
    return true;
}

// The copy is drawn before a render starts: drawing it binds a framebuffer of its own.
void KelvToolHDRHalo::preApply()
{
    KelvToolHDRBase::preApply();
    prepareHalfTexture();
}

void KelvToolHDRHalo::preApplyEntire()
{
    KelvToolHDRBase::preApplyEntire();
    prepareHalfTexture();
}

void KelvToolHDRHalo::passTextures()
{
    KelvToolHDRBase::passTextures();
    // Without a copy unit 2 is left as it was.
    if (!m_halfTexture)
        return;
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    gl->glActiveTexture(GL_TEXTURE0 + kHalfUnit);
    gl->glBindTexture(GL_TEXTURE_2D, m_halfTexture->getHandle());
    // Unit 0 is made active again, so that later binds do not replace the texture on unit 2.
    gl->glActiveTexture(GL_TEXTURE0);
}

void KelvToolHDRHalo::passParamsToShader()
{
    KelvToolHDRBase::passParamsToShader();
    m_program->setUniformValue("Texture1", kHalfUnit);
}

void KelvToolHDRHalo::applyEntire(bool replay)
{
    // A replay without activation copies the layer as it is now and keeps nothing.
    const bool stored = !isActive();
    // Dropping the copy defeats the early return in prepareHalfTexture, which would otherwise
    // reuse older pixels of the same layer.
    if (stored)
        m_halfTexture.reset();
    KelvToolHDRBase::applyEntire(replay);
    if (stored) {
        m_halfTexture.reset();
        m_halfOf = nullptr;
    }
}
