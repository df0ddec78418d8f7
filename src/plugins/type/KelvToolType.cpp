/*
 * Turns canvas input into the creation, editing and moving of text layers. event() refreshes the
 * current document first and then sends mouse events to the handlers here, while other input goes
 * to the text control of the edited layer. The canvas, not the tool, remembers which layer is
 * edited, so editedLayer() is asked afresh. A press chooses between caret, drag and new layer, and
 * m_dragging carries that choice to the move and release. Layers created since active() are kept
 * in m_newTextLayers, so disActive() can take out those still without text.
 */
#include "KelvToolType.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"
#include "KelvMemoLayerListChange.h"
#include "KelvTextControl.h"
#include "KelvTextLayer.h"
#include "KelvToolTypeWidget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// Events meant for the tool object itself (queued calls, timers, deletion), not input
// handed on by the canvas.
bool isOwnEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MetaCall:
    case QEvent::DeferredDelete:
    case QEvent::Timer:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::ThreadChange:
        return true;
    default:
        return false;
    }
}

QPointF roundedPoint(QPointF point)
{
    return QPointF(point.toPoint());
}

} // namespace

KelvToolType::KelvToolType(QObject *parent)
    : IKelvTool(parent)
    , m_panel(new KelvToolTypeWidget)
{
    m_name = QStringLiteral("Text Tool");
    m_toolType = QStringLiteral("Text");
    m_GUID = QStringLiteral("013E239C-AEAA-4488-B4A0-3149D55AC6A4");
    m_info = tr("Text tool");
    m_version = QStringLiteral("1.0");
    // Keeps the main window's zoom reset away: double clicks select words.
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    m_panel->setTool(this);
    m_panel->hide();
}

KelvToolType::~KelvToolType()
{
    // m_panel is a QPointer, so this deletes null if a parent widget has already destroyed the
    // panel.
    delete m_panel;
}

QWidget *KelvToolType::getWidget()
{
    return m_panel;
}

KelvToolTypeWidget *KelvToolType::panel() const
{
    return m_panel;
}

void KelvToolType::init()
{
}

void KelvToolType::release()
{
}

KelvCanvas *KelvToolType::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

KelvTextLayer *KelvToolType::editedLayer() const
{
    KelvCanvas *view = canvas();
    return view ? view->getEditingTextLayer() : nullptr;
}

bool KelvToolType::refreshContext()
{
    m_context = KelvContextManager::getInstance()->getCurrentContext();
    return canvas() && m_context->getLayerManager()->getLayerCount() > 0;
}

void KelvToolType::renderDocument()
{
    if (KelvCanvas *view = canvas()) {
        view->Render(m_context);
        view->update();
    }
}

void KelvToolType::markModified()
{
    if (m_context)
        m_context->setSaveAble(true);
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolType::active(KelvContext *context)
{
    m_rememberedFormat = QTextCharFormat();
    // Only layers created from here on count as new; empty text layers left from before are not
    // removed by disActive().
    m_newTextLayers.clear();
    m_context = context;
    KelvCanvas *view = canvas();
    if (!view)
        return;
    if (context->getLayerManager()->getLayerCount() == 0) {
        context->setCurrentTool(nullptr);
        return;
    }
    if (m_active)
        return;
    connect(view, &KelvCanvas::FgColorChange, m_panel.data(), &KelvToolTypeWidget::onForegroundColorChanged,
            Qt::UniqueConnection);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolType::onMouseEnter, Qt::UniqueConnection);
    m_active = true;
    context->setCurrentTool(this);
    view->setCursor(Qt::IBeamCursor);
    view->setFocus();
    view->setMouseTracking(true);
    // A layer may already be in edit when the tool starts, so its signals are connected and the
    // panel shows its format before any press.
    if (KelvTextLayer *layer = editedLayer()) {
        attachControl(layer);
        onCurrentCharFormatChanged(layer->getTextControl()->currentCharFormat());
    }
    m_panel->show();
}

void KelvToolType::disActive()
{
    if (!m_active)
        return;
    m_rememberedFormat = QTextCharFormat();
    KelvCanvas *view = canvas();
    if (view) {
        disconnect(view, &KelvCanvas::FgColorChange, m_panel.data(), &KelvToolTypeWidget::onForegroundColorChanged);
        disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolType::onMouseEnter);
        view->unsetCursor();
    }
    m_panel->hide();
    if (KelvTextLayer *layer = editedLayer()) {
        detachControl(layer);
        layer->renderText();
        // Unset before the blank layers are removed, so the canvas does not keep a layer that is
        // deleted below.
        view->setEditingTextLayer(nullptr);
    }
    renderAllTextLayers();
    removeBlankNewTextLayers();
    // Cleared before setCurrentTool(), so a nested disActive() returns at its first check.
    m_active = false;
    if (m_context)
        m_context->setCurrentTool(nullptr);
    renderDocument();
    m_dragging = false;
}

