/*
 * Ties exposure, offset and gamma each to a shader uniform and a panel slider; the setters go
 * through m_params, where the ranges are declared.
 */
#include "KelvToolExposure.h"

KelvToolExposure::KelvToolExposure(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/exposure.glsl_");
    // Declared without a range, unlike the other two; the panel's slider limits it to -20 to 20.
    m_params.add("exposure", &m_exposure, 0.0f).uniform("exposureGain").control("exposureSlider");
    m_params.add("offset", &m_offset, 0.0f).range(-0.5, 0.5).uniform("offsetGain").control("offsetSlider");
    // The lower bound keeps gamma above zero, as 1/gamma requires. The panel's slider stops
    // earlier, at 0.1.
    m_params.add("gamma", &m_gamma, 1.0f).range(0.01, 10.0).uniform("gammaGain").control("gammaSlider");
}

void KelvToolExposure::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632005");
    m_name = QStringLiteral("Exposure");
    m_info = tr("Exposure adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolExposure::setExposure(float exposure)
{
    m_params.set(m_exposure, exposure);
}

void KelvToolExposure::setOffset(float offset)
{
    m_params.set(m_offset, offset);
}

void KelvToolExposure::setGamma(float gamma)
{
    m_params.set(m_gamma, gamma);
}
