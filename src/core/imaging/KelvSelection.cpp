/*
 * Holds a selection as one byte per canvas pixel, 0 for outside up to 255 for fully inside,
 * together with a type that lets the whole and the empty picture share a buffer of 255s. An
 * outline is painted into a one-bit image, merged into the bytes under the current mode,
 * feathered, and then the bounding box is brought up to date. The type must change after these
 * steps, since they read it to tell whether a new selection starts. User edits end in recordState,
 * which appends a compressed snapshot and reports it through a static hook; decompress goes back
 * to a snapshot by its index. Drawing hands the mask texture to a shader that shows the mask and
 * the marching ants.
 */
#include "KelvSelection.h"

#include "GLExtensionFunctions.h"
#include "KelvActionManager.h"
#include "KelvCompressedSelection.h"
#include "KelvGLTextureLuminance.h"
#include "KelvMaskFilter.h"
#include "KelvSafeStream.h"
#include "KelvSelectionPath.h"
#include "KelvToolUtil.h"

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QPolygonF>
#include <QVector2D>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

int KelvSelection::s_antsPhase = 0;
KelvSelection::StateRecordedHook KelvSelection::s_stateRecorded;
KelvSelection::CanvasRenderHook KelvSelection::s_canvasRender;

namespace {

// The phase handed to the shader runs from 0 to 7 and then starts again.
constexpr int kAntsPhases = 8;
const char kShaderResource[] = ":/Resources/selectionRendering.glsl_";

// How far feathering by a radius reaches beyond an outline, in whole pixels.
int reachOf(float radius)
{
    // Radius 2.5 reaches 2 pixels and 2.6 reaches 3; a radius up to 0.5 reaches none.
    return radius > 0 ? int(std::ceil(radius - 0.5f)) : 0;
}

// A box of real pixels as the whole pixels it starts in and covers.
QRect pixelBox(const QRectF &box)
{
    // QRect takes inclusive corners here, hence the minus one: x 10 with width 4.2 gives columns
    // 10 to 14.
    const int left = int(box.x());
    const int top = int(box.y());
    return QRect(QPoint(left, top), QPoint(left + int(std::ceil(box.width())) - 1,
                                           top + int(std::ceil(box.height())) - 1));
}

// Mono images pack eight pixels to a byte, leftmost in the highest bit: x = 10 reads byte 1,
// shifted right by 5.
bool outlineCovers(const uchar *line, int x)
{
    return ((line[x >> 3] >> (7 - (x & 7))) & 1) == 0; // index 0 is inside
}

// Counts are summed in 64 bits; a total beyond the int range stops at INT_MAX instead of turning
// negative.
int saturated(qint64 count)
{
    return int(qMin<qint64>(count, INT_MAX));
}

} // namespace

KelvSelection::KelvSelection(QObject *parent, int width, int height)
    : KelvChannel(width, height, parent)
    , m_shaderResource(QString::fromLatin1(kShaderResource))
{
    initMasks();
    // initMasks has set this box already, except on a canvas with a zero side, where it makes
    // neither mask nor state.
    m_boundBox = QRectF(0, 0, getWidth(), getHeight());
}

KelvSelection::~KelvSelection() = default;

// One hook serves all selections. Setting another replaces it, and an empty one turns the report
// off, as recordState tests it before calling.
void KelvSelection::setStateRecordedHook(StateRecordedHook hook)
{
    s_stateRecorded = std::move(hook);
}

void KelvSelection::setCanvasRenderHook(CanvasRenderHook hook)
{
    s_canvasRender = std::move(hook);
}

// Built afresh for each call, because applyTranslation replaces the buffer and a filter kept from
// before would point at freed bytes.
KelvMaskFilter KelvSelection::maskFilter()
{
    return KelvMaskFilter(getData(), getWidth(), getHeight(), getPaddedWidth());
}

// Scales canvas pixels to texture coordinates: on a 200 x 100 canvas, (50, 25, 100, 50) becomes
// (0.25, 0.25, 0.5, 0.5).
QRectF KelvSelection::getTexCoord(QRectF rect)
{
    const double w = getWidth();
    const double h = getHeight();
    const double x = rect.x() / w;
    const double y = rect.y() / h;
    return QRectF(x, y, (rect.x() + rect.width()) / w - x, (rect.y() + rect.height()) / h - y);
}

