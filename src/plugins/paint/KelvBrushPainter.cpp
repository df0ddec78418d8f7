/*
 * Turns a brush position into changed pixels, one dab at a time. prepareDab checks the inputs and
 * gathers bounds, raw pointers and offsets into a Dab, and sets the depth, colours and write mask
 * that the blends read later, so a blend relies on a dab having been prepared first. paintDab then
 * hands two lambdas to forEachDabPixel: one weighs a pixel, the other blends it. Undo values
 * gather in per-thread lists, which appendPixelLists moves to the stroke's picture once the loop
 * has ended.
 */
#include "KelvBrushPainter.h"

#include "KelvBrush.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvToolPaintBase.h"

#include <QGuiApplication>

#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

constexpr int kDrawRange = 32767; // Dissolve draws 0 .. kDrawRange
// Dab centres beyond this are off any picture; it keeps their whole parts in range.
constexpr double kFarthestCentre = 1e8;

// Below this many pixels a dab costs less than waking the threads; its rows are then
// walked in the same order on the calling thread.
constexpr qint64 kParallelPixels = 32 * 32;

// The cast drops the fraction before the clamp, so 254.9 becomes 254 and -0.5 becomes 0. The value
// must fit an int, since the clamp comes too late to help a larger one.
template <class T>
T clampedTrunc(float value, int largest)
{
    return T(std::clamp(int(value), 0, largest));
}

// Null when no document is open; the callers test for it and fall back to defaults.
KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// Both arguments run from 0 to 1. Paint of 0.5 leaves the destination alone, darker paint lowers
// it and lighter paint raises it: paint 0.25 on 0.5 gives g = 0.25 and 0.5 - 0.5 * 0.25 = 0.375,
// while paint 1 gives the square root of the destination.
float softLight(float paint, float destination)
{
    const float g = paint <= 0.5f ? destination - destination * destination : std::sqrt(destination) - destination;
    return destination + (2 * paint - 1) * g;
}

// With a null target the entries are dropped. Clearing keeps a vector's capacity, so later dabs
// can fill the lists without allocating again. Call it outside the parallel loop, as it touches
// all threads' lists.
template <class List>
void appendLists(std::vector<List> &lists, List *into)
{
    for (List &list : lists) {
        if (into)
            into->insert(into->end(), list.begin(), list.end());
        list.clear();
    }
}

} // namespace

KelvBrushPainter::KelvBrushPainter()
    : QObject(nullptr)
    , m_threadCount(std::max(1, omp_get_num_procs()))
{
    omp_set_num_threads(m_threadCount);
    // The lists and generators are indexed by the loop number t of forEachDabPixel, which runs
    // from 0 to m_threadCount - 1, so their sizes must match that count.
    m_pixels8.resize(size_t(m_threadCount));
    m_pixels16.resize(size_t(m_threadCount));
    m_channelValues.resize(size_t(m_threadCount));
    // A draw changes its generator's state, so threads can't share one; the spaced seeds keep them
    // from starting alike. Unsigned arithmetic lets the sum wrap harmlessly.
    const auto seed = unsigned(std::chrono::system_clock::now().time_since_epoch().count());
    for (int t = 0; t < m_threadCount; ++t)
        m_generators.emplace_back(seed + unsigned(t) * 7919u);
}

KelvBrushPainter::~KelvBrushPainter() = default;

QStringList KelvBrushPainter::getBlendModeNames()
{
    return {tr("Normal"), tr("Dissolve"), tr("Soft Light")};
}

void KelvBrushPainter::setBrush(KelvBrush *brush)
{
    m_brush = brush;
}

void KelvBrushPainter::setColors(QColor paint, QColor second)
{
    m_paintColor = paint;
    m_secondColor = second;
}

void KelvBrushPainter::setTarget(bool channelTarget, KelvChannel *channel)
{
    m_channelTarget = channelTarget;
    m_targetChannel = channelTarget ? channel : nullptr;
}

// The order blue, green, red, alpha matches the pixel layout, so the blends can use one index for
// both. Fractions are cut off: a component of 0.5 at 8 bits is 127.5 and becomes 127.
void KelvBrushPainter::prepareColors()
{
    const float full = m_depth == 4 ? 255.0f : 65535.0f;
    m_components[0] = int(float(m_paintColor.blueF()) * full);
    m_components[1] = int(float(m_paintColor.greenF()) * full);
    m_components[2] = int(float(m_paintColor.redF()) * full);
    m_components[3] = int(float(m_paintColor.alphaF()) * full);
}

