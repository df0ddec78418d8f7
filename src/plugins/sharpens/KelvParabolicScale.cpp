/*
 * Converts between radius and slider position along a parabola, with toPosition() solving
 * toRadius()'s quadratic.
 */
#include "KelvParabolicScale.h"

#include <algorithm>
#include <cmath>

// radius = position * ((position - 1) * 0.9 / 254 + 0.1), solved for the position.
double KelvParabolicScale::toPosition(double radius)
{
    // The positive root of 0.9 p² + 24.5 p - 254 r = 0. Radius 0.1 gives (26.3 - 24.5) / 1.8 = 1.
    // The max keeps the root real for negative radii.
    return (std::sqrt(std::max(914.4 * radius + 600.25, 0.0)) - 24.5) / 1.8;
}

double KelvParabolicScale::toRadius(double position)
{
    return position * ((position - 1) * 0.9 / 254 + 0.1);
}