// The box returns to the full canvas even when keep is set. Type and recorded states stay;
// decompress later passes over states of a different size.
void KelvSelection::resize(int width, int height, bool keep)
{
    KelvChannel::resize(width, height, keep);
    m_boundBox = QRectF(0, 0, getWidth(), getHeight());
}

unsigned KelvSelection::getTextureHandle()
{
    return getEntireTexture() ? getEntireTexture()->getHandle() : 0;
}

// A Whole mask counts as a selection after selectAll but not after a reset; m_displayFull tells
// the two apart. A Mask counts even if its bytes are all zero.
bool KelvSelection::hasSelection() const
{
    if (m_type == Empty)
        return false;
    return m_type == Whole ? m_displayFull : true;
}

std::unique_ptr<QRectF> KelvSelection::getBoundBox() const
{
    // The corner is rounded up and the size grows by one before clipping: (10.2, 5, 20, 8) gives
    // (11, 5, 21, 9) on a large enough canvas.
    const QRectF box(std::ceil(m_boundBox.x()), std::ceil(m_boundBox.y()), m_boundBox.width() + 1,
                     m_boundBox.height() + 1);
    return std::make_unique<QRectF>(box & QRectF(0, 0, m_width, m_height));
}

// The selection keeps ownership. The pointer dies when resetMask or resizeAndClear empties the
// list.
KelvSelectionPath *KelvSelection::getPath(int index) const
{
    return index >= 0 && index < getPathCount() ? m_paths[size_t(index)].get() : nullptr;
}

QVectorIterator<KelvSelectionPath *> KelvSelection::getIterator() const
{
    QVector<KelvSelectionPath *> paths;
    for (const auto &path : m_paths)
        paths.append(path.get());
    // The iterator holds its own shared copy of the vector, so it outlives this local one; the
    // paths it points to still belong to m_paths.
    return QVectorIterator<KelvSelectionPath *>(paths);
}

void KelvSelection::drawPaths()
{
    for (const auto &path : m_paths)
        path->draw(false);
}

// Null has two meanings: the index is out of range, or releaseStatesExcept has freed that state.
KelvCompressedSelection *KelvSelection::getCompressedSelection(int index) const
{
    return index >= 0 && index < getCompressedSelectionCount() ? m_states[size_t(index)].get() : nullptr;
}

void KelvSelection::enableActions(bool selectionCommands, bool clipboard)
{
    KelvActionManager *actions = KelvActionManager::getInstance();
    actions->setEnabled(KelvActionManager::SelectionCommands, selectionCommands);
    actions->setEnabled(KelvActionManager::CopyContents, clipboard);
}

// States

void KelvSelection::compress()
{
    // Only a mask of its own keeps bytes; the other types need none made.
    const unsigned char *bytes = m_type == Mask ? getData() : nullptr;
    // Appended at the end even when an earlier state is current, so indexes handed out before keep
    // their meaning.
    m_states.push_back(std::make_unique<KelvCompressedSelection>(m_type, m_boundBox, bytes, byteSize(),
                                                                 QSize(getWidth(), getHeight()), m_displayFull));
    m_currentState = getCompressedSelectionCount() - 1;
}

// The index is read before compress moves it, so the hook learns which state the edit started
// from. Callers of compress alone, such as initMasks and resizeAndClear, store a state without any
// report.
void KelvSelection::recordState()
{
    const int previous = m_currentState;
    compress();
    if (s_stateRecorded)
        s_stateRecorded(this, previous);
}

void KelvSelection::dropStates()
{
    m_states.clear();
    // With -1 no index counts as current, so decompress will not take a later state 0 for the one
    // already in place.
    m_currentState = -1;
}

// Slots are emptied, not erased, so the other indexes stay valid. With five states, 4 current and
// {2} kept, slots 0, 1 and 3 become null and the count remains five. The current state survives
// even if it is not in the set.
void KelvSelection::releaseStatesExcept(const QSet<int> &kept)
{
    for (int i = 0; i < getCompressedSelectionCount(); ++i) {
        if (i != m_currentState && !kept.contains(i))
            m_states[size_t(i)].reset();
    }
}

void KelvSelection::initMasks()
{
    dropStates();
    if (getWidth() != 0 && getHeight() != 0) {
        resetMask();
        compress();
    }
}

void KelvSelection::resizeAndClear(int width, int height)
{
    resize(width, height, false);
    m_paths.clear();
    m_type = Whole;
    m_displayFull = false;
    update();
    compress();
}

