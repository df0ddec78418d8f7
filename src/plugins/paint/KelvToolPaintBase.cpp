/*
 * Turns the canvas's mouse, wheel and key input into brush strokes on a layer's pixels, on its
 * mask or on the selection being edited. active() checks the layer, prepares the tool and connects
 * the signals; disActive() finishes an open stroke and undoes that. In between, a press runs
 * start(), moves add points and paint, and a release paints up to its point and lets end() record
 * one undo step. m_pressed marks an open stroke and m_busy thins out the moves. Tips are replaced
 * through setBrush and not altered, and a tool owns its tip only when the shared list lacks it.
 */
#include "KelvToolPaintBase.h"

#include "KelvBlockedSparsePicture.h"
#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvCanvas.h"
#include "KelvChannel.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSparseModifyMemo.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvStrokeSegment.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>

namespace {

// In milliseconds. Pressed moves arriving within it are dropped, not queued; the stroke joins up
// at the next admitted point or at the release.
constexpr int kBusyPeriod = 3;
constexpr float kTwoPi = 6.28318530717958647692f;

// Tips are made anew per change, never edited, so comparing hardness exactly is what
// tells a new value from the current one.
bool sameValue(float a, float b)
{
    return !(a < b) && !(b < a);
}

} // namespace

// Shared by all painting tools, so no single tool may delete a tip that is in it.
QVector<KelvBrush *> KelvToolPaintBase::m_brushList;
bool KelvToolPaintBase::m_brushInitialized = false;

KelvToolPaintBase::KelvToolPaintBase(QObject *parent)
    : IKelvTool(parent)
{
    m_toolType = QStringLiteral("Painting");
    m_info = tr("Shift + Wheel to change brush radius.");
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    // Started after each processed pressed move; the move after it waits for the timeout.
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(kBusyPeriod);
    connect(&m_busyTimer, &QTimer::timeout, this, &KelvToolPaintBase::onBusyTimeout);
    initBrushes();
}

KelvToolPaintBase::~KelvToolPaintBase()
{
    // A listed tip may be in use by other tools and stays.
    if (isPrivate(m_brush))
        delete m_brush;
}

// Tips --------------------------------------------------------------------------------------

void KelvToolPaintBase::initBrushes()
{
    if (m_brushInitialized)
        return;
    m_brushInitialized = true;
    m_brushList.append(KelvBrush::createRoundBrush(15, 0.5f));
    KelvBrush::loadImageBrushes(m_brushList, KelvConfig::getInstance()->getBrushPath());
}

QVector<KelvBrush *> &KelvToolPaintBase::getBrushList()
{
    return m_brushList;
}

// Decides who deletes a tip: one that is missing from the shared list belongs to the tool holding
// it. Null is not private. The const_cast only suits the list's element type, since the pointer is
// merely compared.
bool KelvToolPaintBase::isPrivate(const KelvBrush *brush) const
{
    return brush && !m_brushList.contains(const_cast<KelvBrush *>(brush));
}

// Takes over a tip that is not in the shared list. The painter gets the new tip before the old one
// is deleted, so it does not keep a dangling pointer, and setting the current tip again deletes
// nothing.
void KelvToolPaintBase::setBrush(KelvBrush *brush)
{
    KelvBrush *previous = m_brush;
    m_brush = brush;
    if (m_painter)
        m_painter->setBrush(brush);
    if (previous != brush && isPrivate(previous))
        delete previous;
}

void KelvToolPaintBase::setSpacing(float spacing)
{
    // Holds until the next setOpacity, which works out the spacing anew.
    m_spacing = spacing;
}

void KelvToolPaintBase::setOpacity(float opacity)
{
    m_opacity = opacity;
    if (m_painter)
        m_painter->setOpacity(opacity);
    // With hardness 0.7, full opacity gives a share of 0.25 and a spacing of 0.25; opacity 0.5
    // gives 1 / 1.5, so about 0.67. Hardness 0 would give 0 and is raised to 0.1. start() hands
    // the result to the stroke, so a change during a stroke counts from the next press.
    const float share = sameValue(opacity, 1.0f) ? 0.25f : 1.0f / (opacity + 1.0f);
    m_spacing = std::max(0.1f, m_hardness * share / 0.7f);
}

