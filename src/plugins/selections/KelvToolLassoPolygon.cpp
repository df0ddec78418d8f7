/*
 * Builds a polygon click by click and keeps an undo history of its points. A release adds a point
 * to m_path or, near m_firstPoint, closes the outline through finishSelection(), as a double click
 * does. An edit first copies the outline, then changes it and passes the copy to pushChange(),
 * which is what toolUndo() and toolRedo() step through. Closing the polygon or leaving the tool
 * empties that history, so its steps belong to one outline at a time.
 */
#include "KelvToolLassoPolygon.h"

#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvLassoPolygonCommand.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"
#include "KelvToolLassoPolygonWidget.h"


#include <cmath>

namespace {

// A release this soon after a polygon closed ends the closing double click.
constexpr qint64 kDoubleClickMs = 500;
// View pixels around the first point within which a click closes the polygon.
constexpr float kClosingDistance = 5;

} // namespace

KelvToolLassoPolygon::KelvToolLassoPolygon(QObject *parent)
    : KelvToolSelectionBase(parent)
    , m_lastFinish(m_clock.now())
{
    m_name = QStringLiteral("Polygonal Lasso Tool");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270523");
    m_version = QStringLiteral("1.0");
    m_info = tr("Alt+Z to delete/recover latest point, double click to close the path");
    m_cursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("tool-polygon-select.png"));
    registerEvent(QStringLiteral("ESC"));
    registerEvent(QStringLiteral("DELETE"));

    m_pointWidget = new KelvToolLassoPolygonWidget(this);
    m_container = makeBar(m_pointWidget);
    // A new point, an undo or a redo can change either state, so both signals refresh both
    // buttons.
    connect(&m_history, &QUndoStack::canUndoChanged, m_pointWidget, &KelvToolLassoPolygonWidget::updateButtons);
    connect(&m_history, &QUndoStack::canRedoChanged, m_pointWidget, &KelvToolLassoPolygonWidget::updateButtons);
    // The signals come only on a change, so the starting state is set here.
    m_pointWidget->updateButtons();
}

KelvToolLassoPolygon::~KelvToolLassoPolygon()
{
    m_history.disconnect(); // the panel may go before the history
    // A container with a parent is deleted by that parent; without one it is still the tool's. The
    // QPointer reads null when the container has already gone.
    if (m_container && !m_container->parent())
        delete m_container; // and the two panels in it
}

void KelvToolLassoPolygon::setClock(KelvToolClock::Source clock)
{
    m_clock.setSource(std::move(clock));
    m_lastFinish = m_clock.now();
}

