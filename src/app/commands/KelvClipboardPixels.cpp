/*
 * Cuts a selection box down to the pixels that both the layer and the mask hold, then copies those
 * pixels or fades them in place. The rectangle from selectedRect goes into copySelected and
 * clearSelected, which index the buffers without range checks of their own. Nothing is kept
 * between calls, and the buffers stay the caller's.
 */
#include "KelvClipboardPixels.h"

#include "KelvPixelTypes.h"

#include <QtMath>

#include <cstring>

namespace {

int roundedInt(double value)
{
    return qRound(value);
}

// Integer part of m / 255 × alpha (kept) and of (1 − m / 255) × alpha (left behind).
template<typename Channel>
Channel keptAlpha(unsigned char m, Channel alpha)
{
    return Channel(double(m) / 255.0 * alpha);
}

template<typename Channel>
Channel leftAlpha(unsigned char m, Channel alpha)
{
    // Both helpers truncate, so the two parts can add up to one less than the whole: alpha 200
    // under mask 128 keeps 100 (from 100.4) and leaves 99 (from 99.6).
    return Channel((1.0 - double(m) / 255.0) * alpha);
}

unsigned char maskAt(const KelvClipboardPixels::Mask &mask, QPoint origin, int x, int y)
{
    return mask.data[qint64(origin.y() + y) * mask.stride + (origin.x() + x)];
}

} // namespace

QPoint KelvClipboardPixels::layerOrigin(QPointF position)
{
    return QPoint(int(position.x()), int(position.y()));
}

QRect KelvClipboardPixels::selectedRect(QRectF box, QPoint origin, const Layer &layer, const Mask &mask)
{
    // Left and width are rounded separately, and the right edge is inclusive: a box from 10 with
    // width 20 ends at 29.
    const int left = roundedInt(box.left()), top = roundedInt(box.top());
    const int right = left + roundedInt(box.width()) - 1, bottom = top + roundedInt(box.height()) - 1;
    // The mask covers canvas positions 0 .. width − 1 and 0 .. height − 1.
    const int maskWidth = qMin(mask.width, mask.stride);
    // The mask is read at origin + x, so x may not go below -origin.x: a layer at -10 starts at
    // its pixel 10. For a layer at 5, a box from 10 to 29 becomes 5 to 24.
    const int l = qMax(qMax(0, left - origin.x()), -origin.x());
    const int t = qMax(qMax(0, top - origin.y()), -origin.y());
    const int r = qMin(qMin(layer.width - 1, right - origin.x()), maskWidth - 1 - origin.x());
    const int b = qMin(qMin(layer.height - 1, bottom - origin.y()), mask.height - 1 - origin.y());
    if (r < l || b < t)
        return QRect();
    return QRect(QPoint(l, t), QPoint(r, b));
}

QImage KelvClipboardPixels::copySelected(const Layer &layer, const Mask &mask, QPoint origin, QRect rect)
{
    QImage image(rect.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so this is what makes the early return and
    // unhandled depths come out transparent.
    image.fill(0);
    if (rect.isEmpty() || !layer.data || !mask.data)
        return image;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *to = reinterpret_cast<Pixel8bit *>(image.scanLine(y - rect.top()));
        for (int x = rect.left(); x <= rect.right(); ++x, ++to) {
            const unsigned char m = maskAt(mask, origin, x, y);
            const qint64 at = qint64(y) * layer.width + x;
            if (layer.bytesPerPixel == 4) {
                *to = reinterpret_cast<const Pixel8bit *>(layer.data)[at];
                to->alpha = keptAlpha(m, to->alpha);
            } else if (layer.bytesPerPixel == 8) {
                // Works on a local copy, which leaves the layer untouched and scales alpha at 16
                // bits before the channels are narrowed.
                Pixel16bit from = reinterpret_cast<const Pixel16bit *>(layer.data)[at];
                from.alpha = keptAlpha(m, from.alpha);
                *to = narrowed(from);
            }
        }
    }
    return image;
}

void KelvClipboardPixels::clearSelected(const Layer &layer, const Mask &mask, QPoint origin, QRect rect,
                                        bool onlySelected, const Record &record)
{
    if (rect.isEmpty() || !layer.data || !mask.data)
        return;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const unsigned char m = maskAt(mask, origin, x, y);
            // Without onlySelected, pixels under a zero mask are recorded too, although their
            // alpha comes out unchanged.
            if (onlySelected && m == 0)
                continue;
            const qint64 at = qint64(y) * layer.width + x;
            if (layer.bytesPerPixel == 4) {
                auto *pixel = reinterpret_cast<Pixel8bit *>(layer.data) + at;
                // The old pixel has to be saved before its alpha is scaled below; a null vector
                // turns recording off.
                if (record.pixels8) {
                    CoordPixel8bit old;
                    old.position = packPosition(x, y);
                    std::memcpy(&old.pixel, pixel, sizeof(old.pixel));
                    record.pixels8->push_back(old);
                }
                pixel->alpha = leftAlpha(m, pixel->alpha);
            } else if (layer.bytesPerPixel == 8) {
                auto *pixel = reinterpret_cast<Pixel16bit *>(layer.data) + at;
                if (record.pixels16) {
                    CoordPixel16bit old;
                    old.position = packPosition(x, y);
                    std::memcpy(old.pixel, pixel, sizeof(old.pixel));
                    record.pixels16->push_back(old);
                }
                pixel->alpha = leftAlpha(m, pixel->alpha);
            }
        }
    }
}