void KelvToolPaintBase::setHardness(float hardness)
{
    hardness = std::clamp(hardness, 0.0f, 1.0f);
    // Without a tip nothing is stored either: m_hardness changes only together with a new tip.
    if (!m_brush || sameValue(m_brush->getHardness(), hardness))
        return;
    m_hardness = hardness;
    setBrush(m_brush->createWithHardness(hardness));
}

void KelvToolPaintBase::setBlendMode(int mode)
{
    m_blendMode = mode;
    if (m_painter)
        m_painter->setBlendMode(mode);
}

// Brings the request into the tool's range, then swaps in a tip of that size. Unlike setHardness
// it announces the new tip through brushChanged.
void KelvToolPaintBase::setDiameter(int diameter)
{
    diameter = std::clamp(diameter, m_minDiameter, m_maxDiameter);
    // This return also ends the echo from an option bar whose slider and edit both report the same
    // value.
    if (!m_brush || m_brush->getDiameter() == diameter)
        return;
    KelvBrush *tip = m_brush->createWithDiameter(diameter);
    // No tip of that size could be made, so the current one stays.
    if (!tip)
        return;
    // Set before the signal, so listeners already find the new tip in the tool. The former tip may
    // be deleted here, so a pointer kept from an earlier brushChanged is no longer valid.
    setBrush(tip);
    emit brushChanged(tip);
    canvas()->update();
}

// Empty hooks of the tools ------------------------------------------------------------------

void KelvToolPaintBase::init()
{
}

void KelvToolPaintBase::release()
{
}

QWidget *KelvToolPaintBase::getWidget()
{
    return nullptr;
}

void KelvToolPaintBase::initParamWidget()
{
}

void KelvToolPaintBase::initParams()
{
}

void KelvToolPaintBase::showWidget()
{
}

void KelvToolPaintBase::hideWidget()
{
}

void KelvToolPaintBase::deleteWidget()
{
}

void KelvToolPaintBase::setToolInfo()
{
}

void KelvToolPaintBase::passTextures()
{
}

void KelvToolPaintBase::passParamsToShader()
{
}

void KelvToolPaintBase::initLayer()
{
}

void KelvToolPaintBase::onMouseEntered()
{
}

// Activation --------------------------------------------------------------------------------

KelvCanvas *KelvToolPaintBase::canvas()
{
    return KelvCanvas::getInstance(4, 4, nullptr);
}

void KelvToolPaintBase::active(KelvContext *context)
{
    if (!context)
        return;
    m_context = context;
    if (m_active)
        return;
    // Set before the early exits below, because disActive returns at once on an inactive tool and
    // would clean up nothing.
    m_active = true;
    KelvLayerBase *active = context->getLayerManager()->getActiveLayer();
    if (!active) {
        disActive();
        return;
    }
    m_layer = nullptr;
    m_memo = nullptr;
    if (active->getType() != 0 || !qobject_cast<KelvLayer *>(active)) {
        // Marked active but unconnected, so the next disActive cleans up; a change of
        // the layer list (another layer chosen) starts the tool again.
        m_refusedLayer = active;
        KelvMessageSink::information(
            tr("Error"), tr("This tool doesn't support text layer, please choose an image layer on the layer manager."));
        disconnectSignals();
        // Cuts the tool off from its bar, so wheel and key requests no longer move the bar's
        // controls while the layer is refused.
        if (QWidget *bar = getWidget())
            disconnect(this, nullptr, bar, nullptr);
        connect(context->getLayerManager(), &KelvLayerManager::layerListChanged, this,
                &KelvToolPaintBase::onLayerListChanged, Qt::UniqueConnection);
        canvas()->setCursor(QCursor(Qt::ForbiddenCursor));
        m_axisDecided = false;
        return;
    }
    m_refusedLayer = nullptr;
    // The qobject_cast above has already established the type.
    m_layer = static_cast<KelvLayer *>(active);
    if (!m_layer->getPictureHost())
        return;
    if (m_layer->getLatestPlace() == 1) {
        m_layer->fboTextureToHost(true);
        m_layer->setLatestPlace(2);
    }

    // These hooks run before any signal is connected, so no mouse event meets a half-prepared
    // tool.
    initLayer();
    initParamWidget();
    initParams();
    connectSignals();
    connectOptionBar();
    context->getHistory()->pushPendingMemo();

    showWidget();
    canvas()->setFocus();
    canvas()->setCursor(QCursor());
    context->setCurrentTool(this);
    m_axisDecided = false;
}

