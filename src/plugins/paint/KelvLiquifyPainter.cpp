/*
 * Warps the layer by moving source coordinates rather than pixels. A dab copies the coordinates
 * under its window, blends the copies into the coordinates half a movement further on, and then
 * redraws the target pixels from the original picture. Pixels are thus computed afresh from the
 * original each time and do not blur as dabs pile up. The brush, the original picture and the
 * coordinate array must be set before the first dab, and resetStroke must precede each new stroke,
 * or its first dab would be measured from the end of the last one.
 */
#include "KelvLiquifyPainter.h"

#include "KelvBrush.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvStrokeCoverageMap.h"

#include <algorithm>
#include <cmath>

namespace {

int liquifyHalfDiameter(int diameter)
{
    // Rounded up so that an odd diameter is fully covered: 5 gives 3.
    return int(std::ceil(diameter * 0.5));
}

// The target of a window offset: clamped into the layer before truncation.
int liquifyTarget(int position, int offset, double half, int largest)
{
    // With position 2, offset -2 and half -1.5 the sum is -1.5 and the target 0; with 4, 1 and
    // 0.75 it is 5.75 and the target 5.
    return int(std::clamp(double(position + offset) + half, 0.0, double(largest)));
}

} // namespace

KelvLiquifyPainter::KelvLiquifyPainter() = default;

void KelvLiquifyPainter::setThreadCount(int count)
{
    m_threadCount = std::max(1, count);
}

void KelvLiquifyPainter::setBrush(KelvBrush *brush)
{
    KelvBrushPainter::setBrush(brush);
    if (!brush)
        return;
    const int d = brush->getDiameter();
    const int side = 2 * (int(std::ceil((d + 2) / 2.0)) + 2);
    // paintDab uses offsets from -r to r + 1, which is 2r + 2 cells a row, so this stride leaves
    // two spare. For diameter 5, r is 3, the offsets run from -3 to 4 and the stride is 10.
    m_windowStride = 2 * liquifyHalfDiameter(d) + 4;
    m_window.assign(size_t(std::max(side, m_windowStride)) * size_t(m_windowStride) * 2, 0.0f);
}

template <class Row>
void KelvLiquifyPainter::forEachTargetRow(const std::vector<int> &targetRows, Row row)
{
    // Groups of consecutive window rows with one target row; the targets never fall as
    // the window row rises, so each group is a run.
    std::vector<std::pair<int, int>> groups;
    // Target rows 0, 0, 0, 1, 2 give the groups (0, 2), (3, 3) and (4, 4). A group is one loop
    // iteration and so stays on one thread; two threads on the same target row would race for its
    // coordinates and pixels.
    for (int k = 0; k < int(targetRows.size()); ++k) {
        if (groups.empty() || targetRows[size_t(k)] != targetRows[size_t(groups.back().first)])
            groups.push_back({k, k});
        else
            groups.back().second = k;
    }
    const int count = int(groups.size());
#pragma omp parallel for schedule(static) num_threads(m_threadCount) if (m_threadCount > 1)
    for (int g = 0; g < count; ++g) {
        for (int k = groups[size_t(g)].first; k <= groups[size_t(g)].second; ++k)
            row(k);
    }
}

