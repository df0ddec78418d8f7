/*
 * Draws a random relief that tiles without seams into the caller's width x height words, then
 * reports its lowest and highest value. The map starts flat, is refined by midpoint displacement
 * over ever smaller cells, and is smoothed once. The random numbers are seeded from the chaos
 * itself, so the same chaos and size give the same relief.
 */
#include "KelvWatermarkRelief.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The C library's classic generator (values 0 to 32767), held by the drawing alone.
class Generator
{
public:
    explicit Generator(unsigned seed)
        : m_state(seed)
    {
    }
    int next()
    {
        m_state = m_state * 1103515245u + 12345u;
        // The low 16 bits are dropped and the next 15 kept: seed 1 gives 16838 first.
        return int((m_state / 65536u) % 32768u);
    }

private:
    unsigned m_state;
};

unsigned seedOf(float chaos)
{
    unsigned bits = 0;
    // Copies the bits, so even chaos values that differ in the last place get different noise.
    std::memcpy(&bits, &chaos, sizeof bits);
    return bits;
}

class Torus
{
public:
    Torus(unsigned *words, int width, int height)
        : m_words(words)
        , m_width(width)
        , m_height(height)
    {
    }
    unsigned &at(int x, int y) const
    {
        // The second step handles negative coordinates: at width 256, -1 becomes 255 and 256
        // becomes 0. This wrapping is what makes opposite edges meet.
        x = ((x % m_width) + m_width) % m_width;
        y = ((y % m_height) + m_height) % m_height;
        return m_words[y * m_width + x];
    }

private:
    unsigned *m_words;
    int m_width;
    int m_height;
};

// Sets (x, y) from its four neighbours plus noise of this strength.
void displace(const Torus &map, Generator &random, float strength, int x, int y, const int (&around)[4][2])
{
    // Noise runs from -128 to 127 times the strength.
    const float noise = float(random.next() % 256 - 128) * strength;
    float sum = 0;
    for (const auto &n : around)
        sum += float(map.at(n[0], n[1]));
    float v = sum * 0.25f + noise;
    // Clamped before the cast, as converting a not-a-number or an out of range float to unsigned
    // is undefined.
    v = std::isnan(v) || v < 0 ? 0 : (v >= 255 ? 255 : v); // a stored chaos may be anything
    map.at(x, y) = unsigned(v);
}

} // namespace

void KelvWatermarkRelief::draw(unsigned *words, int width, int height, float chaos, float &minimum, float &maximum)
{
    const Torus map(words, width, height);
    std::fill(words, words + size_t(width) * size_t(height), 128u);
    Generator random(seedOf(chaos));
    int level = 0;
    // A 256 square map takes 8 levels, from one cell of 256 down to 128 x 128 cells of 2.
    for (int l = std::max(width, height); l > 1; l /= 2, ++level) {
        const int n = 1 << level;
        const int cw = width / n, ch = height / n;
        // Chaos 0 keeps full strength at every level; at level 3, chaos 1 leaves 1/8 and chaos 2
        // leaves 1/64, so a higher chaos gives a smoother relief.
        const float strength = std::pow(0.5f, float(level) * chaos);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const int x0 = j * width / n, y0 = i * height / n;
                const int x1 = x0 + cw, y1 = y0 + ch, xm = x0 + cw / 2, ym = y0 + ch / 2;
                // The centre comes first because the four edge midpoints below average it in. Each
                // call also takes one random number, so changing the order changes the relief.
                displace(map, random, strength, xm, ym, {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}});
                displace(map, random, strength, xm, y0, {{x0, y0}, {x1, y0}, {xm, y0 - ch / 2}, {xm, ym}});
                // The last neighbour is the centre of the cell below, or of the top row once
                // wrapped. Neighbouring cells share this midpoint, and the later one sets it
                // afresh.
                displace(map, random, strength, xm, y1, {{x0, y1}, {x1, y1}, {xm, ym}, {xm, y0 + 3 * ch / 2}});
                displace(map, random, strength, x0, ym, {{x0 - cw / 2, ym}, {xm, ym}, {x0, y0}, {x0, y1}});
                displace(map, random, strength, x1, ym, {{xm, ym}, {x0 + 3 * cw / 2, ym}, {x1, y0}, {x1, y1}});
            }
        }
    }
    // Smoothing over a copy, nearer neighbours weighing more.
    std::vector<unsigned> copy(words, words + size_t(width) * size_t(height));
    // Reading from the copy keeps values already smoothed out of their neighbours' sums.
    const Torus before(copy.data(), width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0, weights = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    // The centre weighs 1, a direct neighbour 1/2 and a corner of the 5 x 5 window
                    // 1/9; dividing by the total keeps a flat area at its height.
                    const float weight = 1.0f / float((std::abs(dx) + 1) * (std::abs(dy) + 1));
                    sum += float(before.at(x + dx, y + dy)) * weight;
                    weights += weight;
                }
            }
            map.at(x, y) = unsigned(sum / weights);
        }
    }
    // Starts from the opposite ends of the 0 to 255 range, so the first word sets both.
    minimum = 255;
    maximum = 0;
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        minimum = std::min(minimum, float(words[i]));
        maximum = std::max(maximum, float(words[i]));
    }
}
