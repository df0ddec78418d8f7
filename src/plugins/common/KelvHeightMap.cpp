/*
 * Fills and addresses a height field stored in the base class's words.
 */
#include "KelvHeightMap.h"

#include <algorithm>

KelvHeightMap::KelvHeightMap()
    : KelvLookupTexture(kSize, kSize)
{
}

void KelvHeightMap::fill(unsigned value)
{
    std::fill(words(), words() + kSize * kSize, value);
}

unsigned &KelvHeightMap::at(int x, int y)
{
    // Adding kSize handles negative remainders: x = -1 gives 255.
    const int column = ((x % kSize) + kSize) % kSize;
    const int row = ((y % kSize) + kSize) % kSize;
    return words()[row * kSize + column];
}
