/*
 * Draws the centre picker and turns mouse positions into a centre. The mouse handlers and
 * setPosition() all end in changed(), which sends the marker as a fraction of the square and asks
 * for a repaint, so placing the marker from code emits valueChanged as well.
 */
#include "KelvToolRippleCenterWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

KelvToolRippleCenterWidget::KelvToolRippleCenterWidget(QWidget *parent)
    : KelvFilterWidget(parent)
{
}

void KelvToolRippleCenterWidget::setPosition(float x, float y)
{
    // A stored centre off the square (or not a number) shows on its nearest edge.
    const auto pixel = [](float at) { return std::isnan(at) ? kSide / 2 : int(std::clamp(at, 0.0f, 1.0f) * kSide); };
    // 0.333 * 160 = 53.28 becomes pixel 53, sent back as 0.33125. Not-a-number takes the middle,
    // 80, as it has no defined conversion to int.
    m_marker = QPoint(pixel(x), pixel(y));
    changed();
}

void KelvToolRippleCenterWidget::mousePressEvent(QMouseEvent *event)
{
    // Any button sends the centre again; only the left one moves the marker.
    if (event->button() == Qt::LeftButton)
        m_marker = event->position().toPoint();
    m_marker = QPoint(std::clamp(m_marker.x(), 0, kSide), std::clamp(m_marker.y(), 0, kSide));
    changed();
}

void KelvToolRippleCenterWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is always NoButton, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton)
        m_marker = event->position().toPoint();
    m_marker = QPoint(std::clamp(m_marker.x(), 0, kSide), std::clamp(m_marker.y(), 0, kSide));
    changed();
}

void KelvToolRippleCenterWidget::changed()
{
    emit valueChanged(QPointF(m_marker) / kSide);
    update();
}

void KelvToolRippleCenterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawLine(0, 0, kSide, 0);
    painter.drawLine(kSide, 0, kSide, kSide);
    painter.drawLine(kSide, kSide, 0, kSide);
    painter.drawLine(0, kSide, 0, 0);
    painter.drawLine(m_marker.x() - 10, m_marker.y(), m_marker.x() + 10, m_marker.y());
    painter.drawLine(m_marker.x(), m_marker.y() - 10, m_marker.x(), m_marker.y() + 10);
}
