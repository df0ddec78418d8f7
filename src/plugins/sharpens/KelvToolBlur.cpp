/*
 * Configures a one-shot blur whose radius is set to 2 in the constructor, using the same pyramid
 * and own-texel flags as the background blur.
 */
#include "KelvToolBlur.h"

KelvToolBlur::KelvToolBlur(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/gaussianblurpost.glsl_");
    m_blurRadius = 2.0f;
    m_pyramid = true;
    m_readsOwnTexel = true;
}

void KelvToolBlur::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989631");
    m_name = QStringLiteral("Blur");
    m_info = tr("Blur once");
    m_version = QStringLiteral("1.0");
}
