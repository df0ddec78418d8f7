#ifndef KELVFILMFORMULAS_H
#define KELVFILMFORMULAS_H

#include <array>

// The pixel mathematics of the film and style looks (Negative, Reversal Film, Cross
// Processing, Sunset Glow), without GL: the tools' icon previews evaluate them on the
// CPU and their fragment programs follow the same formulas with the tools' parameters.
// A channel byte x enters as x / 255; every intermediate is a 32-bit float; a result
// leaves through toByte. Pixels are four bytes, blue, green, red, alpha; the pixel forms
// compute the colour bytes at the previews' fixed parameters and never write alpha.
class KelvFilmFormulas
{
public:
    using ToneTable = std::array<unsigned char, 256>;

    struct Rgb {
        float r = 0;
        float g = 0;
        float b = 0;
    };

    // x / 255, computed in double precision and stored as a float.
    static float channel(int byte);
    // v x 255 cut to 0 to 255 (below 0 or not a number: 0), truncated toward zero.
    static unsigned char toByte(float value);

    // The Negative contrast curve at c with the weights of its darkening reflection
    // (`darken`, the highlight details) and of its lifting curve (`lift`, the shadow
    // details): c (1 - darken - lift) + darken o(c) + lift f(c).
    static float negative(float c, float darken, float lift);

    // Reversal Film's four tone curves T0 (red), T1 (green), T2 (blue) and T3, in that
    // order, each rising from 0 to 255.
    static const std::array<ToneTable, 4> &toneTables();

    // Cross Processing at full strength: the red channel burnt by itself, the green and
    // blue ones bent, then levels with a gamma on each; results 0 to 1 or, where a level
    // falls below its black point, 0.
    static Rgb crossProcessing(Rgb colour);

    // Sunset Glow: a blue tint below the band of `threshold` +- `transition` / 2 of the
    // pixel's HSL lightness, a red tint above it, a linear cross-fade inside, laid over
    // the colour at 0.75 x `strength`.
    static Rgb sunsetGlow(Rgb colour, float threshold, float transition, float strength);

    // The previews' pixels: `in` read, the colour bytes of `out` written.
    static void negativePixel(const unsigned char *in, unsigned char *out);
    static void reversalFilmPixel(const unsigned char *in, unsigned char *out);
    static void crossProcessingPixel(const unsigned char *in, unsigned char *out);
    static void sunsetGlowPixel(const unsigned char *in, unsigned char *out);
};

#endif // KELVFILMFORMULAS_H
