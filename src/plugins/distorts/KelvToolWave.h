#ifndef KELVTOOLWAVE_H
#define KELVTOOLWAVE_H

#include "KelvFilterTool.h"
#include "KelvToolWaveWidget.h"

// Straight waves running across the picture in the direction of an angle (radians),
// which displace it by their slope ("refraction") and shade it with a light. Its
// amplitude, offset (phase) and density (waves per picture) shape them. No presets.
class KelvToolWave : public KelvFilterTool<KelvToolWaveWidget>
{
    Q_OBJECT

public:
    explicit KelvToolWave(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Each stores its value; the angles are radians.
    void setAmplitude(float value) { m_amplitude = value; }
    void setAngle(float value) { m_angle = value; }
    void setOffset(float value) { m_offset = value; }
    void setDensity(float value) { m_density = value; }
    void setRefraction(float value) { m_refraction = value; }
    void setAngleXY(float value) { m_angleXY = value; }
    void setAngleZ(float value) { m_angleZ = value; }
    void setLuminance(float value) { m_luminance = value; }

private:
    float m_amplitude = 1.0f;
    float m_angle = 0.7853982f; // 45 degrees
    float m_offset = 0.0f;
    float m_density = 1.0f;
    float m_refraction = 0.5f;
    float m_angleXY = 0.7853982f;
    float m_angleZ = 0.7853982f;
    float m_luminance = 0.5f;
};

#endif // KELVTOOLWAVE_H
