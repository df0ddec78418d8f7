/*
 * Declares the highlight and shadow filter's shader and its two amounts, each tied to a uniform
 * and a slider, so that the shared filter base can carry them between the panel and the shader.
 */
#include "KelvToolHighlightdark.h"

KelvToolHighlightdark::KelvToolHighlightdark(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/highlightdarknew.glsl_");
    // The sliders work in hundredths: a stored 0.25 stands at 25.
    m_params.add("low", &m_low, 0.5f).uniform("low").control("lowSlider", 100.0);
    m_params.add("high", &m_high, 0.0f).uniform("high").control("highSlider", 100.0);
}

void KelvToolHighlightdark::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3641");
    m_name = QStringLiteral("Highlight/Shadow");
    m_info = tr("Highlight/Shadow Enhancement");
    m_version = QStringLiteral("1.1");
}

void KelvToolHighlightdark::setHigh(float high)
{
    m_params.set(m_high, high);
}

void KelvToolHighlightdark::setLow(float low)
{
    m_params.set(m_low, low);
}
