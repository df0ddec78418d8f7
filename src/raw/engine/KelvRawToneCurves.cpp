/*
 * Turns develop settings into lookup tables and a matching formula for levels past their end.
 * highlightSettings() reduces the settings to a scale, a compression and a range; makeCurves()
 * fills the highlight table from these and the tone curve from the gamma, and highlightCurve()
 * continues the same logarithm. The fixed develop tables are shared by the whole process, so
 * init() has to run before their contents are read.
 */
#include "KelvRawToneCurves.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

constexpr double kDevelopExposure = 0.0;
constexpr double kDevelopCompression = 70.0;
constexpr double kDevelopThreshold = 0.0;
constexpr double kDevelopGamma = 2.2;
constexpr double kFullScale = 65536.0;
constexpr double kToneTopLevel = 65535.0;

float g_developHighlight[KelvRawToneCurves::kTableSize];
float g_developTone[KelvRawToneCurves::kTableSize];
std::once_flag g_developOnce;

// The start of the power segment of a gamma encoding, and the slope of the linear
// segment below it, so that the two meet with equal value and slope.
void gammaJoint(double gamma, double &start, double &slope)
{
    // The joint is where a line from the origin touches 1.055 * x^(1/gamma) - 0.055, which needs a
    // gamma above 1. For 2.2 it lies near 0.0057, with slope 8.02.
    start = std::exp(gamma * std::log(-0.055 / ((1.0 / gamma - 1.0) * 1.055)));
    slope = 1.055 * std::pow(start, 1.0 / gamma - 1.0) - 0.055 / start;
}

float shoulderOf(double exposureScale, double highlightThreshold)
{
    // Threshold 100 gives 32768.1 at scale 1 and 16384.1 at scale 2; scales below 1 do not raise
    // it.
    return float(kFullScale / std::max(1.0, exposureScale) * (highlightThreshold / 200.0) + 0.1);
}

// The gamma-encoded level i / 65535, limited to 0..1.
float encoded(int i, double gamma, double start, double slope)
{
    float x = float(i / kToneTopLevel);
    // Level 0 takes the linear branch, so the logarithm never gets zero.
    if (gamma > 1.0)
        x = x <= start ? float(x * slope) : float(std::exp(std::log(double(x)) / gamma) * 1.055 - 0.055);
    return std::clamp(x, 0.0f, 1.0f);
}

} // namespace

KelvRawToneCurves::Highlight KelvRawToneCurves::highlightSettings(double exposureCompensation,
                                                                  double highlightCompression,
                                                                  double highlightThreshold)
{
    const float exposureScale = float(std::pow(2.0, exposureCompensation));
    // Only positive exposure strengthens the compression: +1 with 70 gives 1.4, -1 still 0.7.
    const float compression = float((std::max(exposureCompensation, 0.0) + 1.0) * highlightCompression / 100.0);
    const float shoulder = shoulderOf(exposureScale, highlightThreshold);
    return {exposureScale, compression, float(kFullScale - shoulder)};
}

void KelvRawToneCurves::makeCurves(double exposureCompensation, double highlightCompression,
                                   double highlightThreshold, double gamma, bool inverseGamma,
                                   float *highlightTable, float *toneCurve)
{
    const Highlight settings = highlightSettings(exposureCompensation, highlightCompression, highlightThreshold);
    const double e = settings.exposureScale;
    const double c = settings.compression;
    const float shoulder = shoulderOf(e, highlightThreshold);
    for (int i = 0; i < kTableSize; ++i) {
        const float v = float(i - double(shoulder));
        if (c > 0.0 && v > 0.0f) {
            // As r nears 0 the factor tends to e, so the table has no jump at the shoulder. With
            // the develop settings it falls to about 0.758 at level 65535.
            const float r = float(v * c / (kFullScale - shoulder));
            highlightTable[i] = float(std::log(1.0 + r * e) / r);
        } else {
            highlightTable[i] = float(e);
        }
    }

    double start = 0.0;
    double slope = 0.0;
    gammaJoint(gamma, start, slope);
    for (int i = 0; i < kTableSize; ++i) {
        float u = encoded(i, gamma, start, slope);
        // The joint is compared as an encoded value, slope * start, because u is already encoded.
        if (inverseGamma && gamma > 0.0)
            u = slope * start > u ? float(u / slope) : float(std::exp(std::log((u + 0.055) / 1.055) * gamma));
        toneCurve[i] = float(u * kToneTopLevel);
    }
}

float KelvRawToneCurves::highlightCurve(float exposureScale, float compression, float range, float level)
{
    if (compression <= 0.0f)
        return exposureScale;
    // Equals level minus shoulder, and must be positive. With the develop settings, level 131072
    // gives about 0.625.
    const float val = float(double(range) - kFullScale + level);
    const float y = float(double(val) * exposureScale / range);
    const float q = float(double(range) / (double(val) * compression));
    return float(std::log(1.0 + double(compression) * y) * q);
}

void KelvRawToneCurves::init()
{
    // Concurrent callers wait here until the tables are filled.
    std::call_once(g_developOnce, [] {
        makeCurves(kDevelopExposure, kDevelopCompression, kDevelopThreshold, kDevelopGamma, true,
                   g_developHighlight, g_developTone);
    });
}

const float *KelvRawToneCurves::developHighlightTable()
{
    return g_developHighlight;
}

const float *KelvRawToneCurves::developToneCurve()
{
    return g_developTone;
}

KelvRawToneCurves::Highlight KelvRawToneCurves::developHighlight()
{
    // Must use the constants init() passes, or the continuation would not join the table.
    return highlightSettings(kDevelopExposure, kDevelopCompression, kDevelopThreshold);
}
