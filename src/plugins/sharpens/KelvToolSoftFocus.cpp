/*
 * Describes the soft focus filter to its base classes: its program, its two stored values and the
 * sliders that show them. Only the amount is registered as a uniform; the radius acts through the
 * base's blur.
 */
#include "KelvToolSoftFocus.h"

#include "KelvPercentScale.h"

KelvToolSoftFocus::KelvToolSoftFocus(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/softFocus.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    m_params.add("radius", &m_blurRadius, 10.0f).control("radiusSlider");
    // Stored as a fraction and shown in per cent, so 0.2 appears as 20.
    m_params.add("amount", &m_amount, 0.2f)
        .uniform("amount")
        .control("amountSlider", KelvPercentScale::toPercent, KelvPercentScale::toFraction);
}

void KelvToolSoftFocus::setToolInfo()
{
    m_GUID = QStringLiteral("48E65C4B-BE26-4c91-9E1A-F687C7000762");
    m_name = QStringLiteral("Soft Focus");
    m_info = tr("Soft Focus style");
    m_version = QStringLiteral("1.0");
    setChannelSupported(false);
}

void KelvToolSoftFocus::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}

void KelvToolSoftFocus::setAmount(float amount)
{
    m_params.set(m_amount, amount);
}