void KelvSelection::decompress(int index)
{
    // An unknown or released index, or the state already in place, changes nothing. Going back
    // records no new state and leaves m_paths alone, as snapshots hold no outlines.
    KelvCompressedSelection *state = getCompressedSelection(index);
    if (!state || index == m_currentState)
        return;
    // A state of a canvas of another size does not fit the buffer.
    if (state->getSize().isValid() && state->getSize() != QSize(getWidth(), getHeight()))
        return;
    if (state->getType() == Mask) {
        state->decode(getData(), byteSize());
        KelvActionManager::getInstance()->setEnabled(KelvActionManager::SelectionCommands, true);
    } else if (state->getType() == Whole || state->getType() == Empty) {
        // Both come from the whole picture, whose bytes are all 255.
        fillMask(255);
        // An Empty state leaves the enabling of the commands as it was.
        if (state->getType() == Whole)
            KelvActionManager::getInstance()->setEnabled(KelvActionManager::SelectionCommands,
                                                         state->getDisplayFull());
    }
    m_boundBox = state->getBoundBox();
    m_type = state->getType();
    m_displayFull = state->getDisplayFull();
    m_currentState = index;
    update();
}

// Whole-mask operations

void KelvSelection::fillMask(unsigned char value)
{
    if (value == 255 && !m_data)
        return; // not made yet: all 255 already
    if (getData())
        memset(getData(), value, size_t(byteSize()));
}

void KelvSelection::resetMask()
{
    m_paths.clear();
    // A Whole mask has 255 in all its bytes by rule, so the fill is needed just for the other
    // types.
    if (m_type != Whole) {
        fillMask(255);
        update();
    }
    m_boundBox = QRectF(0, 0, getWidth(), getHeight());
    m_type = Whole;
    m_displayFull = false;
}

void KelvSelection::clear()
{
    resetMask();
    recordState();
}

void KelvSelection::deselect()
{
    clear();
    enableActions(false, false);
}

void KelvSelection::selectAll()
{
    // Empty keeps the same 255 bytes as Whole, so a refill is due only after a real mask. Unlike
    // resetMask, this leaves the outlines in place.
    if (m_type != Whole && m_type != Empty)
        fillMask(255);
    m_type = Whole;
    m_displayFull = true;
    m_boundBox = QRectF(0, 0, getWidth(), getHeight());
    recordState();
    update();
    enableActions(true, true);
}

void KelvSelection::inverse()
{
    // Whole and Empty differ in type and box, not in bytes, so swapping them leaves the buffer
    // untouched.
    if (m_type == Whole) {
        m_type = Empty;
        m_displayFull = !m_displayFull;
        m_boundBox = QRectF(0, 0, 0, 0);
    } else if (m_type == Empty) {
        m_type = Whole;
        m_boundBox = QRectF(0, 0, getWidth(), getHeight());
    } else {
        unsigned char *bytes = getData();
        // Partial values mirror too: 200 becomes 55. The loop also runs over the padding at the
        // row ends, which calcBoundBox does not read.
        for (qint64 i = 0; i < byteSize(); ++i)
            bytes[i] = static_cast<unsigned char>(255 - bytes[i]);
        m_type = Mask;
        // The box of the inverted mask cannot be derived from the old box, so the bytes are
        // scanned.
        calcBoundBox(QRect(0, 0, getWidth(), getHeight()));
    }
    recordState();
    update();
}

// The source must hold byteSize() bytes with rows of the padded width, as it is copied in one
// block. A null source leaves the mask alone and records nothing.
void KelvSelection::copyMask(const unsigned char *source)
{
    if (!source || !getData())
        return;
    memcpy(getData(), source, size_t(byteSize()));
    m_type = Mask;
    // The old box says nothing about the new bytes.
    calcBoundBox(QRect(0, 0, getWidth(), getHeight()));
    recordState();
    update();
    enableActions(true, true);
}

