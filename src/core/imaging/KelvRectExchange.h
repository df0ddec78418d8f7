#ifndef KELVRECTEXCHANGE_H
#define KELVRECTEXCHANGE_H

#include <QRect>
#include <QtGlobal>

// Saved rectangles of pictures and channels: rows of a rectangle kept without padding,
// exchanged with the same rectangle of a target buffer of a given stride.
namespace KelvRectExchange {

struct Target {
    unsigned char *bytes = nullptr;
    int width = 0;
    int height = 0;
    qint64 stride = 0;   // bytes a row
    int pixelBytes = 1;  // bytes a pixel
};

// Copies the target's part of rect into saved (rows of rect.width() pixels).
void copyOut(const Target &target, QRect rect, unsigned char *saved);
// Swaps saved with the target's part of rect; rows and columns outside the target stay.
void exchange(const Target &target, QRect rect, unsigned char *saved);

} // namespace KelvRectExchange

#endif // KELVRECTEXCHANGE_H
