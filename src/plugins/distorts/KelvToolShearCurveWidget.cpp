/*
 * Edits the shear curve by mouse, turned so that x runs down the widget and values grow to the
 * left. A press picks up a point or inserts one, a move shifts it, rebuilds the table and renders,
 * and a release ends the drag. The table and points are plain pointers into the tool, so setTool()
 * has to be given null or another tool before this one is destroyed.
 */
#include "KelvToolShearCurveWidget.h"

#include "KelvToolShear.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSide = 255;

// The key coordinates of a mouse position: x down the editor, y from its right edge.
QPointF keyAt(const QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // One pixel is one key unit: the mouse at (100, 40) gives the key (40, 155).
    return QPointF(std::clamp(at.y(), 0, kSide), std::clamp(kSide - at.x(), 0, kSide));
}

} // namespace

KelvToolShearCurveWidget::KelvToolShearCurveWidget(QWidget *parent)
    : KelvFilterWidget(parent)
{
    move(10, 50);
}

void KelvToolShearCurveWidget::setTool(KelvToolShear *tool)
{
    m_tool = tool;
    m_table = tool ? tool->getMappingTable() : nullptr;
    m_keyPoints = tool ? tool->getKeyPoints() : nullptr;
    update();
}

void KelvToolShearCurveWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_tool)
        return;
    const QPointF at = keyAt(event);
    for (int i = 0; i < m_keyPoints->size(); ++i) {
        const QPointF d = (*m_keyPoints)[i] - at;
        if (std::hypot(d.x(), d.y()) < 4) {
            m_dragged = i;
            m_pressed = true;
            setMouseTracking(true);
            return;
        }
    }
    // On the curve, or anywhere to its right (a lower value): a new point there.
    if (at.y() - m_table[int(at.x())] <= 2) {
        // A refused insertion gives -1, which the range test in mouseMoveEvent() ignores.
        m_dragged = m_tool->insertKeyPoint(at);
        m_pressed = true;
    }
    setMouseTracking(true);
}

void KelvToolShearCurveWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tool)
        return;
    if (m_pressed && m_dragged >= 0 && m_dragged < m_keyPoints->size())
        m_dragged = m_tool->moveKeyPoint(m_dragged, keyAt(event));
    // This just schedules a paint, so the rebuild below is done before the curve is drawn.
    update();
    m_tool->buildMappingTable();
    m_tool->apply();
}

void KelvToolShearCurveWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_dragged = -1;
    setMouseTracking(false);
}

void KelvToolShearCurveWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(kSide, 0), QPoint(kSide, kSide), QPoint(0, kSide)}));
    if (m_table) {
        painter.setPen(QPen(Qt::black, 2));
        // Stops at 254, because each step also reads entry i + 1.
        for (int i = 0; i < kSide; ++i)
            painter.drawLine(QPointF(kSide - m_table[i], i), QPointF(kSide - m_table[i + 1], i + 1));
    }
    if (m_keyPoints) {
        painter.setPen(QPen(Qt::black, 4));
        for (const QPointF &point : *m_keyPoints)
            painter.drawRect(QRect(int(kSide - point.y() - 2), int(point.x() - 2), 4, 4));
    }
}
