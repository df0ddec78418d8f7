/*
 * Sharpens the picture in one GL pass: the shader gets the picture and two of its blur levels,
 * picked by the radius in the current parameter block. The settings are read from that block at
 * render time, so the tool keeps no copy of them. The constructor hands the panel to the base,
 * fills it from the block and then sets up the shader that the pass binds.
 */
#include "KelvRawToolUsm.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvRawParamHandler.h"
#include "KelvRawPassUtil.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolUsmWidget.h"

#include <QOpenGLShaderProgram>

const char KelvRawToolUsm::kGuidSuffix[] = "20S1";

KelvRawToolUsm::KelvRawToolUsm(QObject *parent)
    : KelvRawToolNeighborSenstive(QStringLiteral("Usm"), KelvRawToolManager::guidFor(kGuidSuffix),
                                  QStringLiteral(":/Resources/usmRaw.glsl_"), QStringLiteral("raw usm"), parent)
    , m_panel(new KelvRawToolUsmWidget(this)) // the tool's until a category page takes it
{
    setPanel(m_panel);
    updateWidget();
    initShader();
}

QWidget *KelvRawToolUsm::getWidget()
{
    return m_panel;
}

bool KelvRawToolUsm::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    return params && params->usm.enabled;
}

void KelvRawToolUsm::requestRender()
{
    rerenderCanvas();
}

void KelvRawToolUsm::updateWidget()
{
    // Turns false by itself once the panel is deleted, so a late update request does nothing.
    if (m_panel)
        m_panel->load();
}

bool KelvRawToolUsm::renderPass(KelvGLTexture2D *target, KelvGLTexture2D *, KelvRawData *data, const QRectF &rect,
                                KelvGLFramebufferObject *fbo)
{
    const KelvRawParamHandler *params = currentParams();
    if (!target || !data || !data->getTexture() || !params || !passCanvas())
        return false;
    KelvGLTexture2D *const *levels = data->getBlurTextures();
    const BlurChoice choice =
        chooseBlurLevels(params->usm.radius, data->getBlurScale(), data->getBlurLevelCount(), false);
    // A level without a texture ends the pass here, before beginPass touches the target.
    if (!levels[choice.lower] || !levels[choice.upper])
        return false;
    KelvGLTexture2D *picture = data->getTexture();
    // Declared at this level so that a framebuffer passFramebuffer may store in it lives until
    // endPass is done.
    std::unique_ptr<KelvGLFramebufferObject> own;
    KelvGLFramebufferObject *pass = passFramebuffer(target, fbo, own);
    KelvRawPassUtil::beginPass(target, pass, true);
    KelvRawPassUtil::bindUnit(GL_TEXTURE0, picture->getHandle());
    KelvRawPassUtil::bindUnit(GL_TEXTURE1, levels[choice.lower]->getHandle());
    KelvRawPassUtil::bindUnit(GL_TEXTURE2, levels[choice.upper]->getHandle());
    QOpenGLShaderProgram *shader = program();
    // The program has to be bound first, as uniforms are set on the bound program.
    shader->bind();
    shader->setUniformValue("image", 0);
    shader->setUniformValue("blurImage0", 1);
    shader->setUniformValue("blurImage1", 2);
    shader->setUniformValue("distToBlurImage0", float(choice.distance));
    // Panel units become shader units: threshold 51 gives 51 / 255 = 0.2, and amount 150 gives a
    // factor of 150 / 100 = 1.5.
    shader->setUniformValue("threshold", float(params->usm.threshold / 255.0));
    shader->setUniformValue("amount", float(params->usm.amount / 100.0));
    KelvRawPassUtil::drawQuad(QRectF(0, 0, target->getWidth(), target->getHeight()),
                              pictureCoordinates(rect, picture));
    endPass(pass);
    return true;
}
