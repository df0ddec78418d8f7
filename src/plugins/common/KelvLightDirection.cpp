/*
 * Turns two angles into a light vector and converts between degrees and radians.
 */
#include "KelvLightDirection.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

} // namespace

KelvLightDirection KelvLightDirection::fromAngles(float angleXY, float angleZ)
{
    // This is the vector's length within the picture plane, shrinking towards 0 as angleZ nears 90
    // degrees.
    const float elevation = std::cos(angleZ);
    return {elevation * std::cos(angleXY), elevation * std::sin(angleXY), std::sin(angleZ)};
}

float KelvLightDirection::radians(double degrees)
{
    return float(degrees / 180 * kPi);
}

double KelvLightDirection::degrees(float radians)
{
    return double(radians) * 180 / kPi;
}
