/*
 * Converts between radius and slider position by a square root and its inverse, the square.
 */
#include "KelvSquareRootScale.h"

#include <cmath>

double KelvSquareRootScale::toPosition(double radius, double unit)
{
    // With unit 0.25, radius 9 gives position 6, and 0.25 * 36 leads back to 9. The unit must be
    // positive.
    return radius < 0 ? 0 : std::sqrt(radius / unit);
}

double KelvSquareRootScale::toRadius(double position, double unit)
{
    return unit * position * position;
}
