/*
 * Turns mouse drags and arrow keys into a pending translation of the selection, which
 * applyTranslation() later commits. active() stores the context and connects the canvas signals.
 * After that a press records the origin, moves go through follow(), and arrow keys reach moveBy()
 * from event(). Both input paths draw on the same step timer in takeStep(), and m_pressed keeps
 * the keys out while a drag runs. The commit happens at a mouse release or in disActive().
 */
#include "KelvToolSelectionMove.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerManager.h"
#include "KelvSelection.h"

#include <QKeyEvent>

namespace {

// Moves and keys closer together than this are not processed.
constexpr qint64 kStepMs = 50;
// Canvas pixels an arrow key moves with Shift alone, and without.
constexpr int kShiftStep = 10;
constexpr int kStep = 1;

} // namespace

// The step timer starts at construction, so a step within the first 50 ms is refused. m_clock is
// declared before m_lastStep and is therefore ready when its time is read here.
KelvToolSelectionMove::KelvToolSelectionMove(QObject *parent)
    : IKelvTool(parent)
    , m_lastStep(m_clock.now())
{
    m_name = QStringLiteral("Move Selection");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270525");
    m_version = QStringLiteral("1.0");
    m_info = QStringLiteral("This tool is to move selection");
}

// Times from two sources can't be compared, so the last step is taken again from the new clock;
// otherwise the next difference could be negative or huge.
void KelvToolSelectionMove::setClock(KelvToolClock::Source clock)
{
    m_clock.setSource(std::move(clock));
    m_lastStep = m_clock.now();
}

KelvCanvas *KelvToolSelectionMove::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

KelvSelection *KelvToolSelectionMove::selection() const
{
    return m_context ? m_context->getSelection() : nullptr;
}

bool KelvToolSelectionMove::picksColours() const
{
    return m_context && m_context->isColorPickerMode();
}

// With the last step at 1000, a call at 1049 is refused and one at 1050 is accepted. A refusal
// leaves m_lastStep alone, so a fast stream of events can't postpone the next step for ever.
bool KelvToolSelectionMove::takeStep()
{
    const qint64 now = m_clock.now();
    if (now - m_lastStep < kStepMs)
        return false;
    m_lastStep = now;
    return true;
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolSelectionMove::active(KelvContext *context)
{
    // The null test on the context has to come before the calls through it. When a condition fails
    // the tool stays inactive, and disActive() then does nothing.
    if (m_active || !context || context->getLayerManager()->getLayerCount() == 0 || !context->hasSelection())
        return;
    m_active = true;
    m_context = context;
    if (KelvCanvas *view = canvas())
        connectCanvas(view);
}

void KelvToolSelectionMove::disActive()
{
    if (!m_active)
        return;
    m_active = false;
    // m_context is kept after deactivation, so canvas() and selection() still reach the document
    // here.
    if (KelvCanvas *view = canvas()) {
        disconnectCanvas(view);
        view->unsetCursor();
    }
    // Arrow keys (or a drag the tool no longer sees end) move the outline only: the
    // mask catches up as the tool is left.
    m_pressed = false;
    KelvSelection *current = selection();
    if (current && current->getTranslation() != QPointF())
        current->applyTranslation();
}

void KelvToolSelectionMove::connectCanvas(KelvCanvas *view)
{
    // With mouse tracking on, moves arrive without a button held too; onMouseMoved() has to tell
    // the two apart by m_pressed.
    view->setMouseTracking(true);
    // A unique connection is refused if it exists already, so connecting the same view twice
    // doesn't run a slot twice per signal.
    const auto unique = Qt::UniqueConnection;
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolSelectionMove::onMouseReleased, unique);
    connect(view, &KelvCanvas::mousePress, this, &KelvToolSelectionMove::onMousePressed, unique);
    connect(view, &KelvCanvas::drawFeedback, this, &KelvToolSelectionMove::onDrawFeedback, unique);
    connect(view, &KelvCanvas::mouseMove, this, &KelvToolSelectionMove::onMouseMoved, unique);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolSelectionMove::onMouseEntered, unique);
}

