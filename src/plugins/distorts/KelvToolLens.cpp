/*
 * Declares the lens filter's parameters and sends them to its program. The proportions depend on
 * the layer, so passParamsToShader adds them after the base class has passed the declared values.
 */
#include "KelvToolLens.h"

#include "KelvDistortGeometry.h"

KelvToolLens::KelvToolLens(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/lens.glsl_");
    // The slider holds a hundred times the value: 0.25 shows as 25.
    m_params.add("distortion", &m_distortion, 0.0f).uniform("distortion").control("distortionSlider", 100.0);
    KelvDistortGeometry::declareScaleAndAngle(m_params, &m_scale, &m_angle);
}

void KelvToolLens::setToolInfo()
{
    m_GUID = QStringLiteral("B3334804-2704-4bb1-96FF-3A812CE9EE62");
    m_name = QStringLiteral("Lens");
    m_info = tr("Lens distortion adjustment");
    m_version = QStringLiteral("1.0");
}

void KelvToolLens::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvDistortGeometry::setProportions(*m_program, m_layer);
}
