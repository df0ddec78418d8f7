#ifndef KELVRAWREGION_H
#define KELVRAWREGION_H

// A part of a raw picture's upright output frame to render: its top-left corner and size
// in output pixels, and the side of the square of source pixels summed into one output
// pixel (1 renders at full size).
struct KelvRawRegion
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int step = 1;
};

#endif // KELVRAWREGION_H
