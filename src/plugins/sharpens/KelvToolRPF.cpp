/*
 * Describes the purple-fringe filter to its base classes: which program it runs, which values it
 * stores and which slider shows each. Radius and threshold are tied to sliders by name, while the
 * hue is registered without a control.
 */
#include "KelvToolRPF.h"

namespace {

// Stored fraction to shown levels: 0.2 shows as 51, and fringeFraction turns 51 back into 0.2.
double fringeLevels(double fraction)
{
    return fraction * 255;
}

double fringeFraction(double levels)
{
    return levels / 255;
}

} // namespace

KelvToolRPF::KelvToolRPF(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/rpf.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // Stored in this order; the panel sets the hue itself.
    m_params.add("radius", &m_blurRadius, 18.5f).control("radiusSlider");
    m_params.add("threshold", &m_threshold, 0.0f)
        .uniform("threshold")
        .control("thresholdSlider", fringeLevels, fringeFraction);
    m_params.add("hue", &m_hue, 0.8333333f).uniform("hue");
}

void KelvToolRPF::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632077");
    m_name = QStringLiteral("RPF Sharpen");
    m_info = tr("Remove Purple Fringing");
    m_version = QStringLiteral("1.0");
    setChannelSupported(false);
}

void KelvToolRPF::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    // Reads the member, so the new radius has to be stored first.
    setBlurRadius(m_blurRadius);
}

void KelvToolRPF::setThreshold(float threshold)
{
    m_params.set(m_threshold, threshold);
}

void KelvToolRPF::setHue(float hue)
{
    m_params.set(m_hue, hue);
}