void KelvSelection::addMask(const unsigned char *mask, int maskWidth, int maskHeight, int x, int y)
{
    if (!mask || maskWidth <= 0 || maskHeight <= 0)
        return;
    // The mask may hang over any edge. At x = -3 the target starts in column 0, which reads the
    // fourth byte of the mask row.
    const QRect target = QRect(x, y, maskWidth, maskHeight) & QRect(0, 0, getWidth(), getHeight());
    // Read before m_type becomes Mask below; afterwards Add on a whole picture would no longer
    // start a new selection.
    const int combine = combiningMode();
    // Clears the whole canvas first, since the loop below writes just the part that the incoming
    // mask covers.
    if (combine == New)
        fillMask(0);
    unsigned char *bytes = getData();
    const int stride = getPaddedWidth();

#pragma omp parallel for schedule(static)
    for (int row = target.top(); row <= target.bottom(); ++row) {
        unsigned char *t = bytes + qint64(row) * stride;
        // Incoming rows are packed at maskWidth without padding, unlike the rows of the buffer,
        // which are stride bytes apart.
        const unsigned char *line = mask + qint64(row - y) * maskWidth;
        for (int column = target.left(); column <= target.right(); ++column) {
            const unsigned char k = line[column - x];
            switch (combine) {
            case Add:
                // The sum is formed as an int, so 200 + 100 is cut to 255 instead of wrapping to
                // 44; Subtract likewise stops at 0.
                t[column] = static_cast<unsigned char>(qMin(255, t[column] + k));
                break;
            case Subtract:
                t[column] = static_cast<unsigned char>(qMax(0, t[column] - k));
                break;
            case Intersect:
                t[column] = qMin(t[column], k);
                break;
            default:
                t[column] = k;
                break;
            }
        }
    }

    m_type = Mask;
    // Has to come before the median filter, which takes its working rectangle from this box.
    calcBoundBox(QRect(0, 0, getWidth(), getHeight()));
    medianFilter(1, m_boundBox.toRect());
    recordState();
    update();
    enableActions(true, true);
}

void KelvSelection::applyTranslation()
{
    // The shift is cut to whole pixels towards zero: 3.7 moves by 3 and -3.7 by -3.
    const int dx = int(m_translation.x());
    const int dy = int(m_translation.y());
    const int width = getWidth();
    const int height = getHeight();
    m_boundBox = m_boundBox.translated(dx, dy) & QRectF(0, 0, width, height);

    // The trailing parentheses zero the new buffer, so the strip uncovered by the move is
    // unselected. A separate buffer also keeps rows from being overwritten before they are read.
    std::unique_ptr<unsigned char[]> moved(new unsigned char[size_t(qMax<qint64>(byteSize(), 1))]());
    const unsigned char *old = getData();
    const int stride = getPaddedWidth();
    // With width 100 and dx = 30, columns 30 to 99 are filled from 0 to 69; with dx = -30, columns
    // 0 to 69 are filled from 30 to 99.
    const int firstColumn = qMax(0, dx);
    const int lastColumn = qMin(width - 1, width - 1 + dx);
    const int firstRow = qMax(0, dy);
    const int lastRow = qMin(height - 1, height - 1 + dy);
    // A shift of a full width or more leaves no columns. Without this test the length would be
    // zero or negative, and a negative one turns huge as size_t.
    if (firstColumn <= lastColumn) {
#pragma omp parallel for schedule(static)
        for (int y = firstRow; y <= lastRow; ++y)
            memcpy(moved.get() + qint64(y) * stride + firstColumn, old + qint64(y - dy) * stride + firstColumn - dx,
                   size_t(lastColumn - firstColumn + 1));
    }
    // Frees the old buffer, so it must follow the copy that reads from it.
    m_data = std::move(moved);

    m_type = Mask;
    recordState();
    update();
    glFinish();
    // The hook runs after the pending GL work has finished and while m_translation still holds the
    // shift.
    if (s_canvasRender)
        s_canvasRender(this);
    m_translation = QPointF(0, 0);
}

