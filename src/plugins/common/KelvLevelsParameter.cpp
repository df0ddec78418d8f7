/*
 * Evaluates one channel's levels curve and keeps its end points in order. interpolate normalises
 * the input, applies the power 1 / gamma and stretches the result over the output range;
 * midtoneGamma solves that power for a wanted midtone. keep bounds a new level by its partner's
 * present value.
 */
#include "KelvLevelsParameter.h"

#include <algorithm>
#include <cmath>

float KelvLevelsParameter::interpolate(int level) const
{
    if (level < inputLow)
        return float(outputLow);
    if (level > inputHigh)
        return float(outputHigh);
    // Needs inputLow below inputHigh. With default ends and gamma 2, level 64 gives a ratio of
    // 0.251, a power of 0.501 and an output of about 127.7.
    const float ratio = float(level - inputLow) / float(inputHigh - inputLow);
    const float exponent = 1.0f / gamma;
    float power = float(std::pow(double(ratio), double(exponent)));
    if (power > 255.0f)
        power = 255.0f;
    return float(outputLow) + float(outputHigh - outputLow) * power;
}

float KelvLevelsParameter::midtoneGamma(float value) const
{
    const float lo = float(inputLow) / 255.0f;
    const float hi = float(inputHigh) / 255.0f;
    // Solves ratio^(1 / gamma) = 0.5 for gamma: a ratio of 0.25 gives 2.
    const float result = std::log((value - lo) / (hi - lo)) / std::log(0.5f);
    if (!(result > kMinGamma)) // also not a number
        return kMinGamma;
    if (result >= kMaxGamma)
        return kMaxGamma;
    return std::round(result * 100.0f) / 100.0f;
}

int &KelvLevelsParameter::level(Level which)
{
    switch (which) {
    case InputLow:
        return inputLow;
    case InputHigh:
        return inputHigh;
    case OutputLow:
        return outputLow;
    case OutputHigh:
        break;
    }
    return outputHigh;
}

int KelvLevelsParameter::level(Level which) const
{
    return const_cast<KelvLevelsParameter *>(this)->level(which);
}

int KelvLevelsParameter::lowest(Level which) const
{
    switch (which) {
    case InputHigh:
        return inputLow + 1;
    case OutputHigh:
        return outputLow + 1;
    case InputLow:
    case OutputLow:
        break;
    }
    return 0;
}

int KelvLevelsParameter::highest(Level which) const
{
    switch (which) {
    case InputLow:
        return inputHigh - 1;
    case OutputLow:
        return outputHigh - 1;
    case InputHigh:
    case OutputHigh:
        break;
    }
    return 255;
}

// With inputHigh at 220, keeping 240 as InputLow stores 219. With both outputs at 0, OutputLow's
// upper bound is -1, which the last clamp turns into 0.
int KelvLevelsParameter::keep(Level which, int value)
{
    // Output ends that a slider made equal at 0 or 255 leave no room: the level then
    // meets its partner, still a byte.
    const int kept = std::min(std::max(value, lowest(which)), highest(which));
    return level(which) = std::clamp(kept, 0, 255);
}
