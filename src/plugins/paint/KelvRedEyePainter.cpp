#include "KelvRedEyePainter.h"

#include "KelvBrush.h"

#include <algorithm>

namespace {

// As the live value plus the weighted difference, so a neutral pixel keeps its value
// exactly under every part of the tip.
template <class T>
void pullRed(T *pixel, float s, int full)
{
    const int neutral = (59 * int(pixel[1]) + 11 * int(pixel[0])) / 70;
    pixel[2] = T(std::clamp(int(pixel[2] + s * float(neutral - int(pixel[2]))), 0, full));
}

} // namespace

KelvRedEyePainter::KelvRedEyePainter()
{
    m_serialDabs = true;
}

void KelvRedEyePainter::paintPixel(unsigned char *pixel, float s)
{
    if (m_depth == 4)
        paintPixel8(pixel, s);
    else
        paintPixel16(reinterpret_cast<quint16 *>(pixel), s);
}

void KelvRedEyePainter::paintPixel16(quint16 *pixel, float s)
{
    pullRed(pixel, s, 65535);
}

void KelvRedEyePainter::paintPixel8(unsigned char *pixel, float s)
{
    pullRed(pixel, s, 255);
}

// The square runs from -h to h + 1 around the whole centre, h the diameter's upper half,
// the tip sampled at h plus the offset. Layer pixels only.
void KelvRedEyePainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                 QPointF centre)
{
    if (m_channelTarget || !host)
        return;
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    reframeDab(dab, upperHalf(m_brush->getDiameter()), 1);
    forEachSoftDabPixel(dab, m_opacity, [&](int x, int y, float s) {
        paintPixel(pixelAt(dab, x, y), s);
    });
    appendPixelLists(picture);
}
