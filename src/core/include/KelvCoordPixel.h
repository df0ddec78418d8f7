#ifndef KELVCOORDPIXEL_H
#define KELVCOORDPIXEL_H

#include <QtGlobal>

// A saved pixel or channel value with its position packed as (y << 16) | x.
inline quint32 packPosition(int x, int y)
{
    return (quint32(y) << 16) | (quint32(x) & 0xFFFFu);
}
inline int positionX(quint32 position)
{
    return int(position & 0xFFFFu);
}
inline int positionY(quint32 position)
{
    return int(position >> 16);
}

// One 4-byte pixel (the blue, green, red, alpha word) with its position.
struct CoordPixel8bit {
    quint32 position = 0;
    quint32 pixel = 0;
};

// One 8-byte pixel (four 16-bit channels) with its position.
struct CoordPixel16bit {
    quint32 position = 0;
    quint16 pixel[4] = {0, 0, 0, 0};
};

// One channel value (the low byte) with its position.
struct CoordPixel {
    quint32 position = 0;
    quint32 value = 0;
};

static_assert(sizeof(CoordPixel8bit) == 8, "position and one 4-byte pixel");
static_assert(sizeof(CoordPixel16bit) == 12, "position and one 8-byte pixel");
static_assert(sizeof(CoordPixel) == 8, "position and one channel value");

#endif // KELVCOORDPIXEL_H
