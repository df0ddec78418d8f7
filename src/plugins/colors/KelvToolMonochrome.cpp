/*
 * Registers hue, saturation and gain with their defaults, ranges and uniform names, and links the
 * tool to its panel, which shows and applies the defaults after a reset.
 */
#include "KelvToolMonochrome.h"

KelvToolMonochrome::KelvToolMonochrome(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/monochrome.glsl_");
    m_params.add("hue", &m_hue, 0.5f).range(0, 1).uniform("hue");
    m_params.add("saturation", &m_saturation, 0.5f).range(0, 1).uniform("saturation");
    m_params.add("lGain", &m_lGain, 0.0f).range(-1, 1).uniform("lGain");
}

void KelvToolMonochrome::initParamWidget()
{
    // The base call has to come first, because panel() is dereferenced right after it.
    KelvFilterTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolMonochrome::initParams()
{
    // The values go back before the panel does; without a panel nothing is applied here.
    m_params.reset();
    if (panel())
        panel()->resetPanel();
}

void KelvToolMonochrome::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632006");
    m_name = QStringLiteral("Monochrome");
    m_info = tr("Monochromize the selection or the current layer");
    m_version = QStringLiteral("1.1");
}
