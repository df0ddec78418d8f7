/*
 * Sets up the colour denoising tool, whose one stored parameter is the inherited blur radius,
 * starting at 0.8 and tied to the panel's slider.
 */
#include "KelvToolColorDenoise.h"

KelvToolColorDenoise::KelvToolColorDenoise(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/colordenoise.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    m_params.add("radius", &m_blurRadius, 0.8f).control("radiusSlider");
}

void KelvToolColorDenoise::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989639");
    m_name = QStringLiteral("Color Denoising");
    m_info = tr("Color Denoising");
    m_version = QStringLiteral("1.0");
    setChannelSupported(false);
}

void KelvToolColorDenoise::setRadius(float radius)
{
    // The parameter set writes the field first; the base then gets the field, not the raw
    // argument.
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}
