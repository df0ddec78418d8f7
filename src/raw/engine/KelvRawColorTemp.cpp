/*
 * Computes the linear sRGB colour of an illuminant from its temperature and tint, and searches for
 * the temperature and tint that give a known colour. The forward path picks a spectrum function,
 * sums it against the observer tables into a chromaticity, and turns that into three multipliers.
 * The reverse path has no formula of its own: it runs the forward path repeatedly with a neutral
 * tint and compares blue to red. The tables share one wavelength grid, so an index means the same
 * wavelength in each.
 */
#include "KelvRawColorTemp.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Samples from 350 to 830 nm at 5 nm steps.
constexpr int kSamples = 97;
// Index i stands for 350 + 5 * i nm, so the last one, 96, is 830 nm. A different start or step
// needs new tables.
constexpr double kFirstWavelength = 350.0;
constexpr double kStep = 5.0;
// Above this temperature the illuminant is CIE daylight instead of a black body.
constexpr double kDaylightFrom = 4000.0;

// CIE 1931 2-degree standard observer, colour-matching functions x, y and z (0 below 360 nm).
const double kObserverX[] = {
    0.0, 0.0, 0.0001299, 0.0002321, 0.0004149, 0.0007416, 0.001368, 0.002236, 0.004243, 0.00765,
    0.01431, 0.02319, 0.04351, 0.07763, 0.13438, 0.21477, 0.2839, 0.3285, 0.34828, 0.34806,
    0.3362, 0.3187, 0.2908, 0.2511, 0.19536, 0.1421, 0.09564, 0.05795, 0.03201, 0.0147,
    0.0049, 0.0024, 0.0093, 0.0291, 0.06327, 0.1096, 0.1655, 0.2257499, 0.2904, 0.3597,
    0.4334499, 0.5120501, 0.5945, 0.6784, 0.7621, 0.8425, 0.9163, 0.9786, 1.0263, 1.0567,
    1.0622, 1.0456, 1.0026, 0.9384, 0.8544499, 0.7514, 0.6424, 0.5419, 0.4479, 0.3608,
    0.2835, 0.2187, 0.1649, 0.1212, 0.0874, 0.0636, 0.04677, 0.0329, 0.0227, 0.01584,
    0.01135916, 0.008110916, 0.005790346, 0.004109457, 0.002899327, 0.00204919, 0.001439971, 0.0009999493,
    0.0006900786, 0.0004760213, 0.0003323011, 0.0002348261, 0.0001661505, 0.000117413, 0.00008307527,
    0.00005870652, 0.00004150994, 0.00002935326, 0.00002067383, 0.00001455977, 0.00001025398,
    0.000007221456, 0.000005085868, 0.000003581652, 0.000002522525, 0.000001776509, 0.000001251141};
const double kObserverY[] = {
    0.0, 0.0, 0.000003917, 0.000006965, 0.00001239, 0.00002202, 0.000039, 0.000064, 0.00012, 0.000217,
    0.000396, 0.00064, 0.00121, 0.00218, 0.004, 0.0073, 0.0116, 0.01684, 0.023, 0.0298,
    0.038, 0.048, 0.06, 0.0739, 0.09098, 0.1126, 0.13902, 0.1693, 0.20802, 0.2586,
    0.323, 0.4073, 0.503, 0.6082, 0.71, 0.7932, 0.862, 0.9148501, 0.954, 0.9803,
    0.9949501, 1.0, 0.995, 0.9786, 0.952, 0.9154, 0.87, 0.8163, 0.757, 0.6949,
    0.631, 0.5668, 0.503, 0.4412, 0.381, 0.321, 0.265, 0.217, 0.175, 0.1382,
    0.107, 0.0816, 0.061, 0.04458, 0.032, 0.0232, 0.017, 0.01192, 0.00821, 0.005723,
    0.004102, 0.002929, 0.002091, 0.001484, 0.001047, 0.00074, 0.00052, 0.0003611,
    0.0002492, 0.0001719, 0.00012, 0.0000848, 0.00006, 0.0000424, 0.00003,
    0.0000212, 0.00001499, 0.0000106, 0.000007465, 0.000005258, 0.000003703,
    0.000002607, 0.000001837, 0.000001293, 0.000000911, 0.000000641, 0.000000452};
