#ifndef KELVDISTORTGEOMETRY_H
#define KELVDISTORTGEOMETRY_H

#include <QRectF>

class KelvContext;
class KelvFilterParams;
class KelvLayer;
class QOpenGLShaderProgram;
class SliderAndSpinBox;

// What the distortion filters share of the picture's geometry: its proportions, the
// rectangle they aim at and the scales their panels show.
class KelvDistortGeometry
{
public:
    // "wvh" (width / height), "srcwidth" and "srcheight" of the layer's full-size
    // picture, the same in a preview as in the full render.
    static void setProportions(QOpenGLShaderProgram &program, KelvLayer *layer);

    // The selection's bounding box moved into the layer's pixels and cut at its far
    // edges (left and top at least 0, right and bottom at most the layer's size); the
    // whole layer without a selection.
    static QRectF workRectangle(KelvContext *document, KelvLayer *layer);
    // That rectangle as fractions of the layer: "center" and "scale" (its size).
    static void setWorkRectangle(QOpenGLShaderProgram &program, KelvContext *document, KelvLayer *layer);

    // Declares a scale (default 1, sent as its reciprocal "scale", shown on the
    // logarithmic "scaleSlider") and then an angle in radians (default 0, "angle",
    // shown in degrees on "angleSlider").
    static void declareScaleAndAngle(KelvFilterParams &params, float *scale, float *angle);

    // The scale control of a panel: 0.5 to 2 in hundredths on the logarithmic slider.
    static void setUpScaleControl(SliderAndSpinBox *control);

    // The degrees an angle control shows for radians, and back, with pi in single
    // precision (3.1415925).
    static double degrees(double radians);
    static double radians(double degrees);
    // The logarithmic slider of scale controls: 10 * log10(scale), and back.
    static double scaleToSlider(double scale);
    static double sliderToScale(double position);
    static double reciprocal(double value) { return 1 / value; }
};

#endif // KELVDISTORTGEOMETRY_H
