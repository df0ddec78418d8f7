#include "KelvToolNLM.h"

#include "KelvPixelSize.h"

#include <QOpenGLShaderProgram>

KelvToolNLM::KelvToolNLM(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/nlm.glsl_");
    m_params.add("radius", &m_radius, 1).uniform("radius").control("radius");
    m_params.add("treshold", &m_treshold, 0.7f)
        .uniform("noise", [](double t) { return 0.25 / t / t; })
        .control("treshold");
    m_params.add("lerp", &m_lerp, 0.2f).uniform("lerp").control("lerp");
}

void KelvToolNLM::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989637");
    m_name = QStringLiteral("NLM Denoisng");
    m_info = tr("Apply Non-Local Mean denoisng");
    m_version = QStringLiteral("1.0");
}

void KelvToolNLM::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    kelvUploadPixelSize(*m_program, m_layer);
}
