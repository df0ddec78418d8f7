#include "KelvRepairPainter.h"

#include "KelvBrush.h"
#include "KelvPictureHost.h"

#include <algorithm>
#include <cmath>

KelvRepairPainter::KelvRepairPainter()
{
    m_serialDabs = true;
}

void KelvRepairPainter::paintPixel(unsigned char *pixel, int dx, int dy, int cx, int cy, float s)
{
    if (m_depth == 4)
        paintPixel8(pixel, dx, dy, cx, cy, s);
    else
        paintPixel16(reinterpret_cast<quint16 *>(pixel), dx, dy, cx, cy, s);
}

void KelvRepairPainter::paintPixel16(quint16 *pixel, int dx, int dy, int cx, int cy, float s)
{
    repairPixel(pixel, dx, dy, cx, cy, s, 65535);
}

void KelvRepairPainter::paintPixel8(unsigned char *pixel, int dx, int dy, int cx, int cy, float s)
{
    repairPixel(pixel, dx, dy, cx, cy, s, 255);
}

// The blend is written as the live value plus the weighted difference, so a pixel whose
// mirrors agree with it keeps its value exactly under every part of the tip.
// q and p are 0 all over a dab of a tip of 4 pixels or more; only the small tips reach
// offsets of a whole diameter and weigh the mirrored pixels unevenly.
template <class T>
void KelvRepairPainter::repairPixel(T *pixel, int dx, int dy, int cx, int cy, float s, int full) const
{
    if (!m_source || !m_brush || m_source->getWidth() <= 0 || m_source->getHeight() <= 0)
        return;
    const int d = m_brush->getDiameter();
    const int lastX = m_source->getWidth() - 1, lastY = m_source->getHeight() - 1;
    const int x = std::clamp(cx + dx, 0, lastX), y = std::clamp(cy + dy, 0, lastY);
    const int left = std::clamp(cx - d - dx, 0, lastX), right = std::clamp(cx + d - dx, 0, lastX);
    const int up = std::clamp(cy - d - dy, 0, lastY), down = std::clamp(cy + d - dy, 0, lastY);
    const T *source = reinterpret_cast<const T *>(m_source->getData());
    const qint64 width = m_source->getWidth();
    const auto at = [&](int sx, int sy) { return source + (qint64(sy) * width + sx) * 4; };
    const T *c0 = at(x, y), *l = at(left, y), *r = at(right, y), *u = at(x, up), *dn = at(x, down);

    const float q = float(dx / d), p = float(dy / d);
    const float u4 = std::fabs((p - 0.5f) * (q - 0.5f));
    for (int c = 0; c < 3; ++c) {
        if (!m_writeMask[c])
            continue;
        const float around = (0.5f - q) * l[c] + (q + 0.5f) * r[c] + (p + 0.5f) * dn[c] + (0.5f - p) * u[c];
        const float value = (1 - 4 * u4) * c0[c] + 2 * u4 * around;
        pixel[c] = T(std::clamp(int(pixel[c] + s * (value - pixel[c])), 0, full));
    }
}

// The square runs from -h to h + 1 around the whole centre, h the diameter's upper half,
// the tip sampled at h plus the offset. Layer pixels only.
void KelvRepairPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                 QPointF centre)
{
    Dab dab;
    if (!prepareSnapshotDab(map, host, m_source, centre, dab))
        return;
    reframeDab(dab, upperHalf(m_brush->getDiameter()), 1);
    forEachSoftDabPixel(dab, m_strength, [&](int x, int y, float s) {
        paintPixel(pixelAt(dab, x, y), x - dab.px, y - dab.py, dab.px, dab.py, s);
    });
    appendPixelLists(picture);
}
