#ifndef KELVPIXELPREVIEW_H
#define KELVPIXELPREVIEW_H

#include <QImage>

// The CPU preview of a colour tool for its tool-tree icon: a new copy of `source` (a
// 32-bit picture, bytes blue, green, red, alpha) whose every pixel is `effect` of the
// source pixel. `effect(in, out)` reads four bytes of the source and writes the copy's
// four, which start as the source's. Null for a null or empty source; the caller owns
// the copy.
template <class Effect>
QImage *kelvPixelPreview(const QImage *source, Effect effect)
{
    if (!source || source->isNull() || source->depth() != 32)
        return nullptr;
    auto *copy = new QImage(source->copy());
    for (int y = 0; y < source->height(); ++y) {
        const uchar *in = source->constScanLine(y);
        uchar *out = copy->scanLine(y);
        for (int x = 0; x < source->width(); ++x)
            effect(in + 4 * x, out + 4 * x);
    }
    return copy;
}

#endif // KELVPIXELPREVIEW_H
