#include "KelvLevelsParameter.h"

#include <cmath>

float KelvLevelsParameter::interpolate(int level) const
{
    if (level < inputLow)
        return float(outputLow);
    if (level > inputHigh)
        return float(outputHigh);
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
    const float result = std::log((value - lo) / (hi - lo)) / std::log(0.5f);
    if (!(result > kMinGamma)) // also not a number
        return kMinGamma;
    if (result >= kMaxGamma)
        return kMaxGamma;
    return std::round(result * 100.0f) / 100.0f;
}
