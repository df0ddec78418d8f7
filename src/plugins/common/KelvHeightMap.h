#ifndef KELVHEIGHTMAP_H
#define KELVHEIGHTMAP_H

#include "KelvLookupTexture.h"

// A 256 x 256 relief of heights 0 to 255, one word each, that relief filters draw on the
// CPU and their programs sample as "heightimage" on texture unit 2 (the value in the
// blue channel, linear filtering).
class KelvHeightMap : public KelvLookupTexture
{
public:
    static constexpr int kSize = 256;
    static constexpr int kUnit = 2;
    static constexpr const char *kUniform = "heightimage";

    KelvHeightMap();

    // Every height set to `value`.
    void fill(unsigned value);
    // The height at (x, y), both wrapped around the map.
    unsigned &at(int x, int y);
    // Binds the map on its unit.
    void bind() { KelvLookupTexture::bind(kUnit); }
};

#endif // KELVHEIGHTMAP_H
