#ifndef KELVTOOLISOLATEDNOISEREDUCTION_H
#define KELVTOOLISOLATEDNOISEREDUCTION_H

#include "KelvFilterTool.h"
#include "KelvToolIsolatedNoiseReductionWidget.h"

// Isolated noise points: a pixel whose channel differs by more than the threshold from
// that channel of every neighbour within the radius (1 to 3 pixels) takes the neighbours'
// mean there. One pass of the common filter base.
class KelvToolIsolatedNoiseReduction : public KelvFilterTool<KelvToolIsolatedNoiseReductionWidget>
{
    Q_OBJECT

public:
    explicit KelvToolIsolatedNoiseReduction(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;
    // The parameters, shown on the panel while it is up.
    void deserializeParams(QDataStream &stream) override;

    void setRadius(int radius);
    void setThreshold(float threshold);
    int getRadius() const { return m_radius; }
    float getThreshold() const { return m_threshold; }

private:
    int m_radius = 2;
    float m_threshold = 30 / 255.0f;
};

#endif // KELVTOOLISOLATEDNOISEREDUCTION_H