// Called again on every press that has a target; Qt::UniqueConnection keeps the slots from running
// twice per signal.
void KelvToolType::attachControl(KelvTextLayer *layer)
{
    KelvTextControl *control = layer->getTextControl();
    connect(control, &KelvTextControl::currentCharFormatChanged, this, &KelvToolType::onCurrentCharFormatChanged,
            Qt::UniqueConnection);
    connect(control, &KelvTextControl::textChanged, this, &KelvToolType::onTextChanged, Qt::UniqueConnection);
}

void KelvToolType::detachControl(KelvTextLayer *layer)
{
    KelvTextControl *control = layer->getTextControl();
    disconnect(control, &KelvTextControl::currentCharFormatChanged, this, &KelvToolType::onCurrentCharFormatChanged);
    disconnect(control, &KelvTextControl::textChanged, this, &KelvToolType::onTextChanged);
}

// Ends the editing but not the tool: the panel and the control's connections stay, and the next
// press can pick a text layer again.
void KelvToolType::exitEdit()
{
    KelvCanvas *view = canvas();
    if (KelvTextLayer *layer = editedLayer()) {
        view->setEditingTextLayer(nullptr);
        layer->renderText();
    }
    renderDocument();
    m_dragging = false;
}

void KelvToolType::mergeFormatOnWordOrSelection(QTextCharFormat &format)
{
    if (KelvTextLayer *layer = editedLayer())
        layer->mergeFormatOnWordOrSelection(format);
}

void KelvToolType::renderAllTextLayers()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document)
        return;
    for (KelvLayerBase *layer : document->getLayerManager()->getLayerList()) {
        if (auto *text = qobject_cast<KelvTextLayer *>(layer))
            text->renderText();
    }
}

// The QPointers turn null for layers deleted in the meantime, which are skipped. The list itself
// stays as it is until the next active().
void KelvToolType::removeBlankNewTextLayers()
{
    if (!m_context)
        return;
    KelvLayerManager *layers = m_context->getLayerManager();
    KelvHistory *history = m_context->getHistory();
    for (const QPointer<KelvTextLayer> &layer : qAsConst(m_newTextLayers)) {
        if (!layer || !layer->getText().isEmpty())
            continue;
        layers->deleteLayer(layer, false);
        // The layer-list steps recorded while it existed would bring the empty layer back.
        if (!history)
            continue;
        for (KelvHistoryMemo *memo : history->getMemos()) {
            if (auto *listMemo = qobject_cast<KelvMemoLayerListChange *>(memo))
                listMemo->forgetLayer(layer);
        }
    }
}

// Slots -------------------------------------------------------------------------------------

void KelvToolType::onMouseEnter()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(Qt::IBeamCursor);
}

void KelvToolType::onCurrentCharFormatChanged(const QTextCharFormat &format)
{
    KelvTextLayer *layer = editedLayer();
    if (layer && layer->getText().isEmpty()) {
        // The text was emptied: what is typed next looks like the first character did.
        const QTextCharFormat remembered = m_rememberedFormat;
        // Cleared before the merge, which can change the current format and so come back into this
        // slot; a nested call then has nothing left to merge.
        m_rememberedFormat = QTextCharFormat();
        layer->getTextControl()->mergeCurrentCharFormat(remembered);
        return;
    }
    m_panel->updateFontControls(format.font());
    m_panel->setColorButton(format.foreground().color());
}

// Typed, deleted or reformatted text: the document changed.
void KelvToolType::onTextChanged()
{
    markModified();
    KelvTextLayer *layer = editedLayer();
    // The format is taken while the text is one character long. Type a bold A and delete it:
    // length 1 stored the bold format, and once the text is empty onCurrentCharFormatChanged()
    // merges it back for the next character.
    if (layer && layer->getText().size() == 1)
        m_rememberedFormat = layer->getTextControl()->currentCharFormat();
}

// Events ------------------------------------------------------------------------------------

