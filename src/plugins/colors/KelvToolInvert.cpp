/*
 * Gives the one-step invert tool its shader and its texts; the one-shot base does the rest.
 */
#include "KelvToolInvert.h"

KelvToolInvert::KelvToolInvert(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/invert.glsl_");
}

void KelvToolInvert::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632009");
    m_name = QStringLiteral("Invert");
    m_info = tr("Invert the color");
    m_version = QStringLiteral("1.1");
}
