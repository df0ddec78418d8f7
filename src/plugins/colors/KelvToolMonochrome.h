#ifndef KELVTOOLMONOCHROME_H
#define KELVTOOLMONOCHROME_H

#include "KelvFilterTool.h"
#include "KelvToolMonochromeWidget.h"

// Turns the selection or the layer into one hue: every pixel keeps its own lightness,
// changed by the gain, and takes the chosen hue and saturation (fractions of the hue
// circle and of full saturation). The parameter bytes are hue, saturation and gain
// (24 bytes).
class KelvToolMonochrome : public KelvFilterTool<KelvToolMonochromeWidget>
{
    Q_OBJECT

public:
    explicit KelvToolMonochrome(QObject *parent);

    void initParamWidget() override;
    void initParams() override;
    void setToolInfo() override;

    // Kept within 0 to 1.
    void setHue(float hue) { m_params.set(m_hue, hue); }
    // Kept within 0 to 1.
    void setSaturation(float saturation) { m_params.set(m_saturation, saturation); }
    // Kept within -1 to 1.
    void setLightnessGain(float gain) { m_params.set(m_lGain, gain); }
    float getHue() const { return m_hue; }
    float getSaturation() const { return m_saturation; }
    float getLightnessGain() const { return m_lGain; }

private:
    float m_hue = 0.5f;
    float m_saturation = 0.5f;
    float m_lGain = 0;
};

#endif // KELVTOOLMONOCHROME_H
