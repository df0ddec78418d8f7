#ifndef KELVTOOLPERSPECTIVE_H
#define KELVTOOLPERSPECTIVE_H

#include "KelvFilterTool.h"
#include "KelvToolPerspectiveWidget.h"

// Turns (radians) and scales the picture about its centre and tilts it: a positive
// horizontal amount makes the right side recede, a positive vertical one the bottom.
// The setters store what they are given; the panel keeps its own ranges.
class KelvToolPerspective : public KelvFilterTool<KelvToolPerspectiveWidget>
{
    Q_OBJECT

public:
    explicit KelvToolPerspective(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    void setangle(float angle) { m_params.set(m_angle, angle); }
    void setscale(float scale) { m_params.set(m_scale, scale); }
    void sethorizontal(float amount) { m_params.set(m_horizontal, amount); }
    void setvertical(float amount) { m_params.set(m_vertical, amount); }
    float angle() const { return m_angle; }
    float scale() const { return m_scale; }
    float horizontal() const { return m_horizontal; }
    float vertical() const { return m_vertical; }

private:
    float m_scale = 1.0f;
    float m_angle = 0.0f;
    float m_horizontal = 0.0f;
    float m_vertical = 0.0f;
};

#endif // KELVTOOLPERSPECTIVE_H
