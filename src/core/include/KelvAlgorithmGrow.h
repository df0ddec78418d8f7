#ifndef KELVALGORITHMGROW_H
#define KELVALGORITHMGROW_H

#include "KelvCoreGlobal.h"
#include "KelvPixelTypes.h"

#include <QRect>

class KelvPictureHost;

// Region growing from a seed pixel: the 4-connected pixels whose alpha-weighted colour
// lies within a tolerance of the seed's, for the magic wand and the bucket fill.
class KELVCORE_EXPORT KelvAlgorithmGrow
{
public:
    // Squared distance of the alpha-weighted colours of pixels i (the seed) and j;
    // 65536 when their alphas differ by more than 128.
    static qint64 getDistance8bit(const Pixel8bit *pixels, qint64 i, qint64 j);
    static qint64 getDistance16bit(const Pixel16bit *pixels, qint64 i, qint64 j);

    // Fills the zeroed mask (width x height bytes, rows packed) with 255 over the region
    // and returns its bounds; QRect() when the seed lies outside the picture.
    static QRect grow(KelvPictureHost *host, unsigned char *mask, float tolerance, int x, int y);
    // The same, limited to pixels over non-zero bytes of a constraint mask whose rows
    // are padded to 4 bytes; picture pixel (0, 0) lies at (offsetX, offsetY) in it.
    static QRect grow(KelvPictureHost *host, unsigned char *mask, float tolerance, int x, int y,
                      const unsigned char *constraint, int constraintWidth, int constraintHeight, int offsetX,
                      int offsetY);
};

#endif // KELVALGORITHMGROW_H
