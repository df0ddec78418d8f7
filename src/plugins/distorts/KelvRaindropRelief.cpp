#include "KelvRaindropRelief.h"

#include "KelvRandom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr unsigned kFlat = 128;
constexpr int kMargin = 5;

struct Map {
    unsigned *words;
    int width;
    int height;

    unsigned &at(int x, int y) const
    {
        return words[((y % height) + height) % height * width + ((x % width) + width) % width];
    }
};

// Whether the streak of `length` rows starting at (x0, y0) and following `jitter`, with
// a margin around it, covers only flat cells.
bool isFree(const Map &map, int x0, int y0, int length, const std::vector<int> &jitter)
{
    int x = x0;
    for (int r = -kMargin; r < length + kMargin; ++r) {
        for (int column = x - kMargin; column <= x + length / 3 + kMargin; ++column) {
            if (map.at(column, y0 + r) != kFlat)
                return false;
        }
        if (r >= 0 && r < length)
            x += jitter[r];
    }
    return true;
}

void drawStreak(const Map &map, int x0, int y0, int length, const std::vector<int> &jitter)
{
    int x = x0;
    for (int r = 0; r < length; ++r) {
        const unsigned rise = unsigned(std::sqrt(50.0f * float(r)));
        for (int column = x; column <= x + length / 3; ++column)
            map.at(column, y0 + r) += rise;
        x += jitter[r];
    }
}

// Every word becomes the weighted mean of its 5 x 5 neighbourhood, the weight falling
// with the distance along each axis; sums in single precision.
void smooth(const Map &map)
{
    const std::vector<unsigned> source(map.words, map.words + map.width * map.height);
    const Map from{const_cast<unsigned *>(source.data()), map.width, map.height};
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            float sum = 0, weights = 0;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const float weight = 1.0f / float((std::abs(dx) + 1) * (std::abs(dy) + 1));
                    sum += float(from.at(x + dx, y + dy)) * weight;
                    weights += weight;
                }
            }
            map.at(x, y) = unsigned(sum / weights);
        }
    }
}

} // namespace

int KelvRaindropRelief::draw(unsigned *words, int width, int height, float amount, float &lowest, float &highest)
{
    const Map map{words, width, height};
    std::fill(words, words + width * height, kFlat);
    // A stored amount is not clamped: the attempts are, and not a number compares false.
    const float limit = amount * float(kMaxAttempts);
    int attempts = 0;
    std::vector<int> jitter;
    for (; attempts < kMaxAttempts && float(attempts) < limit; ++attempts) {
        const int length = KelvRandom::rand() % 16 + 4;
        const int y0 = KelvRandom::rand() % height - length / 2;
        const int x0 = KelvRandom::rand() % width - length / 4;
        jitter.resize(length);
        for (int &step : jitter)
            step = KelvRandom::rand() % 3 - 1;
        if (isFree(map, x0, y0, length, jitter))
            drawStreak(map, x0, y0, length, jitter);
    }
    smooth(map);
    lowest = 255;
    highest = 0;
    for (int i = 0; i < width * height; ++i) {
        lowest = std::min(lowest, float(words[i]));
        highest = std::max(highest, float(words[i]));
    }
    return attempts;
}
