#ifndef KELVDISTORTLIGHT_H
#define KELVDISTORTLIGHT_H

class KelvFilterParams;
class SliderAndSpinBox;
class QOpenGLShaderProgram;

// The "Light System" of the distortion filters that shade their surface: two angles in
// radians (shown in degrees on "anglexy" and "anglez") and a luminance. The program
// receives the light's unit vector as "lightdirx", "lightdiry", "lightdirz" and its
// strength as "luminance".
class KelvDistortLight
{
public:
    // Declares angleXY, angleZ (both `angle`, 45 degrees unless given) and luminance
    // (0.5), in that order.
    static void declare(KelvFilterParams &params, float *angleXY, float *angleZ, float *luminance,
                        float angle = 0.7853982f);
    // The starting angle of the height-map filters (flood, glass, raindrops, water marks).
    static constexpr float kHeightMapAngle = 0.7853981f;
    // The panel's three controls: 0 to 360 and 0 to 90 whole degrees, 0 to 2 in hundredths.
    static void setUpControls(SliderAndSpinBox *angleXY, SliderAndSpinBox *angleZ, SliderAndSpinBox *luminance);
    // The direction of the two angles: (cos z cos xy, cos z sin xy, sin z).
    static void upload(QOpenGLShaderProgram &program, float angleXY, float angleZ);
    // A panel's degrees in radians and back (pi as 3.14159265358979).
    static double radians(double degrees);
    static double degrees(double radians);
};

#endif // KELVDISTORTLIGHT_H