const double kObserverZ[] = {
    0.0, 0.0, 0.0006061, 0.001086, 0.001946, 0.003486, 0.006450001, 0.01054999, 0.02005001, 0.03621,
    0.06785001, 0.1102, 0.2074, 0.3713, 0.6456, 1.0390501, 1.3856, 1.62296, 1.74706, 1.7826,
    1.77211, 1.7441, 1.6692, 1.5281, 1.28764, 1.0419, 0.8129501, 0.6162, 0.46518, 0.3533,
    0.272, 0.2123, 0.1582, 0.1117, 0.07824999, 0.05725001, 0.04216, 0.02984, 0.0203, 0.0134,
    0.008749999, 0.005749999, 0.0039, 0.002749999, 0.0021, 0.0018, 0.001650001, 0.0014, 0.0011, 0.001,
    0.0008, 0.0006, 0.00034, 0.00024, 0.00019, 0.0001, 0.00004999999, 0.00003, 0.00002, 0.00001,
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

// CIE daylight components S0, S1 and S2.
const double kDaylightS0[] = {
    61.8, 61.65, 61.5, 65.15, 68.8, 66.1, 63.4, 64.6, 65.8, 80.3, 94.8, 99.8, 104.8, 105.35, 105.9,
    101.35, 96.8, 105.35, 113.9, 119.75, 125.6, 125.55, 125.5, 123.4, 121.3, 121.3, 121.3, 117.4, 113.5,
    113.3, 113.1, 111.95, 110.8, 108.65, 106.5, 107.65, 108.8, 107.05, 105.3, 104.85, 104.4, 102.2, 100.0,
    98.0, 96.0, 95.55, 95.1, 92.1, 89.1, 89.8, 90.5, 90.4, 90.3, 89.35, 88.4, 86.2, 84.0, 84.55, 85.1,
    83.5, 81.9, 82.25, 82.6, 83.75, 84.9, 83.1, 81.3, 76.6, 71.9, 73.1, 74.3, 75.35, 76.4, 69.85, 63.3,
    67.5, 71.7, 74.35, 77.0, 71.1, 65.2, 56.45, 47.7, 58.15, 68.6, 66.8, 65.0, 65.5, 66.0, 63.5, 61.0,
    57.15, 53.3, 56.1, 58.9, 60.4, 61.9};
const double kDaylightS1[] = {
    41.6, 39.8, 38.0, 40.2, 42.4, 40.45, 38.5, 36.75, 35.0, 39.2, 43.4, 44.85, 46.3, 45.1, 43.9, 40.5,
    37.1, 36.9, 36.7, 36.3, 35.9, 34.25, 32.6, 30.25, 27.9, 26.1, 24.3, 22.2, 20.1, 18.15, 16.2, 14.7,
    13.2, 10.9, 8.6, 7.35, 6.1, 5.15, 4.2, 3.05, 1.9, 0.95, 0.0, -0.8, -1.6, -2.55, -3.5, -3.5, -3.5,
    -4.65, -5.8, -6.5, -7.2, -7.9, -8.6, -9.05, -9.5, -10.2, -10.9, -10.8, -10.7, -11.35, -12.0, -13.0,
    -14.0, -13.8, -13.6, -12.8, -12.0, -12.65, -13.3, -13.1, -12.9, -11.75, -10.6, -11.1, -11.6, -11.9,
    -12.2, -11.2, -10.2, -9.0, -7.8, -9.5, -11.2, -10.8, -10.4, -10.5, -10.6, -10.15, -9.7, -9.0, -8.3,
    -8.8, -9.3, -9.55, -9.8};
const double kDaylightS2[] = {
    6.7, 6.0, 5.3, 5.7, 6.1, 4.55, 3.0, 2.1, 1.2, 0.05, -1.1, -0.8, -0.5, -0.6, -0.7, -0.95, -1.2, -1.9,
    -2.6, -2.75, -2.9, -2.85, -2.8, -2.7, -2.6, -2.6, -2.6, -2.2, -1.8, -1.65, -1.5, -1.4, -1.3, -1.25,
    -1.2, -1.1, -1.0, -0.75, -0.5, -0.4, -0.3, -0.15, 0.0, 0.1, 0.2, 0.35, 0.5, 1.3, 2.1, 2.65, 3.2,
    3.65, 4.1, 4.4, 4.7, 4.9, 5.1, 5.9, 6.7, 7.0, 7.3, 7.95, 8.6, 9.2, 9.8, 10.0, 10.2, 9.25, 8.3, 8.95,
    9.6, 9.05, 8.5, 7.75, 7.0, 7.3, 7.6, 7.8, 8.0, 7.35, 6.7, 5.95, 5.2, 6.3, 7.4, 7.1, 6.8, 6.9, 7.0,
    6.7, 6.4, 5.95, 5.5, 5.8, 6.1, 6.3, 6.5};

// The arrays take their size from their initialisers, so a dropped value would otherwise go
// unnoticed and the summing loop would read past the end.
static_assert(std::size(kObserverX) == kSamples && std::size(kObserverY) == kSamples
              && std::size(kObserverZ) == kSamples, "one observer value a sample");
static_assert(std::size(kDaylightS0) == kSamples && std::size(kDaylightS1) == kSamples
              && std::size(kDaylightS2) == kSamples, "one daylight value a sample");

// The wavelength must lie between 350 and 830 nm, as nothing checks the index. Values between two
// samples fall to the lower one: 560 nm gives (560 - 350) / 5 = 42, and so does 563 nm.
int sampleIndex(double wavelength)
{
    return int((wavelength - kFirstWavelength) / kStep);
}

} // namespace

