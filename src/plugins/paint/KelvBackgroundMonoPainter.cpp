/*
 * Blends the colours of a snapshot picture back into the pixels under one dab. paintDab lets
 * prepareSnapshotDab set up the dab, works out a weight for each pixel and passes it to
 * paintPixel, which picks the 8-bit or 16-bit form of blendSource by the bytes a pixel. The
 * painted flag is raised before any test, so a dab that ends early still counts.
 */
#include "KelvBackgroundMonoPainter.h"

#include "KelvBrush.h"
#include "KelvPictureHost.h"

#include <algorithm>
#include <optional>

void KelvBackgroundMonoPainter::paintPixel(unsigned char *pixel, int x, int y, float weight)
{
    if (m_depth == 4)
        paintPixel8(pixel, x, y, weight);
    else
        paintPixel16(reinterpret_cast<quint16 *>(pixel), x, y, weight);
}

void KelvBackgroundMonoPainter::paintPixel16(quint16 *pixel, int x, int y, float weight)
{
    blendSource(pixel, x, y, weight, 65535.0);
}

void KelvBackgroundMonoPainter::paintPixel8(unsigned char *pixel, int x, int y, float weight)
{
    blendSource(pixel, x, y, weight, 255.0);
}

// In double precision, so that a full weight gives the snapshot's value exactly.
template <class T>
void KelvBackgroundMonoPainter::blendSource(T *pixel, int x, int y, float weight, double full) const
{
    // paintPixel is public and takes free coordinates, so the bounds are tested for each pixel.
    if (!m_source || x < 0 || y < 0 || x >= m_source->getWidth() || y >= m_source->getHeight())
        return;
    const T *from = reinterpret_cast<const T *>(m_source->getData()) + (qint64(y) * m_source->getWidth() + x) * 4;
    const double w = weight;
    // A snapshot value of 200 at weight 0.25 over 100 gives 125.
    for (int c = 0; c < 3; ++c)
        pixel[c] = T(std::clamp(double(from[c]) * w + double(pixel[c]) * (1.0 - w), 0.0, full));
}

void KelvBackgroundMonoPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host,
                                         KelvSparsePicture *picture, QPointF centre)
{
    m_painted = true;
    Dab dab;
    if (!prepareSnapshotDab(map, host, m_source, centre, dab))
        return;
    const float opacity = m_opacity;
    forEachDabPixel(
        dab,
        [&](int, int i, int j, float selection) -> std::optional<float> {
            const float tip = softTipValue(dab, i, j);
            // A negative tip value means outside the tip, which is skipped.
            if (tip < 0)
                return std::nullopt;
            return opacity * tip * selection;
        },
        [&](int x, int y, float weight) { paintPixel(pixelAt(dab, x, y), x, y, weight); });
    appendPixelLists(picture);
}