// Finds the box and the counts of the nonzero bytes inside rect. Bytes outside it are not looked
// at, so the caller must pass a rectangle that holds all that can be selected.
void KelvSelection::calcBoundBox(QRect rect)
{
    // Each row has a tally of its own, so the parallel loop shares no counter; the tallies are
    // merged in row order afterwards.
    struct RowCount {
        int positive = 0;
        int visible = 0;
        int first = -1;
        int last = -1;
    };
    rect &= QRect(0, 0, getWidth(), getHeight());
    std::vector<RowCount> rows(size_t(qMax(0, rect.height())));
    const unsigned char *bytes = getData();
    const int stride = getPaddedWidth();

#pragma omp parallel for schedule(static)
    for (int i = 0; i < int(rows.size()); ++i) {
        const unsigned char *line = bytes + qint64(rect.top() + i) * stride;
        RowCount &count = rows[size_t(i)];
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (line[x] == 0)
                continue;
            ++count.positive;
            // Values 1 to 127 count as positive and widen the box, but only 128 and above count as
            // visible.
            count.visible += line[x] >= 128 ? 1 : 0;
            if (count.first < 0)
                count.first = x;
            count.last = x;
        }
    }

    qint64 positive = 0;
    qint64 visible = 0;
    int left = INT_MAX, right = -1, top = -1, bottom = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        const RowCount &count = rows[size_t(i)];
        positive += count.positive;
        visible += count.visible;
        if (count.first < 0)
            continue;
        left = qMin(left, count.first);
        right = qMax(right, count.last);
        top = top < 0 ? rect.top() + i : top;
        bottom = rect.top() + i;
    }
    m_positiveCount = saturated(positive);
    m_visibleCount = saturated(visible);
    // With nothing selected the box is inverted, starting at the far corner with negative sizes,
    // for which isEmpty() is true. Otherwise both ends are included: columns 3 to 7 give width 5.
    m_boundBox = top < 0 ? QRectF(getWidth(), getHeight(), -getWidth(), -getHeight())
                         : QRectF(left, top, right - left + 1, bottom - top + 1);
}

// Outlines

void KelvSelection::addPath(KelvSelectionPath *path, float radius)
{
    if (!path)
        return;
    // An open outline of three or more points is closed before it is filled and stored.
    if (!path->isClosed() && path->getPointNumber() > 2)
        path->setClosed(true);
    // The list takes ownership of the path. One it already holds must not be added again, or it
    // would be deleted twice.
    if (!std::any_of(m_paths.begin(), m_paths.end(), [path](const auto &p) { return p.get() == path; }))
        m_paths.emplace_back(path);
    pathToSelection(path, radius);
    m_type = Mask;
    recordState();
    enableActions(true, true);
}

void KelvSelection::pathToSelection(KelvSelectionPath *path, float radius)
{
    if (!path || getWidth() == 0 || getHeight() == 0)
        return;
    QImage outline(getWidth(), getHeight(), QImage::Format_Mono);
    outline.setColorTable({0u, 1u});
    // Every pixel starts as index 1, outside; the color0 brush then writes index 0 within the
    // shape.
    outline.fill(1);
    {
        // The inner block ends the painter before combineOutline reads the image.
        QPainter painter(&outline);
        painter.setBrush(QBrush(Qt::color0));
        const QVector<QPointF> &points = path->getData();
        if (path->getType() == KelvSelectionPath::Rectangle || path->getType() == KelvSelectionPath::Polygon) {
            painter.drawPolygon(QPolygonF(points), Qt::OddEvenFill);
        } else if (path->getType() == KelvSelectionPath::Ellipse && points.size() >= 2) {
            // The two points are opposite corners of the ellipse's box: (10, 10) and (30, 20) give
            // centre (20, 15) with radii 10 and 5.
            const QPointF p0 = points[0];
            const QPointF p1 = points[1];
            painter.drawEllipse(QPointF(float(p0.x() + p1.x()) / 2, float(p0.y() + p1.y()) / 2),
                                float(std::abs(p0.x() - p1.x())) / 2, float(std::abs(p0.y() - p1.y())) / 2);
        }
    }
    // The merge and the box update below both check for a Whole type, so m_type is set to Mask
    // last.
    combineOutline(outline);
    feather(path, radius);
    update();

    combineBoundBox(outlineBox(path));
    // Feathering spreads the edge and subtracting can shrink the selection, so the box is measured
    // from the bytes. The search area is widened by the reach: (50, 40, 100, 60) with radius 2.5
    // is searched as (48, 38, 104, 64).
    if (radius > 0 || mode == Subtract) {
        const int e = reachOf(radius);
        const QRect measured(int(m_boundBox.x() - e), int(m_boundBox.y() - e), int(m_boundBox.width() + 2 * e),
                             int(m_boundBox.height() + 2 * e));
        calcBoundBox(measured);
    }
    m_type = Mask;
}

// Subtract and Intersect work on a Whole mask directly, because its bytes are 255: cutting out a
// shape leaves the rest selected.
int KelvSelection::combiningMode() const
{
    // Adding to the whole picture starts a new selection; unknown modes do too.
    if (mode == Subtract || mode == Intersect || (mode == Add && m_type != Whole))
        return mode;
    return New;
}

