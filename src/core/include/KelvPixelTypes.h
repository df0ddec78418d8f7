#ifndef KELVPIXELTYPES_H
#define KELVPIXELTYPES_H

#include <QtGlobal>

// One pixel of a host picture of 4 bytes a pixel: blue, green, red, alpha; read as a
// little-endian 32-bit word it is the toolkit's ARGB value.
struct Pixel8bit {
    quint8 blue = 0;
    quint8 green = 0;
    quint8 red = 0;
    quint8 alpha = 0;
};

// One pixel of a host picture of 8 bytes a pixel: four 16-bit channels in the same order.
struct Pixel16bit {
    quint16 blue = 0;
    quint16 green = 0;
    quint16 red = 0;
    quint16 alpha = 0;
};

// A wide pixel narrowed to 8 bits a channel: the high byte of each.
inline Pixel8bit narrowed(const Pixel16bit &wide)
{
    return Pixel8bit{quint8(wide.blue >> 8), quint8(wide.green >> 8), quint8(wide.red >> 8), quint8(wide.alpha >> 8)};
}

static_assert(sizeof(Pixel8bit) == 4, "a 4-byte pixel is one 32-bit word");
static_assert(sizeof(Pixel16bit) == 8, "an 8-byte pixel is four 16-bit channels");

#endif // KELVPIXELTYPES_H
