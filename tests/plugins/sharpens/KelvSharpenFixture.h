#ifndef KELVSHARPENFIXTURE_H
#define KELVSHARPENFIXTURE_H

// The sharpen plug-in's tools for the tests of its filters, built from the plug-in's
// sources with their programs, on documents of the filter-base tests' fixture.
#include "KelvColorToolFixture.h"
#include "KelvColorToolProbe.h"
#include "KelvMovieLook.h"
#include "KelvToolBackgroundBlur.h"
#include "KelvToolBlur.h"
#include "KelvToolColorDenoise.h"
#include "KelvToolDefog.h"
#include "KelvToolGaussianBlur.h"
#include "KelvToolHighPass.h"
#include "KelvToolRPF.h"
#include "KelvToolIsolatedNoiseReduction.h"
#include "KelvToolMovie.h"
#include "KelvToolSharpen.h"
#include "KelvToolSoftFocus.h"
#include "KelvToolSoftenSkin.h"
#include "KelvToolTS.h"
#include "KelvToolUSM.h"

#include <array>
#include <functional>

namespace KelvSharpenTools {

// A tool with its program in reach and its preview requests counted.
template <class Tool>
using Probe = KelvColorToolProbe<Tool>;

// One tool of each kind with a panel for the whole program, as the plug-in keeps them.
inline Probe<KelvToolUSM> *usm()
{
    static auto *tool = new Probe<KelvToolUSM>(nullptr);
    return tool;
}
inline Probe<KelvToolGaussianBlur> *gaussian()
{
    static auto *tool = new Probe<KelvToolGaussianBlur>(nullptr);
    return tool;
}
inline Probe<KelvToolHighPass> *highPass()
{
    static auto *tool = new Probe<KelvToolHighPass>(nullptr);
    return tool;
}
inline Probe<KelvToolBackgroundBlur> *backgroundBlur()
{
    static auto *tool = new Probe<KelvToolBackgroundBlur>(nullptr);
    return tool;
}
inline Probe<KelvToolColorDenoise> *colorDenoise()
{
    static auto *tool = new Probe<KelvToolColorDenoise>(nullptr);
    return tool;
}
inline Probe<KelvToolSoftenSkin> *softenSkin()
{
    static auto *tool = new Probe<KelvToolSoftenSkin>(nullptr);
    return tool;
}
inline Probe<KelvToolSoftFocus> *softFocus()
{
    static auto *tool = new Probe<KelvToolSoftFocus>(nullptr);
    return tool;
}
inline Probe<KelvToolMovie> *movie()
{
    static auto *tool = new Probe<KelvToolMovie>(nullptr);
    return tool;
}
inline Probe<KelvToolIsolatedNoiseReduction> *isolatedPoints()
{
    static auto *tool = new Probe<KelvToolIsolatedNoiseReduction>(nullptr);
    return tool;
}
inline Probe<KelvToolRPF> *fringes()
{
    static auto *tool = new Probe<KelvToolRPF>(nullptr);
    return tool;
}
inline Probe<KelvToolDefog> *defog()
{
    static auto *tool = new Probe<KelvToolDefog>(nullptr);
    return tool;
}
inline Probe<KelvToolTS> *tiltShift()
{
    static auto *tool = new Probe<KelvToolTS>(nullptr);
    return tool;
}

// The two pyramid levels and the weight a render at the tool's radius reads, as raw
// bytes of the layer's depth (blue, green, red, alpha), built from the current
// document's layer as the tool builds them.
struct Levels {
    QByteArray lower;
    QByteArray upper;
    float weight = 0;

