/*
 * Runs the luminance denoising shader as one full-target pass and connects the tool to its panel.
 * renderPass reads radius and edge tolerance from the current parameter block on each call,
 * converts the radius to the scale of the target and draws the source through the base class's
 * framebuffer helpers. It does not check isEnabled, so that decision rests with the caller.
 */
#include "KelvRawToolLuminanceDenoise.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvRawParamHandler.h"
#include "KelvRawPassUtil.h"
#include "KelvRawToolLuminanceDenoiseWidget.h"
#include "KelvRawToolManager.h"

#include <QOpenGLShaderProgram>

const char KelvRawToolLuminanceDenoise::kGuidSuffix[] = "20D1";

KelvRawToolLuminanceDenoise::KelvRawToolLuminanceDenoise(QObject *parent)
    : KelvRawToolNeighborSenstive(QStringLiteral("Luminance Denoising"), KelvRawToolManager::guidFor(kGuidSuffix),
                                  QStringLiteral(":/Resources/lumaRaw.glsl_"),
                                  QStringLiteral("raw luminance denoise"), parent)
    , m_panel(new KelvRawToolLuminanceDenoiseWidget(this)) // the tool's until a category page takes it
{
    setPanel(m_panel);
    updateWidget();
    // Does nothing if the canvas does not exist yet; passCanvas tries again at the first pass.
    initShader();
}

QWidget *KelvRawToolLuminanceDenoise::getWidget()
{
    return m_panel;
}

bool KelvRawToolLuminanceDenoise::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    return params && params->luminanceDenoise.enabled;
}

void KelvRawToolLuminanceDenoise::updateWidget()
{
    // The guarded pointer is null once the panel is deleted, while the tool itself goes on
    // working.
    if (m_panel)
        m_panel->load();
}

double KelvRawToolLuminanceDenoise::spatialWidth(double radius, const QRectF &rect, int targetWidth)
{
    // Picture pixels per target texel: a rect 4000 wide shown on 1000 texels gives 4, so radius 8
    // becomes 2. An empty rect or target falls back to 1 and leaves the radius unchanged.
    const double scale = targetWidth > 0 && rect.width() > 0 ? rect.width() / targetWidth : 1.0;
    return radius / scale;
}

bool KelvRawToolLuminanceDenoise::renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *,
                                             const QRectF &rect, KelvGLFramebufferObject *fbo)
{
    const KelvRawParamHandler *params = currentParams();
    // passCanvas comes last because it has side effects: it may build the program and makes the GL
    // context current, which the calls below need.
    if (!target || !source || source->getWidth() < 1 || source->getHeight() < 1 || !params || !passCanvas())
        return false;
    // Owns the framebuffer made when the caller passes none; it has to live until endPass has
    // finished with it.
    std::unique_ptr<KelvGLFramebufferObject> own;
    KelvGLFramebufferObject *pass = passFramebuffer(target, fbo, own);
    KelvRawPassUtil::beginPass(target, pass, false);
    KelvRawPassUtil::bindUnit(GL_TEXTURE0, source->getHandle());
    QOpenGLShaderProgram *shader = program();
    shader->bind();
    shader->setUniformValue("image", 0);
    // The size of one source texel in normalised coordinates, the step from a sample to its
    // neighbour.
    shader->setUniformValue("x_distance", float(1.0 / source->getWidth()));
    shader->setUniformValue("y_distance", float(1.0 / source->getHeight()));
    shader->setUniformValue("sigmar", float(params->luminanceDenoise.edgeTolerance));
    shader->setUniformValue("sigmas",
                            float(spatialWidth(params->luminanceDenoise.radius, rect, target->getWidth())));
    // The whole target: the program clamps its samples at the edges, so no band is left.
    const double width = target->getWidth();
    const double height = target->getHeight();
    KelvRawPassUtil::drawQuad(QRectF(0, 0, width, height),
                              QRectF(0, 0, width / source->getWidth(), height / source->getHeight()));
    endPass(pass);
    return true;
}