void KelvToolPaintBase::disActive()
{
    if (!m_active)
        return;
    m_active = false;
    // A stroke still open is finished and recorded while the layer, the stroke and the context are
    // there; end() needs all of them for the undo step. m_lastPoint is already in layer
    // coordinates.
    if (m_pressed) {
        m_pressed = false;
        paintStrokeEnd(m_lastPoint);
        end();
        m_axisDecided = false;
    }
    disconnectSignals();
    if (m_layer) {
        m_layer->setLatestPlace(0);
        m_layer->refresh();
        m_layer->setLatestPlace(2);
    }
    // strokeFits compares only target and size for layer pixels, so a stroke kept past this point
    // could be taken for another layer of equal size.
    m_stroke.reset();
    m_layer = nullptr;
    hideWidget();
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolPaintBase::onLayerListChanged()
{
    KelvContext *context = m_context;
    if (!context)
        return;
    // While the refused layer is still the active one a restart would only show the same message
    // again.
    if (!m_layer && m_refusedLayer && context->getLayerManager()->getActiveLayer() == m_refusedLayer)
        return;
    // active() returns early on an active tool, so the restart has to end it first.
    disActive();
    active(context);
    // A refused restart stays marked active: as the document's tool it is ended when the
    // document goes or another tool is chosen, as after a refusal when chosen.
    if (m_active)
        context->setCurrentTool(this);
}

// Connects the tool to the canvas and the layer list. Unique connections let it run again without
// a slot being called twice per event. Whatever is added here must also be removed in
// disconnectSignals, or an inactive tool goes on receiving it.
void KelvToolPaintBase::connectSignals()
{
    KelvCanvas *view = canvas();
    // Without tracking, moves arrive only while a button is held, and the outline would not follow
    // the free cursor.
    view->setMouseTracking(true);
    const auto unique = Qt::UniqueConnection;
    connect(view, &KelvCanvas::mousePress, this, &KelvToolPaintBase::onMousePressed, unique);
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolPaintBase::onMouseReleased, unique);
    connect(view, &KelvCanvas::mouseMove, this, &KelvToolPaintBase::onMouseMoved, unique);
    connect(view, &KelvCanvas::drawFeedback, this, &KelvToolPaintBase::onDrawFeedback, unique);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolPaintBase::onMouseEntered, unique);
    connect(view, &KelvCanvas::mouseWheel, this, &KelvToolPaintBase::onMouseWheeled, unique);
    connect(m_context->getLayerManager(), &KelvLayerManager::layerListChanged, this,
            &KelvToolPaintBase::onLayerListChanged, unique);
    connect(view, &KelvCanvas::timeOut, this, &KelvToolPaintBase::onTimeout, unique);
}

void KelvToolPaintBase::disconnectSignals()
{
    KelvCanvas *view = canvas();
    disconnect(view, &KelvCanvas::mousePress, this, &KelvToolPaintBase::onMousePressed);
    disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolPaintBase::onMouseReleased);
    disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolPaintBase::onMouseMoved);
    disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolPaintBase::onDrawFeedback);
    disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolPaintBase::onMouseEntered);
    disconnect(view, &KelvCanvas::mouseWheel, this, &KelvToolPaintBase::onMouseWheeled);
    if (m_context)
        disconnect(m_context->getLayerManager(), &KelvLayerManager::layerListChanged, this,
                   &KelvToolPaintBase::onLayerListChanged);
    disconnect(view, &KelvCanvas::timeOut, this, &KelvToolPaintBase::onTimeout);
}

