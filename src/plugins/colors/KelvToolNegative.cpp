/*
 * Registers the two detail weights with their uniforms and supplies a fixed-formula preview; a
 * reset restores the weights, then the panel.
 */
#include "KelvToolNegative.h"

#include "KelvFilmFormulas.h"
#include "KelvPixelPreview.h"

KelvToolNegative::KelvToolNegative(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/negative.glsl_");
    m_params.add("low", &m_low, 0.5f).uniform("low");
    m_params.add("high", &m_high, 0.5f).uniform("high");
}

void KelvToolNegative::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3639");
    m_name = QStringLiteral("Negative");
    m_info = tr("Negative style");
    m_version = QStringLiteral("1.1");
}

void KelvToolNegative::initParams()
{
    m_params.reset();
    // The panel makes the apply that follows a reset, so without one only the values change.
    if (KelvToolNegativeWidget *widget = panel())
        widget->resetSliders();
}

QImage *KelvToolNegative::getPreview(QImage *image)
{
    // Only the picture and the formula are passed, so the current m_low and m_high do not affect
    // this preview.
    return kelvPixelPreview(image, KelvFilmFormulas::negativePixel);
}
