/*
 * Moves the selected layers by mouse drag or arrow key, with both inputs feeding one gesture.
 * beginGesture records the start positions and an undo memo, moveBy shifts the layers and renders,
 * and settleGesture pushes the memo or drops it. m_pressed and m_keyMoving say which input owns
 * the gesture; each shuts the other out, because there is only one list of start positions and one
 * memo. Mouse input comes from canvas signals connected in active(), keys come through event(),
 * and a timer closes a run of key moves.
 */
#include "KelvToolArrow.h"

#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerModifyMemo.h"

#include <QKeyEvent>

#include <cmath>

KelvToolArrow::KelvToolArrow(QObject *parent)
    : IKelvTool(parent)
    , m_cursor(KelvConfig::getInstance()->loadCursor(QStringLiteral("cursor-mouse.png"), Qt::ArrowCursor))
{
    m_name = QStringLiteral("Arrow");
    m_toolType = QStringLiteral("Common");
    m_GUID = QStringLiteral("68C28A18-38F6-4DF1-8705-B36032C8B5AC");
    m_info = tr("This tool is to move the current layer");
    m_version = QStringLiteral("1.0");
    registerEvent(QStringLiteral("ARROWS"));
    // Started here because elapsed() is undefined on a QElapsedTimer that never ran, and
    // onMouseMoved reads it first.
    m_moveTimer.start();
    m_finishTimer.setSingleShot(true);
    connect(&m_finishTimer, &QTimer::timeout, this, &KelvToolArrow::keyMoveFinish);
}

KelvToolArrow::~KelvToolArrow() = default;

KelvCanvas *KelvToolArrow::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

QVector<KelvLayerBase *> KelvToolArrow::selectedLayers() const
{
    if (!m_context)
        return {};
    return m_context->getLayerManager()->getSelectedLayers();
}

void KelvToolArrow::active(KelvContext *context)
{
    // Stored before the checks, so a new context is taken over even when the tool is already
    // active or the document has no layers yet.
    m_context = context;
    if (!context || context->getLayerManager()->getLayerCount() == 0 || m_active)
        return;
    m_active = true;
    if (KelvCanvas *view = canvas()) {
        const auto unique = Qt::UniqueConnection;
        connect(view, &KelvCanvas::mouseRelease, this, &KelvToolArrow::onMouseReleased, unique);
        connect(view, &KelvCanvas::mousePress, this, &KelvToolArrow::onMousePressed, unique);
        connect(view, &KelvCanvas::drawFeedback, this, &KelvToolArrow::onDrawFeedback, unique);
        connect(view, &KelvCanvas::mouseMove, this, &KelvToolArrow::onMouseMoved, unique);
    }
    context->getHistory()->pushPendingMemo();
    if (KelvCanvas *view = canvas())
        view->setCursor(m_cursor);
}

void KelvToolArrow::disActive()
{
    if (!m_active)
        return;
    // An open gesture is settled now: its timer would otherwise fire on an inactive tool.
    m_finishTimer.stop();
    // Settling needs the start positions, the memo and the context, so it comes before they are
    // cleared or the tool is detached.
    if (m_pressed || m_keyMoving)
        settleGesture(selectedLayers());
    m_pressed = false;
    m_keyMoving = false;
    m_pendingMemo.reset();
    m_active = false;
    if (KelvCanvas *view = canvas()) {
        disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolArrow::onMouseReleased);
        disconnect(view, &KelvCanvas::mousePress, this, &KelvToolArrow::onMousePressed);
        disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolArrow::onDrawFeedback);
        disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolArrow::onMouseMoved);
        view->unsetCursor();
    }
    // m_active is already false here, so a nested call of disActive would return at once.
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolArrow::init()
{
}

void KelvToolArrow::release()
{
}

void KelvToolArrow::beginGesture(const QVector<KelvLayerBase *> &layers)
{
    m_startPositions.clear();
    // A null layer still gets an entry, which keeps this list parallel to the layers by index.
    for (KelvLayerBase *layer : layers)
        m_startPositions << (layer ? layer->getPosition() : QPointF());
    m_pendingMemo.reset();
    if (!layers.isEmpty()) {
        QVector<KelvLayerBase *> recorded = layers;
        m_pendingMemo = std::make_unique<KelvLayerModifyMemo>(m_context, recorded);
    }
}

void KelvToolArrow::settleGesture(const QVector<KelvLayerBase *> &layers)
{
    bool moved = false;
    // Only indices present in both lists are compared, in case the selection changed size during
    // the gesture. A layer dragged from (10, 10) to (15, 10) and back counts as not moved.
    for (int i = 0; i < layers.size() && i < m_startPositions.size(); ++i) {
        if (layers[i] && layers[i]->getPosition() != m_startPositions[i])
            moved = true;
    }
    // release() gives up ownership to the history, so the reset below destroys the memo only when
    // it was not pushed.
    if (moved && m_pendingMemo && m_context)
        m_context->getHistory()->pushNewMemo(m_pendingMemo.release());
    m_pendingMemo.reset();
    refreshHistogram();
}

