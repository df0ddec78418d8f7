#ifndef KELVTOOLLUMINANCEDENOISE_H
#define KELVTOOLLUMINANCEDENOISE_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolLuminanceDenoiseWidget.h"

// Smooths luminance alone, rendered in blocks: a bilateral mean over a spatial radius
// ("sigmas") that keeps edges beyond a tolerance ("sigmar"). Both are stored doubled as
// whole numbers, so the panel's tenths keep half-pixel resolution.
class KelvToolLuminanceDenoise : public KelvFilterTool<KelvToolLuminanceDenoiseWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolLuminanceDenoise(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given: twice the radius in pixels, twice the edge tolerance.
    void setRadius(int radius) { m_radius = radius; }
    void setEdge(int edge) { m_edge = edge; }
    int radius() const { return m_radius; }
    int edge() const { return m_edge; }

private:
    int m_radius = 5;
    int m_edge = 20;
};

#endif // KELVTOOLLUMINANCEDENOISE_H
