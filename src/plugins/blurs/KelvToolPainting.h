#ifndef KELVTOOLPAINTING_H
#define KELVTOOLPAINTING_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolPaintingWidget.h"

// Oil painting style, rendered in blocks: each pixel takes the mean colour of the most
// common brightness band around it. The brush radius (1 to 100, 16 is one pixel per
// step) spaces the samples; the sampling level (1 to 3) sets how many are taken.
class KelvToolPainting : public KelvFilterTool<KelvToolPaintingWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolPainting(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(float radius) { m_radius = radius; }
    void setSampling(int sampling) { m_sampling = sampling; }
    float radius() const { return m_radius; }
    int sampling() const { return m_sampling; }

private:
    float m_radius = 16.0f;
    int m_sampling = 1;
};

#endif // KELVTOOLPAINTING_H
