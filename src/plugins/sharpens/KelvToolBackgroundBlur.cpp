/*
 * Configures a blur with a round lens area. The constructor registers four parameters, each tied
 * to a member, a default and a panel slider, and the setters change them through m_params. Lens
 * values stay in per cent in the members and are scaled only for the program's uniforms.
 */
#include "KelvToolBackgroundBlur.h"

namespace {

// Applied on the way to the uniforms only: the default lens radius 20 goes out as 0.2 and the
// centre 50 as 0.5.
double backgroundBlurFraction(double percent)
{
    return percent * 0.01;
}

} // namespace

KelvToolBackgroundBlur::KelvToolBackgroundBlur(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/blurbg.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // Stored in this order, the per-cent values as they are.
    m_params.add("radius", &m_blurRadius, 12.5f).control("radiusSlider");
    // The control names are those of the sliders in the panel's form. They are plain strings, so
    // the compiler won't notice if one side is renamed.
    m_params.add("lensradius", &m_lensRadius, 20.0f)
        .uniform("lensradius", backgroundBlurFraction)
        .control("lensradiusSlider");
    m_params.add("x", &m_centerX, 50.0f).uniform("x", backgroundBlurFraction).control("xSlider");
    m_params.add("y", &m_centerY, 50.0f).uniform("y", backgroundBlurFraction).control("ySlider");
}

void KelvToolBackgroundBlur::setToolInfo()
{
    m_GUID = QStringLiteral("3318B781-9C7E-4d10-8846-BEF8F21D9FCD");
    m_name = QStringLiteral("Background Blur lens");
    m_info = tr("BackGourd Blur style");
    m_version = QStringLiteral("1.0");
}

void KelvToolBackgroundBlur::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    // Passes on the member, not the argument, so the base gets the value as m_params stored it.
    setBlurRadius(m_blurRadius);
}

void KelvToolBackgroundBlur::setLensRadius(float percent)
{
    m_params.set(m_lensRadius, percent);
}

void KelvToolBackgroundBlur::setCenterX(float percent)
{
    m_params.set(m_centerX, percent);
}

void KelvToolBackgroundBlur::setCenterY(float percent)
{
    m_params.set(m_centerY, percent);
}
