#ifndef KELVTOOLLENS_H
#define KELVTOOLLENS_H

#include "KelvFilterTool.h"
#include "KelvToolLensWidget.h"

// Lens correction: bends the picture about its centre by a signed amount (positive
// straightens barrel distortion, negative pincushion), turns it by an angle in radians
// and scales it (1 keeps the size).
class KelvToolLens : public KelvFilterTool<KelvToolLensWidget>
{
    Q_OBJECT

public:
    explicit KelvToolLens(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    void setdistortion(float distortion) { m_params.set(m_distortion, distortion); }
    void setscale(float scale) { m_params.set(m_scale, scale); }
    void setangle(float angle) { m_params.set(m_angle, angle); }
    float distortion() const { return m_distortion; }
    float scale() const { return m_scale; }
    float angle() const { return m_angle; }

private:
    float m_distortion = 0.0f;
    float m_scale = 1.0f;
    float m_angle = 0.0f;
};

#endif // KELVTOOLLENS_H