void KelvLiquifyPainter::paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *,
                                  QPointF centre)
{
    if (!map || !host || !m_brush || !m_coordinates || !m_original || m_window.empty())
        return;
    const int W = map->getWidth(), H = map->getHeight();
    const int depth = host->getPixelWidth();
    // One index computed from W addresses the layer, the original and the coordinates alike, so
    // all sizes and depths have to agree.
    if (W <= 0 || H <= 0 || host->getWidth() != W || host->getHeight() != H || m_original->getWidth() != W
        || m_original->getHeight() != H || m_original->getPixelWidth() != depth || (depth != 4 && depth != 8))
        return;
    m_depth = depth;
    const QPoint P(int(centre.x()), int(centre.y()));
    if (!m_strokeStarted) {
        m_strokeStarted = true;
        // An empty rectangle adds nothing when united with another, so the dirty area starts with
        // the first dab that moves something.
        m_dirtyRect = QRect(P, QSize(0, 0));
        m_lastPosition = centre;
        return;
    }
    m_movement = QPointF(float(centre.x() - m_lastPosition.x()), float(centre.y() - m_lastPosition.y()));
    // Stored before the early return below, so a dab wholly off the layer still counts as the
    // start of the next movement.
    m_lastPosition = centre;
    const double halfX = float(m_movement.x()) / 2.0f, halfY = float(m_movement.y()) / 2.0f;

    // Where the layer lies on the canvas, and the selection there.
    QPoint origin;
    const unsigned char *selection = nullptr;
    int selectionStride = 0, canvasWidth = 0, canvasHeight = 0;
    if (KelvContext *document = KelvContextManager::getInstance()->getCurrentContext()) {
        KelvLayerBase *layer = document->getLayerManager()->getActiveLayer();
        // While the selection itself is edited, the origin stays at (0, 0) and target positions
        // are used as canvas positions.
        if (layer && !document->isEditingSelection())
            origin = QPoint(int(layer->getPosition().x()), int(layer->getPosition().y()));
        if (KelvSelection *mask = document->getSelection()) {
            selection = mask->getMask();
            selectionStride = mask->getPaddedWidth();
            canvasWidth = mask->getWidth();
            canvasHeight = mask->getHeight();
        }
    }

    const int r = liquifyHalfDiameter(m_brush->getDiameter());
    // Keeps P plus the offset inside the layer: with P.x 2, r 5 and W 100 the columns run from -2
    // to 6.
    const int firstColumn = std::max(-r, -P.x()), lastColumn = std::min(r + 1, W - 1 - P.x());
    const int firstRow = std::max(-r, -P.y()), lastRow = std::min(r + 1, H - 1 - P.y());
    if (firstColumn > lastColumn || firstRow > lastRow)
        return;
    std::vector<int> targetColumns, targetRows;
    // Clamping can repeat a target: at P.x 0 with halfX -3, offsets 0 to 4 give columns 0, 0, 0,
    // 0, 1.
    for (int j = firstColumn; j <= lastColumn; ++j)
        targetColumns.push_back(liquifyTarget(P.x(), j, halfX, W - 1));
    for (int i = firstRow; i <= lastRow; ++i)
        targetRows.push_back(liquifyTarget(P.y(), i, halfY, H - 1));
    // Targets never fall as the offset rises, so the first and last ones are the corners of the
    // area.
    m_dirtyRect |= QRect(QPoint(targetColumns.front(), targetRows.front()),
                         QPoint(targetColumns.back(), targetRows.back()));

    float *coordinates = m_coordinates;
    // Offsets start at -r, so adding r makes (-r, -r) the first pair of the buffer.
    const auto cell = [&](int i, int j) { return &m_window[(size_t(i + r) * size_t(m_windowStride) + size_t(j + r)) * 2]; };
    const int rows = lastRow - firstRow + 1;

    // Copy pass: the coordinates under the window as they were before this dab.
#pragma omp parallel for schedule(static) num_threads(m_threadCount) if (m_threadCount > 1)
    for (int k = 0; k < rows; ++k) {
        // The update pass writes to the array read here, so all rows must be copied first;
        // otherwise a target could pick up coordinates this dab had already moved. The parallel
        // loop ends only when every thread is done.
        const int i = firstRow + k;
        const int y = std::clamp(P.y() + i, 0, H - 1);
        for (int j = firstColumn; j <= lastColumn; ++j) {
            const int x = std::clamp(P.x() + j, 0, W - 1);
            float *to = cell(i, j);
            to[0] = coordinates[(qint64(y) * W + x) * 2];
            to[1] = coordinates[(qint64(y) * W + x) * 2 + 1];
        }
    }

    // Update pass: the target's coordinates move towards the window's.
    const float strength = m_warpStrength;
    forEachTargetRow(targetRows, [&](int k) {
        const int i = firstRow + k;
        const int sy = targetRows[size_t(k)];
        for (int j = firstColumn; j <= lastColumn; ++j) {
            const int sx = targetColumns[size_t(j - firstColumn)];
            const int cx = origin.x() + sx, cy = origin.y() + sy;
            // Without a selection everything is selected.
            if (selection && (cx < 0 || cy < 0 || cx >= canvasWidth || cy >= canvasHeight
                              || selection[qint64(cy) * selectionStride + cx] == 0))
                continue;
            // At r 10, offset (6, 0) gives n 0.6 and, with strength 0.5, t = 0.64 × 0.5 = 0.32. At
            // n 1 the weight reaches 0, so the warp fades out without a visible rim.
            const float n = std::sqrt(float(j * j + i * i)) / float(r);
            if (n > 1)
                continue;
            const float t = (1 - n * n) * strength;
            const float *from = cell(i, j);
            float *to = coordinates + (qint64(sy) * W + sx) * 2;
            // Where clamping sends several cells to one target, each blends onto the result of the
            // one before, so their order matters.
            to[0] = t * from[0] + (1 - t) * to[0];
            to[1] = t * from[1] + (1 - t) * to[1];
        }
    });

    // Resample pass: every target pixel from the original picture.
    unsigned char *pixels = host->getData();
    // Runs after the whole update, so each pixel sees its final coordinates. Targets skipped above
    // are redrawn too, from coordinates this dab left alone.
    forEachTargetRow(targetRows, [&](int k) {
        const int sy = targetRows[size_t(k)];
        for (int j = firstColumn; j <= lastColumn; ++j) {
            const int sx = targetColumns[size_t(j - firstColumn)];
            unsigned char *pixel = pixels + (qint64(sy) * W + sx) * depth;
            if (depth == 4)
                samplePixel8(pixel, sx, sy);
            else
                samplePixel16(reinterpret_cast<quint16 *>(pixel), sx, sy);
        }
    });
}