// A channel value of 5 (4 + 1) writes blue and red and leaves green alone. Without a document, 7
// lets all three through.
void KelvBrushPainter::updateChannelMask()
{
    const KelvContext *document = currentDocument();
    m_currentChannel = document ? document->getCurrentChannel() : 7;
    m_writeMask[0] = m_currentChannel & 4;
    m_writeMask[1] = m_currentChannel & 2;
    m_writeMask[2] = m_currentChannel & 1;
    m_writeMask[3] = true;
}

void KelvBrushPainter::clearPixelLists()
{
    if (m_channelTarget) {
        appendLists<std::vector<CoordPixel>>(m_channelValues, nullptr);
    } else {
        // Both depths are emptied, because m_depth may have changed since the lists were filled.
        appendLists<std::vector<CoordPixel8bit>>(m_pixels8, nullptr);
        appendLists<std::vector<CoordPixel16bit>>(m_pixels16, nullptr);
    }
}

// Dab ----------------------------------------------------------------------------------------

bool KelvBrushPainter::prepareDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, QPointF centre, Dab &dab)
{
    if (!m_brush || !map || !map->getData())
        return false;
    if (m_channelTarget ? !m_targetChannel : !host)
        return false;
    // Written as a negated "less than" so that a NaN coordinate, for which the comparisons are
    // false, is refused too.
    if (!(std::abs(centre.x()) < kFarthestCentre && std::abs(centre.y()) < kFarthestCentre))
        return false;
    if (!m_channelTarget) {
        // The map is laid out for the host; a host of another size or kind is not painted.
        const int depth = host->getPixelWidth();
        if ((depth != 4 && depth != 8) || host->getWidth() != map->getWidth() || host->getHeight() != map->getHeight())
            return false;
        m_depth = depth;
        dab.pixels = host->getData();
    } else {
        dab.channel = m_targetChannel->getData();
        dab.channelStride = m_targetChannel->getPaddedWidth();
        // The channel may differ in size from the coverage map, so the usable area is the smaller
        // of the two. recordPixel and paintPixel test against it, as the dab's own bounds follow
        // the map.
        dab.channelWidth = std::min(m_targetChannel->getWidth(), map->getWidth());
        dab.channelHeight = std::min(m_targetChannel->getHeight(), map->getHeight());
        dab.channelValue = m_paintColor.lightness();
    }

    if (m_tool && m_tool->isAxisDecided())
        dab.axisMode = m_tool->getAxis() == 0 ? 1 : 2;
    // An exact comparison: Shift held together with another modifier doesn't count.
    dab.shift = QGuiApplication::keyboardModifiers() == Qt::ShiftModifier;
    updateChannelMask();
    prepareColors(); // after the depth is known: a 16-bit layer's first dab gets 16-bit colours

    // Whole parts rounded down, so the fraction stays 0 .. 1 left of and above the layer.
    dab.px = int(std::floor(centre.x()));
    // A centre at -0.25 gives the whole part -1 and the fraction 0.75; a plain cast would give 0
    // and -0.25.
    dab.py = int(std::floor(centre.y()));
    dab.fx = float(centre.x() - dab.px);
    dab.fy = float(centre.y() - dab.py);

    KelvContext *document = currentDocument();
    // While the selection itself is edited the origin stays (0, 0), so pixel positions are taken
    // as canvas positions.
    if (document && !document->isEditingSelection()) {
        if (KelvLayerBase *layer = document->getLayerManager()->getActiveLayer()) {
            dab.originX = int(layer->getPosition().x());
            dab.originY = int(layer->getPosition().y());
        }
    }
    if (KelvSelection *selection = document ? document->getSelection() : nullptr) {
        dab.selection = selection->getMask();
        dab.selectionStride = selection->getPaddedWidth();
        dab.canvasWidth = selection->getWidth();
        dab.canvasHeight = selection->getHeight();
    }

    dab.coverage = map->getData();
    dab.mapWidth = map->getWidth();
    dab.mapHeight = map->getHeight();
    // Comes last because the clipping needs the centre and the map's size. The extra column and
    // row hold what the fractional shift pushes past the tip's edge: a diameter of 5 covers
    // offsets -2 to 3.
    reframeDab(dab, m_brush->getDiameter() / 2, 1);
    return true;
}

