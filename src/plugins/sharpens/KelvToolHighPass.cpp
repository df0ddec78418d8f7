/*
 * Sets up the high pass tool around the inherited blur radius, which starts at 4 pixels and is its
 * only stored parameter.
 */
#include "KelvToolHighPass.h"

KelvToolHighPass::KelvToolHighPass(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/highPass.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    m_presetsEnabled = false;
    m_params.add("radius", &m_blurRadius, 4.0f).control("radiusSlider");
}

void KelvToolHighPass::setToolInfo()
{
    m_GUID = QStringLiteral("BF3220BE-A497-4130-9844-6E3B6CF4A844");
    m_name = QStringLiteral("High Pass");
    m_info = tr("High pass filter");
    m_version = QStringLiteral("1.0");
}

void KelvToolHighPass::setRadius(float radius)
{
    // Order matters: the base is given the field after the parameter set has written it.
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}
