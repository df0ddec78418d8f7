/*
 * Turns each dab position into a tip weight, scales it by opacity and selection, and erases with
 * the result. prepareColors has to run before the dabs, and again after a change of depth or
 * colour, because the pixel functions use the background components it stored. A dab on a channel
 * takes the background's lightness instead and bypasses those functions.
 */
#include "KelvEraserPainter.h"

#include "KelvBrush.h"
#include "KelvCanvas.h"

#include <algorithm>

namespace {

template <class T>
void eraseAlpha(T *pixel, float s, int full)
{
    // Alpha shrinks in proportion, so dabs multiply: 200 at s 0.5 becomes 100, then 50.
    pixel[3] = T(std::min(int((1 - s) * pixel[3]), full));
}

// Colour channels the mask selects go towards the background; alpha stays.
template <class T>
void eraseToBackground(T *pixel, float s, const bool mask[4], const int background[4], int full)
{
    for (int i = 0; i < 3; ++i) {
        if (mask[i])
            pixel[i] = T(std::clamp(int((1 - s) * pixel[i] + background[i] * s), 0, full));
    }
}

} // namespace

QStringList KelvEraserPainter::getModeNames()
{
    return {tr("Brush"), tr("Pencil"), tr("Block")};
}

void KelvEraserPainter::prepareColors()
{
    const KelvCanvas *view = KelvCanvas::getInstance(4, 4, nullptr);
    setColors(view->getFgColor(), view->getBgColor());
    // The components are scaled to the depth's maximum and stored in the pixel's own order, so
    // that index i means the same channel in both.
    const float full = m_depth == 4 ? 255.0f : 65535.0f;
    m_background[0] = int(float(m_secondColor.blueF()) * full);
    m_background[1] = int(float(m_secondColor.greenF()) * full);
    m_background[2] = int(float(m_secondColor.redF()) * full);
    m_background[3] = int(float(m_secondColor.alphaF()) * full);
}

float KelvEraserPainter::eraserTipValue(const Dab &dab, int i, int j) const
{
    const int r = dab.radius;
    // The base's blend mode field holds the eraser's Mode here.
    switch (m_blendMode) {
    case PencilMode: {
        const int column = r + i, row = r + j;
        // The dab square reaches one cell past the tip's table on the right and bottom.
        if (column >= m_brush->getSize() || row >= m_brush->getSize())
            return -1.0f;
        const float value = m_brush->getValue(column, row);
        // A table value of 0 still counts as reached and gets full weight; a negative one is
        // passed on, and paintDab skips the pixel.
        return value >= 0 ? 1.0f : value;
    }
    case BlockMode:
        return 1.0f;
    default:
        // Negative samples are raised to 0, so this mode never triggers the skip in paintDab; such
        // a pixel is blended with strength 0.
        return std::max(0.0f, m_brush->sampleBilinear(i + r, j + r, 1 - dab.fx, 1 - dab.fy));
    }
}

void KelvEraserPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                 QPointF centre)
{
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    dab.channelValue = m_secondColor.lightness();
    forEachDabPixel(
        dab,
        [&](int, int i, int j, float selection) -> std::optional<float> {
            const float g = eraserTipValue(dab, i, j);
            if (g < 0)
                return std::nullopt;
            return m_opacity * g * selection;
        },
        [&](int x, int y, float s) {
            // The walk covers the map, which the channel need not fill, hence the bounds test
            // before the channel is written.
            if (!m_channelTarget)
                paintPixel(dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth, s);
            else if (x < dab.channelWidth && y < dab.channelHeight)
                blendChannelValue(dab.channel + qint64(y) * dab.channelStride + x, dab.channelValue, s);
        });
    appendPixelLists(picture);
}

void KelvEraserPainter::paintPixel(unsigned char *pixel, float s)
{
    if (m_depth == 4)
        paintPixel8(pixel, s);
    else
        paintPixel16(reinterpret_cast<quint16 *>(pixel), s);
}

void KelvEraserPainter::paintPixel8(unsigned char *pixel, float s)
{
    if (m_currentChannel == 7)
        eraseAlpha(pixel, s, 255);
    else
        eraseToBackground(pixel, s, m_writeMask, m_background, 255);
}

void KelvEraserPainter::paintPixel16(quint16 *pixel, float s)
{
    if (m_currentChannel == 7)
        eraseAlpha(pixel, s, 65535);
    else
        eraseToBackground(pixel, s, m_writeMask, m_background, 65535);
}
