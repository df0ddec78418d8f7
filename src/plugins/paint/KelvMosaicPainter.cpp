/*
 * Paints one mosaic dab at a time. paintDab() prepares the dab against the snapshot, walks the
 * pixels under the tip and passes each with its strength to paintPixel(), which picks the 8-bit or
 * 16-bit form by the current depth. Both forms end in mosaicPixel(), which reads its sample from
 * the snapshot and blends it into the live pixel.
 */
#include "KelvMosaicPainter.h"

#include "KelvBrush.h"
#include "KelvPictureHost.h"

#include <algorithm>

void KelvMosaicPainter::setCellSize(int size)
{
    // mosaicPixel() divides by the cell size, so 0 must not get through.
    m_cellSize = std::max(size, 1);
}

void KelvMosaicPainter::paintPixel(unsigned char *pixel, int x, int y, float s)
{
    if (m_depth == 4)
        paintPixel8(pixel, x, y, s);
    else
        paintPixel16(reinterpret_cast<quint16 *>(pixel), x, y, s);
}

void KelvMosaicPainter::paintPixel16(quint16 *pixel, int x, int y, float s)
{
    mosaicPixel(pixel, x, y, s, 65535);
}

void KelvMosaicPainter::paintPixel8(unsigned char *pixel, int x, int y, float s)
{
    mosaicPixel(pixel, x, y, s, 255);
}

template <class T>
void KelvMosaicPainter::mosaicPixel(T *pixel, int x, int y, float s, int full) const
{
    if (!m_source || x < 0 || y < 0 || x >= m_source->getWidth() || y >= m_source->getHeight())
        return;
    const int b = m_cellSize;
    int sx = x, sy = y;
    if (!m_restore) {
        // With b = 10, x = 37 gives 10 * 3 + 5 = 35. In a layer 33 pixels wide x = 31 gives 35
        // too, which the limit turns into 32.
        sx = std::min(b * (x / b) + b / 2, m_source->getWidth() - 1);
        sy = std::min(b * (y / b) + b / 2, m_source->getHeight() - 1);
    }
    // Widened before the multiplication, as row times width can exceed an int.
    const T *from = reinterpret_cast<const T *>(m_source->getData()) + (qint64(sy) * m_source->getWidth() + sx) * 4;
    for (int c = 0; c < 3; ++c)
        pixel[c] = T(std::clamp(int(pixel[c] + s * float(int(from[c]) - int(pixel[c]))), 0, full));
}

// The square runs from -h to h around the whole centre, h the diameter's upper half, the
// tip sampled at h plus the offset. Layer pixels only; the current channel is not read.
void KelvMosaicPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                 QPointF centre)
{
    Dab dab;
    if (!prepareSnapshotDab(map, host, m_source, centre, dab))
        return;
    reframeDab(dab, upperHalf(m_brush->getDiameter()), 0);
    forEachSoftDabPixel(dab, 1.0f, [&](int x, int y, float s) {
        paintPixel(pixelAt(dab, x, y), x, y, s);
    });
    appendPixelLists(picture);
}
