#ifndef KELVTOOLKNN_H
#define KELVTOOLKNN_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolKNNWidget.h"

// K-nearest-neighbours denoising, rendered in blocks: each pixel becomes the mean of its
// neighbours within a search radius (1 to 10), weighted by their likeness through the
// threshold, blended with the pixel by the lerp factor.
class KelvToolKNN : public KelvFilterTool<KelvToolKNNWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolKNN(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(int radius) { m_radius = radius; }
    void setTreshold(float treshold) { m_treshold = treshold; }
    void setLerp(float lerp) { m_lerp = lerp; }
    int radius() const { return m_radius; }
    float treshold() const { return m_treshold; }
    float lerp() const { return m_lerp; }

private:
    int m_radius = 3;
    float m_treshold = 0.32f; // until the first activation gives the panel's 0.1
    float m_lerp = 0.2f;
};

#endif // KELVTOOLKNN_H
