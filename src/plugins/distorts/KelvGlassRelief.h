#ifndef KELVGLASSRELIEF_H
#define KELVGLASSRELIEF_H

// The reliefs that glass-like filters draw into their height maps: row-major words of
// heights 0 to 255 around 128, every coordinate wrapped around the map (a torus).
class KelvGlassRelief
{
public:
    // A cloud by diamond-square subdivision: every level's five points per cell (centre,
    // top, bottom, left, right) are the mean of four words plus noise of the project's
    // rand() scaled by 0.5^(level * exponent), written in place. A smaller exponent gives
    // a rougher cloud. Draws max(width, height) bits' worth of levels.
    static void drawCloud(unsigned *words, int width, int height, float exponent);
    // A grid of 32-pixel pitch whose lines are pairs of one-pixel ridges of
    // 128 + truncate(10 * factor), two pixels apart, on 128.
    static void drawSquares(unsigned *words, int width, int height, float factor);
    // Bumps of radius 16 on a 32-pixel grid, each a sphere profile of height 7 * factor
    // * sqrt(256 - d^2) above 128.
    static void drawCircles(unsigned *words, int width, int height, float factor);
};

#endif // KELVGLASSRELIEF_H
