#ifndef KELVPARABOLICSCALE_H
#define KELVPARABOLICSCALE_H

// A strength or radius control's slider scale from 0.1 to 255 pixels: positions 1 to 255
// along a parabola, about 0.1 pixel a position at the low end and 1.9 at the high end.
// The two functions invert each other exactly.
struct KelvParabolicScale {
    static double toPosition(double radius);
    static double toRadius(double position);
};

#endif // KELVPARABOLICSCALE_H