    static Levels of(KelvToolGaussianBlurBased *tool, int bytesPerPixel)
    {
        Levels levels;
        tool->getGaussianTexture(0); // sets the working size when the tool never ran
        const KelvToolGaussianBlurBased::LevelChoice choice = tool->chooseLevels();
        levels.lower = KelvFilterFixture::texels(tool->getGaussianTexture(choice.lower), bytesPerPixel);
        levels.upper = KelvFilterFixture::texels(tool->getGaussianTexture(choice.upper), bytesPerPixel);
        levels.weight = choice.weight;
        return levels;
    }
};

// A filter's value from the picture's value, its blurred value and which channel (0 blue
// to 3 alpha), all fractions of the full level.
using Formula = std::function<double(double original, double blurred, int channel)>;

inline Formula blurFormula()
{
    return [](double, double blurred, int) { return blurred; };
}

inline Formula usmFormula(double amount, double threshold)
{
    return [=](double original, double blurred, int channel) {
        if (channel == 3)
            return original;
        const double difference = original - blurred;
        const double beyond = std::max(std::abs(difference) - threshold, 0.0);
        return original + amount * (difference < 0 ? -beyond : beyond);
    };
}

inline Formula highPassFormula()
{
    return [](double original, double blurred, int channel) {
        return channel == 3 ? original : original - blurred + 0.5;
    };
}

// A pixel's values (blue, green, red, alpha) as fractions of the full level.
using Pixel = std::array<double, 4>;

// A filter's pixel from the picture's pixel, its blurred pixel and the place of the
// pixel's centre in fractions of the layer's width (s) and height (t).
using PixelFormula = std::function<Pixel(const Pixel &original, const Pixel &blurred, double s, double t)>;

namespace PixelMath {

inline double luminance(const Pixel &p)
{
    return 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
}
inline double smoothstep(double from, double to, double x)
{
    const double k = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return k * k * (3 - 2 * k);
}
inline Pixel mix(const Pixel &a, const Pixel &b, double k)
{
    Pixel m;
    for (int c = 0; c < 4; ++c)
        m[c] = a[c] + (b[c] - a[c]) * k;
    return m;
}
// Offsets of a place from a centre on a width x height layer, in fractions of its longer side.
inline std::pair<double, double> onLongerSide(double ds, double dt, int width, int height)
{
    const double longer = std::max(width, height);
    return {ds * width / longer, dt * height / longer};
}

} // namespace PixelMath

// Sharp within `lens` of the longer side around (cx, cy), blurred outside over a soft edge.
inline PixelFormula backgroundBlurFormula(double cx, double cy, double lens, int width, int height)
{
    return [=](const Pixel &original, const Pixel &blurred, double s, double t) {
        const auto [dx, dy] = PixelMath::onLongerSide(s - cx, t - cy, width, height);
        const double k = PixelMath::smoothstep(lens, lens + 0.1 + 0.5 * lens, std::hypot(dx, dy));
        return PixelMath::mix(original, blurred, k);
    };
}

// A sharp band turned by `angle`, `bandWidth` wide and `offset` across from the centre.
inline PixelFormula tiltShiftFormula(double angle, double bandWidth, double offset, int width, int height)
{
    return [=](const Pixel &original, const Pixel &blurred, double s, double t) {
        const auto [dx, dy] = PixelMath::onLongerSide(s - 0.5, t - 0.5, width, height);
        const double across = dx * std::sin(angle) + dy * std::cos(angle) - offset;
        const double k = PixelMath::smoothstep(bandWidth / 2, bandWidth / 2 + 0.2, std::abs(across));
        return PixelMath::mix(original, blurred, k);
    };
}

// The blurred colour under the picture's brightness.
inline PixelFormula colorDenoiseFormula()
{
    return [](const Pixel &original, const Pixel &blurred, double, double) {
        Pixel denoised = blurred;
        for (int c = 0; c < 3; ++c)
            denoised[c] += PixelMath::luminance(original) - PixelMath::luminance(blurred);
        denoised[3] = original[3];
        return denoised;
    };
}

// The blur where the brightness differs by less than `strength`, then lifted by `whiten`.
inline PixelFormula softenSkinFormula(double strength, double whiten)
{
    return [=](const Pixel &original, const Pixel &blurred, double, double) {
        const double difference = std::abs(PixelMath::luminance(original) - PixelMath::luminance(blurred));
        Pixel softened = PixelMath::mix(original, blurred, std::clamp(1 - difference / strength, 0.0, 1.0));
        for (int c = 0; c < 3; ++c)
            softened[c] += whiten * (1 - softened[c]);
        softened[3] = original[3];
        return softened;
    };
}

// The picture overlaid with the blur, through the curves of `style`, by `amount`.
inline PixelFormula movieFormula(double amount, int style)
{
    return [=](const Pixel &original, const Pixel &blurred, double, double) {
        const double light = PixelMath::luminance(blurred);
        const KelvMovieLook::Channel channels[3] = {KelvMovieLook::Blue, KelvMovieLook::Green, KelvMovieLook::Red};
        Pixel graded = original;
        for (int c = 0; c < 3; ++c) {
            const double s = original[c], r = blurred[c];
            const double o = std::clamp(s > 0.5 ? 1 - 2 * (1 - light) * (1 - r) : 2 * light * s, 0.0, 1.0);
            const double curved = KelvMovieLook::toneCurve(float(o), KelvMovieLook::weights(style, channels[c]));
            graded[c] = std::clamp(s + (curved - s) * amount, 0.0, 1.0);
        }
        return graded;
    };
}

// Haze removal against the sky's brightness `sky` (a fraction).
inline PixelFormula defogFormula(double strength, double threshold, double brightness, double sky)
{
    return [=](const Pixel &original, const Pixel &, double, double) {
        if (sky <= 0)
            return original;
        const double dark = std::min({original[0], original[1], original[2]});
        const double t = std::max(1 - strength * dark / sky, threshold);
        Pixel scene = original;
        for (int c = 0; c < 3; ++c)
            scene[c] = ((original[c] - sky) / t + sky) * brightness;
        return scene;
    };
}

// Isolated points of `picture` (raw values of a width x height layer): a channel that
// differs by more than `threshold` from that channel of every neighbour within `radius`
// (edges repeated) takes the neighbours' mean.
inline PixelFormula isolatedPointsFormula(const KelvColorTools::RenderCase &layer, const QByteArray &picture,
                                          int radius, double threshold)
{
    return [=, &layer](const Pixel &original, const Pixel &, double s, double t) {
        const int x = int(s * layer.width), y = int(t * layer.height);
        Pixel sum{}, filtered = original;
        bool isolated[3] = {true, true, true};
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const int nx = std::clamp(x + dx, 0, layer.width - 1), ny = std::clamp(y + dy, 0, layer.height - 1);
                for (int c = 0; c < 3; ++c) {
                    const double n = layer.value(picture, (ny * layer.width + nx) * 4 + c) / double(layer.maximum());
                    sum[c] += n;
                    isolated[c] = isolated[c] && std::abs(original[c] - n) >= threshold + 0.5 / 65535;
                }
                ++count;
            }
        }
        for (int c = 0; c < 3; ++c)
            if (isolated[c])
                filtered[c] = sum[c] / count;
        return filtered;
    };
}

