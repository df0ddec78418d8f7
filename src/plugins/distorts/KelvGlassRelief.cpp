/*
 * Overwrites a whole height map with one of three reliefs, each starting from a flat 128.
 * Coordinates go through wrapped(), so shapes that cross an edge continue on the opposite side.
 * The cloud refines itself from coarse to fine with random noise; the squares and circles depend
 * only on the factor and the map size.
 */
#include "KelvGlassRelief.h"

#include "KelvRandom.h"

#include <algorithm>
#include <cmath>

namespace {

// The word at (x, y), both wrapped.
unsigned &wrapped(unsigned *words, int width, int height, int x, int y)
{
    // The remainder of a negative number is negative or zero in C++, hence the added size: with
    // width 512, x = -1 gives 511.
    return words[((y % height) + height) % height * width + ((x % width) + width) % width];
}

} // namespace

void KelvGlassRelief::drawCloud(unsigned *words, int w, int h, float exponent)
{
    std::fill(words, words + w * h, 128u);
    const auto word = [&](int x, int y) -> unsigned & { return wrapped(words, w, h, x, y); };
    int level = 0;
    // A 512 x 512 map passes through nine levels, with sizes 512 down to 2. With exponent 0.5,
    // level 2 scales the noise by 0.5, so offsets run from -64 to 63.5.
    for (int size = std::max(w, h); size > 1; size /= 2, ++level) {
        const int n = 1 << level;
        const int d = h / n, e = w / n, hd = d / 2, he = e / 2;
        const float noise = float(std::pow(0.5, double(float(level * exponent))));
        // One point from its four sources and one value of the sequence.
        const auto point = [&](int x, int y, unsigned a, unsigned b, unsigned c, unsigned f) {
            const float r = float((KelvRandom::rand() % 256 - 128) * noise);
            const float value = float(double(a + b + c + f) * 0.25 + double(r));
            word(x, y) = value >= 255 ? 255u : value > 0 ? unsigned(value) : 0u; // not a number gives 0
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const int y0 = h * i / n, x0 = w * j / n;
                // The centre comes first because the four edge points read it. Neighbouring cells
                // share edge points, which are therefore written again from the words as they then
                // stand; changing the order of cells or points changes the cloud.
                point(x0 + he, y0 + hd, word(x0, y0), word(x0 + e, y0), word(x0, y0 + d), word(x0 + e, y0 + d));
                point(x0 + he, y0, word(x0, y0), word(x0 + e, y0), word(x0 + he, y0 - hd), word(x0 + he, y0 + hd));
                point(x0 + he, y0 + d, word(x0, y0 + d), word(x0 + e, y0 + d), word(x0 + he, y0 + hd),
                      word(x0 + he, y0 + 3 * d / 2));
                point(x0, y0 + hd, word(x0 - he, y0 + hd), word(x0 + he, y0 + hd), word(x0, y0), word(x0, y0 + d));
                point(x0 + e, y0 + hd, word(x0 + he, y0 + hd), word(x0 + 3 * e / 2, y0 + hd), word(x0 + e, y0),
                      word(x0 + e, y0 + d));
            }
        }
    }
}

void KelvGlassRelief::drawSquares(unsigned *words, int w, int h, float factor)
{
    std::fill(words, words + w * h, 128u);
    if (!std::isfinite(factor))
        return;
    // A stored roughness far out of range still gives heights of 0 to 255.
    const unsigned ridge = unsigned(std::clamp(double(factor) * 10 + 128, 0.0, 255.0));
    // A factor of 5 gives ridges of 178 in rows 15 and 17, then 47 and 49, and so on.
    for (int y0 = 16; y0 < h; y0 += 32) {
        for (int x = 0; x < w; ++x)
            wrapped(words, w, h, x, y0 - 1) = wrapped(words, w, h, x, y0 + 1) = ridge;
    }
    for (int x0 = 16; x0 < w; x0 += 32) {
        for (int y = 0; y < h; ++y)
            wrapped(words, w, h, x0 - 1, y) = wrapped(words, w, h, x0 + 1, y) = ridge;
    }
}

void KelvGlassRelief::drawCircles(unsigned *words, int w, int h, float factor)
{
    std::fill(words, words + w * h, 128u);
    if (!std::isfinite(factor))
        return;
    for (int y0 = 16; y0 < h; y0 += 32) {
        for (int x0 = 16; x0 < w; x0 += 32) {
            for (int dy = -16; dy <= 16; ++dy) {
                for (int dx = -16; dx <= 16; ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    // Leaving out the rim and the corners also keeps the square root's argument at
                    // 1 or more.
                    if (d2 >= 256)
                        continue;
                    // At the centre, factor 0.5 rises by 7 * 0.5 * 16 = 56, to 184. The clamp
                    // precedes the conversion to int, which could not hold the rise of a huge
                    // factor.
                    const float rise = std::clamp(float(7 * factor * std::sqrt(float(256 - d2))), -255.0f, 255.0f);
                    unsigned &height = wrapped(words, w, h, x0 + dx, y0 + dy);
                    height = unsigned(std::clamp(int(height) + int(rise), 0, 255));
                }
            }
        }
    }
}
