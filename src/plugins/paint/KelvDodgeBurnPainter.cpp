#include "KelvDodgeBurnPainter.h"

#include "KelvPictureHost.h"

#include <algorithm>
#include <cmath>

void KelvDodgeBurnPainter::setToneRange(int range)
{
    m_toneRange = range;
    m_tableFull = 0;
}

void KelvDodgeBurnPainter::setExposure(float exposure)
{
    m_exposure = exposure;
    m_tableFull = 0;
}

void KelvDodgeBurnPainter::setDodgeMode(bool dodge)
{
    m_dodge = dodge;
    m_tableFull = 0;
}

double KelvDodgeBurnPainter::tone(int range, bool dodge, double e, double v)
{
    switch (range) {
    case Shadows:
        return dodge ? v + (e / 3) * (1 - v) : (v - e / 3) / (1 - e / 3);
    case Midtones:
        return dodge ? std::pow(v, 1 / (1 + e)) : std::pow(v, 1 / (1 - e / 3));
    case Highlights:
        return dodge ? v * (1 + e / 3) : v * (1 - e / 3);
    default:
        return v;
    }
}

// Each entry is the curve rounded to single precision, then times the maximum: the
// values the pixel operation would compute one by one.
const std::vector<float> &KelvDodgeBurnPainter::toneTable(int full)
{
    if (m_tableFull == full)
        return m_table;
    m_table.resize(size_t(full) + 1);
    const double e = m_exposure;
    for (int value = 0; value <= full; ++value) {
        const float t = float(tone(m_toneRange, m_dodge, e, double(value) / full));
        m_table[size_t(value)] = t * float(full);
    }
    m_tableFull = full;
    return m_table;
}

// Written as the live value plus the weighted difference: where the curve gives a
// channel its own value (exposure 0) the pixel comes out exactly, also under the soft
// edge of the tip.
template <class T>
void KelvDodgeBurnPainter::tonePixel(T *pixel, const T *source, float s, int full,
                                     const std::vector<float> &table) const
{
    for (int c = 0; c < 3; ++c) {
        if (m_writeMask[c])
            pixel[c] = T(std::clamp(int(pixel[c] + s * (table[source[c]] - pixel[c])), 0, full));
    }
}

// Always the layer's pixels: the tool never makes a channel stroke.
void KelvDodgeBurnPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                    QPointF centre)
{
    Dab dab;
    if (!prepareSnapshotDab(map, host, m_source, centre, dab))
        return;
    const int full = m_depth == 4 ? 255 : 65535;
    const std::vector<float> &table = toneTable(full);
    const unsigned char *source = m_source->getData();
    forEachSoftDabPixel(dab, 1.0f, [&](int x, int y, float s) {
        const qint64 at = (qint64(y) * dab.mapWidth + x) * m_depth;
        if (m_depth == 4)
            tonePixel(dab.pixels + at, source + at, s, full, table);
        else
            tonePixel(reinterpret_cast<quint16 *>(dab.pixels + at), reinterpret_cast<const quint16 *>(source + at), s,
                      full, table);
    });
    appendPixelLists(picture);
}
