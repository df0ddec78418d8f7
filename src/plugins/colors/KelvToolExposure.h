#ifndef KELVTOOLEXPOSURE_H
#define KELVTOOLEXPOSURE_H

#include "KelvFilterTool.h"
#include "KelvToolExposureWidget.h"

// Exposure correction as a camera would make it: each colour is scaled by 2^exposure
// (in stops), shifted by offset and raised to 1/gamma. Exposure 0, offset 0 and gamma 1
// leave the picture as it is.
class KelvToolExposure : public KelvFilterTool<KelvToolExposureWidget>
{
    Q_OBJECT

public:
    explicit KelvToolExposure(QObject *parent);

    void setToolInfo() override;

    void setExposure(float exposure);
    // Kept within -0.5 to 0.5.
    void setOffset(float offset);
    // Kept within 0.01 to 10.
    void setGamma(float gamma);
    float getExposure() const { return m_exposure; }
    float getOffset() const { return m_offset; }
    float getGamma() const { return m_gamma; }

private:
    float m_exposure = 0.0f;
    float m_offset = 0.0f;
    float m_gamma = 1.0f;
};

#endif // KELVTOOLEXPOSURE_H
