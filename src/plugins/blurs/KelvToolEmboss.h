#ifndef KELVTOOLEMBOSS_H
#define KELVTOOLEMBOSS_H

#include "KelvFilterTool.h"
#include "KelvToolEmbossWidget.h"

// Relief-shades the layer as lit from a direction (-180 to 180 degrees) with a strength
// (0 to 1) and a sampling distance in pixels (1 to 10). The program receives the
// direction already scaled to texture coordinates.
class KelvToolEmboss : public KelvFilterTool<KelvToolEmbossWidget>
{
    Q_OBJECT

public:
    explicit KelvToolEmboss(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setAmount(float amount) { m_amount = amount; }
    void setAngle(float angle) { m_angle = angle; }
    void setDistance(float distance) { m_distance = distance; }
    float amount() const { return m_amount; }
    float angle() const { return m_angle; }
    float distance() const { return m_distance; }

private:
    float m_amount = 1.0f;
    float m_angle = 0.0f;
    float m_distance = 1.0f;
};

#endif // KELVTOOLEMBOSS_H
