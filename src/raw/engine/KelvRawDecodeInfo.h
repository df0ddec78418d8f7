#ifndef KELVRAWDECODEINFO_H
#define KELVRAWDECODEINFO_H

#include "KelvRawGlobal.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// One camera-raw file decoded: its sensor samples and the facts the raw source needs to
// develop them. openRawImage fills it only on success; whoever holds it owns the samples.
// It moves but does not copy, because `rows` points into `pixels`.
struct KelvRawDecodeInfo
{
    KelvRawDecodeInfo() = default;
    KelvRawDecodeInfo(const KelvRawDecodeInfo &) = delete;
    KelvRawDecodeInfo &operator=(const KelvRawDecodeInfo &) = delete;
    KelvRawDecodeInfo(KelvRawDecodeInfo &&) = default;
    KelvRawDecodeInfo &operator=(KelvRawDecodeInfo &&) = default;

    int width = 0;
    int height = 0;
    // width x height x samplesPerPixel() samples.
    std::unique_ptr<uint16_t[]> pixels;
    // rows[r] points at sample r x width x n of pixels.
    std::vector<uint16_t *> rows;
    // Clockwise turn in degrees that makes the picture upright: 0, 90, 180 or 270.
    int rotation = 0;
    // The shot's white-balance multipliers; a first element of -1 asks the raw source to
    // measure the white balance from the picture.
    float cameraMultipliers[4] = {};
    // The decoders' daylight multipliers for the camera model.
    float presetMultipliers[4] = {};
    // Camera-to-RGB matrix; only the first three columns are used.
    float cameraToRgb[3][4] = {};
    // Black common to all colours, and each colour's black above it.
    unsigned black = 0;
    unsigned channelBlack[4] = {};
    uint16_t whiteGrid[8][8] = {};
    int colors = 0;
    // Saturation level: the largest meaningful sample value.
    int maximum = 0;
    QByteArray make;
    QByteArray model;
    // Colour-filter pattern: the colour of the sample at row r, column c is the two-bit
    // field at bit 2k, k = 2 (r mod 8) + (c mod 2); 0 means three samples a pixel.
    uint32_t filters = 0;
    // Width of the diagonal layout of sensors turned by 45 degrees; 0 for others.
    uint16_t fujiWidth = 0;

    // The colour (0 red, 1 green, 2 blue, 3 second green) of the mosaic sample at row, col.
    int colorAt(int row, int col) const { return colorOf(filters, row, col); }
    // The same under any pattern.
    static int colorOf(uint32_t pattern, int row, int col)
    {
        return int(pattern >> (((row << 1 & 14) | (col & 1)) << 1) & 3);
    }
    // 1 for a mosaic (filters not 0), else 3.
    int samplesPerPixel() const { return filters ? 1 : 3; }
};

// Result codes of openRawImage.
enum KelvRawDecodeResult {
    KelvRawDecoded = 0,
    KelvRawNotRecognised = 2, // not a raw picture the engine can develop
    KelvRawCannotOpen = 3,
    KelvRawLoadFailed = 100, // the sensor data could not be loaded (corrupt or truncated)
    KelvRawOutOfMemory = 200 // no memory, or the picture exceeds the memory limit
};

// The decoding steps whose LibRaw results openRawImage turns into result codes.
enum class KelvRawDecodeStep { Identify, Load, Picture };

// Decodes the camera-raw file at `path` (the system's 8-bit encoding) into `info`, which
// is written only when the result is KelvRawDecoded. Reports nothing to the user. Each
// call works on a decoder of its own.
KELVRAW_EXPORT int openRawImage(const char *path, KelvRawDecodeInfo *info);

// The result code for LibRaw's result `librawError` at `step`.
KELVRAW_EXPORT int rawDecodeResult(KelvRawDecodeStep step, int librawError);

#endif // KELVRAWDECODEINFO_H