void KelvLiquifyPainter::samplePixel16(quint16 *out, int x, int y)
{
    sample(out, x, y, 65535);
}

void KelvLiquifyPainter::samplePixel8(unsigned char *out, int x, int y)
{
    sample(out, x, y, 255);
}

template <class T>
void KelvLiquifyPainter::sample(T *out, int x, int y, int full) const
{
    if (!m_original || !m_coordinates)
        return;
    const int W = m_original->getWidth(), H = m_original->getHeight();
    const float *at = m_coordinates + (qint64(y) * W + x) * 2;
    const float fx = at[0], fy = at[1];
    // At fx 3.25 the columns are 3 and 4 with a 0.25, so the right one weighs a quarter. In the
    // last column x1 equals x0, which keeps the read inside the picture.
    const int x0 = std::clamp(int(fx), 0, W - 1), y0 = std::clamp(int(fy), 0, H - 1);
    const int x1 = x0 + 1 < W ? x0 + 1 : x0, y1 = y0 + 1 < H ? y0 + 1 : y0;
    const float a = fx - float(x0), b = fy - float(y0);
    const T *o = reinterpret_cast<const T *>(m_original->getData());
    const T *p00 = o + (qint64(y0) * W + x0) * 4, *p10 = o + (qint64(y0) * W + x1) * 4;
    const T *p01 = o + (qint64(y1) * W + x0) * 4, *p11 = o + (qint64(y1) * W + x1) * 4;
    for (int c = 0; c < 4; ++c) {
        const float value = (1 - a) * (1 - b) * float(p00[c]) + a * (1 - b) * float(p10[c]) + (1 - a) * b * float(p01[c])
                            + a * b * float(p11[c]);
        // Whole coordinates make a and b 0 and return the original value exactly; other results
        // lose their fraction.
        out[c] = T(std::clamp(value, 0.0f, float(full)));
    }
}
