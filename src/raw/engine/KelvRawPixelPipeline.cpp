#include "KelvRawPixelPipeline.h"

#include "KelvArray2D.h"
#include "KelvRawRgbBuffer.h"

#include <cmath>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr double kTopLevel = 65535.0;
// One Lab unit in the pipeline's scale.
constexpr double kLabScale = 327.68;
// Below this level the CIE lightness function is linear: 65535 x 216 / 24389.
constexpr double kLinearBelow = 580.40756;
// The slope of the linear segment: 24389 / 27.
constexpr double kLinearSlope = 903.2963;
// The D50 white's X and Z.
constexpr double kWhiteX = 0.96422;
constexpr double kWhiteZ = 0.82521;

// Linear sRGB to XYZ relative to the D50 white, in single precision: the D50-adapted
// matrix with its first row divided by the white's X and its third by its Z.
const float kRgbToXyz[3][3] = {{float(0.4360747 / kWhiteX), float(0.3850649 / kWhiteX), float(0.1430804 / kWhiteX)},
                               {0.2225045f, 0.7168786f, 0.0606169f},
                               {float(0.0139322 / kWhiteZ), float(0.0971045 / kWhiteZ), float(0.7141733 / kWhiteZ)}};

// XYZ (D50) to linear sRGB.
const double kXyzToRgb[3][3] = {{3.1338561, -1.6168667, -0.4906146},
                                {-0.9787684, 1.9161415, 0.033454},
                                {0.0719453, -0.2289914, 1.4052427}};

// 0 to 65535; a value that is not a number gives 0. Without branches where the processor
// has minimum and maximum instructions: the pixels' values do not predict branches well.
inline double clampLevel(double v)
{
#ifdef __SSE2__
    // maxsd gives its second operand, 0, when the first is not a number.
    return _mm_cvtsd_f64(_mm_min_sd(_mm_max_sd(_mm_set_sd(v), _mm_setzero_pd()), _mm_set_sd(kTopLevel)));
#else
    return v > 0.0 ? (v < kTopLevel ? v : kTopLevel) : 0.0;
#endif
}

// The table index of a value: the integer part of clampLevel(v).
inline int tableIndex(double v)
{
    return int(clampLevel(v));
}

inline float finiteOrZero(float v)
{
    return std::isnan(v) ? 0.0f : v;
}

// The inverse of the lightness function's cube root, for one of f_x, f_y, f_z.
inline float inverseLightness(float t)
{
    const double v = t;
    return float(v > 0.2068965584039688 ? v * v * v : (116.0 * v - 16.0) * 0.0011070565087720752);
}

inline float dot(const float row[3], double a, double b, double c)
{
    return float(double(row[0]) * a + double(row[1]) * b + double(row[2]) * c);
}

} // namespace

KelvRawPixelPipeline::KelvRawPixelPipeline(const float *highlightTable, const float *toneCurve,
                                           KelvRawToneCurves::Highlight highlight)
    : m_highlight(highlightTable)
    , m_tone(toneCurve)
    , m_continuation(highlight)
    , m_cubeRoot(KelvRawToneCurves::kTableSize)
    , m_encoding(KelvRawToneCurves::kTableSize)
    , m_fy(KelvRawToneCurves::kTableSize)
    , m_y(KelvRawToneCurves::kTableSize)
    , m_aTerm(KelvRawToneCurves::kTableSize)
    , m_bTerm(KelvRawToneCurves::kTableSize)
{
    for (int j = 0; j < KelvRawToneCurves::kTableSize; ++j) {
        const float fy = float(double(j) * 0.00862069 / kLabScale + 0.137932);
        m_fy[size_t(j)] = fy;
        m_y[size_t(j)] = float(double(inverseLightness(fy)) * kTopLevel);
        m_aTerm[size_t(j)] = double(j - 32768) * 0.002 / kLabScale;
        m_bTerm[size_t(j)] = double(j - 32768) * 0.005 / kLabScale;
    }
    for (int j = 0; j < KelvRawToneCurves::kTableSize; ++j) {
        const double level = j;
        m_cubeRoot[size_t(j)] = float(level > kLinearBelow ? std::exp(std::log(level / kTopLevel) / 3) * kLabScale
                                                           : ((level * kLinearSlope / kTopLevel) + 16) / 116 * kLabScale);
        const double x = level / kTopLevel;
        const double y = x <= 0.00304 ? 12.92 * x : 1.055 * std::exp(std::log(x) / 2.4) - 0.055;
        // Held to 0 to 65535 here, so that the pixels take the values as they are.
        m_encoding[size_t(j)] = float(clampLevel(float(y * kTopLevel)));
    }
}

