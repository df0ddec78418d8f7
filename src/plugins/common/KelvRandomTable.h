#ifndef KELVRANDOMTABLE_H
#define KELVRANDOMTABLE_H

#include "KelvLookupTexture.h"

// 65536 values of the project's rand() (KelvRandom, 0 to 32767) as a 1024 x 64 texture:
// word i is texel (i mod 1024, i div 1024), its low byte in blue and bits 8 to 14 in
// green, red and alpha 0. Noise and dither programs sample it for cheap randomness.
class KelvRandomTable : public KelvLookupTexture
{
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 64;

    KelvRandomTable();

    // Fills the words with new values of the calling thread's sequence (the texture,
    // if any, keeps the old ones until upload()).
    void draw();
};

#endif // KELVRANDOMTABLE_H
