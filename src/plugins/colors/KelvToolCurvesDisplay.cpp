/*
 * Draws the edited curve from the tool's mapping table and turns mouse drags into key-point
 * changes. A press finds or inserts a point and remembers its index; each move passes that index
 * to the tool, has the table rebuilt and previews; the release forgets it. Key points and table
 * are borrowed pointers, so painting and presses check them first.
 */
#include "KelvToolCurvesDisplay.h"

#include "KelvMappingTable.h"
#include "KelvToolCurves.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxLevel = KelvToolCurvesDisplay::kSide - 1;
constexpr int kGridStep = 32;
constexpr double kHoldDistance = 4.0;
// A press at most this many levels above the curve still inserts a point.
constexpr double kAboveCurve = 2.0;

QColor curveColor(int channel)
{
    switch (channel) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 255, 0);
    case 3:
        return QColor(0, 0, 255);
    default:
        return Qt::black;
    }
}

} // namespace

KelvToolCurvesDisplay::KelvToolCurvesDisplay(QWidget *parent)
    : KelvFilterWidget(parent)
{
    setFixedSize(kSide, kSide);
}

int KelvToolCurvesDisplay::currentChannel() const
{
    // The current channel is read from the stored parameter bytes without a range check, so it is
    // limited here before it selects a table column.
    return m_tool ? std::clamp(m_tool->getCurrentChannel(), 0, KelvToolCurves::kCurves - 1) : 0;
}

float KelvToolCurvesDisplay::curveAt(int level) const
{
    // Rows are levels and columns are curves: with four columns, level 10 of curve 2 is element
    // 42. Callers check m_table first.
    return m_table[level * KelvMappingTable::kColumns + currentChannel()];
}

QPointF KelvToolCurvesDisplay::levelsAt(const QMouseEvent *event)
{
    const QPoint at = event->pos();
    // While a button is held Qt also reports positions outside the widget, so (300, -5) becomes
    // the levels (255, 255). Such a border point is refused by the tool, which is how dragging out
    // removes a point.
    return QPointF(std::clamp(at.x(), 0, kMaxLevel), std::clamp(kMaxLevel - at.y(), 0, kMaxLevel));
}

void KelvToolCurvesDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(160, 160, 164), 1, Qt::DotLine));
    for (int i = 0; i <= kSide / kGridStep; ++i) {
        painter.drawLine(0, kGridStep * i, kSide, kGridStep * i);
        painter.drawLine(kGridStep * i, 0, kGridStep * i, kSide);
    }

    if (m_table) {
        painter.setPen(QPen(curveColor(currentChannel()), 1, Qt::SolidLine));
        // Stops at 254, as each segment also reads level q + 1.
        for (int q = 0; q < kMaxLevel; ++q)
            painter.drawLine(QLineF(q, kMaxLevel - curveAt(q), q + 1, kMaxLevel - curveAt(q + 1)));
    }

    if (m_keyPoints) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        for (int i = 1; i < m_keyPoints->size() - 1; ++i) {
            // On pixel centres, so that the antialiased outline stays sharp.
            const QPointF &point = m_keyPoints->at(i);
            // The point (100, 50) gets its corner at (98.5, 203.5).
            painter.drawRect(QRectF(int(point.x() - 2) + 0.5, int(kMaxLevel - point.y() - 2) + 0.5, 3, 3));
        }
    }
}

void KelvToolCurvesDisplay::mousePressEvent(QMouseEvent *event)
{
    if (!m_keyPoints || !m_table || !m_tool)
        return;
    const QPointF at = levelsAt(event);
    m_pressed = false;
    m_heldIndex = -1;
    for (int i = 1; i < m_keyPoints->size() - 1; ++i) {
        const QPointF offset = m_keyPoints->at(i) - at;
        if (std::hypot(offset.x(), offset.y()) < kHoldDistance) {
            m_pressed = true;
            m_heldIndex = i;
            break;
        }
    }
    // On the curve, below it or just above it: a new point where the press is. The
    // table, the drawing and the picture take it in at the first move.
    if (!m_pressed && at.y() - curveAt(int(at.x())) <= kAboveCurve) {
        // A refused insertion, such as one at level 0, leaves -1 here, and mouseMoveEvent() then
        // ignores the drag.
        m_heldIndex = m_tool->insertKeyPoint(at, currentChannel());
        m_pressed = true;
    }
    setMouseTracking(true);
}

void KelvToolCurvesDisplay::mouseMoveEvent(QMouseEvent *event)
{
    // The list can shrink between moves, for instance through initKeyPoints(), so the index is
    // checked each time.
    if (!m_pressed || !m_keyPoints || !m_tool || m_heldIndex < 0 || m_heldIndex >= m_keyPoints->size())
        return;
    // The tool removes the point and inserts it anew, so its index may change. After a refusal the
    // table is still rebuilt below, so that the removal shows.
    m_heldIndex = m_tool->moveKeyPoint(m_heldIndex, levelsAt(event), currentChannel());
    update();
    m_tool->buildMappingTable();
    m_tool->apply();
}

void KelvToolCurvesDisplay::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_heldIndex = -1;
    setMouseTracking(false);
}
