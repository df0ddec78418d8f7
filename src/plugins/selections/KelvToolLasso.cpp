/*
 * Collects the pointer's path between press and release as a polygon and hands it to the
 * selection. A press starts either a drag of the existing selection or a stroke, moves extend
 * whichever is running, and the release ends it. m_dragging and m_stroking tell the handlers which
 * of the two is under way, while m_path holds the stroke's points in canvas coordinates.
 */
#include "KelvToolLasso.h"

#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"


namespace {

// Canvas pixels between the samples of the outline the selection shows.
constexpr float kSampleStep = 5;

} // namespace

KelvToolLasso::KelvToolLasso(QObject *parent)
    : KelvToolSelectionBase(parent)
{
    m_name = QStringLiteral("Lasso Tool");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270522");
    m_version = QStringLiteral("1.0");
    m_info = QStringLiteral("This tool is to make selection");
    m_cursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("tool-free-select.png"));
}

void KelvToolLasso::disActive()
{
    KelvToolSelectionBase::disActive();
    m_stroking = false;
}

bool KelvToolLasso::ignoresPointer() const
{
    return m_context && m_context->isColorPickerMode();
}

void KelvToolLasso::onMousePressed(int x, int y)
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
    // A press during a stroke stops here, so the path recorded so far is not replaced.
    if (m_stroking || !current || !view)
        return;
    if (current->mode == KelvSelection::New)
        current->deselect();
    m_stroking = true;
    m_path = std::make_unique<KelvSelectionPath>();
    m_path->addPoint(view->uiToCanvasCoord(x, y, true));
    m_path->setType(KelvSelectionPath::Polygon);
    view->update();
}

void KelvToolLasso::onMouseMoved(int x, int y)
{
    if (m_dragging) {
        dragSelection(x, y);
        return;
    }
    updateCursor(x, y);
    KelvCanvas *view = canvas();
    if (!m_stroking || !m_path || !view)
        return;
    m_path->addPoint(view->uiToCanvasCoord(x, y, true));
    view->update();
}

void KelvToolLasso::onMouseReleased(int x, int y)
{
    if (ignoresPointer())
        return;
    if (m_dragging) {
        dropSelection(x, y);
        return;
    }
    // The press gives one point and each move one more, so a press and two moves are the least
    // that makes an outline. The recorded points are counted, before sampling.
    if (m_stroking && m_path && m_path->getPointNumber() >= 3) {
        m_path->doPathSampling(kSampleStep);
        m_path->setType(KelvSelectionPath::Polygon);
        addPathToSelection();
    } else {
        m_path.reset();
    }
    // Cleared on both branches, so that later moves add no points.
    m_stroking = false;
}

void KelvToolLasso::onDrawFeedback()
{
    if (m_stroking)
        drawPathFeedback(false);
}

void KelvToolLasso::onMouseEntered()
{
    showToolCursor();
}
