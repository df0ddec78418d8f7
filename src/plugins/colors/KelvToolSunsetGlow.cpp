/*
 * Declares the three glow parameters with their uniforms and sliders, and previews with a fixed
 * per-pixel formula. At the defaults the cross-fade spans lightness 0.25 to 0.75.
 */
#include "KelvToolSunsetGlow.h"

#include "KelvFilmFormulas.h"
#include "KelvPixelPreview.h"

KelvToolSunsetGlow::KelvToolSunsetGlow(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/sunsetglow.glsl_");
    m_params.add("strength", &m_strength, 0.5f).range(0, 1).uniform("strength").control("strength", 100.0);
    m_params.add("transition", &m_transition, 0.5f).range(0, 1).uniform("transition").control("transition", 100.0);
    // The factor is 255 here, so 0.2 shows as 51. The spelling is shared with the panel's slider
    // and must change together with it.
    m_params.add("treshold", &m_treshold, 0.5f).range(0, 1).uniform("treshold").control("treshold", 255.0);
}

void KelvToolSunsetGlow::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632012");
    m_name = QStringLiteral("SunsetGlow");
    m_info = tr("Sunset glow Style");
    m_version = QStringLiteral("1.1");
}

QImage *KelvToolSunsetGlow::getPreview(QImage *image)
{
    return kelvPixelPreview(image, KelvFilmFormulas::sunsetGlowPixel);
}