float KelvRawPixelPipeline::highlightFactor(float level) const
{
    if (level < float(kTopLevel))
        return m_highlight[tableIndex(level)];
    return KelvRawToneCurves::highlightCurve(m_continuation.exposureScale, m_continuation.compression,
                                             m_continuation.range, level);
}

float KelvRawPixelPipeline::cubeRoot(float value) const
{
    if (value < float(kTopLevel))
        return m_cubeRoot[size_t(tableIndex(value))];
    const float q = float(double(value) / kTopLevel);
    const float lnQ = float(std::log(double(q)));
    return float(std::exp(double(lnQ) / 3) * kLabScale);
}

KelvRawPixelPipeline::Lab KelvRawPixelPipeline::forward(float red, float green, float blue) const
{
    red = finiteOrZero(red);
    green = finiteOrZero(green);
    blue = finiteOrZero(blue);
    const float factor =
        float((double(highlightFactor(green)) + double(highlightFactor(red)) + double(highlightFactor(blue))) / 3);
    // The tone curve's whole part; its values lie within 0 to 65535.
    const double r = tableIndex(m_tone[tableIndex(red * factor)]);
    const double g = tableIndex(m_tone[tableIndex(green * factor)]);
    const double b = tableIndex(m_tone[tableIndex(blue * factor)]);
    const double fx = cubeRoot(dot(kRgbToXyz[0], r, g, b));
    const double fy = cubeRoot(dot(kRgbToXyz[1], r, g, b));
    const double fz = cubeRoot(dot(kRgbToXyz[2], r, g, b));
    return {float(fy * 116 - 5242.88), float((fx - fy) * 500), float((fy - fz) * 200)};
}

KelvRawPixelPipeline::Lab KelvRawPixelPipeline::quantise(Lab lab)
{
    return {float(tableIndex(finiteOrZero(lab.l))), float(tableIndex(double(finiteOrZero(lab.a)) + 32768) - 32768),
            float(tableIndex(double(finiteOrZero(lab.b)) + 32768) - 32768)};
}

void KelvRawPixelPipeline::backward(Lab lab, uint16_t bgra[4]) const
{
    // Quantised values index the tables as they are; others are held to the tables.
    const size_t l = size_t(tableIndex(lab.l));
    const float fy = m_fy[l];
    const float fx = float(m_aTerm[size_t(tableIndex(double(lab.a) + 32768))] + double(fy));
    const float fz = float(double(fy) - m_bTerm[size_t(tableIndex(double(lab.b) + 32768))]);
    const double x = float(double(inverseLightness(fx)) * kTopLevel * kWhiteX);
    const double y = m_y[l];
    const double z = float(double(inverseLightness(fz)) * kTopLevel * kWhiteZ);
    for (int c = 0; c < 3; ++c) {
        const float value = float(kXyzToRgb[c][0] * x + kXyzToRgb[c][1] * y + kXyzToRgb[c][2] * z);
        bgra[2 - c] = uint16_t(m_encoding[size_t(tableIndex(value))]);
    }
    bgra[3] = 65535;
}

// One row of pixels, with every step inlined into the loop.
#ifdef __GNUC__
__attribute__((flatten))
#endif
void KelvRawPixelPipeline::developRow(const float *red, const float *green, const float *blue, uint16_t *out,
                                      int width) const
{
    for (int col = 0; col < width; ++col)
        backward(quantise(forward(red[col], green[col], blue[col])), out + size_t(col) * 4);
}

std::unique_ptr<uint16_t[]> KelvRawPixelPipeline::develop(const KelvRawRgbBuffer &input) const
{
    const int width = input.width();
    const int height = input.height();
    if (input.isNull() || width <= 0 || height <= 0)
        return nullptr;
    const size_t count = size_t(width) * size_t(height) * 4;
    std::unique_ptr<uint16_t[]> pixels(new (std::nothrow) uint16_t[count]);
    if (!pixels)
        return nullptr;
    KelvArray2D::adviseHugePages(pixels.get(), count * sizeof(uint16_t));
#pragma omp parallel for schedule(static)
    for (int row = 0; row < height; ++row)
        developRow(input.row(0, row), input.row(1, row), input.row(2, row), pixels.get() + size_t(row) * size_t(width) * 4,
                   width);
    return pixels;
}

std::unique_ptr<uint16_t[]> KelvRawPixelPipeline::develop(const KelvRawRgbBuffer &input, const float *highlightTable,
                                                          const float *toneCurve,
                                                          KelvRawToneCurves::Highlight highlight)
{
    try {
        const KelvRawPixelPipeline pipeline(highlightTable, toneCurve, highlight);
        return pipeline.develop(input);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
