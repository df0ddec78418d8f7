/*
 * Copies or swaps a rectangle between a target buffer with its own stride and a saved block
 * without padding. Both operations share forEachRow, which clips the rectangle and hands over one
 * row segment at a time; an empty overlap or a missing buffer leaves everything untouched.
 */
#include "KelvRectExchange.h"

#include <algorithm>
#include <cstring>

namespace KelvRectExchange {

namespace {

// Calls row(savedRow, targetRow, bytes) for every row segment of rect inside the target.
template <typename RowAction>
void forEachRow(const Target &target, QRect rect, unsigned char *saved, RowAction row)
{
    const QRect inside = rect & QRect(0, 0, target.width, target.height);
    if (inside.isEmpty() || !target.bytes || !saved)
        return;
    const qint64 savedStride = qint64(rect.width()) * target.pixelBytes;
    const size_t length = size_t(inside.width()) * size_t(target.pixelBytes);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // Saved offsets count from the unclipped rectangle. For one 10 pixels wide at (-2, -1)
        // with 4-byte pixels, the first pixel inside lies 1 * 40 + 2 * 4 = 48 bytes in.
        unsigned char *savedRow = saved + qint64(y - rect.top()) * savedStride
                                  + qint64(inside.left() - rect.left()) * target.pixelBytes;
        unsigned char *targetRow = target.bytes + qint64(y) * target.stride + qint64(inside.left()) * target.pixelBytes;
        row(savedRow, targetRow, length);
    }
}

} // namespace

void copyOut(const Target &target, QRect rect, unsigned char *saved)
{
    forEachRow(target, rect, saved,
               [](unsigned char *savedRow, unsigned char *targetRow, size_t length) { memcpy(savedRow, targetRow, length); });
}

void exchange(const Target &target, QRect rect, unsigned char *saved)
{
    forEachRow(target, rect, saved, [](unsigned char *savedRow, unsigned char *targetRow, size_t length) {
        // Swapping again with the same arguments restores both sides.
        std::swap_ranges(savedRow, savedRow + length, targetRow);
    });
}

} // namespace KelvRectExchange
