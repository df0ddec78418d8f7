/*
 * Registers two factors with the shader and links each to its control through a pair of functions
 * that undo each other, so a value survives the trip from panel to tool and back.
 */
#include "KelvToolBrightnessContrast.h"

#include <cmath>

namespace {

double brightnessToControl(double brightness)
{
    // Needs a factor above 0, as the logarithm has no finite value there. Factor 1 gives 0 and
    // factor 2 gives 100.
    return 100 * std::log2(brightness);
}

double controlToBrightness(double value)
{
    return std::exp2(value / 100);
}

double contrastToControl(double contrast)
{
    return (contrast >= 1 ? 100 : 200) * std::log2(contrast);
}

double controlToContrast(double value)
{
    // Splits at 0, where contrastToControl splits at 1, so both use the same divisor: 100 gives 2,
    // and -100 gives about 0.71.
    return std::exp2(value / (value >= 0 ? 100 : 200));
}

} // namespace

KelvToolBrightnessContrast::KelvToolBrightnessContrast(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/brightnesscontrast.glsl_");
    m_params.add("brightness", &m_brightness, 1.0f)
        .uniform("brightness")
        .control("brightness", brightnessToControl, controlToBrightness);
    m_params.add("contrast", &m_contrast, 1.0f)
        .uniform("contrast")
        .control("contrast", contrastToControl, controlToContrast);
}

void KelvToolBrightnessContrast::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632004");
    m_name = QStringLiteral("Bright Contrast");
    m_info = tr("Brightness and Contrast adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolBrightnessContrast::setBrightness(float brightness)
{
    m_params.set(m_brightness, brightness);
}

void KelvToolBrightnessContrast::setContrast(float contrast)
{
    m_params.set(m_contrast, contrast);
}
