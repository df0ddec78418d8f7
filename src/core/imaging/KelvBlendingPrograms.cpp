/*
 * Draws one layer pass with a program chosen by blend mode: draw asks forMode for the program,
 * binds two or three textures, sets the uniforms and draws a single quad. The variants live in a
 * map that forMode fills on demand and clear empties, so a draw after clear builds them again. The
 * map is keyed by mode alone, which means the resource of the first call for a mode decides its
 * variant.
 */
#include "KelvBlendingPrograms.h"

#include "KelvCanvasDrawing.h"
#include "KelvShaderLoader.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

using namespace KelvCanvasDrawing;

KelvBlendingPrograms *KelvBlendingPrograms::getInstance()
{
    static KelvBlendingPrograms *instance = new KelvBlendingPrograms; // its programs go with the canvas view
    return instance;
}

QOpenGLShaderProgram *KelvBlendingPrograms::forMode(int mode, const QString &resource, QOpenGLShaderProgram *general)
{
    auto found = m_variants.find(mode);
    if (found == m_variants.end()) {
        QOpenGLShader *shader = nullptr;
        QOpenGLShaderProgram *program = nullptr;
        // The entry is stored whatever the build gave, so a mode that failed is not compiled again
        // on each draw.
        KelvShaderLoader::loadFixed(resource, shader, program, QStringLiteral("mode"), mode);
        found = m_variants.emplace(mode, std::make_pair(shader, program)).first;
    }
    return found->second.second ? found->second.second : general;
}

void KelvBlendingPrograms::draw(QOpenGLShaderProgram *general, const QString &resource, const QRectF &quad,
                                const Pass &pass)
{
    QOpenGLShaderProgram *program = forMode(pass.mode, resource, general);
    glDisable(GL_BLEND);
    bindUnit(GL_TEXTURE0, pass.texture->getHandle());
    bindUnit(GL_TEXTURE1, pass.below->getHandle());
    if (pass.mask)
        bindUnit(GL_TEXTURE2, pass.mask->getHandle());
    program->bind();
    program->setUniformValue("srcTex", 0);
    program->setUniformValue("dstTex", 1);
    if (pass.mask)
        program->setUniformValue("layerMaskTex", 2);
    program->setUniformValue("hasLayerMask", pass.mask ? 1 : 0);
    // A variant has its mode compiled in, so the uniform is set for the general program alone.
    if (program == general)
        program->setUniformValue("mode", pass.mode);
    program->setUniformValue("opacity", pass.opacity);
    glColor4f(1, 1, 1, 1);
    if (pass.mask)
        drawQuad(quad, {pass.texRect, pass.belowCoords, pass.maskRect});
    else
        drawQuad(quad, {pass.texRect, pass.belowCoords});
    if (pass.mask)
        bindUnit(GL_TEXTURE2, 0);
    // Unit 0 comes last and so stays the active one for the drawing that follows.
    bindUnit(GL_TEXTURE1, 0);
    bindUnit(GL_TEXTURE0, 0);
    program->release();
}

void KelvBlendingPrograms::clear()
{
    for (auto &variant : m_variants) {
        delete variant.second.second;
        delete variant.second.first;
    }
    m_variants.clear();
}
