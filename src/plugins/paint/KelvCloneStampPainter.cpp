/*
 * Blends a source picture into the layer through two callbacks given to the base class's pixel
 * walk. The first turns a tip position into a strength or skips the pixel; the second finds the
 * source pixel at the fixed offset and mixes it in at that strength.
 */
#include "KelvCloneStampPainter.h"

#include "KelvBrush.h"
#include "KelvPictureHost.h"

#include <algorithm>

void KelvCloneStampPainter::setSourceOffset(int dx, int dy)
{
    m_dx = dx;
    m_dy = dy;
}

template <class T>
void KelvCloneStampPainter::clonePixel(T *pixel, const T *source, float s, int full) const
{
    for (int c = 0; c < 4; ++c) {
        // The mix is cut, not rounded: 100 towards 201 at s 0.5 gives 150.
        if (m_writeMask[c])
            pixel[c] = T(std::clamp(int((1 - s) * pixel[c] + source[c] * s), 0, full));
    }
}

// Always the layer's pixels: the tool never makes a channel stroke.
void KelvCloneStampPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                     QPointF centre)
{
    // Source pixels are addressed with the layer's bytes per pixel, so the depths must match.
    if (m_channelTarget || !host || !m_source || m_source->getPixelWidth() != host->getPixelWidth())
        return;
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    // The source may differ from the layer in size, since positions are clamped to these last
    // indices.
    const int lastX = m_source->getWidth() - 1, lastY = m_source->getHeight() - 1;
    if (lastX < 0 || lastY < 0)
        return;
    const unsigned char *source = m_source->getData();
    const int sourceWidth = m_source->getWidth();
    forEachDabPixel(
        dab,
        [&](int t, int i, int j, float selection) -> std::optional<float> {
            const float g = softTipValue(dab, i, j);
            if (m_blendMode == Dissolve && dissolves(t))
                return std::nullopt;
            return m_opacity * g * selection;
        },
        [&](int x, int y, float s) {
            // With m_dx 10, layer column 4 asks for column -6 and reads column 0.
            const int sx = std::clamp(x - m_dx, 0, lastX), sy = std::clamp(y - m_dy, 0, lastY);
            const qint64 from = (qint64(sy) * sourceWidth + sx) * m_depth;
            unsigned char *to = dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth;
            if (m_depth == 4)
                clonePixel(to, source + from, s, 255);
            else
                clonePixel(reinterpret_cast<quint16 *>(to), reinterpret_cast<const quint16 *>(source + from), s,
                           65535);
        });
    appendPixelLists(picture);
}
