#ifndef KELVMOVIELOOK_H
#define KELVMOVIELOOK_H

#include <QVector3D>

// The film looks of the movie filter: for each style a tone curve's weights (a, b, c) per
// colour channel, and the curve itself as the filter's program evaluates it.
struct KelvMovieLook {
    enum Channel { Red, Green, Blue };

    // The weights of `channel` for `style` (0 cold blue, 1 cold green, 2 warm yellow);
    // zero for any other style.
    static QVector3D weights(int style, Channel channel);
    // The curve at `v` (0 to 1) with those weights: a lifts the upper tones (or, negative,
    // pulls down the lower ones), b the middle tones, c the lower tones (or, negative,
    // pulls down the upper ones). Each step in single precision; may leave 0 to 1.
    static float toneCurve(float v, const QVector3D &weights);
};

#endif // KELVMOVIELOOK_H