bool KelvToolType::event(QEvent *event)
{
    if (isOwnEvent(event->type()))
        return IKelvTool::event(event);
    // Past this check the mouse handlers can rely on a document, a canvas and at least one layer.
    // Without them the input is swallowed.
    if (!refreshContext())
        return true;
    KelvTextLayer *layer = editedLayer();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        onMousePressed(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        onMouseReleased(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseMove:
        onMouseMoved(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::ContextMenu:
        if (layer)
            event->ignore();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Ctrl, so plain Return or Ctrl+Shift+Return goes on to the
        // text control.
        if (key->key() == Qt::Key_Return && key->modifiers() == Qt::ControlModifier) {
            exitEdit();
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (layer)
        layer->getTextControl()->processEvent(event, controlOffset(layer), canvas());
    return true;
}

// Minus the layer's origin in view coordinates, times the scale that forwardMouse() also puts on
// its points, so the two stay in step. An origin at view point (40, 30) with scale 2 gives (-80,
// -60).
QPointF KelvToolType::controlOffset(KelvTextLayer *layer) const
{
    KelvCanvas *view = canvas();
    return -(view->canvasCoordtoUI(layer->getPosition()) * view->getScale());
}

void KelvToolType::forwardMouse(KelvTextLayer *layer, QMouseEvent *event)
{
    const float scale = canvas()->getScale();
    // With scale 2, a mapped point (10.4, 20.6) is rounded to (10, 21) and sent as (20, 42).
    const QPointF mapped = roundedPoint(layer->mapToNoScaleNoRotation(event->position()));
    const QPointF toGlobal = event->globalPosition() - event->position();
    // The control gets a copy with new positions; button, buttons and modifiers pass through
    // unchanged, so it still sees a held button or Shift.
    QMouseEvent copy(event->type(), roundedPoint(mapped * scale), roundedPoint((mapped + toGlobal) * scale),
                     event->button(), event->buttons(), event->modifiers());
    layer->getTextControl()->processEvent(&copy, controlOffset(layer), canvas());
}

void KelvToolType::onMousePressed(QMouseEvent *event)
{
    KelvCanvas *view = canvas();
    if (m_context->isColorPickerMode() || event->button() == Qt::RightButton)
        return;
    const QPoint pointer = event->position().toPoint();
    const QPointF imagePoint = view->uiToCanvasCoord(pointer.x(), pointer.y(), false);
    KelvLayerManager *layers = m_context->getLayerManager();
    KelvTextLayer *target = editedLayer();
    // There is no break, so of several text layers under the pointer the one with the highest
    // index wins. With no hit, target stays the layer already in edit.
    for (int i = 0; i < layers->getLayerCount(); ++i) {
        auto *text = qobject_cast<KelvTextLayer *>(layers->getLayer(i));
        if (text && text->isVisible() && text->hitTest(pointer.x(), pointer.y())) {
            target = text;
            layers->setActiveLayer(unsigned(i)); // also makes it the canvas's edited layer
        }
    }
    if (target) {
        if (target != view->getEditingTextLayer())
            view->setEditingTextLayer(target);
        attachControl(target);
        // A press on the text goes to its control; a target that was not hit is the layer already
        // in edit, and pressing outside it starts a drag.
        if (target->hitTest(pointer.x(), pointer.y())) {
            forwardMouse(target, event);
            target->setLayerName(target->getText());
        } else {
            view->setCursor(Qt::ClosedHandCursor);
            m_lastDragPoint = event->position();
            m_dragStartPosition = target->getPosition();
            m_dragging = true;
            m_moved = false;
        }
        renderDocument();
    } else {
        createTextLayer(imagePoint);
    }
    renderAllTextLayers();
}

void KelvToolType::onMouseMoved(QMouseEvent *event)
{
    KelvTextLayer *layer = editedLayer();
    if (!layer)
        return;
    if (m_dragging) {
        // The text follows the pointer's own movement, whatever the text's turn or scale.
        const QPointF step = (event->position() - m_lastDragPoint) * canvas()->getScale();
        const QPointF before = layer->getPosition();
        // The new position is the start position plus the whole way from the press point, so
        // rounding does not add up over the moves. Pressed at (100, 100), now at (130, 110) with
        // scale 0.5: the step is (15, 5), and a layer from (200, 50) goes to (215, 55).
        layer->setPosition(m_dragStartPosition + step);
        renderDocument();
        m_moved = true;
        if (layer->getPosition() != before)
            markModified();
    } else {
        forwardMouse(layer, event);
    }
}

void KelvToolType::onMouseReleased(QMouseEvent *event)
{
    if (m_context->isColorPickerMode())
        return;
    KelvCanvas *view = canvas();
    KelvTextLayer *layer = editedLayer();
    // The control never saw the press that began a drag, so it does not get the release either.
    if (layer && !m_dragging) {
        forwardMouse(layer, event);
    } else if (!m_moved && !layer) {
        // A left press with no target has already created a layer and set it as edited, so it is a
        // right click, skipped by onMousePressed(), that creates its layer here.
        const QPoint pointer = event->position().toPoint();
        createTextLayer(view->uiToCanvasCoord(pointer.x(), pointer.y(), false));
    }
    renderDocument();
    view->setCursor(Qt::IBeamCursor);
    m_dragging = false;
    // A finished drag must not stop the next right click from creating a layer.
    m_moved = false;
}

void KelvToolType::createTextLayer(QPointF imagePoint)
{
    auto *layer = new KelvTextLayer(QString());
    m_newTextLayers.append(layer);
    QTextCharFormat format = m_panel->currentCharFormat();
    layer->mergeFormatOnWordOrSelection(format);
    // Truncation goes towards zero: (12.7, -3.4) becomes (12, -3).
    layer->setPosition(QPointF(std::trunc(imagePoint.x()), std::trunc(imagePoint.y())));
    layer->setFont(m_panel->currentFont());
    KelvLayerManager *layers = m_context->getLayerManager();
    layers->addLayer(layer, true); // the manager owns it from here
    layers->unselectDisactiveLayers();
    canvas()->setEditingTextLayer(layer);
    // Connected last, so the formatting above does not reach onTextChanged() and mark the document
    // as modified.
    attachControl(layer);
}