void KelvSelection::combineOutline(const QImage &outline)
{
    const int combine = combiningMode();
    unsigned char *bytes = getData();
    const int stride = getPaddedWidth();
    const int width = getWidth();
    const int height = getHeight();

#pragma omp parallel for schedule(static)
    // The full canvas is visited, not just the shape's box, since New and Intersect must also zero
    // the pixels outside the outline.
    for (int y = 0; y < height; ++y) {
        // constScanLine does not detach the image, so the threads can read it side by side without
        // a deep copy.
        const uchar *line = outline.constScanLine(y);
        unsigned char *m = bytes + qint64(y) * stride;
        for (int x = 0; x < width; ++x) {
            const bool inside = outlineCovers(line, x);
            switch (combine) {
            case Add:
                // Pixels outside the outline keep their value, so soft edges from earlier
                // feathering survive an Add or a Subtract.
                m[x] = inside ? 255 : m[x];
                break;
            case Subtract:
                m[x] = inside ? 0 : m[x];
                break;
            case Intersect:
                m[x] = inside ? m[x] : 0;
                break;
            default:
                m[x] = inside ? 255 : 0;
                break;
            }
        }
    }
}

QRectF KelvSelection::outlineBox(KelvSelectionPath *path) const
{
    if (path->getType() == KelvSelectionPath::Rectangle) {
        // Points 0 and 2 are opposite corners; taking the smaller and larger of each makes the
        // direction of dragging irrelevant.
        const QPointF a = path->getPoint(0);
        const QPointF b = path->getPoint(2);
        const int left = qMin(int(a.x()), int(b.x()));
        const int right = qMax(int(a.x()), int(b.x()));
        const int top = qMin(int(a.y()), int(b.y()));
        const int bottom = qMax(int(a.y()), int(b.y()));
        return QRectF(left, top, right - left, bottom - top);
    }
    // Horizontal edges from the floor of x, vertical ones from the ceiling of y.
    const QPointF first = path->getPoint(0);
    double left = first.x(), right = first.x(), top = first.y(), bottom = first.y();
    // Serves ellipses as well, as their two points span the box. Points with x from 10.6 to 20.9
    // give left 10 and right 20.
    for (const QPointF &p : qAsConst(path->getData())) {
        left = int(qMin(left, std::floor(p.x())));
        top = int(qMin(top, std::ceil(p.y())));
        right = int(qMax(right, std::floor(p.x())));
        bottom = int(qMax(bottom, std::ceil(p.y())));
    }
    return QRectF(left, top, right - left, bottom - top);
}

void KelvSelection::combineBoundBox(const QRectF &outline)
{
    switch (mode) {
    case Add:
        // Adding to the whole picture starts a new selection, so the old full-canvas box must not
        // be united with the outline.
        m_boundBox = m_type == Whole ? outline : m_boundBox.united(outline);
        break;
    // The box is left as an outer limit; pathToSelection then measures what remains within it.
    case Subtract:
        break;
    case Intersect:
        m_boundBox = m_boundBox.intersected(outline);
        break;
    default:
        m_boundBox = outline;
        break;
    }
}

// Feathering and filtering

std::vector<float> KelvSelection::gaussianKernel(float radius)
{
    return KelvMaskFilter::gaussianKernel(radius);
}

unsigned char KelvSelection::gaussianConvHorizontal1D(int x, int y, const float *kernel, int size, int step)
{
    return maskFilter().convHorizontal(x, y, kernel, size, step);
}

unsigned char KelvSelection::gaussianConvVertical1D(int x, int y, const float *kernel, int size, int step)
{
    return maskFilter().convVertical(x, y, kernel, size, step);
}

unsigned char KelvSelection::gaussianConv2D(int x, int y, const float *kernel, int size, int step)
{
    return maskFilter().conv2D(x, y, kernel, size, step);
}

void KelvSelection::feather2way(QRect inner, QRect outer, float radius)
{
    maskFilter().feather2way(inner, outer, radius);
}

void KelvSelection::featherRepeatMethod(QRect inner, QRect outer, float radius)
{
    maskFilter().featherRepeatMethod(inner, outer, radius);
}

void KelvSelection::medianFilter(int radius, QRect rect)
{
    maskFilter().medianFilter(radius, rect);
}