KelvRawColorTemp::KelvRawColorTemp(double red, double green, double blue)
{
    // The parameter green hides the member of that name, hence this->green. The parameters are
    // passed on by value, so writing the members cannot disturb the search.
    multipliersToTemperature(red, green, blue, temperature, this->green);
}

KelvRawColorTemp KelvRawColorTemp::fromTemperature(double temperature, double green)
{
    // Nothing is clamped here, so the (-1, -1) marker survives; temperatureToMultipliers applies
    // the limits when the values are used.
    KelvRawColorTemp result;
    result.temperature = temperature;
    result.green = green;
    return result;
}

// Planck's law for the power radiated at a wavelength in nanometres and a temperature in kelvin.
// The unnamed last parameter only makes the signature fit Spectrum.
double KelvRawColorTemp::blackBodySpectrum(double wavelength, double temperature, double)
{
    // The radiation constants below are in metres and kelvin, so the wavelength must be in metres
    // too.
    const double metres = wavelength * 1e-9;
    return 3.7417715247e-16 * std::pow(metres, -5.0) / (std::exp(0.01438786 / (metres * temperature)) - 1.0);
}

double KelvRawColorTemp::daylightSpectrum(double wavelength, double m1, double m2)
{
    // S0 is the mean daylight spectrum, and m1 and m2 say how much of the two variations to add.
    // At 560 nm (index 42) S0 is 100 and the others are 0, so every daylight has the value 100
    // there.
    const int i = sampleIndex(wavelength);
    return kDaylightS0[i] + m1 * kDaylightS1[i] + m2 * kDaylightS2[i];
}

// Weighs the spectrum by each observer curve and divides by the total, so that x + y + z is 1. Any
// constant factor in the spectrum cancels in that division, which is why black body power and
// relative daylight values can share this code and the sums need no factor for the step width.
void KelvRawColorTemp::spectrumToChromaticity(Spectrum spectrum, double a, double b, double &x, double &y,
                                              double &z)
{
    double sumX = 0.0;
    double sumY = 0.0;
    double sumZ = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        const double wavelength = kFirstWavelength + kStep * i;
        const double power = spectrum(wavelength, a, b);
        sumX += power * kObserverX[i];
        sumY += power * kObserverY[i];
        sumZ += power * kObserverZ[i];
    }
    const double sum = sumX + sumY + sumZ;
    x = sumX / sum;
    y = sumY / sum;
    z = sumZ / sum;
}

