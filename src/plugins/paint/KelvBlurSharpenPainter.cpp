/*
 * Blurs or sharpens the target under a dab by filtering a separate snapshot of it. paintDab
 * describes the snapshot, of a channel or of a picture, in one Source record, so that filterValue
 * can serve one-component and four-component data of either depth. Reading the snapshot while
 * writing the target keeps pixels already painted out of their neighbours' averages, and makes the
 * order of the pixels irrelevant.
 */
#include "KelvBlurSharpenPainter.h"

#include "KelvBrush.h"
#include "KelvChannel.h"
#include "KelvPictureHost.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kKernelTaps = 2 * KelvBlurSharpenPainter::kKernelRadius + 1;

} // namespace

KelvBlurSharpenPainter::KelvBlurSharpenPainter(bool blurMode)
    : m_blurMode(blurMode)
{
}

QStringList KelvBlurSharpenPainter::getModeNames()
{
    return {tr("Normal")};
}

// One value (a pixel's colour channels the write mask allows, or a channel byte) moved
// towards the filtered snapshot. The kernel's products are taken in double precision, the
// sum kept in single precision.
template <class T, int Components>
void KelvBlurSharpenPainter::filterValue(T *value, const T *source, const Source &snapshot, int x, int y, float weight,
                                         int full) const
{
    qint64 columns[kKernelTaps];
    const T *rows[kKernelTaps];
    // The seven columns and rows are clamped once here, so the 49 reads for each channel need no
    // tests of their own.
    for (int k = 0; k < kKernelTaps; ++k) {
        columns[k] = qint64(std::clamp(x + k - kKernelRadius, 0, snapshot.width - 1)) * Components;
        rows[k] = source + std::clamp(y + k - kKernelRadius, 0, snapshot.height - 1) * snapshot.stride;
    }
    // Unlike the kernel's reads this one is not clamped, so (x, y) must lie inside the snapshot;
    // paintDab sees to that for both kinds of target.
    const T *own = source + y * snapshot.stride + qint64(x) * Components;
    const int channels = Components == 1 ? 1 : 3;
    for (int c = 0; c < channels; ++c) {
        if (Components != 1 && !m_writeMask[c])
            continue;
        float sum = 0;
        for (int j = 0; j < kKernelTaps; ++j) {
            for (int k = 0; k < kKernelTaps; ++k)
                sum += rows[j][columns[k] + c] * (kKernel[k] * kKernel[j]);
        }
        // Sharpening mirrors the average about the snapshot's value: 200 with an average of 180
        // gives 220. The result may leave the value range, so it is clamped after mixing, before
        // the conversion to T.
        const float result = m_blurMode ? sum : 2.0f * float(own[c]) - sum;
        const float mixed = (1 - weight) * float(value[c]) + weight * result;
        value[c] = T(std::clamp(std::floor(mixed + 0.5f), 0.0f, float(full)));
    }
}

void KelvBlurSharpenPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                      QPointF centre)
{
    Source snapshot;
    if (m_channelTarget) {
        if (!m_sourceChannel || !m_sourceChannel->getData())
            return;
        // Channel rows are spaced by the padded width, which takes the place of the plain width as
        // stride.
        snapshot = {m_sourceChannel->getData(), m_sourceChannel->getWidth(), m_sourceChannel->getHeight(),
                    m_sourceChannel->getPaddedWidth()};
    } else {
        // The snapshot must be of the layer's kind: 49 reads around every pixel lie in it.
        if (!host || !m_sourcePicture || m_sourcePicture->getPixelWidth() != host->getPixelWidth()
            || m_sourcePicture->getWidth() != host->getWidth() || m_sourcePicture->getHeight() != host->getHeight())
            return;
        snapshot = {m_sourcePicture->getData(), int(m_sourcePicture->getWidth()), int(m_sourcePicture->getHeight()),
                    qint64(m_sourcePicture->getWidth()) * 4};
    }
    if (snapshot.width <= 0 || snapshot.height <= 0)
        return;
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    forEachSoftDabPixel(dab, m_paintStrength, [&](int x, int y, float weight) {
        if (m_channelTarget) {
            // Sizes of channel and snapshot are not compared beforehand, so each pixel is tested
            // against both; one outside either is left alone.
            if (x < dab.channelWidth && y < dab.channelHeight && x < snapshot.width && y < snapshot.height)
                filterValue<unsigned char, 1>(dab.channel + qint64(y) * dab.channelStride + x, snapshot.data,
                                              snapshot, x, y, weight, 255);
            return;
        }
        // The stride counts components rather than bytes, so the same Source fits 8-bit and 16-bit
        // layers.
        unsigned char *pixel = dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth;
        if (m_depth == 4)
            filterValue<unsigned char, 4>(pixel, snapshot.data, snapshot, x, y, weight, 255);
        else
            filterValue<quint16, 4>(reinterpret_cast<quint16 *>(pixel),
                                    reinterpret_cast<const quint16 *>(snapshot.data), snapshot, x, y, weight,
                                    65535);
    });
    appendPixelLists(picture);
}