void KelvSelection::featherRectangle(KelvSelectionPath *path, float radius)
{
    // Written as a negated comparison so that a NaN radius is turned away too.
    if (!path || path->getPointNumber() < 3 || !(radius > 0))
        return;
    const QPointF a = path->getPoint(0);
    const QPointF b = path->getPoint(2);
    const int left = int(qMin(a.x(), b.x()));
    const int right = int(qMax(a.x(), b.x()));
    const int top = int(qMin(a.y(), b.y()));
    const int bottom = int(qMax(a.y(), b.y()));
    // A radius wider than half the rectangle would blur across it.
    const float limit = qMin(float(right - left - 1) / 2, float(bottom - top - 1) / 2);
    // A rectangle 21 by 11 has limits 10 and 5, so radius 8 is cut to 5. A side of one pixel gives
    // limit 0, and the edge stays hard.
    const float r = radius < limit ? radius : limit;
    if (!(r > 0))
        return;
    const int e = reachOf(r);
    const int maxX = getWidth() - 1;
    const int maxY = getHeight() - 1;
    // The inner box lies beyond the reach of the blur, the outer one is as far as it spreads:
    // columns 100 to 200 with radius 2.5 give 102 to 198 and 98 to 202. Clamping keeps both on the
    // canvas.
    const QRect inner(QPoint(qBound(0, left + e, maxX), qBound(0, top + e, maxY)),
                      QPoint(qBound(0, right - e, maxX), qBound(0, bottom - e, maxY)));
    const QRect outer(QPoint(qBound(0, left - e, maxX), qBound(0, top - e, maxY)),
                      QPoint(qBound(0, right + e, maxX), qBound(0, bottom + e, maxY)));
    feather2way(inner, outer, r);
}

void KelvSelection::featherEllipse(KelvSelectionPath *path, float radius)
{
    if (!path || path->getPointNumber() < 2 || !(radius > 0))
        return;
    const QPointF p0 = path->getPoint(0);
    const QPointF p1 = path->getPoint(1);
    const float cx = float(p0.x() + p1.x()) / 2;
    const float cy = float(p0.y() + p1.y()) / 2;
    const float rx = float(std::abs(p0.x() - p1.x())) / 2;
    const float ry = float(std::abs(p0.y() - p1.y())) / 2;
    const int e = reachOf(radius);
    // Points (10, 10) and (30, 20) with a reach of 2 give columns 8 to 31 and rows 8 to 21, before
    // clipping to the canvas.
    const QRect outer = pixelBox(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry)).adjusted(-e, -e, e, e)
                        & QRect(0, 0, getWidth(), getHeight());
    feather2way(QRect(), outer, radius);
}

void KelvSelection::featherPolygon(KelvSelectionPath *path, float radius)
{
    if (!path || path->getPointNumber() < 3 || !(radius > 0))
        return;
    const int e = reachOf(radius);
    const QRect outer = pixelBox(QPolygonF(path->getData()).boundingRect()).adjusted(-e, -e, e, e)
                        & QRect(0, 0, getWidth(), getHeight());
    feather2way(QRect(), outer, radius);
}

// Changes the mask without recording a state; addPath does that once the outline is merged. The
// overload without a path records its own.
void KelvSelection::feather(KelvSelectionPath *path, float radius)
{
    if (!path)
        return;
    switch (path->getType()) {
    case KelvSelectionPath::Rectangle:
        featherRectangle(path, radius);
        break;
    case KelvSelectionPath::Ellipse:
        featherEllipse(path, radius);
        break;
    case KelvSelectionPath::Polygon:
        featherPolygon(path, radius);
        break;
    default:
        break;
    }
}

void KelvSelection::feather(float radius)
{
    // The whole and the empty picture have no edge to soften, so no state is recorded for them.
    if (m_type == Whole || m_type == Empty || !(radius > 0))
        return;
    const int e = reachOf(radius);
    const QRect outer = pixelBox(m_boundBox).adjusted(-e, -e, e, e) & QRect(0, 0, getWidth(), getHeight());
    feather2way(QRect(), outer, radius);
    recordState();
    update();
}

// Drawing

void KelvSelection::initShader()
{
    // Built on first use. If the build leaves no program, the next render tries again.
    if (m_program)
        return;
    QOpenGLShader *shader = nullptr;
    QOpenGLShaderProgram *program = nullptr;
    KelvToolUtil::initShaderProgram(m_shaderResource, shader, program, nullptr, QStringLiteral("selection"));
    m_shader.reset(shader);
    m_program.reset(program);
}

