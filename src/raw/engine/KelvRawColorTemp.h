#ifndef KELVRAWCOLORTEMP_H
#define KELVRAWCOLORTEMP_H

#include "KelvRawGlobal.h"

// A white balance as a colour temperature in kelvin and a green (tint) factor, and its
// conversions to and from red, green and blue channel multipliers. The illuminant of a
// temperature is a black body up to 4000 K and CIE daylight above; its spectrum is
// weighed by the CIE 1931 2-degree observer and the chromaticity turned into linear sRGB.
// Pure computations, safe on any thread.
class KELVRAW_EXPORT KelvRawColorTemp
{
public:
    static constexpr double kMinTemperature = 2000.0;
    static constexpr double kMaxTemperature = 25000.0;
    static constexpr double kMinGreen = 0.02;
    static constexpr double kMaxGreen = 5.0;

    // The white balance of channel multipliers red, green and blue.
    KelvRawColorTemp(double red, double green, double blue);
    // The white balance of a temperature and green as they stand, unchecked; (-1, -1)
    // stands for a white balance not known yet.
    static KelvRawColorTemp fromTemperature(double temperature, double green);

    // The multipliers of a white balance, the largest scaled to 1; temperature and green
    // are limited to their ranges first.
    static void temperatureToMultipliers(double temperature, double green, double &redOut, double &greenOut,
                                         double &blueOut);
    // The temperature and green of channel multipliers, found by halving the temperature
    // span until it is at most 1 K wide.
    static void multipliersToTemperature(double red, double green, double blue, double &temperatureOut,
                                         double &greenOut);

    double temperature = 0.0;
    double green = 1.0;

private:
    KelvRawColorTemp() = default;

    using Spectrum = double (*)(double wavelength, double a, double b);

    static void spectrumToChromaticity(Spectrum spectrum, double a, double b, double &x, double &y, double &z);
    static double blackBodySpectrum(double wavelength, double temperature, double unused);
    static double daylightSpectrum(double wavelength, double m1, double m2);
};

#endif // KELVRAWCOLORTEMP_H
