#ifndef KELVTOOLRIPPLE_H
#define KELVTOOLRIPPLE_H

#include "KelvFilterTool.h"
#include "KelvToolRippleWidget.h"

#include <QPointF>

// Rings of waves spreading from a centre (fractions of the layer), which displace the
// picture by their slope ("refraction") and shade it with a light. Amplitude, offset
// (phase), density (rings per picture) and decay (fading outwards) shape them.
class KelvToolRipple : public KelvFilterTool<KelvToolRippleWidget>
{
    Q_OBJECT

public:
    explicit KelvToolRipple(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Each stores its value; the angles are radians.
    void setAmplitude(float value) { m_amplitude = value; }
    void setOffset(float value) { m_offset = value; }
    void setDensity(float value) { m_density = value; }
    void setRefraction(float value) { m_refraction = value; }
    void setAngleXY(float value) { m_angleXY = value; }
    void setAngleZ(float value) { m_angleZ = value; }
    void setDecay(float value) { m_decay = value; }
    void setLuminance(float value) { m_luminance = value; }
    void setCenter(QPointF center) { m_center = center; }
    QPointF center() const { return m_center; }

private:
    float m_amplitude = 1.0f;
    float m_offset = 0.0f;
    float m_density = 1.0f;
    float m_refraction = 0.5f;
    float m_angleXY = 0.7853982f; // 45 degrees
    float m_angleZ = 0.7853982f;
    float m_decay = 0.0f;
    float m_luminance = 0.5f;
    QPointF m_center{0.5, 0.5};
};

#endif // KELVTOOLRIPPLE_H
