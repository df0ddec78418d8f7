/*
 * Draws an input texture through the RGB and HSL lookup textures into a target with one shader
 * program. The constructor builds the program, and run() takes tables, dimension and change flag
 * from the render control at each call, so the pass keeps no table state.
 */
#include "KelvRawColorMappingPass.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture.h"
#include "KelvRawColorTable.h"
#include "KelvRawPassUtil.h"
#include "KelvRawRenderControl.h"
#include "KelvToolUtil.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

namespace {

const char kColorMappingResource[] = ":/Resources/colorMapping.glsl_";

} // namespace

KelvRawColorMappingPass::KelvRawColorMappingPass(QObject *parent)
    : QObject(parent)
{
    KelvToolUtil::initShaderProgram(QString::fromLatin1(kColorMappingResource), m_shader, m_program, this,
                                    QStringLiteral("raw canvas"));
}

KelvRawColorMappingPass::~KelvRawColorMappingPass()
{
    delete m_program;
    delete m_shader;
}

bool KelvRawColorMappingPass::run(KelvGLTexture *input, KelvGLTexture *target, KelvGLFramebufferObject *fbo)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    if (!m_program || !control || !input || !target || !fbo)
        return false;
    KelvRawColorTable *table = control->getFinalTable();
    // Uploads only when no texture exists yet; table edits made after that need their own upload
    // before they show here.
    if (!table->getRgbTexture() && !control->uploadTables())
        return false;
    // The failing returns all lie before this point, so a begun pass always reaches fbo->end().
    KelvRawPassUtil::beginPass(target, fbo, true);
    KelvRawPassUtil::bindUnit(GL_TEXTURE0, input->getHandle());
    KelvRawPassUtil::bindUnit(GL_TEXTURE1, table->getRgbTexture());
    KelvRawPassUtil::bindUnit(GL_TEXTURE2, table->getHslTexture());
    m_program->bind();
    // Samplers take texture unit numbers, which must match the bindUnit() calls above; the program
    // has to be bound first.
    m_program->setUniformValue("image", 0);
    m_program->setUniformValue("rgbTable", 1);
    m_program->setUniformValue("hslTable", 2);
    m_program->setUniformValue("tableDimension", control->getTableDimension());
    m_program->setUniformValue("changeFlag", control->getChangeFlag());
    KelvRawPassUtil::drawQuad(QRectF(0, 0, fbo->getWidth(), fbo->getHeight()), QRectF(0, 0, 1, 1));
    KelvRawPassUtil::unbindUnits();
    m_program->release();
    fbo->end();
    return true;
}
