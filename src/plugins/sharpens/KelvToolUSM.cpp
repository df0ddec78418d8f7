/*
 * Describes the unsharp-mask filter to its base classes: its program, three stored values and
 * their sliders. Amount and threshold are shown through a plain factor instead of a pair of
 * conversion functions.
 */
#include "KelvToolUSM.h"

KelvToolUSM::KelvToolUSM(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/usm.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // Stored in this order: radius, amount (1 = 100 %), threshold (a fraction of 255 levels).
    m_params.add("radius", &m_blurRadius, 0.87f).control("radiusSlider");
    // The factor leads from stored to shown: 1.5 appears as 150 %.
    m_params.add("amount", &m_amount, 1.5f).uniform("amount").control("amountSlider", 100.0);
    // Here a threshold of 51 levels is stored as 51 / 255 = 0.2.
    m_params.add("threshold", &m_threshold, 0.0f).uniform("threshold").control("thresholdSlider", 255.0);
}

void KelvToolUSM::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4635001");
    m_name = QStringLiteral("USM Sharpen");
    m_info = tr("Unsharpen-mask Sharpen");
    m_version = QStringLiteral("1.0");
}

void KelvToolUSM::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}

void KelvToolUSM::setAmount(float amount)
{
    m_params.set(m_amount, amount);
}

void KelvToolUSM::setThreshold(float threshold)
{
    m_params.set(m_threshold, threshold);
}