// Option bars are of many classes: each request reaches the bar's slot by name, when the
// bar has it.
void KelvToolPaintBase::connectOptionBar()
{
    QWidget *bar = getWidget();
    // Tools without an option bar return null from getWidget.
    if (!bar)
        return;
    const QMetaObject *meta = bar->metaObject();
    // The string has to match the slot's signature exactly; a renamed slot is silently left
    // unconnected. The liquify bar has both slots, the mosaic bar only this one.
    if (meta->indexOfSlot("onRequireDiameterChange(int)") >= 0)
        connect(this, SIGNAL(requireDiameterChange(int)), bar, SLOT(onRequireDiameterChange(int)),
                Qt::UniqueConnection);
    if (meta->indexOfSlot("onRequireHardnessChange(float)") >= 0)
        connect(this, SIGNAL(requireHardnessChange(float)), bar, SLOT(onRequireHardnessChange(float)),
                Qt::UniqueConnection);
}

// Coordinates -------------------------------------------------------------------------------

QPointF KelvToolPaintBase::documentPoint(int x, int y)
{
    return canvas()->uiToCanvasCoord(x, y, false);
}

QPointF KelvToolPaintBase::layerOrigin() const
{
    // A selection is painted in document coordinates, so nothing is subtracted then. Otherwise a
    // layer at (100, 50) turns the document point (130, 80) into (30, 30).
    if (!m_layer || (m_context && m_context->isEditingSelection()))
        return QPointF();
    return m_layer->getPosition();
}

bool KelvToolPaintBase::isColorPickerMode() const
{
    // A missing context counts as picker mode. The mouse handlers that ask this first can
    // therefore use m_context without a check of their own.
    return !m_context || m_context->isColorPickerMode();
}

QPointF KelvToolPaintBase::strokePoint(int x, int y)
{
    const QPointF point = documentPoint(x, y);
    // The comparison is exact: Shift together with another modifier does not lock the axis.
    if (m_pressed && QGuiApplication::keyboardModifiers() == Qt::ShiftModifier)
        return axisLocked(point);
    return point;
}

// Holds a stroke to the horizontal or vertical line through the point of the press. The first
// unequal distance decides: from (10, 10) to (14, 11) dx is 4 and dy is 1, so y stays at 10 and
// the result is (14, 10). The choice lasts until the stroke ends.
QPointF KelvToolPaintBase::axisLocked(QPointF point)
{
    if (!m_axisDecided) {
        const double dx = std::abs(point.x() - m_strokeAnchor.x());
        const double dy = std::abs(point.y() - m_strokeAnchor.y());
        // Equal distances, as at the press itself, decide nothing and leave the choice to a later
        // move.
        if (dx != dy) {
            m_axis = dx > dy ? 0 : 1;
            m_axisDecided = true;
        }
    }
    return m_axis == 0 ? QPointF(point.x(), m_strokeAnchor.y()) : QPointF(m_strokeAnchor.x(), point.y());
}

// Strokes -----------------------------------------------------------------------------------

KelvStroke *KelvToolPaintBase::getStroke()
{
    return m_stroke.get();
}

// A selection being edited comes before a layer mask, and both count only for tools with
// m_maskAndSelection set; everything else paints the layer's pixels.
int KelvToolPaintBase::painttingTarget()
{
    if (m_maskAndSelection && m_context && m_context->isEditingSelection())
        return SelectionChannel;
    if (m_maskAndSelection && m_layer && m_layer->hasLayerMask() && m_layer->isEdittingMask())
        return LayerMask;
    return LayerPixels;
}

