#ifndef KELVWATERMARKRELIEF_H
#define KELVWATERMARKRELIEF_H

// The water marks' relief: a fractal cloud made by midpoint displacement on a torus
// (eight levels for 256 x 256, the noise weakening by 0.5^chaos from level to level),
// then smoothed over 5 x 5 neighbours; it tiles without seams. The noise comes from a
// generator of its own seeded from the chaos, so one chaos always gives one relief.
class KelvWatermarkRelief
{
public:
    // Draws `width` x `height` heights 0 to 255 into `words` (row by row from the top)
    // and gives their smallest and largest.
    static void draw(unsigned *words, int width, int height, float chaos, float &minimum, float &maximum);
};

#endif // KELVWATERMARKRELIEF_H
