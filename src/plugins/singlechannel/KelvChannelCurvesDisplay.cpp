/*
 * Draws the curve from the tool's table and lets the mouse edit the key points behind it. A press
 * picks or inserts a point and keeps its index in m_heldIndex, a move passes that index to
 * moveKeyPoint and takes back the new one, and the release clears it. The table is only read here:
 * a move changes the points, then has the tool rebuild the table and preview.
 */
#include "KelvChannelCurvesDisplay.h"

#include "KelvChannelCurves.h"
#include "KelvKeyPointCurve.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxLevel = KelvChannelCurvesDisplay::kSide - 1;
constexpr int kGridStep = 32;
constexpr double kHoldDistance = 4.0;
// A press at most this many levels above the curve still inserts a point.
constexpr double kAboveCurve = 2.0;

} // namespace

KelvChannelCurvesDisplay::KelvChannelCurvesDisplay(QWidget *parent)
    : KelvFilterWidget(parent)
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kSide, kSide);
}

QPointF KelvChannelCurvesDisplay::levelsAt(const QMouseEvent *event)
{
    const QPoint at = event->pos();
    // Widget y grows downward and levels upward, so pixel (100, 55) is input 100, output 200. The
    // clamp keeps a drag that leaves the widget within the levels: x 300 gives 255.
    return QPointF(std::clamp(at.x(), 0, kMaxLevel), std::clamp(kMaxLevel - at.y(), 0, kMaxLevel));
}

void KelvChannelCurvesDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (int k = 0; k <= kSide / kGridStep; ++k) {
        painter.drawLine(0, kGridStep * k, kSide, kGridStep * k);
        painter.drawLine(kGridStep * k, 0, kGridStep * k, kSide);
    }
    if (m_table) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        // Ends one short of the last level because each segment also reads entry q + 1.
        for (int q = 0; q < kMaxLevel; ++q)
            painter.drawLine(QLineF(q, kMaxLevel - m_table[q], q + 1, kMaxLevel - m_table[q + 1]));
    }
    if (m_keyPoints) {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        // The first and last points get no handle, as a press cannot hold them either.
        for (int i = 1; i < m_keyPoints->size() - 1; ++i) {
            const QPointF &point = m_keyPoints->at(i);
            painter.drawRect(int(point.x() - 2), int(kMaxLevel - point.y() - 2), 3, 3);
        }
    }
}

void KelvChannelCurvesDisplay::mousePressEvent(QMouseEvent *event)
{
    if (!m_keyPoints || !m_table)
        return;
    const QPointF at = levelsAt(event);
    m_heldIndex = -1;
    for (int i = 1; i < m_keyPoints->size() - 1; ++i) {
        const QPointF offset = m_keyPoints->at(i) - at;
        if (std::hypot(offset.x(), offset.y()) < kHoldDistance) {
            m_heldIndex = i;
            break;
        }
    }
    // Any press below the curve passes, one more than 2 above it does not. The table,
    // the drawing and the mask take the new point in at the first move.
    if (m_heldIndex < 0 && at.y() - m_table[int(at.x())] <= kAboveCurve)
        m_heldIndex = KelvKeyPointCurve::insertKeyPoint(*m_keyPoints, at);
    setMouseTracking(true);
}

void KelvChannelCurvesDisplay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_keyPoints || !m_tool)
        return;
    m_heldIndex = KelvKeyPointCurve::moveKeyPoint(*m_keyPoints, m_heldIndex, levelsAt(event));
    // This only queues the repaint, so the curve is drawn after the table has been rebuilt below.
    update();
    m_tool->buildMappingTable();
    m_tool->apply();
}

void KelvChannelCurvesDisplay::mouseReleaseEvent(QMouseEvent *)
{
    m_heldIndex = -1;
    setMouseTracking(false);
}
