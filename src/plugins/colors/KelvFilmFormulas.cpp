#include "KelvFilmFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// A sample of a tone curve: its value at an index.
struct Knot {
    int index;
    int value;
};

constexpr int floorDivide(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// The curve through `knots` (rising indexes from 0 to 255): the straight line between two
// neighbours, rounded down, so every knot is met exactly.
template <std::size_t N>
constexpr KelvFilmFormulas::ToneTable toneCurve(const Knot (&knots)[N])
{
    KelvFilmFormulas::ToneTable table{};
    for (std::size_t k = 0; k + 1 < N; ++k) {
        const Knot from = knots[k], to = knots[k + 1];
        for (int i = from.index; i <= to.index; ++i)
            table[std::size_t(i)] = static_cast<unsigned char>(
                from.value + floorDivide((to.value - from.value) * (i - from.index), to.index - from.index));
    }
    return table;
}

// Red: lifts the upper mid-tones hard and flattens above 192.
constexpr Knot kT0[] = {{0, 0},     {16, 11},   {32, 23},   {48, 38},   {64, 54},   {80, 80},
                        {96, 106},  {112, 132}, {128, 159}, {144, 185}, {160, 210}, {176, 223},
                        {192, 236}, {208, 241}, {224, 246}, {240, 251}, {255, 255}};
// Green: steep to 96, about 1 to 127 (183), one step back to 182 at 128, slower above.
constexpr Knot kT1[] = {{0, 0},     {16, 25},   {32, 50},   {48, 75},   {64, 100},  {80, 125},
                        {96, 150},  {112, 167}, {127, 183}, {128, 182}, {144, 196}, {160, 210},
                        {176, 221}, {192, 232}, {208, 238}, {224, 244}, {240, 250}, {255, 255}};
// Blue: slope 2 to 32, flat between 128 and 192, steeper again towards 255.
constexpr Knot kT2[] = {{0, 0},     {16, 32},   {32, 64},   {48, 89},   {64, 114},  {80, 132},
                        {96, 150},  {112, 161}, {128, 172}, {144, 180}, {160, 189}, {176, 197},
                        {192, 206}, {208, 218}, {224, 230}, {240, 243}, {255, 255}};
// The fourth curve: index / 2 rounded down up to 63, darkened shadows meeting the
// diagonal at 192.
constexpr Knot kT3[] = {{0, 0},    {16, 8},    {32, 16},   {48, 24},   {64, 32},   {80, 46},
                        {96, 60},  {112, 78},  {128, 98},  {144, 118}, {160, 140}, {176, 166},
                        {192, 192}, {208, 209}, {224, 226}, {240, 241}, {255, 255}};

constexpr std::array<KelvFilmFormulas::ToneTable, 4> kToneTables{toneCurve(kT0), toneCurve(kT1), toneCurve(kT2),
                                                                  toneCurve(kT3)};

// A channel through levels: (255 v - black) / range raised to `exponent`; 0 where the
// base is below 0 (or not a number).
float levels(float value, float black, float range, double exponent)
{
    const float base = (255 * value - black) / range;
    if (!(base >= 0))
        return 0;
    return float(std::pow(double(base), exponent));
}

KelvFilmFormulas::Rgb colourOf(const unsigned char *pixel)
{
    return {KelvFilmFormulas::channel(pixel[2]), KelvFilmFormulas::channel(pixel[1]),
            KelvFilmFormulas::channel(pixel[0])};
}

void writeColour(const KelvFilmFormulas::Rgb &colour, unsigned char *pixel)
{
    pixel[0] = KelvFilmFormulas::toByte(colour.b);
    pixel[1] = KelvFilmFormulas::toByte(colour.g);
    pixel[2] = KelvFilmFormulas::toByte(colour.r);
}

// The previews' fixed parameters.
constexpr float kPreviewWeight = 0.5f;
constexpr float kPreviewSunset = 0.5f;

} // namespace

