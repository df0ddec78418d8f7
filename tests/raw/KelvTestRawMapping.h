#ifndef KELVTESTRAWMAPPING_H
#define KELVTESTRAWMAPPING_H

#include "KelvRawColorTable.h"

#include <algorithm>
#include <array>
#include <cmath>

// The raw colour mapping on the CPU, for comparing what the GPU passes drew.
namespace KelvTestRawMapping {

inline double hueChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

// A pixel (red, green, blue, 16 bits) through the final tables as the colour mapping does:
// the RGB table, then hue, saturation and lightness through the HSL table; 0 to 1.
inline std::array<double, 3> mapOnCpu(const KelvRawColorTable &table, int flag, std::array<int, 3> pixel)
{
    const double top = table.getDimension() - 1;
    std::array<double, 3> c{};
    for (int i = 0; i < 3; ++i)
        c[i] = (flag & 1) ? table.getTable(0)[pixel[i] * 3 + i] / top : pixel[i] / top;
    if (!(flag & 2))
        return c;
    const double high = std::max({c[0], c[1], c[2]});
    const double low = std::min({c[0], c[1], c[2]});
    double h = 0, s = 0;
    double l = (high + low) / 2;
    const double d = high - low;
    if (d > 0) {
        s = l > 0.5 ? d / (2 - high - low) : d / (high + low);
        if (high == c[0])
            h = (c[1] - c[2]) / d + (c[1] < c[2] ? 6 : 0);
        else if (high == c[1])
            h = (c[2] - c[0]) / d + 2;
        else
            h = (c[0] - c[1]) / d + 4;
        h /= 6;
    }
    const quint16 *hsl = table.getTable(1);
    h = hsl[int(std::floor(h * top + 0.5)) * 3] / top;
    s = hsl[int(std::floor(s * top + 0.5)) * 3 + 1] / top;
    l = hsl[int(std::floor(l * top + 0.5)) * 3 + 2] / top;
    if (s <= 0)
        return {l, l, l};
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return {hueChannel(p, q, h + 1.0 / 3), hueChannel(p, q, h), hueChannel(p, q, h - 1.0 / 3)};
}

} // namespace KelvTestRawMapping

#endif // KELVTESTRAWMAPPING_H
