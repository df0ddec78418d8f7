#ifndef KELVTESTRAWRECORD_H
#define KELVTESTRAWRECORD_H

// Decoded raw records made by the raw tests, without a file, and the comparison of
// rendered buffers.
#include "KelvRawDecodeInfo.h"
#include "KelvRawRgbBuffer.h"

#include <algorithm>
#include <cstring>
#include <functional>

using Sampler = std::function<uint16_t(int row, int col, int plane)>;

// A decoded record of width x height made by `sample`: identity camera matrix, multipliers
// 1 from camera and presets, saturation 65535 and no black, so that the working array
// holds the samples themselves.
inline KelvRawDecodeInfo makeRecord(int width, int height, uint32_t filters, const Sampler &sample)
{
    KelvRawDecodeInfo info;
    info.width = width;
    info.height = height;
    info.filters = filters;
    info.colors = 3;
    info.maximum = 65535;
    const int n = info.samplesPerPixel();
    info.pixels.reset(new uint16_t[size_t(width) * size_t(height) * size_t(n)]);
    for (int row = 0; row < height; ++row) {
        info.rows.push_back(info.pixels.get() + size_t(row) * size_t(width) * size_t(n));
        for (int col = 0; col < width; ++col)
            for (int k = 0; k < n; ++k)
                info.rows.back()[col * n + k] = sample(row, col, k);
    }
    for (int i = 0; i < 3; ++i)
        info.cameraToRgb[i][i] = 1.0f;
    const float ones[4] = {1, 1, 1, 0};
    std::copy(ones, ones + 4, info.cameraMultipliers);
    std::copy(ones, ones + 4, info.presetMultipliers);
    info.make = "Kelvari";
    info.model = "Test";
    return info;
}

// Whether two buffers hold the same bits.
inline bool sameBuffer(const KelvRawRgbBuffer &a, const KelvRawRgbBuffer &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int plane = 0; plane < 3; ++plane)
        for (int row = 0; row < a.height(); ++row)
            if (std::memcmp(a.row(plane, row), b.row(plane, row), size_t(a.width()) * sizeof(float)) != 0)
                return false;
    return true;
}

#endif // KELVTESTRAWRECORD_H