float KelvFilmFormulas::channel(int byte)
{
    return float(byte / 255.0);
}

unsigned char KelvFilmFormulas::toByte(float value)
{
    const float scaled = value * 255;
    if (!(scaled >= 0))
        return 0;
    if (scaled >= 255)
        return 255;
    return static_cast<unsigned char>(scaled);
}

float KelvFilmFormulas::negative(float c, float darken, float lift)
{
    const float lifted = 2 * c - c * c * c;
    const float inverse = 1 - c;
    const float darkened = (2 * c - 1) + inverse * inverse * inverse;
    return c * (1 - darken - lift) + darken * darkened + lift * lifted;
}

const std::array<KelvFilmFormulas::ToneTable, 4> &KelvFilmFormulas::toneTables()
{
    return kToneTables;
}

KelvFilmFormulas::Rgb KelvFilmFormulas::crossProcessing(Rgb colour)
{
    // The red burn divides by red: black counts as minus infinity, below every level.
    const float r = colour.r, g = colour.g, b = colour.b;
    const float burnt = r > 0 ? 1 - (1 - r) / r : -std::numeric_limits<float>::infinity();
    const float bentGreen = 0.2f * g * (1 - g) + 0.8f * g;
    const float bentBlue = 0.5f * b * (1 - b) + 0.5f * b;
    return {levels(burnt, 50, 205, 1 / 1.3), levels(bentGreen, 40, 180, 1 / 1.2),
            levels(bentBlue, 25, 125, 1 / 0.75)};
}

KelvFilmFormulas::Rgb KelvFilmFormulas::sunsetGlow(Rgb colour, float threshold, float transition, float strength)
{
    const float lightness = (std::max({colour.r, colour.g, colour.b}) + std::min({colour.r, colour.g, colour.b})) / 2;
    // The tints: HSL hue 240 (blue) and 0 (red), saturation 1, lightness 0.8 L.
    const float dimmed = 0.8f * lightness;
    const float rise = 2 * dimmed, fall = 2 * dimmed - 1;
    const Rgb blue = dimmed < 0.5f ? Rgb{0, 0, rise} : Rgb{fall, fall, 1};
    const Rgb red = dimmed < 0.5f ? Rgb{rise, 0, 0} : Rgb{1, fall, fall};
    Rgb tint;
    if (lightness <= threshold - transition / 2) {
        tint = blue;
    } else if (lightness >= threshold + transition / 2) {
        tint = red;
    } else {
        const float across = (lightness - threshold) / transition;
        const float toBlue = 0.5f - across, toRed = 0.5f + across;
        tint = {toBlue * blue.r + toRed * red.r, toBlue * blue.g + toRed * red.g, toBlue * blue.b + toRed * red.b};
    }
    const float weight = strength * 0.75f;
    const float keep = 1 - weight;
    return {weight * tint.r + keep * colour.r, weight * tint.g + keep * colour.g, weight * tint.b + keep * colour.b};
}

void KelvFilmFormulas::negativePixel(const unsigned char *in, unsigned char *out)
{
    for (int i = 0; i < 3; ++i)
        out[i] = toByte(negative(channel(in[i]), kPreviewWeight, kPreviewWeight));
}

void KelvFilmFormulas::reversalFilmPixel(const unsigned char *in, unsigned char *out)
{
    out[0] = kToneTables[2][in[0]];
    out[1] = kToneTables[1][in[1]];
    out[2] = kToneTables[0][in[2]];
}

void KelvFilmFormulas::crossProcessingPixel(const unsigned char *in, unsigned char *out)
{
    writeColour(crossProcessing(colourOf(in)), out);
}

void KelvFilmFormulas::sunsetGlowPixel(const unsigned char *in, unsigned char *out)
{
    writeColour(sunsetGlow(colourOf(in), kPreviewSunset, kPreviewSunset, kPreviewSunset), out);
}
