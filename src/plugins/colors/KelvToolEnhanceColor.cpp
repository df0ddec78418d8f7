/*
 * Gives the one-shot tool its identity and the path of its shader; no pixel arithmetic is done
 * here.
 */
#include "KelvToolEnhanceColor.h"

KelvToolEnhanceColor::KelvToolEnhanceColor(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/enhancecolor.glsl_");
}

void KelvToolEnhanceColor::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632011");
    m_name = QStringLiteral("Adobe RGB to Standard RGB");
    m_info = tr("transform from Adobe RGB color space to Standard RGB space");
    m_version = QStringLiteral("1.1");
}