void KelvToolArrow::moveBy(const QVector<KelvLayerBase *> &layers, const QVector<QPointF> &from, QPointF offset)
{
    KelvCanvas *view = canvas();
    bool moved = false;
    for (int i = 0; i < layers.size() && i < from.size(); ++i) {
        KelvLayerBase *layer = layers[i];
        // event() stops filling `from` at the same null layer, so both lists end together.
        if (!layer)
            break;
        const QPointF before = layer->getPosition();
        layer->setPosition(from[i] + offset);
        // The position is read back, so a layer that kept its old position does not mark the
        // document as changed.
        moved = moved || layer->getPosition() != before;
        if (auto *raster = qobject_cast<KelvLayer *>(layer); raster && view)
            raster->updateVisibleRect(view->getVisibleRect());
    }
    if (view) {
        view->Render(m_context);
        view->update();
    }
    // A click that moves nothing changes nothing.
    if (moved)
        m_context->setSaveAble(true);
}

void KelvToolArrow::moveTo(const QVector<KelvLayerBase *> &layers, int x, int y)
{
    const KelvCanvas *view = canvas();
    const float scale = view ? view->getScale() : 1.0f;
    // The offset is taken from the press point, not from the last step, so skipped moves lose
    // nothing. With scale 2, a press at (100, 100) and the pointer at (110, 100) give (20, 0), and
    // a layer that began at (5, 5) lands at (25, 5).
    moveBy(layers, m_startPositions, QPointF(x - m_pressPoint.x(), y - m_pressPoint.y()) * scale);
}

void KelvToolArrow::refreshHistogram()
{
    KelvCanvas *view = canvas();
    if (view && KelvGlobalSettings::getInstance()->isHistogramVisible())
        view->updateHistogram();
}

void KelvToolArrow::onMousePressed(int x, int y)
{
    // A second begin during an open gesture would overwrite its start positions and memo.
    if (!m_context || m_context->isColorPickerMode() || m_keyMoving || m_pressed)
        return;
    m_pressPoint = QPoint(x, y);
    m_pressed = true;
    beginGesture(selectedLayers());
}

void KelvToolArrow::onMouseMoved(int x, int y)
{
    // A move 10 ms after the last accepted one is dropped, one after 30 ms goes through; this
    // limits how often the canvas renders.
    if (m_moveTimer.elapsed() < kDragSpacing)
        return;
    m_moveTimer.restart();
    const QVector<KelvLayerBase *> layers = selectedLayers();
    if (m_pressed && !layers.isEmpty())
        moveTo(layers, x, y);
}

void KelvToolArrow::onMouseReleased(int x, int y)
{
    if (!m_pressed)
        return;
    // Cleared before the selection check, so an empty selection cannot leave the tool stuck in a
    // drag.
    m_pressed = false;
    const QVector<KelvLayerBase *> layers = selectedLayers();
    if (layers.isEmpty())
        return;
    // The release position counts even when the last move fell inside the spacing.
    moveTo(layers, x, y);
    settleGesture(layers);
}

void KelvToolArrow::onDrawFeedback()
{
}

bool KelvToolArrow::event(QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key)
        return IKelvTool::event(event);
    if (!m_context || m_context->getLayerManager()->getLayerCount() == 0 || selectedLayers().isEmpty())
        return false;
    if (event->type() == QEvent::KeyRelease) {
        // Any key's release restarts the countdown: releases at 0 and 200 ms lead to one finish,
        // at 500 ms.
        m_finishTimer.start(kKeySettling);
        return false;
    }
    const auto *press = static_cast<QKeyEvent *>(event);
    QPointF direction;
    switch (press->key()) {
    case Qt::Key_Left:
        direction = QPointF(-1, 0);
        break;
    case Qt::Key_Right:
        direction = QPointF(1, 0);
        break;
    case Qt::Key_Up:
        direction = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        direction = QPointF(0, 1);
        break;
    default:
        return false;
    }
    if (m_pressed)
        return false;
    const QVector<KelvLayerBase *> layers = selectedLayers();
    // Only the first press of a run opens the gesture; later ones keep its start positions, so the
    // run is undone as a whole.
    if (!m_keyMoving) {
        m_keyMoving = true;
        beginGesture(layers);
    }
    // The keypad flag is masked out because the comparisons below are exact; Shift and Ctrl
    // together match neither and give a step of 1.
    const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
    const int step = modifiers == Qt::ShiftModifier ? 10 : modifiers == Qt::ControlModifier ? 5 : 1;
    QVector<QPointF> from;
    for (KelvLayerBase *layer : layers) {
        if (!layer)
            break;
        const QPointF at = layer->getPosition();
        // Dropping the fraction puts key moves on whole pixels: from x = 10.7, one step right
        // gives 11.
        from << QPointF(std::trunc(at.x()), std::trunc(at.y()));
    }
    moveBy(layers, from, direction * step);
    return true;
}

void KelvToolArrow::keyMoveFinish()
{
    // The timer also runs out after releases that followed no key move, such as that of a letter
    // key.
    if (!m_keyMoving)
        return;
    const QVector<KelvLayerBase *> layers = selectedLayers();
    if (layers.isEmpty())
        return; // stays open until a later finish
    settleGesture(layers);
    m_keyMoving = false;
}
