/*
 * Runs colour denoising as a shader pass of its own instead of through the lookup tables. The
 * radius in the current parameter block selects two neighbouring sources of blur, and the pass
 * hands them to the shader together with the image being filtered and the position between them.
 * The panel edits the same block, and a change redraws through the canvas's pre-pass. Nothing is
 * drawn unless the picture, parameters and canvas are all there.
 */
#include "KelvRawToolColorDenoise.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvRawData.h"
#include "KelvRawParamHandler.h"
#include "KelvRawPassUtil.h"
#include "KelvRawToolColorDenoiseWidget.h"
#include "KelvRawToolManager.h"

#include <QOpenGLShaderProgram>

const char KelvRawToolColorDenoise::kGuidSuffix[] = "20D2";

KelvRawToolColorDenoise::KelvRawToolColorDenoise(QObject *parent)
    : KelvRawToolNeighborSenstive(QStringLiteral("Color Denoising"), KelvRawToolManager::guidFor(kGuidSuffix),
                                  QStringLiteral(":/Resources/colordenoiseRaw.glsl_"),
                                  QStringLiteral("raw color denoise"), parent)
    , m_panel(new KelvRawToolColorDenoiseWidget(this)) // the tool's until a category page takes it
{
    // The base needs the panel too, since its destructor deletes a panel that no page has taken.
    setPanel(m_panel);
    updateWidget();
    initShader();
}

QWidget *KelvRawToolColorDenoise::getWidget()
{
    return m_panel;
}

bool KelvRawToolColorDenoise::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    return params && params->colorDenoise.enabled;
}

void KelvRawToolColorDenoise::requestRender()
{
    rerenderCanvas();
}

void KelvRawToolColorDenoise::updateWidget()
{
    // The pointer clears itself when the panel is destroyed, so a late update does nothing.
    if (m_panel)
        m_panel->load();
}

bool KelvRawToolColorDenoise::renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data,
                                         const QRectF &rect, KelvGLFramebufferObject *fbo)
{
    const KelvRawParamHandler *params = currentParams();
    // The checks come before any GL call, so a false return leaves the target untouched.
    if (!target || !source || !data || !data->getTexture() || !params || !passCanvas())
        return false;
    KelvGLTexture2D *picture = data->getTexture();
    KelvGLTexture2D *const *levels = data->getBlurTextures();
    const BlurChoice choice =
        chooseBlurLevels(params->colorDenoise.radius, data->getBlurScale(), data->getBlurLevelCount(), true);
    // kPictureLevel is a marker, not a level, and must be tested before `levels` is indexed; the
    // upper choice is used as an index directly.
    KelvGLTexture2D *lower = choice.lower == kPictureLevel ? picture : levels[choice.lower];
    KelvGLTexture2D *upper = levels[choice.upper];
    if (!lower || !upper)
        return false;
    // Declared outside the call so that a framebuffer placed in it lives until endPass has run.
    std::unique_ptr<KelvGLFramebufferObject> own;
    KelvGLFramebufferObject *pass = passFramebuffer(target, fbo, own);
    KelvRawPassUtil::beginPass(target, pass, true);
    KelvRawPassUtil::bindUnit(GL_TEXTURE0, source->getHandle());
    KelvRawPassUtil::bindUnit(GL_TEXTURE1, lower->getHandle());
    KelvRawPassUtil::bindUnit(GL_TEXTURE2, upper->getHandle());
    QOpenGLShaderProgram *shader = program();
    shader->bind();
    // The sampler numbers must match the units bound above: 0 the source, 1 the lower blur, 2 the
    // upper.
    shader->setUniformValue("image", 0);
    shader->setUniformValue("blurImage0", 1);
    shader->setUniformValue("blurImage1", 2);
    shader->setUniformValue("targetWidth", float(target->getWidth()));
    shader->setUniformValue("targetHeight", float(target->getHeight()));
    shader->setUniformValue("distToBlurImage0", float(choice.distance));
    // The quad fills the target in target pixels, while its texture coordinates come from where
    // `rect` lies in the full picture.
    KelvRawPassUtil::drawQuad(QRectF(0, 0, target->getWidth(), target->getHeight()),
                              pictureCoordinates(rect, picture));
    endPass(pass);
    return true;
}
