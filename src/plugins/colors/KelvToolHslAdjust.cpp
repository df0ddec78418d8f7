/*
 * Holds the gains of the HSL filter and hands them to its shader. The panel writes through the
 * setters, which share setComponent for the target lookup and the clamping. The gain of all
 * colours and the overlap are bound as uniforms in the constructor, while the six range gains go
 * out together as one array.
 */
#include "KelvToolHslAdjust.h"

#include <algorithm>

namespace {

// One twelfth in single precision: the widest overlap, half a range.
constexpr float kTwelfth = 0.083333336f;

} // namespace

KelvToolHslAdjust::KelvToolHslAdjust(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/huesaturation.glsl_");
    m_params.add("allGain", &m_allGain, QVector3D()).uniform("allGain");
    // The order is fixed by the target numbers: entry i belongs to target i + 1, so green, entry
    // 2, is target 3.
    static const char *const names[] = {"red", "yellow", "green", "cyan", "blue", "magenta"};
    for (size_t i = 0; i < m_rangeGains.size(); ++i)
        m_params.add(names[i], &m_rangeGains[i], QVector3D());
    // The stored 0 to 1 is scaled to at most a twelfth of the hue circle: 0.5 goes out as about
    // 0.0417.
    m_params.add("offset", &m_offset, 0.5f).range(0, 1).uniform("overlap", [](double offset) {
        return double(float(offset) * kTwelfth);
    });
}

void KelvToolHslAdjust::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    // The panel calls back into this tool, so it needs the pointer before it can show or change a
    // gain.
    panel()->setTool(this);
}

void KelvToolHslAdjust::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632001");
    m_name = QStringLiteral("HSL");
    m_info = tr("Hue, Saturation and Lightness adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolHslAdjust::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValueArray("Gain", m_rangeGains.data(), int(m_rangeGains.size()));
}

void KelvToolHslAdjust::setComponent(int index, int component, float value, float limit)
{
    if (index < 0 || index >= kTargetCount)
        return;
    QVector3D &gain = index == 0 ? m_allGain : m_rangeGains[size_t(index - 1)];
    // Component 0 is the hue, 1 the saturation and 2 the lightness; a hue of 0.7 is stored as 0.5.
    gain[component] = std::clamp(value, -limit, limit);
}

void KelvToolHslAdjust::setHue(float value, int index)
{
    // Half a turn either way already reaches every hue.
    setComponent(index, 0, value, 0.5f);
}

void KelvToolHslAdjust::setSaturation(float value, int index)
{
    setComponent(index, 1, value, 1.0f);
}

void KelvToolHslAdjust::setLightness(float value, int index)
{
    setComponent(index, 2, value, 1.0f);
}

QVector3D KelvToolHslAdjust::getGain(int index) const
{
    if (index < 0 || index >= kTargetCount)
        return {};
    return index == 0 ? m_allGain : m_rangeGains[size_t(index - 1)];
}
