#ifndef KELVCOMPOSITEOVER_H
#define KELVCOMPOSITEOVER_H

#include <algorithm>

// Lays an unpremultiplied colour with coverage c (0..1) over an unpremultiplied pixel
// (blue, green, red, alpha) whose components run from 0 to top: the "over" operator of the
// fill tools. Only the colour channels whose write flag is set change; alpha always does.
template <class T>
inline void kelvCompositeOver(T *pixel, const T colour[3], float c, float top, const bool write[3])
{
    if (c <= 0)
        return;
    const float g = pixel[3];
    const float h = (1 - c) * g / top;
    const float w = h / (c + h);
    for (int i = 0; i < 3; ++i) {
        if (write[i])
            pixel[i] = T(std::min(top, (1 - w) * colour[i] + w * pixel[i]));
    }
    pixel[3] = T(std::min(top, g + (top - g) * c));
}

#endif // KELVCOMPOSITEOVER_H
