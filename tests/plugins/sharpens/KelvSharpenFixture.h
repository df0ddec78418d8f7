#ifndef KELVSHARPENFIXTURE_H
#define KELVSHARPENFIXTURE_H

// The sharpen plug-in's tools for the tests of its filters, built from the plug-in's
// sources with their programs, on documents of the filter-base tests' fixture.
#include "KelvColorToolFixture.h"
#include "KelvColorToolProbe.h"
#include "KelvToolBlur.h"
#include "KelvToolGaussianBlur.h"
#include "KelvToolHighPass.h"
#include "KelvToolSharpen.h"
#include "KelvToolUSM.h"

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

// Checks a whole-layer render of `layer` against `formula` applied to the picture and the
// blur the levels give: edited values within `tolerance` levels, every other value as
// before. The blur mixes the two levels by the weight; below the first level the weight
// runs from -1 (the picture) to 0 (the first level).
inline bool rendersFromLevels(const KelvColorTools::RenderCase &layer, const QByteArray &before,
                              const QByteArray &after, const Levels &levels, const Formula &formula,
                              int tolerance = 2)
{
    const double top = layer.maximum();
    const double w = levels.weight;
    for (int i = 0; i < layer.values(); ++i) {
        const int was = layer.value(before, i), is = layer.value(after, i);
        if (!layer.edited(i) && !(i % 4 == 3 && layer.channels == 7 && layer.edited(i - 1))) {
            if (is != was) {
                qWarning("value %d: %d, was %d, not edited", i, is, was);
                return false;
            }
            continue;
        }
        const double original = was / top;
        const double lower = layer.value(levels.lower, i) / top, upper = layer.value(levels.upper, i) / top;
        const double blurred = w < 0 ? original + (lower - original) * std::clamp(1 + w, 0.0, 1.0)
                                     : lower + (upper - lower) * std::min(w, 1.0);
        const long expected = std::lround(std::clamp(formula(original, blurred, i % 4), 0.0, 1.0) * top);
        if (std::abs(is - expected) > tolerance) {
            qWarning("value %d (pixel %d, channel %d): %d for %ld, was %d", i, i / 4, i % 4, is, expected, was);
            return false;
        }
    }
    return true;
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
