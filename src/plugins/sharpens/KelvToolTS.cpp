/*
 * Describes the tilt-shift filter to its base classes: its program, four stored values and their
 * sliders. The values are kept in the units of the tool (pixels, fractions, radians), and
 * conversion pairs given at registration turn them into what the panel shows and back.
 */
#include "KelvToolTS.h"

#include "KelvPercentScale.h"

namespace {

constexpr double kTiltShiftPi = 3.14159265358979;

// Half of kTiltShiftPi gives 90; tiltShiftRadians is the inverse and must use the same constant.
double tiltShiftDegrees(double radians)
{
    return radians * 180 / kTiltShiftPi;
}

double tiltShiftRadians(double degrees)
{
    return degrees / 180 * kTiltShiftPi;
}

} // namespace

KelvToolTS::KelvToolTS(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/ts.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // Stored in this order; the panel lists radius, angle, width, offset.
    m_params.add("radius", &m_blurRadius, 12.5f).control("radiusSlider");
    m_params.add("width", &m_width, 0.2f)
        .uniform("width")
        .control("widthSlider", KelvPercentScale::toPercent, KelvPercentScale::toFraction);
    // setAngle and getAngle deal in radians too; degrees exist only on the slider.
    m_params.add("angle", &m_angle, 0.0f).uniform("angle").control("angleSlider", tiltShiftDegrees, tiltShiftRadians);
    m_params.add("offset", &m_offset, 0.0f)
        .uniform("offset")
        .control("offsetSlider", KelvPercentScale::toPercent, KelvPercentScale::toFraction);
}

void KelvToolTS::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3640");
    m_name = QStringLiteral("TS lens");
    m_info = tr("Tilt-shift lens style");
    m_version = QStringLiteral("1.0");
}

void KelvToolTS::setRadius(float radius)
{
    m_params.set(m_blurRadius, radius);
    // Hands the base the radius just stored, so it has to follow the line above.
    setBlurRadius(m_blurRadius);
}

void KelvToolTS::setWidth(float width)
{
    m_params.set(m_width, width);
}

void KelvToolTS::setAngle(float angle)
{
    m_params.set(m_angle, angle);
}

void KelvToolTS::setOffset(float offset)
{
    m_params.set(m_offset, offset);
}
