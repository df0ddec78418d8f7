#ifndef KELVTOOLTS_H
#define KELVTOOLTS_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolTSWidget.h"

// Tilt-shift lens: a sharp band across the layer, turned by the angle (radians, shown in
// degrees), as wide as the width and moved off the centre by the offset (fractions, shown
// in per cent), with the layer blurred by the radius beyond it. The radius is the base's
// blur radius itself, so every activation renders at the radius the panel shows.
class KelvToolTS : public KelvFilterTool<KelvToolTSWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    explicit KelvToolTS(QObject *parent);

    void setToolInfo() override;

    void setRadius(float radius);
    void setWidth(float width);
    void setAngle(float angle);
    void setOffset(float offset);
    float getRadius() const { return m_blurRadius; }
    float getWidth() const { return m_width; }
    float getAngle() const { return m_angle; }
    float getOffset() const { return m_offset; }

private:
    float m_width = 0.2f;
    float m_angle = 0;
    float m_offset = 0;
};

#endif // KELVTOOLTS_H