// Pixels within 30 degrees of `hue` fade to their grey where their brightness leaves the
// blur's by more than `threshold` (fully from 0.05 beyond it).
inline PixelFormula fringeFormula(double threshold, double hue)
{
    return [=](const Pixel &original, const Pixel &blurred, double, double) {
        const double r = original[2], g = original[1], b = original[0];
        const double top = std::max({r, g, b}), range = top - std::min({r, g, b});
        double h = 0;
        if (range > 0) {
            h = top == r ? (g - b) / range : top == g ? 2 + (b - r) / range : 4 + (r - g) / range;
            h = h / 6 + 1;
            h -= std::floor(h);
        }
        double apart = std::abs(h - hue);
        apart = std::min(apart, 1 - apart);
        const double ofHue = std::clamp(1 - apart * 12, 0.0, 1.0);
        const double edge = std::abs(PixelMath::luminance(original) - PixelMath::luminance(blurred));
        const double onEdge = std::clamp((edge - threshold) * 20, 0.0, 1.0);
        Pixel grey = original;
        for (int c = 0; c < 3; ++c)
            grey[c] = PixelMath::luminance(original);
        return PixelMath::mix(original, grey, ofHue * onEdge);
    };
}

// The picture screened with the blur, by `amount`.
inline PixelFormula softFocusFormula(double amount)
{
    return [=](const Pixel &original, const Pixel &blurred, double, double) {
        Pixel glow;
        for (int c = 0; c < 3; ++c)
            glow[c] = 1 - (1 - original[c]) * (1 - blurred[c]);
        glow[3] = original[3];
        return PixelMath::mix(original, glow, amount);
    };
}

