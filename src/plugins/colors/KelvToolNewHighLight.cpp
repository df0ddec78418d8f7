/*
 * Registers two amounts and ties each to a panel slider by name, so the panel needs no slot of its
 * own for them.
 */
#include "KelvToolNewHighLight.h"

KelvToolNewHighLight::KelvToolNewHighLight(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/newhighlight.glsl_");
    // The factor of 100 links amount and slider: the default 0.5 stands for 50. The control name
    // has to match the slider's name in the form.
    m_params.add("shadow", &m_shadow, 0.5f).uniform("shader").control("lowSlider", 100.0);
    m_params.add("highLight", &m_highLight, 0.0f).uniform("highLight").control("highSlider", 100.0);
}

void KelvToolNewHighLight::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D36J8");
    m_name = QStringLiteral("New Highlight/Shadow");
    m_info = tr("New Highlight/Shadow");
    m_version = QStringLiteral("1.1");
}

void KelvToolNewHighLight::setHighLight(float highLight)
{
    m_params.set(m_highLight, highLight);
}

void KelvToolNewHighLight::setShadow(float shadow)
{
    m_params.set(m_shadow, shadow);
}
