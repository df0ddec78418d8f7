#ifndef KELVTOOLMEDIAN_H
#define KELVTOOLMEDIAN_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolMedianWidget.h"

// The median of each pixel's neighbourhood (radius 1 to 5), rendered in blocks, on the
// luma part (bit 0 of space), the chroma part (bit 1) or both; the other part is kept.
class KelvToolMedian : public KelvFilterTool<KelvToolMedianWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    explicit KelvToolMedian(QObject *parent);

    void setToolInfo() override;
    // The panel's controls back to radius 2 with both parts checked (their changes
    // render), then the same values on the tool and one more render.
    void initParams() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(int radius) { m_radius = radius; }
    void setLuma(bool luma) { setSpaceBit(1, luma); }
    void setChroma(bool chroma) { setSpaceBit(2, chroma); }
    int radius() const { return m_radius; }
    int space() const { return m_space; }

private:
    void setSpaceBit(int bit, bool on) { m_space = on ? (m_space | bit) : (m_space & ~bit); }

    int m_radius = 2;
    int m_space = 3;
};

#endif // KELVTOOLMEDIAN_H
