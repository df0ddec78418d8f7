#include "KelvToolKNN.h"

#include "KelvPixelSize.h"

#include <QOpenGLShaderProgram>

KelvToolKNN::KelvToolKNN(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/knn.glsl_");
    m_params.add("radius", &m_radius, 3).uniform("radius").control("radius");
    m_params.add("treshold", &m_treshold, 0.1f)
        .uniform("noise", [](double t) { return 1.0 / (t * t); })
        .control("treshold");
    m_params.add("lerp", &m_lerp, 0.2f).uniform("lerp").control("lerp");
}

void KelvToolKNN::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989636");
    m_name = QStringLiteral("KNN Denoisng");
    m_info = tr("Apply K-Nearet Neibors denoisng");
    m_version = QStringLiteral("1.0");
}

void KelvToolKNN::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    kelvUploadPixelSize(*m_program, m_layer);
}
