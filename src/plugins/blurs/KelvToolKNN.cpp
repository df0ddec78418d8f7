/*
 * Sets up the KNN denoiser by handing its shared base a shader resource, defaults and a
 * conversion.
 */
#include "KelvToolKNN.h"

KelvToolKNN::KelvToolKNN(QObject *parent)
    : KelvNeighbourDenoise(parent, 3, 0.32f)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/knn.glsl_");
    // The conversion gives 1 / t²: 0.1 becomes about 100, and halving t quadruples the result.
    declare(3, 0.1f, [](double t) { return 1.0 / (t * t); });
}

void KelvToolKNN::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989636");
    m_name = QStringLiteral("KNN Denoisng");
    m_info = tr("Apply K-Nearet Neibors denoisng");
    m_version = QStringLiteral("1.0");
}