// A stroke serves the next press only for the same target at the same size: its
// coverage map and undo picture are laid out for that target.
bool KelvToolPaintBase::strokeFits(int target)
{
    if (!m_stroke || m_stroke->getTarget() != target)
        return false;
    // painttingTarget names this target only while the selection is edited, so a selection stroke
    // is made anew at each press.
    if (target == SelectionChannel && m_context->isEditingSelection())
        return false;
    const KelvStrokeCoverageMap *map = m_stroke->getCoverageMap();
    QSize size;
    if (target == LayerMask) {
        KelvLayerMask *mask = m_layer->getLayerMask();
        // A layer can have been given another mask of the same size, so the mask itself is
        // compared too.
        if (m_stroke->getChannel() != mask)
            return false;
        size = QSize(mask->getWidth(), mask->getHeight());
    } else if (const KelvPictureHost *host = m_layer->getPictureHost()) {
        size = QSize(host->getWidth(), host->getHeight());
    }
    // Without a host picture the size stays at QSize's default of -1 by -1, which fits no real
    // map, and a new stroke is made.
    return size == QSize(map->getWidth(), map->getHeight());
}

// Makes the stroke and points the painter at the same target. A reused stroke skips this, which
// works because strokeFits has found the target unchanged. The caller owns the result.
KelvStroke *KelvToolPaintBase::newStroke(int target)
{
    switch (target) {
    case SelectionChannel: {
        KelvChannel *channel = m_context->getChannelSelectionForEditing();
        if (m_painter)
            m_painter->setTarget(true, channel);
        return new KelvStroke(channel, target);
    }
    case LayerMask:
        if (m_painter)
            m_painter->setTarget(true, m_layer->getLayerMask());
        return new KelvStroke(m_layer, target);
    default:
        if (m_painter)
            m_painter->setTarget(false, nullptr);
        return new KelvStroke(m_layer, LayerPixels);
    }
}

void KelvToolPaintBase::start(QPointF point)
{
    if (!m_layer || !m_context)
        return;
    m_layer->setLatestPlace(0); // the host picture is the authority from here on
    const int target = painttingTarget();
    if (!strokeFits(target))
        m_stroke.reset(newStroke(target));
    // Colours are read once per press; choosing another colour during a stroke shows from the next
    // one.
    if (m_painter)
        m_painter->setColors(canvas()->getFgColor(), canvas()->getBgColor());
    m_previousPoint = m_lastPoint = point;
    // Runs for new and reused strokes alike, so the painter and the spacing below are brought up
    // to date at each press.
    m_stroke->begin(point);
    m_stroke->getSegment()->setPainter(m_painter);
    m_stroke->setSpacing(m_spacing);
}

void KelvToolPaintBase::forward(QPointF point)
{
    if (m_stroke)
        m_stroke->addPoint(point);
}

void KelvToolPaintBase::end()
{
    if (!m_stroke || !m_context)
        return;
    auto *memo = new KelvSparseModifyMemo(m_context, m_stroke->getPicture(), m_layer ? m_layer->getPermanentIndex() : -1);
    // Not owned: recordUndo passes the memo to a history, or deletes it and clears this pointer.
    m_memo = memo;
    m_stroke->finish();
    recordUndo(memo);
    if (m_layer)
        m_layer->refresh();
    // Done once per stroke here, not with every move.
    if (KelvGlobalSettings::getInstance()->isHistogramVisible())
        canvas()->updateHistogram();
}

// The document's history takes the step; while the selection is edited, the editing
// history does. Without either the step is dropped, not leaked.
void KelvToolPaintBase::recordUndo(KelvHistoryMemo *memo)
{
    if (!m_context->isEditingSelection()) {
        m_context->getHistory()->pushNewMemo(memo);
    } else if (KelvSelectionEditHistory *history = m_context->getSelectionEditHistory()) {
        history->pushNewMemo(memo);
    } else {
        delete memo;
        m_memo = nullptr;
    }
}

// Mouse -------------------------------------------------------------------------------------

