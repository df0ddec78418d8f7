#ifndef KELVCLIPBOARDPIXELS_H
#define KELVCLIPBOARDPIXELS_H

#include "KelvCoordPixel.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <vector>

// The pixel loops of Copy, Cut and Delete on plain buffers: a layer's host pixels (4 or
// 8 bytes a pixel: blue, green, red, alpha) and the selection mask (one byte a canvas
// pixel, rows of `stride` bytes). A pixel at layer position (x, y) takes the mask value
// at canvas position (origin.x + x, origin.y + y).
class KelvClipboardPixels
{
public:
    struct Layer {
        unsigned char *data = nullptr;
        int width = 0;
        int height = 0;
        int bytesPerPixel = 4;
    };
    struct Mask {
        const unsigned char *data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };
    // What an edit changed, for undo: 4-byte pixels go to pixels8, 8-byte ones to pixels16.
    struct Record {
        std::vector<CoordPixel8bit> *pixels8 = nullptr;
        std::vector<CoordPixel16bit> *pixels16 = nullptr;
    };

    // The layer's whole-pixel origin: its position truncated toward zero.
    static QPoint layerOrigin(QPointF position);
    // The selection box in layer coordinates, limited to the layer and to the mask, so
    // that no mask byte outside the mask's rows is read. Empty when nothing is left.
    static QRect selectedRect(QRectF box, QPoint origin, const Layer &layer, const Mask &mask);
    // An image of rect's size holding the layer's pixels with alpha scaled by the mask;
    // 8-byte pixels keep the high byte of each channel. Transparent when the layer's
    // depth is unknown.
    static QImage copySelected(const Layer &layer, const Mask &mask, QPoint origin, QRect rect);
    // Scales alpha by (1 − mask / 255) in rect and records the old pixels: every pixel
    // of rect (Cut) or only those with a mask above 0 (Delete).
    static void clearSelected(const Layer &layer, const Mask &mask, QPoint origin, QRect rect, bool onlySelected,
                              const Record &record);
};

#endif // KELVCLIPBOARDPIXELS_H
