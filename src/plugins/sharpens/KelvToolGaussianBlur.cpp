/*
 * Sets up the gaussian blur tool around the inherited blur radius, which starts at 4 pixels and is
 * its only stored parameter.
 */
#include "KelvToolGaussianBlur.h"

KelvToolGaussianBlur::KelvToolGaussianBlur(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/gaussianblurpost.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    m_params.add("radius", &m_blurRadius, 4.0f).control("radius");
}

void KelvToolGaussianBlur::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989635");
    m_name = QStringLiteral("Gaussian Blur");
    m_info = tr("Gaussian blur filter");
    m_version = QStringLiteral("1.0");
}

void KelvToolGaussianBlur::setRadius(float radius)
{
    // Order matters: the base is given the field after the parameter set has written it.
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}
