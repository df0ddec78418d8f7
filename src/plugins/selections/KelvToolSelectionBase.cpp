/*
 * Runs what the selection tools share: activation, the combining mode, the hand-over of a finished
 * outline and the dragging of the existing selection. active() stores the document, connects the
 * view's signals and shows the mode panel; disActive() cuts the signals, hides the panel and
 * clears the document's current tool. In between, key events and view ticks lead to refreshMode(),
 * which writes the mode into the selection, where isInsideSelection() reads it. A drag runs from
 * startDragSelection() through dragSelection() to dropSelection(), and the mouse handlers are
 * empty here, so derived tools decide when these steps run.
 */
#include "KelvToolSelectionBase.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"
#include "KelvToolSelectionWidget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QtGui/qopengl.h>

KelvToolSelectionBase::KelvToolSelectionBase(QObject *parent)
    : IKelvTool(parent)
    , m_cursor(Qt::CrossCursor)
    , m_modeWidget(new KelvToolSelectionWidget(this))
{
    m_modeWidget->hide();
    m_toolType = QStringLiteral("Selection");
    // The main window then hands a double click on the view to the tool instead of
    // resetting the zoom.
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
}

KelvToolSelectionBase::~KelvToolSelectionBase()
{
    // Once a layout or tool bar has become the panel's parent, that parent deletes it. The pointer
    // is null if that has already happened.
    if (m_modeWidget && !m_modeWidget->parent())
        delete m_modeWidget;
}

KelvCanvas *KelvToolSelectionBase::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

KelvSelection *KelvToolSelectionBase::selection() const
{
    return m_context ? m_context->getSelection() : nullptr;
}

bool KelvToolSelectionBase::hasLayers(KelvContext *context) const
{
    return context && context->getLayerManager()->getLayerCount() > 0;
}

void KelvToolSelectionBase::addPathToSelection()
{
    // Both checks come before release(): without a selection the outline stays owned by the tool
    // instead of leaking.
    KelvSelection *current = selection();
    if (!m_path || !current)
        return;
    current->addPath(m_path.release(), m_feather);
    if (KelvCanvas *view = canvas()) {
        current->render(view->getSelectionView());
        view->update();
    }
}

QWidget *KelvToolSelectionBase::makeBar(QWidget *panel)
{
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_modeWidget->layout()->setContentsMargins(0, 0, 0, 0);
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    // Adding the mode panel makes the bar its parent, so from here on the bar deletes it and the
    // destructor leaves it alone. The margins above are cleared through layout(), so `panel` must
    // already have a layout.
    layout->addWidget(m_modeWidget);
    layout->addWidget(panel);
    layout->addStretch();
    bar->hide();
    return bar;
}

void KelvToolSelectionBase::showToolCursor()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(m_cursor);
}

void KelvToolSelectionBase::drawPathFeedback(bool markPoints)
{
    if (!m_path)
        return;
    glColor4f(1, 1, 1, 1);
    m_path->draw(markPoints);
}

bool KelvToolSelectionBase::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        refreshMode();
    // Timers, queued calls and deferred deletion still reach the object.
    IKelvTool::event(event);
    // True whatever the base class answered, so the sender takes the event as handled.
    return true;
}

void KelvToolSelectionBase::refreshMode()
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Starts from the panel's choice, which a modifier overrides only while held: with add on the
    // panel, Alt gives subtract, and the first refresh after its release gives add again. Both
    // keys are tested first, since the test for Ctrl alone would match them too.
    int mode = m_panelMode;
    if (ctrl && alt)
        mode = KelvSelection::Intersect;
    else if (ctrl)
        mode = KelvSelection::Add;
    else if (alt)
        mode = KelvSelection::Subtract;
    if (KelvSelection *current = selection())
        current->mode = mode;
    if (m_modeWidget)
        m_modeWidget->syncModeButtons();
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolSelectionBase::active(KelvContext *context)
{
    // Done before the test for an active tool, so that activating again still drops a half-drawn
    // outline.
    m_path.reset();
    if (m_active)
        return;
    // Stored even when the document has no layers; the tool then knows its document but stays
    // inactive and unconnected.
    m_context = context;
    if (!hasLayers(context))
        return;
    m_active = true;
    context->getHistory()->pushPendingMemo();
    if (KelvCanvas *view = canvas())
        connectCanvas(view);
    if (m_modeWidget) {
        m_modeWidget->syncModeButtons();
        m_modeWidget->show();
    }
}