void KelvToolPaintBase::onMousePressed(int x, int y)
{
    if (isColorPickerMode() || m_pressed)
        return;
    const QPointF point = documentPoint(x, y);
    // Kept in document coordinates, as axisLocked needs it, while the stroke itself gets layer
    // coordinates.
    m_strokeAnchor = point;
    start(point - layerOrigin());
    // Must follow start() and precede the move below: only a pressed move paints, and that move is
    // what puts the first dab down on a plain click.
    m_pressed = true;
    onMouseMoved(x, y);
    m_context->setSaveAble(true);
}

void KelvToolPaintBase::onMouseMoved(int x, int y)
{
    if (isColorPickerMode() || !m_brush)
        return;
    const QPointF point = strokePoint(x, y);
    // Takes the locked point, so under Shift the outline stays on the axis with the paint.
    m_feedbackCentre = point;
    const float r = m_brush->getDiameter() * 0.5f;

    if (!m_pressed) {
        if (!m_busy) {
            // Only the outline moves: repaint its old and new place.
            const int left = int(point.x() - r - 3), right = int(point.x() + r + 3);
            // The margin of 3 keeps the whole outline inside: a tip of diameter 15 at x = 100
            // spans 92.5 to 107.5, and the rectangle runs from 89 to 110.
            const int top = int(point.y() - r - 3), bottom = int(point.y() + r + 3);
            canvas()->setUpdateRect(QRectF(left, top, right - left, bottom - top));
            canvas()->update();
        }
        return;
    }
    if (m_busy || !m_stroke)
        return;
    m_busyTimer.stop();
    // Raised before painting, so a move delivered during the rendering is dropped as well. Only
    // the timeout lowers it.
    m_busy = true;
    const QPointF local = point - layerOrigin();
    forward(local);
    m_stroke->paint();
    m_previousPoint = m_lastPoint;
    m_lastPoint = local;

    // toAlignedRect rounds outwards, so pixels covered only in part are updated too.
    updatePainted(m_stroke->getUpdateRect().toAlignedRect());
    canvas()->Render(m_context);
    canvas()->update();
    m_context->setSaveAble(true);
    // Started after the work, so the pause is counted from its end however long the painting took.
    m_busyTimer.start();
}

// Refreshes what is derived from the painted target: the channel for a mask or selection, the
// thumbnail for layer pixels. Strokes may run past the border, so the rectangle is clipped first,
// and one that lies wholly outside updates nothing.
void KelvToolPaintBase::updatePainted(QRect rect)
{
    const int target = m_stroke->getTarget();
    if (target == SelectionChannel || target == LayerMask) {
        KelvChannel *channel = m_stroke->getChannel();
        rect &= QRect(0, 0, channel->getWidth(), channel->getHeight());
        if (!rect.isEmpty())
            channel->update(rect);
        return;
    }
    rect &= QRect(0, 0, m_layer->getWidth(), m_layer->getHeight());
    if (!rect.isEmpty())
        m_layer->updateThumbRegion(rect);
}

// The stroke reaches the point where the button was let go before its undo step is
// taken, also when the moves before were dropped or not admitted.
void KelvToolPaintBase::onMouseReleased(int x, int y)
{
    if (isColorPickerMode() || !m_pressed)
        return;
    // m_pressed has to be still set here, because strokePoint applies the axis lock only during a
    // press.
    paintStrokeEnd(strokePoint(x, y) - layerOrigin());
    canvas()->Render(m_context);
    canvas()->update();
    // Cleared before end(), so that a disActive reached from there would not finish the same
    // stroke a second time.
    m_pressed = false;
    end();
    m_axisDecided = false;
}

// Paints up to the given layer point without asking m_busy, so it also works within the pause
// after a move. The stroke is missing when start() had no layer.
void KelvToolPaintBase::paintStrokeEnd(QPointF point)
{
    if (!m_stroke)
        return;
    m_stroke->paintToEnd(point);
    updatePainted(m_stroke->getUpdateRect().toAlignedRect());
}

void KelvToolPaintBase::onBusyTimeout()
{
    m_busy = false;
}

