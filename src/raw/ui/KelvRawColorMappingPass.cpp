#include "KelvRawColorMappingPass.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture.h"
#include "KelvRawColorTable.h"
#include "KelvRawRenderControl.h"
#include "KelvToolUtil.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

namespace {

const char kColorMappingResource[] = ":/Resources/colorMapping.glsl_";

void bindColorMappingUnit(GLenum unit, unsigned texture)
{
    getGLExtensionFunctions().glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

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
    if (!table->getRgbTexture() && !control->uploadTables())
        return false;
    const int width = fbo->getWidth();
    const int height = fbo->getHeight();
    fbo->begin(target->getHandle());
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    bindColorMappingUnit(GL_TEXTURE0, input->getHandle());
    bindColorMappingUnit(GL_TEXTURE1, table->getRgbTexture());
    bindColorMappingUnit(GL_TEXTURE2, table->getHslTexture());
    m_program->bind();
    m_program->setUniformValue("image", 0);
    m_program->setUniformValue("rgbTable", 1);
    m_program->setUniformValue("hslTable", 2);
    m_program->setUniformValue("tableDimension", control->getTableDimension());
    m_program->setUniformValue("changeFlag", control->getChangeFlag());
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(width, 0);
    glTexCoord2f(1, 1);
    glVertex2f(width, height);
    glTexCoord2f(0, 1);
    glVertex2f(0, height);
    glEnd();
    bindColorMappingUnit(GL_TEXTURE2, 0);
    bindColorMappingUnit(GL_TEXTURE1, 0);
    bindColorMappingUnit(GL_TEXTURE0, 0);
    m_program->release();
    fbo->end();
    return true;
}