void KelvToolSelectionBase::disActive()
{
    if (!m_active)
        return;
    // Cleared before the calls below, so that if one of them leads back here, the second call
    // returns at once. m_context is kept, since canvas() still needs it and getContext() goes on
    // answering with the last document.
    m_active = false;
    m_dragging = false;
    if (KelvCanvas *view = canvas()) {
        disconnectCanvas(view);
        view->unsetCursor();
    }
    m_path.reset();
    m_drawing = false;
    if (m_modeWidget)
        m_modeWidget->hide();
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolSelectionBase::connectCanvas(KelvCanvas *view)
{
    // Without tracking, a widget reports moves only while a button is held, and the tools could
    // not change the cursor on hovering.
    view->setMouseTracking(true);
    const auto unique = Qt::UniqueConnection;
    // The slots are virtual, so connecting the base's versions still reaches the overrides of a
    // derived tool. disconnectCanvas() must name the same pairs; a signal added here needs its
    // line there.
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolSelectionBase::onMouseReleased, unique);
    connect(view, &KelvCanvas::mousePress, this, &KelvToolSelectionBase::onMousePressed, unique);
    connect(view, &KelvCanvas::drawFeedback, this, &KelvToolSelectionBase::onDrawFeedback, unique);
    connect(view, &KelvCanvas::mouseMove, this, &KelvToolSelectionBase::onMouseMoved, unique);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolSelectionBase::onMouseEntered, unique);
    connect(view, &KelvCanvas::mouseDoubleClick, this, &KelvToolSelectionBase::onMouseDoubleClicked, unique);
    connect(view, &KelvCanvas::timeOut, this, &KelvToolSelectionBase::onTimeout, unique);
}

void KelvToolSelectionBase::disconnectCanvas(KelvCanvas *view)
{
    disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolSelectionBase::onMouseReleased);
    disconnect(view, &KelvCanvas::mousePress, this, &KelvToolSelectionBase::onMousePressed);
    disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolSelectionBase::onDrawFeedback);
    disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolSelectionBase::onMouseMoved);
    disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolSelectionBase::onMouseEntered);
    disconnect(view, &KelvCanvas::mouseDoubleClick, this, &KelvToolSelectionBase::onMouseDoubleClicked);
    disconnect(view, &KelvCanvas::timeOut, this, &KelvToolSelectionBase::onTimeout);
}

void KelvToolSelectionBase::init()
{
}

void KelvToolSelectionBase::release()
{
}

QWidget *KelvToolSelectionBase::getWidget()
{
    return m_modeWidget;
}

KelvToolSelectionWidget *KelvToolSelectionBase::getModeWidget() const
{
    return m_modeWidget;
}

// Dragging the selection ------------------------------------------------------------------

bool KelvToolSelectionBase::isInsideSelection(int x, int y)
{
    KelvSelection *current = selection();
    KelvCanvas *view = canvas();
    if (!current || !view || !current->hasSelection() || current->mode != KelvSelection::New)
        return false;
    const QPoint pixel = view->uiToCanvasCoord(x, y, false).toPoint();
    // The bounds must be tested before the mask is read, as a view point can lie outside the
    // canvas. Mask rows are as long as the padded width, not the visible one: with a padded width
    // of 128, pixel (5, 2) is at 2 * 128 + 5 = 261. The 64-bit product keeps large canvases from
    // overflowing.
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= current->getWidth() || pixel.y() >= current->getHeight())
        return false;
    return current->getMask()[qint64(pixel.y()) * current->getPaddedWidth() + pixel.x()] >= 128;
}

bool KelvToolSelectionBase::updateCursor(int x, int y)
{
    m_overSelection = isInsideSelection(x, y);
    if (KelvCanvas *view = canvas())
        view->setCursor(m_overSelection ? QCursor(Qt::OpenHandCursor) : m_cursor);
    return m_overSelection;
}

void KelvToolSelectionBase::startDragSelection(int x, int y)
{
    m_pressX = x;
    m_pressY = y;
    m_dragging = true;
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::ClosedHandCursor));
    // Every later move is measured from this translation and the press point, not from the move
    // before, so rounding errors do not add up during a drag.
    if (KelvSelection *current = selection())
        m_translationAtPress = current->getTranslation();
}

void KelvToolSelectionBase::dragSelection(int x, int y)
{
    KelvSelection *current = selection();
    KelvCanvas *view = canvas();
    if (!m_dragging || !current || !view)
        return;
    const double scale = view->getScale();
    // The distance in view pixels times the scale gives the shift, cut to whole pixels. With a
    // starting translation of 4, a scale of 0.5 and a move from 100 to 131, x becomes int(4 +
    // 15.5) = 19.
    current->setTranslation(QPointF(int(m_translationAtPress.x() + (x - m_pressX) * scale),
                                    int(m_translationAtPress.y() + (y - m_pressY) * scale)));
    view->update();
}

// The drop point is not used: what gets applied is the translation that the last dragSelection()
// set.
void KelvToolSelectionBase::dropSelection(int, int)
{
    m_dragging = false;
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::OpenHandCursor));
    if (KelvSelection *current = selection())
        current->applyTranslation();
}

void KelvToolSelectionBase::clearPath()
{
}

// Canvas handlers: the tools override them --------------------------------------------------

void KelvToolSelectionBase::onMouseReleased(int, int)
{
}

void KelvToolSelectionBase::onMouseMoved(int, int)
{
}

void KelvToolSelectionBase::onMousePressed(int, int)
{
}

void KelvToolSelectionBase::onDrawFeedback()
{
}

void KelvToolSelectionBase::onMouseEntered()
{
}

void KelvToolSelectionBase::onMouseDoubleClicked(int, int)
{
}

void KelvToolSelectionBase::onTimeout()
{
    // An override that does not call this loses the refresh by tick, and the mode then follows
    // only the key events that reach the tool.
    refreshMode();
}