bool KelvBrushPainter::prepareSnapshotDab(KelvStrokeCoverageMap *map, KelvPictureHost *host,
                                          const KelvPictureHost *source, QPointF centre, Dab &dab)
{
    // Tested before prepareDab, so a refused snapshot leaves the depth, colours and write mask as
    // they were.
    if (m_channelTarget || !host || !source || source->getPixelWidth() != host->getPixelWidth()
        || source->getWidth() != host->getWidth() || source->getHeight() != host->getHeight())
        return false;
    return prepareDab(map, host, centre, dab);
}

// The pixel walk has no bounds test of its own for the map and relies on this clipping. With px =
// 1, half = 4, after = 1 and a width of 100, the columns run from -1 to 5, that is x = 0 to 6.
// With px = -10 the first column is 10 and the last 5, so nothing is walked.
void KelvBrushPainter::reframeDab(Dab &dab, int half, int after)
{
    dab.radius = half;
    dab.firstColumn = std::max(-half, -dab.px);
    dab.lastColumn = std::min(half + after, dab.mapWidth - dab.px - 1);
    dab.firstRow = std::max(-half, -dab.py);
    dab.lastRow = std::min(half + after, dab.mapHeight - dab.py - 1);
}

float KelvBrushPainter::selectionWeight(const Dab &dab, int x, int y) const
{
    if (!dab.selection)
        return 1.0f;
    // The mask is in canvas coordinates: with the layer's corner at 10, layer column 5 reads mask
    // column 15.
    const int cx = x + dab.originX, cy = y + dab.originY;
    if (cx < 0 || cy < 0 || cx >= dab.canvasWidth || cy >= dab.canvasHeight)
        return 0.0f;
    return dab.selection[qint64(cy) * dab.selectionStride + cx] / 255.0f;
}

// A locked stroke gives every row (or column) of the dab the same cross-section of the
// tip, which keeps straight lines even.
float KelvBrushPainter::tipValue(const Dab &dab, int i, int j) const
{
    const int r = dab.radius;
    switch (dab.axisMode) {
    // The column is held at the tip's middle, so the value changes with j alone; the vertical lock
    // does the same with i. Both return before the hard-edge test below.
    case 1:
        return m_brush->sampleBilinear(r, j + r, 0, 1 - dab.fy);
    case 2:
        return m_brush->sampleBilinear(i + r, r, 1 - dab.fx, 0);
    default:
        break;
    }
    const float value = m_brush->sampleBilinear(i + r, j + r, 1 - dab.fx, 1 - dab.fy);
    // Any non-zero sample counts as covered for the hard edge; holding Shift brings the soft value
    // back.
    if (m_hardEdge && !dab.shift)
        return value > 0 ? 1.0f : 0.0f;
    return value;
}

float KelvBrushPainter::softTipValue(const Dab &dab, int i, int j) const
{
    return m_brush->sampleBilinear(i + dab.radius, j + dab.radius, 1 - dab.fx, 1 - dab.fy);
}

// With the threshold at 0.6 the draws 0 to 19660 pass the test, so about 60% of the pixels are
// left out. The thread's own generator makes a lock unnecessary.
bool KelvBrushPainter::dissolves(int thread)
{
    std::uniform_int_distribution<int> draw(0, kDrawRange);
    return draw(m_generators[size_t(thread)]) < m_dissolveThreshold * kDrawRange;
}

// The walk calls this before it blends, so the stored value is the one from before the stroke's
// first touch.
void KelvBrushPainter::recordPixel(int thread, const Dab &dab, int x, int y)
{
    const quint32 position = packPosition(x, y);
    if (m_channelTarget) {
        if (x < dab.channelWidth && y < dab.channelHeight)
            m_channelValues[size_t(thread)].push_back({position, dab.channel[qint64(y) * dab.channelStride + x]});
        return;
    }
    const unsigned char *pixel = dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth;
    if (m_depth == 4) {
        CoordPixel8bit entry;
        entry.position = position;
        std::memcpy(&entry.pixel, pixel, 4);
        m_pixels8[size_t(thread)].push_back(entry);
    } else {
        CoordPixel16bit entry;
        entry.position = position;
        std::memcpy(entry.pixel, pixel, 8);
        m_pixels16[size_t(thread)].push_back(entry);
    }
}

