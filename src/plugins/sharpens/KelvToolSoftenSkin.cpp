/*
 * Describes the skin softening filter to its base classes: its program, three stored values and
 * their sliders. Strength and whitening have no conversion, so their sliders show the stored
 * numbers themselves.
 */
#include "KelvToolSoftenSkin.h"

KelvToolSoftenSkin::KelvToolSoftenSkin(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/softenskin.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    m_params.add("radius", &m_blurRadius, 3.3f).control("radiusSlider");
    m_params.add("strength", &m_strength, 0.05f).uniform("strength").control("strengthSlider");
    // The uniform's spelling has to match the program's letter for letter; it is separate from
    // "whiten", the name the value is registered under.
    m_params.add("whiten", &m_whiten, 0.02f).uniform("treshold").control("whitenSlider");
}

void KelvToolSoftenSkin::setToolInfo()
{
    m_GUID = QStringLiteral("F57A978C-1319-4ebb-BFAC-7E0D86DD3C8A");
    m_name = QStringLiteral("Soften Skin");
    m_info = tr("Soften Skin, first find a suitable radius, then adjust the strength");
    m_version = QStringLiteral("1.0");
    setChannelSupported(false);
}

void KelvToolSoftenSkin::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}

void KelvToolSoftenSkin::setStrength(float strength)
{
    m_params.set(m_strength, strength);
}

void KelvToolSoftenSkin::setWhiten(float whiten)
{
    m_params.set(m_whiten, whiten);
}
