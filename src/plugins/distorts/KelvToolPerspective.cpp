/*
 * Declares the angle, scale and two tilts of the perspective filter and sends them, with the
 * layer's proportions, to its program. Angle and scale are declared by the helper that the lens
 * filter uses too, so a change there reaches both.
 */
#include "KelvToolPerspective.h"

#include "KelvDistortGeometry.h"

KelvToolPerspective::KelvToolPerspective(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/perspective.glsl_");
    KelvDistortGeometry::declareScaleAndAngle(m_params, &m_scale, &m_angle);
    // The sliders hold a hundred times the value: a tilt of -0.3 shows as -30.
    m_params.add("horizontal", &m_horizontal, 0.0f).uniform("horizontal").control("horizontalSlider", 100.0);
    m_params.add("vertical", &m_vertical, 0.0f).uniform("vertical").control("verticalSlider", 100.0);
}

void KelvToolPerspective::setToolInfo()
{
    m_GUID = QStringLiteral("B3334804-2704-4bb1-96FF-3A812CE9EE63");
    m_name = QStringLiteral("Perspective");
    m_info = tr("Perspective distortion adjustment");
    m_version = QStringLiteral("1.0");
}

void KelvToolPerspective::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvDistortGeometry::setProportions(*m_program, m_layer);
}
