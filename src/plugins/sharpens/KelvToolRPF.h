#ifndef KELVTOOLRPF_H
#define KELVTOOLRPF_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolRPFWidget.h"

// Colour fringes of one hue (purple by default) fade to grey where the picture leaves its
// copy blurred by the radius by more than the threshold, that is along edges. The radius
// is the base's blur radius itself; the hue is a fraction of the hue circle. It works on
// the colour as a whole, so it leaves the channel choice aside.
class KelvToolRPF : public KelvFilterTool<KelvToolRPFWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolRPF(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setThreshold(float threshold);
    void setHue(float hue);
    float getRadius() const { return m_blurRadius; }
    float getThreshold() const { return m_threshold; }
    float getHue() const { return m_hue; }

private:
    float m_threshold = 0;
    float m_hue = 0.8333333f;
};

#endif // KELVTOOLRPF_H
