#ifndef KELVTOOLSLIDETONEGATIVE_H
#define KELVTOOLSLIDETONEGATIVE_H

#include "KelvFilterTool.h"
#include "KelvToolSlideToNegativeWidget.h"

// Cross processing of a slide film: red burnt by itself, green and blue bent, each then
// through levels with a gamma. `redAlpha` and `greenAlpha` (0 to 1) blend the red and the
// green curve with the original channel; 1 is the full curve.
class KelvToolSlideToNegative : public KelvFilterTool<KelvToolSlideToNegativeWidget>
{
    Q_OBJECT

public:
    explicit KelvToolSlideToNegative(QObject *parent);

    void setToolInfo() override;
    // The curves at full strength; null for a missing or null picture.
    QImage *getPreview(QImage *image) override;

    // Clamped to 0 to 1.
    void setGreenAlpha(float alpha) { m_params.set(m_greenAlpha, alpha); }
    void setRedAlpha(float alpha) { m_params.set(m_redAlpha, alpha); }
    float getGreenAlpha() const { return m_greenAlpha; }
    float getRedAlpha() const { return m_redAlpha; }

private:
    float m_greenAlpha = 0.8f;
    float m_redAlpha = 1.0f;
};

#endif // KELVTOOLSLIDETONEGATIVE_H
