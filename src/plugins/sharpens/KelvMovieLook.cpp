/*
 * Supplies the weights of three film looks and evaluates the tone curve they steer. weights()
 * turns a table row into fractions, which toneCurve() takes as its a, b and c.
 */
#include "KelvMovieLook.h"

namespace {

// Numerators over 256, per style: red, green, blue weights.
constexpr int kMovieLookWeights[3][3][3] = {
    {{-55, -30, 0}, {10, 0, 0}, {25, 30, -20}},  // cold blue
    {{-55, -25, 10}, {10, 0, 0}, {15, -60, 0}},  // cold green
    {{-8, 45, 0}, {10, 0, 0}, {-20, -92, 0}},    // warm yellow
};

} // namespace

QVector3D KelvMovieLook::weights(int style, Channel channel)
{
    // Guards the table index; the channel isn't checked.
    if (style < 0 || style > 2)
        return QVector3D();
    const int *w = kMovieLookWeights[style][channel];
    // The float divisor matters, as integer division would give 0: -55 becomes about -0.215.
    return QVector3D(w[0] / 256.0f, w[1] / 256.0f, w[2] / 256.0f);
}

float KelvMovieLook::toneCurve(float v, const QVector3D &weights)
{
    // k rises from 0.075 at v = 0 to about 1.016 at v = 1; m is 0 at both ends and peaks at 0.667
    // for v = 0.5.
    const float k = 1.075f - 1.0f / (16.0f * v + 1.0f);
    const float m = 0.667f * (1.0f - 4.0f * (v - 0.5f) * (v - 0.5f));
    const float a = weights.x(), b = weights.y(), c = weights.z();
    float result = v + a * (a > 0 ? 1.0f + k : 1.0f - k);
    result += b * m;
    result += c * (c > 0 ? 1.0f - k : 1.0f + k);
    return result;
}
