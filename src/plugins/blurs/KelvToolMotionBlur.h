#ifndef KELVTOOLMOTIONBLUR_H
#define KELVTOOLMOTIONBLUR_H

#include "KelvFilterTool.h"
#include "KelvToolBlockDivided.h"
#include "KelvToolMotionBlurWidget.h"

// Smears the layer along a direction (0 to 180 degrees) over a length in pixels (1 to
// 999), rendered in blocks. The program takes a number of samples along the direction
// with a step between them, both worked out at every render; a zoomed-out preview takes
// fewer samples with a longer step.
class KelvToolMotionBlur : public KelvFilterTool<KelvToolMotionBlurWidget, KelvToolBlockDivided>
{
    Q_OBJECT

public:
    // What the program receives for one render.
    struct Samples {
        int count = 0;   // "sample_num"
        float cos = 0;   // the step along the picture's width, in texture coordinates
        float sin = 0;   // the step along its height
    };

    explicit KelvToolMotionBlur(QObject *parent);

    void setToolInfo() override;
    void passParamsToShader() override;

    // Stored as given.
    void setRadius(float radius) { m_radius = radius; }
    void setAngle(float angle) { m_angle = angle; }
    float radius() const { return m_radius; }
    float angle() const { return m_angle; }

    // The samples for a `width` x `height` picture seen with the preview divisor.
    static Samples samples(float radius, float angle, int width, int height, float divisor);

private:
    float m_radius = 40.0f;
    float m_angle = 0.0f;
};

#endif // KELVTOOLMOTIONBLUR_H
