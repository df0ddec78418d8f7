/*
 * Binds the luminance filter's radius and edge tolerance, each stored once and converted
 * separately for the shader and the panel. passParamsToShader adds the pixel size after the base's
 * upload.
 */
#include "KelvToolLuminanceDenoise.h"

#include "KelvPixelSize.h"

#include <QOpenGLShaderProgram>

KelvToolLuminanceDenoise::KelvToolLuminanceDenoise(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/luma.glsl_");
    // The stored 5 becomes 2.5 for both the shader and the panel.
    m_params.add("radius", &m_radius, 5)
        .uniform("sigmas", [](double r) { return r / 2; })
        .control("radius", 0.5);
    // Here the two scales differ: the stored 20 shows as 10, while the shader receives 1.
    m_params.add("edge", &m_edge, 20)
        .uniform("sigmar", [](double e) { return e / 20; })
        .control("edge", 0.5);
}

void KelvToolLuminanceDenoise::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989638");
    m_name = QStringLiteral("Luminance Denoising");
    m_info = tr("Luminance Denoising");
    m_version = QStringLiteral("1.0");
}

void KelvToolLuminanceDenoise::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    kelvUploadPixelSize(*m_program, m_layer);
}
