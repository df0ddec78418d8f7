#ifndef KELVSQUAREROOTSCALE_H
#define KELVSQUAREROOTSCALE_H

// A radius control's slider scale: positions in equal steps of the square root of the
// radius, fine at small radii. `unit` is the radius at position 1.
struct KelvSquareRootScale {
    static double toPosition(double radius, double unit);
    static double toRadius(double position, double unit);
};

#endif // KELVSQUAREROOTSCALE_H
