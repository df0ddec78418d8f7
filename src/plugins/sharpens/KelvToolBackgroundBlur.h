#ifndef KELVTOOLBACKGROUNDBLUR_H
#define KELVTOOLBACKGROUNDBLUR_H

#include "KelvFilterTool.h"
#include "KelvToolBackgroundBlurWidget.h"
#include "KelvToolGaussianBlurBased.h"

// Background blur: the layer stays sharp inside a round lens area and is blurred by the
// strength outside it. The strength is the base's blur radius itself; the lens centre and
// radius are kept in per cent and go to the program as fractions.
class KelvToolBackgroundBlur
    : public KelvFilterTool<KelvToolBackgroundBlurWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundBlur(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setLensRadius(float percent);
    void setCenterX(float percent);
    void setCenterY(float percent);
    float getRadius() const { return m_blurRadius; }
    float getLensRadius() const { return m_lensRadius; }
    float getCenterX() const { return m_centerX; }
    float getCenterY() const { return m_centerY; }

private:
    float m_lensRadius = 20;
    float m_centerX = 50;
    float m_centerY = 50;
};

#endif // KELVTOOLBACKGROUNDBLUR_H