void KelvRawColorTemp::temperatureToMultipliers(double temperature, double green, double &redOut,
                                                double &greenOut, double &blueOut)
{
    // The limits also keep the daylight polynomials below within the range they are meant for,
    // which ends at 25000 K.
    const double t = std::clamp(temperature, kMinTemperature, kMaxTemperature);
    const double tint = std::clamp(green, kMinGreen, kMaxGreen);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // Exactly 4000 K still counts as a black body.
    if (t <= kDaylightFrom) {
        spectrumToChromaticity(blackBodySpectrum, t, 0.0, x, y, z);
    } else {
        // The CIE daylight locus: x comes from one polynomial up to 7000 K and another above, and
        // y follows from x. At 5000 K, xD is about 0.3457 and yD about 0.3587.
        const double xD = t <= 7000.0 ? 2967800.0 / (t * t) - 4.607e9 / (t * t * t) + 99.11 / t + 0.244063
                                      : 1901800.0 / (t * t) - 2.0064e9 / (t * t * t) + 247.48 / t + 0.23704;
        const double yD = 2.87 * xD - 3.0 * xD * xD - 0.275;
        // Common divisor of the two weights that make the daylight spectrum match the chromaticity
        // (xD, yD).
        const double d = 0.0241 + 0.2562 * xD - 0.7341 * yD;
        const double m1 = (-1.3515 - 1.7703 * xD + 5.9114 * yD) / d;
        const double m2 = (0.03 - 31.4424 * xD + 30.0717 * yD) / d;
        spectrumToChromaticity(daylightSpectrum, m1, m2, x, y, z);
    }
    // Scales the colour to a luminance Y of 1. The middle term of each matrix row below is
    // therefore a plain constant, the Y coefficient times 1.
    const double bigX = x / y;
    const double bigZ = (1.0 - x - y) / y;
    double r = 3.2404542 * bigX - 1.5371385 - 0.4985314 * bigZ;
    double g = -0.969266 * bigX + 1.8760108 + 0.041556 * bigZ;
    double b = 0.0556434 * bigX - 0.2040259 + 1.0572252 * bigZ;
    // A larger tint means a smaller green multiplier: 2 halves green relative to red and blue.
    // This must come before the search for the largest value, or the result might not peak at 1.
    g /= tint;
    const double largest = std::max({r, g, b});
    redOut = r / largest;
    greenOut = g / largest;
    blueOut = b / largest;
}

void KelvRawColorTemp::multipliersToTemperature(double red, double green, double blue, double &temperatureOut,
                                                double &greenOut)
{
    // The middle of the span from 2000 to 25000 K, so the first step already halves it.
    double t = 13500.0;
    double low = kMinTemperature;
    double high = kMaxTemperature;
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    do {
        temperatureToMultipliers(t, 1.0, r, g, b);
        // The search relies on blue over red rising with temperature: a ratio above the wanted one
        // means t is too hot. Only ratios count, so (2, 1, 1.5) and (4, 2, 3) give the same
        // result. The 23000 K span falls below 1 K after 15 halvings.
        if (b / r > blue / red)
            high = t;
        else
            low = t;
        t = (low + high) / 2.0;
    } while (high - low > 1.0);
    temperatureOut = std::clamp(t, kMinTemperature, kMaxTemperature);
    // The trial ran with a tint of 1, and a tint divides green, so the quotient of the two green
    // to red ratios is the tint. With 0.8 computed and 0.4 given, green becomes 2. The trial
    // values come from the last temperature tried, less than 1 K from the one returned.
    greenOut = std::clamp((g / r) / (green / red), kMinGreen, kMaxGreen);
}
