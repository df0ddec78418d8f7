#ifndef KELVTOOLFILLLIGHT_H
#define KELVTOOLFILLLIGHT_H

#include "KelvFilterTool.h"
#include "KelvToolFillLightWidget.h"
#include "KelvToolGaussianBlurBased.h"

// Fill light: shadow and highlight detail against a blurred copy of the layer, on the
// blur pyramid. The base's blur radius always equals `radius`: every path that changes
// it passes it on, and every render passes it again before the levels are chosen.
class KelvToolFillLight : public KelvFilterTool<KelvToolFillLightWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolFillLight(QObject *parent);

    void initParams() override;
    void setToolInfo() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;
    void actuallyApply() override;
    void applyEntire(bool replay) override;

    void setHigh(float high);
    void setLow(float low);
    void setRadius(float radius);
    float getHigh() const { return m_high; }
    float getLow() const { return m_low; }
    float getRadius() const { return m_radius; }

private:
    float m_low = 0.5f;
    float m_high = 0.0f;
    float m_radius = 30.0f;
};

#endif // KELVTOOLFILLLIGHT_H
