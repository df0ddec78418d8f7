#ifndef KELVTOOLHSLADJUST_H
#define KELVTOOLHSLADJUST_H

#include "KelvFilterTool.h"
#include "KelvToolHslWidget.h"

#include <QVector3D>

#include <array>

// Shifts the hue and changes the saturation and lightness, once for all colours and once
// for each of six hue ranges (red, yellow, green, cyan, blue, magenta) whose neighbours
// overlap by the offset. A target's gain is (hue shift in turns, -0.5 to 0.5; saturation
// and lightness changes, -1 to 1). Targets are numbered 0 all, 1 to 6 the ranges. The
// parameter bytes are the gain of all colours, the six ranges' and the offset (176
// bytes).
class KelvToolHslAdjust : public KelvFilterTool<KelvToolHslWidget>
{
    Q_OBJECT

public:
    static constexpr int kTargetCount = 7;

    explicit KelvToolHslAdjust(QObject *parent);

    void initParamWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    // Each clamped to its interval; a target outside 0 to 6 is ignored.
    void setHue(float value, int index);
    void setSaturation(float value, int index);
    void setLightness(float value, int index);
    // Kept within 0 to 1.
    void setOffset(float value) { m_params.set(m_offset, value); }
    // The gain of target `index`; zero for an index outside 0 to 6.
    QVector3D getGain(int index) const;
    float getOffset() const { return m_offset; }

private:
    void setComponent(int index, int component, float value, float limit);

    QVector3D m_allGain;
    std::array<QVector3D, 6> m_rangeGains;
    float m_offset = 0.5f;
};

#endif // KELVTOOLHSLADJUST_H
