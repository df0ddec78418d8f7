/*
 * Names the defog tool and its shader, and computes the preview image on the CPU, pixel by pixel:
 * curve() on each channel, then a small rise in saturation.
 */
#include "KelvToolDefog.h"

#include "KelvPixelPreview.h"

#include <QColor>

#include <algorithm>

KelvToolDefog::KelvToolDefog(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/cdefog.glsl_");
}

void KelvToolDefog::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3637");
    m_name = QStringLiteral("Defog Filter");
    m_info = tr("Defog Filter");
    m_version = QStringLiteral("1.1");
}

// The pieces meet without a jump: 0.25 gives 0.125 and 0.75 gives 0.875 from either side. The
// slope is 1.5 in the middle and 0.5 at the ends, so 0 and 1 stay where they are.
double KelvToolDefog::curve(double x)
{
    if (x < 0.25)
        return 0.5 * x;
    if (x < 0.75)
        return (x - 0.25) * 1.5 + 0.125;
    return (x - 0.75) * 0.5 + 0.875;
}

QImage *KelvToolDefog::getPreview(QImage *source)
{
    // Pixels are stored blue, green, red, so index 2 is red on the way in and on the way out.
    return kelvPixelPreview(source, [](const uchar *in, uchar *out) {
        QColor colour;
        colour.setRgbF(float(curve(in[2] / 255.0)), float(curve(in[1] / 255.0)), float(curve(in[0] / 255.0)));
        const float hue = colour.hslHueF(), saturation = colour.hslSaturationF() + 0.04f;
        // A grey has no hue and stays grey; a saturation past 1 keeps the curve's colour.
        if (hue >= 0 && saturation <= 1)
            colour.setHslF(hue, saturation, colour.lightnessF());
        // The cast drops the fraction, so 0.5 becomes 127; the clamp keeps the value within a
        // byte.
        const auto byte = [](float value) { return uchar(std::clamp(value * 255.0f, 0.0f, 255.0f)); };
        out[0] = byte(colour.blueF());
        out[1] = byte(colour.greenF());
        out[2] = byte(colour.redF());
    });
}