// Checks a whole-layer render of `layer` against `formula` applied to the picture and the
// blur the levels give: edited values within `tolerance` levels, every other value as
// before. The blur mixes the two levels by the weight; below the first level the weight
// runs from -1 (the picture) to 0 (the first level). A filter that honours the channel
// choice may move alpha where every colour channel is chosen; one that works on the
// colour as a whole edits the three colour channels of selected pixels and keeps alpha.
inline bool rendersPixelsFromLevels(const KelvColorTools::RenderCase &layer, const QByteArray &before,
                                    const QByteArray &after, const Levels &levels, const PixelFormula &formula,
                                    bool honoursChannels = true, int tolerance = 2)
{
    const double top = layer.maximum();
    const double w = levels.weight;
    const int selectedWidth = layer.selectedWidth ? layer.selectedWidth : layer.width;
    for (int p = 0; p < layer.width * layer.height; ++p) {
        Pixel original, blurred;
        for (int c = 0; c < 4; ++c) {
            const int i = p * 4 + c;
            original[c] = layer.value(before, i) / top;
            if (levels.lower.isEmpty()) { // a filter without blurred copies
                blurred[c] = original[c];
                continue;
            }
            const double lower = layer.value(levels.lower, i) / top, upper = layer.value(levels.upper, i) / top;
            blurred[c] = w < 0 ? original[c] + (lower - original[c]) * std::clamp(1 + w, 0.0, 1.0)
                               : lower + (upper - lower) * std::min(w, 1.0);
        }
        const int x = p % layer.width, y = p / layer.width;
        const Pixel filtered = formula(original, blurred, (x + 0.5) / layer.width, (y + 0.5) / layer.height);
        for (int c = 0; c < 4; ++c) {
            const int i = p * 4 + c, was = layer.value(before, i), is = layer.value(after, i);
            const bool selected = x < selectedWidth;
            const bool edited = honoursChannels ? layer.edited(i) || (c == 3 && layer.channels == 7 && selected)
                                                : c != 3 && selected;
            const long expected = edited ? std::lround(std::clamp(filtered[c], 0.0, 1.0) * top) : was;
            if (std::abs(is - expected) > (edited ? tolerance : 0)) {
                qWarning("value %d (pixel %d, channel %d): %d for %ld, was %d", i, p, c, is, expected, was);
                return false;
            }
        }
    }
    return true;
}

// The same for a filter whose every value follows from the same value of the picture and
// of the blur, and which channel it is (0 blue to 3 alpha).
inline bool rendersFromLevels(const KelvColorTools::RenderCase &layer, const QByteArray &before,
                              const QByteArray &after, const Levels &levels, const Formula &formula,
                              int tolerance = 2)
{
    const PixelFormula each = [&formula](const Pixel &original, const Pixel &blurred, double, double) {
        Pixel filtered;
        for (int c = 0; c < 4; ++c)
            filtered[c] = formula(original[c], blurred[c], c);
        return filtered;
    };
    return rendersPixelsFromLevels(layer, before, after, levels, each, true, tolerance);
}

// The mean of one channel (0 blue to 3 alpha) of raw pixels.
inline double channelMean(const KelvColorTools::RenderCase &layer, const QByteArray &pixels, int channel)
{
    double sum = 0;
    for (int i = channel; i < layer.values(); i += 4)
        sum += layer.value(pixels, i);
    return sum / (layer.width * layer.height);
}

} // namespace KelvSharpenTools

#endif // KELVSHARPENFIXTURE_H