// A resting cursor still feeds the stroke, which admits such points after a while.
void KelvToolPaintBase::onTimeout()
{
    if (isColorPickerMode() || !m_pressed || !m_stroke || !m_stroke->isCurveMode())
        return;
    // The timer signal carries no position, so the cursor is read and mapped to the canvas. Going
    // through onMouseMoved keeps the pause and the axis lock in force.
    const QPoint position = canvas()->mapFromGlobal(QCursor::pos());
    onMouseMoved(position.x(), position.y());
}

// Wheel and keys ----------------------------------------------------------------------------

void KelvToolPaintBase::onMouseWheeled(int delta)
{
    if (!m_brush)
        return;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers == Qt::ShiftModifier) {
        const int diameter = m_brush->getDiameter();
        int next = delta > 0 ? int(diameter * 1.2) : int(diameter / 1.2);
        // Truncation can swallow the step: from 4, int(4.8) is 4 again, so the request becomes 6.
        // From 15 the factor is enough and gives 18 or 12.
        if (next == diameter)
            next = delta > 0 ? diameter + 2 : diameter - 2;
        // Only a request: the option bar moves its slider, and that calls setDiameter. The value
        // may lie outside the range, as setDiameter clamps it.
        emit requireDiameterChange(next);
    } else if (modifiers == Qt::AltModifier && m_brush->isRound()) {
        const float step = delta > 0 ? 0.05f : -0.05f;
        // Clamped so that steps near the ends stop there: 0.98 plus 0.05 asks for 1.
        emit requireHardnessChange(std::clamp(m_brush->getHardness() + step, 0.0f, 1.0f));
    }
}

bool KelvToolPaintBase::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Control)
            canvas()->update();
        else if (m_brush && (key == Qt::Key_Comma || key == Qt::Key_Less))
            emit requireDiameterChange(m_brush->getDiameter() - 2);
        else if (m_brush && (key == Qt::Key_Period || key == Qt::Key_Greater))
            emit requireDiameterChange(m_brush->getDiameter() + 2);
        break;
    }
    case QEvent::Wheel: {
        const QPoint position = static_cast<QWheelEvent *>(event)->position().toPoint();
        // Moves the outline to where the wheel was turned, even if no mouse move came before.
        m_feedbackCentre = documentPoint(position.x(), position.y());
        break;
    }
    default:
        break;
    }
    // The base class sees each event too, but its answer is dropped: the event is reported as
    // handled in any case.
    IKelvTool::event(event);
    return true;
}

// The tip's outline, in document coordinates while the view paints.
void KelvToolPaintBase::onDrawFeedback()
{
    if (!m_brush || isColorPickerMode())
        return;
    const float cx = float(m_feedbackCentre.x()), cy = float(m_feedbackCentre.y());
    const float r = m_brush->getDiameter() * 0.5f;
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINE_STRIP);
    // About 629 points whatever the size; at diameter 599 neighbouring points lie some 3 units
    // apart, so the outline still looks round.
    for (float a = 0; a < kTwoPi; a += 0.01f)
        glVertex2f(cx + r * std::sin(a), cy + r * std::cos(a));
    glEnd();
    glColor4f(1, 1, 1, 1);
}

// A rectangle this large is not undoable where the history cannot hold it (a 32-bit
// process).
static constexpr qint64 kLargestUndoableRect = qint64(1) << 24;

void KelvToolPaintBase::saveRectForUndo(KelvLayer *layer, QRect rect)
{
    // The limit is 16,777,216 pixels, so 4096 by 4096 already reaches it. Widening the width first
    // keeps the product from overflowing an int.
    if (!IsWow64() && qint64(rect.width()) * rect.height() >= kLargestUndoableRect) {
        // The coming change goes unrecorded, and older steps could not be undone correctly across
        // it, so they go as well.
        m_context->getHistory()->clearHistory();
        return;
    }
    if (rect.isEmpty())
        return;
    auto *memo = new KelvSparseModifyMemo(m_context, new KelvBlockedSparsePicture(rect, layer->getPictureHost()),
                                          layer->getPermanentIndex());
    m_memo = memo;
    m_context->getHistory()->pushNewMemo(memo);
}
