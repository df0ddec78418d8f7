/*
 * Declares the two blend amounts with their range, uniform and slider, and makes the preview from
 * a per-pixel film formula.
 */
#include "KelvToolSlideToNegative.h"

#include "KelvFilmFormulas.h"
#include "KelvPixelPreview.h"

KelvToolSlideToNegative::KelvToolSlideToNegative(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/slidetonegative.glsl_");
    // The factor turns the stored 0.8 into 80 on the slider; the control's name has to match the
    // panel's object name.
    m_params.add("greenAlpha", &m_greenAlpha, 0.8f).range(0, 1).uniform("greenalpha").control("greenSlider", 100.0);
    m_params.add("redAlpha", &m_redAlpha, 1.0f).range(0, 1).uniform("redalpha").control("redSlider", 100.0);
}

void KelvToolSlideToNegative::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3636");
    m_name = QStringLiteral("Cross Processing");
    m_info = tr("Postive Film Cross Processing Style");
    m_version = QStringLiteral("1.1");
}

QImage *KelvToolSlideToNegative::getPreview(QImage *image)
{
    // Neither alpha is passed on, so the preview doesn't follow the sliders.
    return kelvPixelPreview(image, KelvFilmFormulas::crossProcessingPixel);
}
