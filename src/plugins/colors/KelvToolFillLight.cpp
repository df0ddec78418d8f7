/*
 * Runs the fill light filter on the base's blur pyramid. The low and high amounts reach the shader
 * as uniforms bound in the constructor. The radius has no uniform here and takes effect through
 * setBlurRadius, so loading, resetting, setting and rendering each hand m_radius on to the base.
 */
#include "KelvToolFillLight.h"

KelvToolFillLight::KelvToolFillLight(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/filllight.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // The slider shows the amount times 100, so the default 0.5 stands at 50.
    m_params.add("low", &m_low, 0.5f).uniform("low").control("lowSlider", 100.0);
    m_params.add("high", &m_high, 0.0f).uniform("high").control("highSlider", 100.0);
    m_params.add("radius", &m_radius, 30.0f).control("radiusSlider");
    setBlurRadius(m_radius);
}

void KelvToolFillLight::setToolInfo()
{
    m_GUID = QStringLiteral("7BDE90D6-87CC-4B88-86ED-E45646VDAF65");
    m_name = QStringLiteral("Fill Color");
    m_info = tr("Fill Color");
    m_version = QStringLiteral("1.1");
}

void KelvToolFillLight::initParams()
{
    m_params.reset();
    // The reset changes m_radius directly, without going through setRadius, so the blur radius has
    // to be passed on here.
    setBlurRadius(m_radius);
    if (panel())
        panel()->updateWidget();
}

void KelvToolFillLight::passParamsToShader()
{
    setBlurRadius(m_radius);
    KelvFilterTool::passParamsToShader();
}

void KelvToolFillLight::deserializeParams(QDataStream &stream)
{
    // The stream is read first; until then m_radius still holds the previous value.
    KelvFilterTool::deserializeParams(stream);
    setBlurRadius(m_radius);
}

// The panel's radius slider stores the radius alone; the levels of a render follow it.
void KelvToolFillLight::actuallyApply()
{
    setBlurRadius(m_radius);
    KelvFilterTool::actuallyApply();
}

void KelvToolFillLight::applyEntire(bool replay)
{
    setBlurRadius(m_radius);
    KelvFilterTool::applyEntire(replay);
}

void KelvToolFillLight::setHigh(float high)
{
    m_params.set(m_high, high);
}

void KelvToolFillLight::setLow(float low)
{
    m_params.set(m_low, low);
}

void KelvToolFillLight::setRadius(float radius)
{
    m_params.set(m_radius, radius);
    setBlurRadius(m_radius);
}
