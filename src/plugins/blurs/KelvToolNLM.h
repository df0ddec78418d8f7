#ifndef KELVTOOLNLM_H
#define KELVTOOLNLM_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolNLMWidget.h"

// Non-local-means denoising, rendered in blocks: each pixel becomes the mean of the
// pixels around it whose small neighbourhoods look like its own, the likeness set by
// the threshold ("noise" is 0.25 / threshold²), blended with the pixel by the lerp factor.
class KelvToolNLM : public KelvFilterTool<KelvToolNLMWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolNLM(QObject *parent);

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
    int m_radius = 1;
    float m_treshold = 0.2f; // until the first activation gives the panel's 0.7
    float m_lerp = 0.2f;
};

#endif // KELVTOOLNLM_H