void KelvSelection::render(const KelvSelectionView &view)
{
    initShader();
    QOpenGLFramebufferObject *framebuffer = view.framebuffer;
    if (!framebuffer)
        return;
    // Scales below 0.5 are drawn as 1: 0.4 becomes 1, while 0.5 stays.
    const float s = view.scale >= 0.5f ? view.scale : 1.0f;
    const QRectF tc = getTexCoord(view.visibleRect);
    // The phase is shared by all selections and moves one step per call that has a framebuffer, so
    // the rate of rendering sets the speed of the ants.
    s_antsPhase = (s_antsPhase + 1) % kAntsPhases;
    if (!m_program)
        return; // its failure was reported; there is nothing to draw with

    const int width = framebuffer->width();
    const int height = framebuffer->height();
    framebuffer->bind();
    // These bits cover the viewport, the enables, the blend state and the clear colour, but not
    // the matrices, which are pushed separately below. Each push needs its pop before the function
    // returns.
    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    GLExtensionFunctions &gl = getGLExtensionFunctions();
    // The mask goes on unit 1, which must match the value given to the "selection" sampler below.
    gl.glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, getTextureHandle());
    m_program->bind();
    m_program->setUniformValue("selection", 1);
    m_program->setUniformValue("colorFlag", s_antsPhase);
    m_program->setUniformValue("displayMask", m_displayMask ? 1 : 0);
    m_program->setUniformValue("displayMarchingAnts", m_displayMarchingAnts ? 1 : 0);
    m_program->setUniformValue("texel", QVector2D(s / getWidth(), s / getHeight()));
    m_program->setUniformValue("fragSpacing", QVector2D(2.0f, 2.0f));

    // The quad shrinks with the scale while the texture range stays the same: 800 visible pixels
    // at scale 2 cover 400 framebuffer pixels.
    const double right = view.visibleRect.width() / s;
    const double top = view.visibleRect.height() / s;
    glBegin(GL_QUADS);
    glTexCoord2d(tc.x(), tc.y());
    glVertex2d(0, 0);
    glTexCoord2d(tc.x() + tc.width(), tc.y());
    glVertex2d(right, 0);
    glTexCoord2d(tc.x() + tc.width(), tc.y() + tc.height());
    glVertex2d(right, top);
    glTexCoord2d(tc.x(), tc.y() + tc.height());
    glVertex2d(0, top);
    glEnd();

    // Unbound while unit 1 is still active; unit 0 is then made active for whoever draws next.
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    glFlush();
    m_program->release();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    framebuffer->release();
}

// Streams

QDataStream &operator<<(QDataStream &stream, KelvSelection *selection)
{
    // The order of the fields is the format, and the reader below must match it, with the visible
    // count ahead of the positive one. Outlines and recorded states are not written.
    stream << qint32(selection->getWidth()) << qint32(selection->getHeight()) << qint32(selection->getType())
           << selection->boundBox() << qint32(selection->getVisibleCount()) << qint32(selection->getPositiveCount())
           << selection->getDisplayMask() << selection->getDisplayMarchingAnts();
    // Written with the row padding, and for Whole and Empty types too.
    stream.writeRawData(reinterpret_cast<const char *>(selection->getData()), int(selection->byteSize()));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvSelection *&selection)
{
    // The caller gets null unless everything was read; on success it owns the selection.
    selection = nullptr;
    int width = 0, height = 0;
    if (!readChannelSize(stream, width, height))
        return stream;
    qint32 type = 0, visible = 0, positive = 0;
    QRectF box;
    bool displayMask = false, displayAnts = true;
    stream >> type >> box >> visible >> positive >> displayMask >> displayAnts;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (!KelvSafeStream::isUsableRect(box)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    // Held by a unique_ptr so that a failure while reading the bytes frees the half-filled
    // selection.
    auto read = std::make_unique<KelvSelection>(nullptr, width, height);
    read->m_type = type;
    read->m_boundBox = box;
    read->m_visibleCount = visible;
    read->m_positiveCount = positive;
    read->m_displayMask = displayMask;
    read->m_displayMarchingAnts = displayAnts;
    if (!readChannelBytes(stream, read.get()))
        return stream;
    // The loaded mask is the state the first undo after opening comes back to.
    read->dropStates();
    read->compress();
    selection = read.release();
    return stream;
}
