/*
 * Declares the wave and light parameters and passes them to the wave program. Angles are held in
 * radians and converted for the panel alone, so the program takes them unchanged. The base class
 * uploads the declared uniforms first; the picture's size and the light are then added by hand.
 */
#include "KelvToolWave.h"

#include "KelvDistortLight.h"
#include "KelvPictureHost.h"

KelvToolWave::KelvToolWave(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/wave.glsl_");
    m_presetsEnabled = false;
    using Light = KelvDistortLight;
    m_params.add("amplitude", &m_amplitude, 1.0f).uniform("amplitude").control("amplitude");
    // Stored as about 0.7854 and shown as 45: the first function serves the panel, the second the
    // way back.
    m_params.add("angle", &m_angle, float(Light::radians(45)))
        .uniform("angle")
        .control("angle", Light::degrees, Light::radians);
    m_params.add("offset", &m_offset, 0.0f).uniform("offset").control("offset");
    m_params.add("density", &m_density, 1.0f).uniform("density").control("density");
    m_params.add("refraction", &m_refraction, 0.5f).uniform("refraction").control("refraction");
    Light::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance);
}

void KelvToolWave::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38D56");
    m_name = QStringLiteral("Wave");
    m_info = tr("Wave distortion");
    m_version = QStringLiteral("1.0");
}

void KelvToolWave::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The waves are laid out in the layer's own pixels, so a reduced preview shows them
    // as the full render does.
    if (KelvPictureHost *picture = m_layer ? m_layer->getPictureHost() : nullptr) {
        // The casts select setUniformValue's integer overload. Without a layer or picture, neither
        // size is set here.
        m_program->setUniformValue("width", GLint(picture->getWidth()));
        m_program->setUniformValue("height", GLint(picture->getHeight()));
    }
    KelvDistortLight::upload(*m_program, m_angleXY, m_angleZ);
}
