#ifndef KELVRAWPIXELPIPELINE_H
#define KELVRAWPIXELPIPELINE_H

#include "KelvRawGlobal.h"
#include "KelvRawToneCurves.h"

#include <cstdint>
#include <memory>
#include <vector>

class KelvRawRgbBuffer;

// The last stage of a raw develop: linear RGB planes to 16-bit BGRA pixels in sRGB
// encoding. Highlights are compressed, the tone curve applied, the colours taken to CIE Lab
// (D50, scaled by 327.68) and quantised to whole numbers, then back to RGB and encoded with
// the sRGB transfer curve. Every lookup is bounded: levels of 65535 and more take computed
// paths, and values that are not a number count as 0.
class KELVRAW_EXPORT KelvRawPixelPipeline
{
public:
    // Lab scaled by 327.68: L 0 to 32768 for 0 to 100.
    struct Lab
    {
        float l;
        float a;
        float b;
    };

    // The pipeline over the caller's highlight table and tone curve (kTableSize values each,
    // kept by the caller while the pipeline lives) with the highlight continuation's
    // settings. Builds the cube-root and encoding tables; may throw std::bad_alloc.
    KelvRawPixelPipeline(const float *highlightTable, const float *toneCurve, KelvRawToneCurves::Highlight highlight);

    // One pixel forward: highlight factor, tone curve, Lab.
    Lab forward(float red, float green, float blue) const;
    // Lab to whole numbers: L 0 to 65535, a and b -32768 to 32767.
    static Lab quantise(Lab lab);
    // One quantised pixel back to blue, green, red and alpha (65535); other values are
    // quantised first.
    void backward(Lab lab, uint16_t bgra[4]) const;

    // The planes of `input` as width x height pixels of blue, green, red and alpha, row by
    // row; null when the memory cannot be had. Rows run in parallel; the result does not
    // depend on the thread count.
    std::unique_ptr<uint16_t[]> develop(const KelvRawRgbBuffer &input) const;
    // The same with pipelines built for the call; null also when the tables cannot be had.
    static std::unique_ptr<uint16_t[]> develop(const KelvRawRgbBuffer &input, const float *highlightTable,
                                               const float *toneCurve, KelvRawToneCurves::Highlight highlight);

private:
    void developRow(const float *red, const float *green, const float *blue, uint16_t *out, int width) const;
    float highlightFactor(float level) const;
    float cubeRoot(float value) const;

    const float *m_highlight;
    const float *m_tone;
    KelvRawToneCurves::Highlight m_continuation;
    std::vector<float> m_cubeRoot;
    std::vector<float> m_encoding;
    // The backward pass's terms of whole L, a and b, computed once: f_y and Y by L, and
    // the a and b terms of f_x and f_z by a + 32768 and b + 32768.
    std::vector<float> m_fy;
    std::vector<float> m_y;
    std::vector<double> m_aTerm;
    std::vector<double> m_bTerm;
};

#endif // KELVRAWPIXELPIPELINE_H
