#ifndef KELVLIGHTDIRECTION_H
#define KELVLIGHTDIRECTION_H

// The unit vector of a light given by two angles in radians: "Angle XY" turns it in the
// picture plane, "Angle Z" raises it above the plane. Each component is computed in
// single precision; which uniform ("lightdirx", "lightdiry", "lightdirz") takes which
// component is each filter's choice.
struct KelvLightDirection {
    float planeX = 0; // cos(z) * cos(xy)
    float planeY = 0; // cos(z) * sin(xy)
    float up = 0;     // sin(z)

    static KelvLightDirection fromAngles(float angleXY, float angleZ);
    // Degrees of a panel's light control in the radians the filters keep.
    static float radians(double degrees);
    static double degrees(float radians);
};

#endif // KELVLIGHTDIRECTION_H