// A channel value is blended plainly: neither Soft Light nor the write mask plays a part there.
void KelvBrushPainter::paintPixel(const Dab &dab, int x, int y, float a)
{
    if (!m_channelTarget)
        blendPixel(dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth, m_components, a);
    else if (x < dab.channelWidth && y < dab.channelHeight)
        blendChannelValue(dab.channel + qint64(y) * dab.channelStride + x, dab.channelValue, a);
}

// m_depth must still be the one the dab was recorded with, as it picks the list to empty. Without
// a picture the entries are discarded.
void KelvBrushPainter::appendPixelLists(KelvSparsePicture *picture)
{
    if (m_channelTarget)
        appendLists(m_channelValues, picture ? picture->getChannelData() : nullptr);
    else if (m_depth == 4)
        appendLists(m_pixels8, picture ? picture->getData8bit() : nullptr);
    else
        appendLists(m_pixels16, picture ? picture->getData16bit() : nullptr);
}

// The bounds are inclusive, hence the + 1. An unclipped tip of diameter 30 spans 32 by 32 offsets
// and just reaches the limit; one of 29 spans 30 by 30 and stays on the calling thread.
bool KelvBrushPainter::parallelWorthIt(const Dab &dab)
{
    return qint64(dab.lastColumn - dab.firstColumn + 1) * (dab.lastRow - dab.firstRow + 1) >= kParallelPixels;
}

void KelvBrushPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                QPointF centre)
{
    Dab dab;
    if (!prepareDab(map, host, centre, dab))
        return;
    forEachDabPixel(
        dab,
        [&](int t, int i, int j, float selection) -> std::optional<float> {
            const float g = m_opacity * tipValue(dab, i, j) * selection;
            // A pixel left out here keeps its coverage cell unchanged, so a later dab can still be
            // its first touch.
            if (m_blendMode == Dissolve && dissolves(t))
                return std::nullopt;
            return g;
        },
        [&](int x, int y, float g) {
            // A zero weight still marks and records the pixel but must not reach the blend: on a
            // transparent pixel blendPixel8 would divide zero by zero.
            if (g > 0)
                paintPixel(dab, x, y, g);
        });
    appendPixelLists(picture);
}

// Blending -----------------------------------------------------------------------------------

void KelvBrushPainter::blendPixel(unsigned char *pixel, const int components[4], float a)
{
    if (m_depth == 4)
        blendPixel8(pixel, components, a);
    else
        blendPixel16(reinterpret_cast<quint16 *>(pixel), components, a);
}

// The blends below are written as the destination plus a weighted difference: the same
// formulas, but a channel painted with its own value, or an opaque alpha, comes out
// exactly, so truncation never wears a pixel down dab after dab.
void KelvBrushPainter::blendPixel8(unsigned char *pixel, const int components[4], float a)
{
    const float remaining = (1 - a) * pixel[3];
    const float f = a / (remaining / 255 + a);
    for (int i = 0; i < 3; ++i) {
        if (!m_writeMask[i])
            continue;
        float paint = float(components[i]);
        if (m_blendMode == SoftLight)
            paint = softLight(components[i] / 255.0f, pixel[i] / 255.0f) * 255;
        pixel[i] = clampedTrunc<unsigned char>(pixel[i] + f * (paint - pixel[i]), 255);
    }
    pixel[3] = clampedTrunc<unsigned char>(pixel[3] + a * (components[3] - pixel[3]), 255);
}

// Without alpha normalisation: the paint gets the weight 1 - k, k the alpha that
// remains of the destination.
void KelvBrushPainter::blendPixel16(quint16 *pixel, const int components[4], float a)
{
    const float remaining = (1 - a) * pixel[3];
    const float k = remaining / 65535;
    for (int i = 0; i < 3; ++i) {
        if (!m_writeMask[i])
            continue;
        float paint = float(components[i]);
        if (m_blendMode == SoftLight)
            paint = softLight(components[i] / 65535.0f, pixel[i] / 65535.0f) * 65535;
        pixel[i] = clampedTrunc<quint16>(pixel[i] + (1 - k) * (paint - pixel[i]), 65535);
    }
    pixel[3] = clampedTrunc<quint16>(pixel[3] + a * (components[3] - pixel[3]), 65535);
}

// Moves the byte towards the value by the fraction a: 200 painted towards 100 at 0.25 becomes 175.
void KelvBrushPainter::blendChannelValue(unsigned char *byte, int value, float a)
{
    *byte = clampedTrunc<unsigned char>(*byte + a * (value - *byte), 255);
}
