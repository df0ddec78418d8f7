#ifndef KELVTOOLSUNSETGLOW_H
#define KELVTOOLSUNSETGLOW_H

#include "KelvFilterTool.h"
#include "KelvToolSunsetGlowWidget.h"

// A sunset glow: a blue tint for the pixels darker than the band of `treshold` +-
// `transition` / 2 of HSL lightness, a red tint for the lighter ones and a cross-fade
// inside, laid over the picture at 0.75 x `strength`. All three 0 to 1.
class KelvToolSunsetGlow : public KelvFilterTool<KelvToolSunsetGlowWidget>
{
    Q_OBJECT

public:
    explicit KelvToolSunsetGlow(QObject *parent);

    void setToolInfo() override;
    // The glow at all three parameters 0.5; null for a missing or null picture.
    QImage *getPreview(QImage *image) override;

    // Each clamped to 0 to 1.
    void setStrength(float strength) { m_params.set(m_strength, strength); }
    void setTransition(float transition) { m_params.set(m_transition, transition); }
    void setTreshold(float treshold) { m_params.set(m_treshold, treshold); }
    float getStrength() const { return m_strength; }
    float getTransition() const { return m_transition; }
    float getTreshold() const { return m_treshold; }

private:
    float m_strength = 0.5f;
    float m_transition = 0.5f;
    float m_treshold = 0.5f;
};

#endif // KELVTOOLSUNSETGLOW_H
