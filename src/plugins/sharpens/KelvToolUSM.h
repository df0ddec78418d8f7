#ifndef KELVTOOLUSM_H
#define KELVTOOLUSM_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolUSMWidget.h"

// Unsharp masking against the layer blurred by the radius, from the blur pyramid. The
// radius is the base's blur radius itself, so the levels a render reads always follow it.
class KelvToolUSM : public KelvFilterTool<KelvToolUSMWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolUSM(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setAmount(float amount);
    void setThreshold(float threshold);
    float getRadius() const { return m_blurRadius; }
    float getAmount() const { return m_amount; }
    float getThreshold() const { return m_threshold; }

private:
    float m_amount = 1.5f;
    float m_threshold = 0.0f;
};

#endif // KELVTOOLUSM_H
