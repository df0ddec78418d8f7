/*
 * Sets up the shared neighbour denoiser with its own shader and threshold conversion.
 */
#include "KelvToolNLM.h"

KelvToolNLM::KelvToolNLM(QObject *parent)
    : KelvNeighbourDenoise(parent, 1, 0.2f)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/nlm.glsl_");
    // A t of 0.7 gives about 0.51; halving t quadruples the result.
    declare(1, 0.7f, [](double t) { return 0.25 / t / t; });
}

void KelvToolNLM::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989637");
    m_name = QStringLiteral("NLM Denoisng");
    m_info = tr("Apply Non-Local Mean denoisng");
    m_version = QStringLiteral("1.0");
}
