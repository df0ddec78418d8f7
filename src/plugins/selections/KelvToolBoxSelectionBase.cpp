/*
 * Runs a box drag as a small state machine: a press sets both corners and m_drawing, moves shift
 * the end corner, and the release applies the box and clears m_drawing. A press that updateCursor
 * claims starts a drag of the existing selection instead, and m_dragging then routes moves and the
 * release to it. Subclasses supply the outline through makePath and follow the corners through
 * cornersChanged.
 */
#include "KelvToolBoxSelectionBase.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

KelvToolBoxSelectionBase::KelvToolBoxSelectionBase(QObject *parent)
    : KelvToolSelectionBase(parent)
{
    m_version = QStringLiteral("1.0");
    m_info = QStringLiteral("This tool is to make selection");
}

void KelvToolBoxSelectionBase::resetCorners()
{
    m_x1 = m_y1 = m_x2 = m_y2 = 0;
}

void KelvToolBoxSelectionBase::onMousePressed(int x, int y)
{
    if (ignoresPointer())
        return;
    // Asked again here: the mode may have changed by key since the pointer last moved.
    if (updateCursor(x, y)) {
        startDragSelection(x, y);
        return;
    }
    KelvSelection *current = selection();
    KelvCanvas *view = canvas();
    if (m_drawing || !current || !view)
        return;
    m_moved = false;
    if (current->mode == KelvSelection::New && m_context->hasSelection()) {
        current->deselect();
        view->update(); // the old outline goes as the new drag starts
    }
    const QPointF start = view->uiToCanvasCoord(x, y, true);
    m_x1 = m_x2 = start.x();
    m_y1 = m_y2 = start.y();
    cornersChanged();
    m_drawing = true;
}

void KelvToolBoxSelectionBase::onMouseMoved(int x, int y)
{
    if (m_dragging) {
        dragSelection(x, y);
        return;
    }
    updateCursor(x, y);
    KelvCanvas *view = canvas();
    if (!m_drawing || !view)
        return;
    m_moved = true;
    QPointF end = view->uiToCanvasCoord(x, y, true);
    // Shift must be the only modifier. From (10, 10) with the pointer at (40, 20) the longer side,
    // 30, wins and the end corner becomes (40, 40).
    if (QGuiApplication::keyboardModifiers() == Qt::ShiftModifier) {
        const float x1 = float(m_x1), y1 = float(m_y1);
        const float dx = float(end.x()) - x1, dy = float(end.y()) - y1;
        const float side = std::max(std::fabs(dx), std::fabs(dy));
        end = QPointF(dx > 0 ? x1 + side : x1 - side, dy > 0 ? y1 + side : y1 - side);
    }
    m_x2 = end.x();
    m_y2 = end.y();
    cornersChanged();
    view->update();
}

void KelvToolBoxSelectionBase::onMouseReleased(int x, int y)
{
    if (ignoresPointer())
        return;
    if (m_dragging) {
        dropSelection(x, y);
        return;
    }
    if (!m_drawing)
        return;
    // The box ends where the last move left it; the release position is not read.
    apply();
    cornersChanged();
    m_drawing = false;
}

void KelvToolBoxSelectionBase::apply()
{
    // A click without a move has equal corners and ends here.
    if (m_x1 == m_x2 || m_y1 == m_y2) {
        m_x1 = m_y1 = 0;
        return;
    }
    KelvSelection *current = selection();
    if (!m_active || !current)
        return;
    m_path = makePath();
    addPathToSelection();
}
