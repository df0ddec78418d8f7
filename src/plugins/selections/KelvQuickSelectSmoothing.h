#ifndef KELVQUICKSELECTSMOOTHING_H
#define KELVQUICKSELECTSMOOTHING_H

#include <QImage>
#include <QString>

#include <vector>

struct KelvQuickSelectData;

// Softens a hard or estimated alpha along its edges, guided by the working image's
// luminance, and writes alpha values back into the alpha and matte images.
class KelvQuickSelectSmoothing
{
public:
    // The progress values a phase reports after reading and after smoothing the alpha.
    struct Progress
    {
        int read;
        int smoothed;
    };

    // Smooths the alpha image's gray levels in the given number of rounds and writes
    // alpha and matte (and, with boundary, the boundary line), reporting the two steps
    // under text. Returns false when stopped.
    static bool smoothAlpha(KelvQuickSelectData &data, int rounds, bool boundary, const QString &text,
                            Progress progress);

    // One value per working pixel from the alpha image's gray level, 0 ... 1. Returns
    // false when stopped.
    static bool readAlpha(const KelvQuickSelectData &data, std::vector<float> &values);

    // Runs the given number of rounds over values (one per working pixel): foreground
    // marks hold 1, background marks 0, pixels with a differing 4-neighbour take the
    // luminance-weighted average of their 3 x 3 window, the rest keep their value. The
    // result is left in values. Returns false when stopped.
    static bool smooth(const KelvQuickSelectData &data, std::vector<float> &values, int rounds);

    // The weighted average at (x, y) of the values around it, the centre excluded; the
    // centre's own value when the weights do not allow a sound average.
    static float windowAverage(const QImage &image, const std::vector<float> &values, int x, int y);

    // The alpha byte of a value: trunc(v x 255) limited to 0 ... 255, 0 for a value that
    // is not a number.
    static int alphaByte(double value);

    // Writes the matte (working colours with the values as alpha) and the alpha image
    // (opaque gray). With boundary, unmarked and boundary-marked pixels whose value
    // differs from a 4-neighbour's become the boundary mark and other boundary marks are
    // erased; foreground and background marks always stay. Returns false when stopped.
    static bool writeOutput(KelvQuickSelectData &data, const std::vector<float> &values, bool boundary);
};

#endif // KELVQUICKSELECTSMOOTHING_H