void KelvToolSelectionMove::disconnectCanvas(KelvCanvas *view)
{
    disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolSelectionMove::onMouseReleased);
    disconnect(view, &KelvCanvas::mousePress, this, &KelvToolSelectionMove::onMousePressed);
    disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolSelectionMove::onDrawFeedback);
    disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolSelectionMove::onMouseMoved);
    disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolSelectionMove::onMouseEntered);
}

void KelvToolSelectionMove::init()
{
}

void KelvToolSelectionMove::release()
{
}

// Keys --------------------------------------------------------------------------------------

bool KelvToolSelectionMove::event(QEvent *event)
{
    IKelvTool::event(event); // timers, queued calls and deferred deletion still arrive
    // An inactive tool reacts to nothing.
    if (!m_active || !m_context || !m_context->getLayerManager()->getActiveLayer())
        return false;
    if (event->type() != QEvent::KeyPress)
        return true;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad flag is masked out because some platforms set it on arrow keys, which would
    // defeat the comparison. The test is for equality: Shift gives 10, but Ctrl+Shift gives 1.
    const int step = (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier ? kShiftStep : kStep;
    int dx = 0, dy = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        return true;
    }
    // m_pressed is tested first so that a key during a drag doesn't use up the drag's next step. A
    // key dropped here still counts as handled.
    if (!m_pressed && takeStep())
        moveBy(dx, dy);
    return true;
}

// Adds to whatever is pending, so successive keys accumulate: three plain Right steps from zero
// leave (3, 0) until the translation is applied.
void KelvToolSelectionMove::moveBy(int dx, int dy)
{
    KelvSelection *current = selection();
    if (!current)
        return;
    current->setTranslation(current->getTranslation() + QPointF(dx, dy));
    if (KelvCanvas *view = canvas())
        view->update();
}

// Mouse -------------------------------------------------------------------------------------

void KelvToolSelectionMove::onMousePressed(int x, int y)
{
    KelvSelection *current = selection();
    // A second press during a drag is ignored, which keeps the first press as the origin.
    if (picksColours() || m_pressed || !current || !current->hasSelection())
        return;
    m_pressPosition = QPointF(x, y);
    // Arrow key moves may still be pending, so the drag continues from them instead of from zero.
    m_translationAtPress = current->getTranslation();
    m_pressed = true;
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::ClosedHandCursor));
}

void KelvToolSelectionMove::follow(int x, int y)
{
    KelvSelection *current = selection();
    KelvCanvas *view = canvas();
    if (!current || !view)
        return;
    const double scale = view->getScale();
    // The pointer's way is in view pixels and the scale converts it to canvas pixels. Pressed at x
    // 100 with translation 5 and scale 0.5, a pointer at 107 gives 5 + 7 * 0.5 = 8.5, stored as 8.
    // The cast cuts towards zero, so -8.5 becomes -8.
    const QPointF moved = m_translationAtPress + (QPointF(x, y) - m_pressPosition) * scale;
    current->setTranslation(QPointF(int(moved.x()), int(moved.y())));
    view->update();
}

void KelvToolSelectionMove::onMouseMoved(int x, int y)
{
    // takeStep() runs first, so moves without a button also restart the timer, and an arrow key
    // less than 50 ms after one is dropped.
    if (takeStep() && m_pressed)
        follow(x, y);
}

void KelvToolSelectionMove::onMouseReleased(int x, int y)
{
    if (picksColours())
        return;
    // Calls follow() without takeStep(), since the last move may have been dropped by the 50 ms
    // limit.
    if (m_pressed)
        follow(x, y); // the outline lands where the pointer let go
    m_pressed = false;
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::OpenHandCursor));
    // Applied even if no drag was running, so a plain click also commits what the arrow keys left
    // pending.
    if (KelvSelection *current = selection())
        current->applyTranslation();
}

void KelvToolSelectionMove::onDrawFeedback()
{
}

void KelvToolSelectionMove::onMouseEntered()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::OpenHandCursor));
}
