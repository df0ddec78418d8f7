#ifndef KELVTOOLDARKCORNER_H
#define KELVTOOLDARKCORNER_H

#include "KelvFilterTool.h"
#include "KelvToolDarkCornerWidget.h"

// A lens vignette: the corners of the layer darken as seen through a lens of the given
// field of view (radians), or lighten towards white when inverted. The centre keeps its
// colour; a wider angle gives darker corners.
class KelvToolDarkCorner : public KelvFilterTool<KelvToolDarkCornerWidget>
{
    Q_OBJECT

public:
    explicit KelvToolDarkCorner(QObject *parent);

    void setToolInfo() override;
    // "fov" carries the direction in its sign (negative: white corners); "width" and
    // "height" are the layer's picture in pixels, for the corners' true distance.
    void passParamsToShader() override;

    // Not clamped.
    void setFOV(float fov);
    void setInvert(bool invert);
    float getFOV() const { return m_fov; }
    bool isInverted() const { return m_invert; }

private:
    float m_fov = 0.0f;
    bool m_invert = false;
};

#endif // KELVTOOLDARKCORNER_H
