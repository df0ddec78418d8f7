#ifndef KELVTOOLSURFACEBLUR_H
#define KELVTOOLSURFACEBLUR_H

#include "KelvFilterTool.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolSurfaceBlurWidget.h"

// An edge-preserving blur: each pixel averages its surroundings within a radius (0.1 to
// 250 pixels), each neighbour weighted down as its colour differs from the pixel's, by
// no weight at all beyond 2.5 times the threshold (1 to 255 levels). The base renders in
// its pyramid mode: the neighbours come from two levels of a blurred pyramid of the
// layer, chosen by the base's blur radius, kept at the square root of the radius.
class KelvToolSurfaceBlur : public KelvFilterTool<KelvToolSurfaceBlurWidget, KelvToolGaussianBlurBased>
{
    Q_OBJECT

public:
    // What the program receives for one radius on a picture `width` x `height`.
    struct Steps {
        int count = 1;       // "radius": neighbours on each side
        float x = 0;         // "x_distance": the step between them, a fraction of the width
        float y = 0;         // "y_distance": the same of the height
    };

    explicit KelvToolSurfaceBlur(QObject *parent);

    void initParams() override;
    void setToolInfo() override;
    void passParamsToShader() override;
    void deserializeParams(QDataStream &stream) override;

    // Also gives the base the square root of the radius as its blur radius.
    void setRadius(float radius);
    // Stored as given: 100 over the threshold.
    void setTresholdInv(float inverse) { m_tresholdInv = inverse; }

    float radius() const { return m_radius; }
    float tresholdInv() const { return m_tresholdInv; }

    static Steps steps(float radius, int width, int height);

private:
    float m_radius = 2.5f;
    float m_tresholdInv = 100.0f / 3.0f;
};

#endif // KELVTOOLSURFACEBLUR_H
