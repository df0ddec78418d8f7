#ifndef KELVRAWTONECURVES_H
#define KELVRAWTONECURVES_H

#include "KelvRawGlobal.h"

// The two 65536-entry tables the raw develop applies in linear RGB: the highlight table H,
// a factor per level that darkens bright values progressively so that they keep detail,
// and the tone curve T, a gamma encoding followed by its inverse (a quantising
// near-identity); and the highlight continuation for levels beyond the table.
class KELVRAW_EXPORT KelvRawToneCurves
{
public:
    static constexpr int kTableSize = 65536;

    // The highlight continuation's parameters for given develop settings.
    struct Highlight
    {
        float exposureScale;
        float compression;
        float range;
    };

    // Fills the caller's highlightTable and toneCurve, kTableSize values each.
    static void makeCurves(double exposureCompensation, double highlightCompression, double highlightThreshold,
                           double gamma, bool inverseGamma, float *highlightTable, float *toneCurve);
    // The highlight factor of a level at or beyond the end of the highlight table.
    static float highlightCurve(float exposureScale, float compression, float range, float level);
    static Highlight highlightSettings(double exposureCompensation, double highlightCompression,
                                       double highlightThreshold);

    // Builds the tables of the develop's fixed settings (exposure compensation 0,
    // highlight compression 70, threshold 0, gamma 2.2, inverse gamma) once.
    static void init();
    // The develop's tables, filled by init().
    static const float *developHighlightTable();
    static const float *developToneCurve();
    static Highlight developHighlight();
};

#endif // KELVRAWTONECURVES_H