QWidget *KelvToolLassoPolygon::getWidget()
{
    return m_container;
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolLassoPolygon::active(KelvContext *context)
{
    if (!hasLayers(context))
        return;
    KelvToolSelectionBase::active(context);
    if (m_container)
        m_container->show();
    m_pointWidget->updateButtons();
    m_history.clear();
}

void KelvToolLassoPolygon::disActive()
{
    KelvToolSelectionBase::disActive(); // the unfinished polygon goes
    if (m_container)
        m_container->hide();
    m_history.clear();
}

bool KelvToolLassoPolygon::ignoresPointer() const
{
    return m_context && m_context->isColorPickerMode();
}

// The outline and its history ---------------------------------------------------------------

KelvSelectionPath *KelvToolLassoPolygon::getPath() const
{
    return m_path ? new KelvSelectionPath(m_path.get()) : new KelvSelectionPath;
}

void KelvToolLassoPolygon::setPath(KelvSelectionPath *path)
{
    m_path = path ? std::make_unique<KelvSelectionPath>(path) : std::make_unique<KelvSelectionPath>();
    m_path->setType(KelvSelectionPath::Polygon);
    if (KelvCanvas *view = canvas())
        view->repaint();
}

void KelvToolLassoPolygon::pushChange(KelvSelectionPath *before)
{
    // The stack owns the command and runs its redo() at once, at a time when the caller has
    // already changed m_path.
    m_history.push(new KelvLassoPolygonCommand(this, before));
}

void KelvToolLassoPolygon::repaint()
{
    if (KelvCanvas *view = canvas())
        view->update();
}

void KelvToolLassoPolygon::toolUndo()
{
    m_history.undo();
}

void KelvToolLassoPolygon::toolRedo()
{
    m_history.redo();
}

void KelvToolLassoPolygon::processEvent(QString name)
{
    name = name.toUpper();
    if (name == QLatin1String("ESC"))
        clearPath();
    else if (name == QLatin1String("DELETE"))
        deletePoint();
}

void KelvToolLassoPolygon::deletePoint()
{
    // Without points there is nothing to take back, and a step without effect would only clutter
    // the history.
    if (!m_path || m_path->getPointNumber() == 0)
        return;
    KelvSelectionPath *before = getPath();
    m_path->deleteFront();
    pushChange(before);
    repaint();
}

void KelvToolLassoPolygon::clearPath()
{
    if (!m_path || m_path->getPointNumber() == 0)
        return;
    // Copied before the reset, because the history needs the points to bring them back.
    KelvSelectionPath *before = getPath();
    m_path.reset();
    pushChange(before);
    repaint();
}

void KelvToolLassoPolygon::finishSelection()
{
    if (m_drawing && m_path && m_path->getPointNumber() >= 3) {
        m_path->setType(KelvSelectionPath::Polygon);
        addPathToSelection();
        // The steps describe an outline that is now part of the selection; kept, they would let an
        // undo step back into a finished polygon.
        m_history.clear();
        m_lastFinish = m_clock.now();
    } else {
        m_path.reset();
        m_history.clear();
    }
    m_drawing = false;
    repaint();
}

// Canvas handlers ---------------------------------------------------------------------------

void KelvToolLassoPolygon::onMousePressed(int x, int y)
{
    // Points come on release; a press only starts dragging the selection.
    if (!ignoresPointer() && updateCursor(x, y))
        startDragSelection(x, y);
}

void KelvToolLassoPolygon::onMouseMoved(int x, int y)
{
    if (m_dragging)
        dragSelection(x, y);
    else
        updateCursor(x, y);
}

void KelvToolLassoPolygon::onMouseReleased(int x, int y)
{
    if (ignoresPointer())
        return;
    if (m_dragging) {
        dropSelection(x, y);
        return;
    }
    KelvCanvas *view = canvas();
    KelvSelection *current = selection();
    // With a polygon closed at 1000 ms, a release at 1400 is ignored and one at 1500 counts again.
    if (!view || !current || m_clock.now() - m_lastFinish < kDoubleClickMs)
        return;
    const QPointF p = view->uiToCanvasCoord(x, y, true);
    if (m_path) {
        const float distance = std::hypot(float(p.x() - m_firstPoint.x()), float(p.y() - m_firstPoint.y()));
        // The points are in canvas coordinates, so the limit is scaled from view pixels: at a
        // scale of 2 it is 10 canvas units.
        if (distance <= kClosingDistance * view->getScale()) {
            finishSelection();
            return;
        }
        // The copy must be taken before addPoint(), or the undo step would already contain the new
        // point.
        KelvSelectionPath *before = getPath();
        m_path->addPoint(p);
        pushChange(before);
    } else {
        // In mode new the old selection goes with the first point, not when the polygon closes.
        if (current->mode == KelvSelection::New)
            current->deselect();
        m_drawing = true;
        // The first point is an undoable step as well; the state before it is an empty outline.
        auto *before = new KelvSelectionPath;
        m_path = std::make_unique<KelvSelectionPath>();
        m_path->addPoint(p);
        m_path->setType(KelvSelectionPath::Polygon);
        m_firstPoint = p;
        pushChange(before);
    }
    view->update();
}

void KelvToolLassoPolygon::onMouseDoubleClicked(int, int)
{
    // Qt sends press, release, double click, release. The first release has therefore been handled
    // before this runs, and the second one meets the time check in onMouseReleased() after a
    // polygon was added.
    finishSelection();
}

void KelvToolLassoPolygon::onDrawFeedback()
{
    if (m_drawing)
        drawPathFeedback(true);
}

void KelvToolLassoPolygon::onMouseEntered()
{
    showToolCursor();
}
