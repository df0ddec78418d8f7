#ifndef KELVQUICKSELECTMATTING_H
#define KELVQUICKSELECTMATTING_H

#include <QCoreApplication>
#include <QImage>

#include <vector>

struct KelvQuickSelectData;

// The alpha phase of quick select: soft alpha values in the band of boundary marks.
// The marks give a trimap, known values spread into the band by colour, and each band
// pixel's alpha is estimated from pairs of nearby foreground and background samples.
class KelvQuickSelectMatting
{
    Q_DECLARE_TR_FUNCTIONS(KelvQuickSelectMatting)

public:
    // Trimap values, held in the alpha image while the phase runs.
    static constexpr QRgb kKnownForeground = 0xFFFFFFFFu;
    static constexpr QRgb kKnownBackground = 0xFF000000u;
    static constexpr QRgb kUnknown = 0xFF808080u;
    static constexpr int kSmoothingRounds = 8;
    static constexpr int kChosenSamples = 8;
    static constexpr int kPairs = 3;

    // A known pixel next to the unknown band.
    struct Sample
    {
        float red = 0;
        float green = 0;
        float blue = 0;
        int x = 0;
        int y = 0;
    };

    // Fills the alpha image with the trimap: foreground marks and every pixel joined to
    // them through unmarked pixels white, boundary marks unknown, the rest black.
    // Returns false when stopped.
    static bool buildTrimap(KelvQuickSelectData &data);
    // Gives unknown pixels the value of a known pixel of nearly the same colour on a
    // 4-pixel grid around them, sweep after sweep until nothing changes.
    static bool propagate(KelvQuickSelectData &data);
    // The alpha byte of an unknown pixel of colour c at (x, y) from the samples.
    static int estimate(const Sample &pixel, const std::vector<Sample> &foreground,
                        const std::vector<Sample> &background);

    // Builds the trimap, propagates, estimates the band and smooths, writing alpha and
    // matte and asking for the matte view, reporting "Alpha Extracting ..". Returns false
    // when it did not complete.
    static bool extractAlpha(KelvQuickSelectData &data);
};

#endif // KELVQUICKSELECTMATTING_H
