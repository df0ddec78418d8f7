/*
 * Turns one cell size in pixels into the two fractions the mosaic program takes. The radius has a
 * control but no uniform of its own, so it reaches the shader only through passParamsToShader.
 */
#include "KelvToolMosaic.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolMosaic::KelvToolMosaic(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/mosaic.glsl_");
    m_presetsEnabled = false;
    m_params.add("radius", &m_radius, 5.0f).control("radius");
}

void KelvToolMosaic::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C44");
    m_name = QStringLiteral("Mosaic");
    m_info = tr("Mosaic style");
    m_version = QStringLiteral("1.0");
}

void KelvToolMosaic::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        // Dividing by each dimension keeps the cells square: 5 on a 1000 x 500 picture gives x =
        // 0.005 and y = 0.01.
        m_program->setUniformValue("x", float(double(m_radius) / host->getWidth()));
        m_program->setUniformValue("y", float(double(m_radius) / host->getHeight()));
    }
}
