/*
 * Registers the level count with its slider and hands the shader a bounded copy.
 */
#include "KelvToolPosterize.h"

#include <QOpenGLShaderProgram>

#include <algorithm>

KelvToolPosterize::KelvToolPosterize(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/posterize.glsl_");
    m_params.add("level", &m_level, 10).control("levelSlider");
}

void KelvToolPosterize::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632007");
    m_name = QStringLiteral("Posterize");
    m_info = tr("Posterize adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolPosterize::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The registration names no uniform for the level, so it is set here. A stored 0 is sent as 2
    // and 300 as 255, while m_level keeps its value.
    m_program->setUniformValue("level", std::clamp(m_level, 2, 255));
}
