/*
 * Pans the canvas by dragging. While active, the tool listens to the canvas's mouse signals: a
 * press records the starting point, each accepted move shifts the origin by the distance since the
 * last accepted one, and a release ends the drag. A busy flag and timer limit how often moves
 * redraw the view. disActive undoes the connections and the cursor and clears the context's
 * current tool.
 */
#include "KelvToolCanvasMove.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerManager.h"

KelvToolCanvasMove::KelvToolCanvasMove(QObject *parent)
    : IKelvTool(parent)
{
    m_name = QStringLiteral("Move");
    m_toolType = QStringLiteral("Common");
    m_GUID = QStringLiteral("D2F51350-F3D7-4421-9797-FCDA373C7416");
    m_info = tr("This tool is to move canvas");
    m_version = QStringLiteral("1.0");
    m_busyTimer.setInterval(kBusyPeriod);
    connect(&m_busyTimer, &QTimer::timeout, this, &KelvToolCanvasMove::onBusyTimeout);
    m_busyTimer.start();
}

KelvCanvas *KelvToolCanvasMove::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

bool KelvToolCanvasMove::isColorPickerMode() const
{
    // No context counts as picker mode, so onMousePressed ignores the press.
    return !m_context || m_context->isColorPickerMode();
}

void KelvToolCanvasMove::active(KelvContext *context)
{
    m_context = context;
    // The context is kept even when activation stops here, for instance with no layers.
    if (!context || context->getLayerManager()->getLayerCount() == 0 || m_active)
        return;
    m_active = true;
    KelvCanvas *view = canvas();
    if (!view)
        return;
    // With tracking on, the widget gets move events without a button held, hence the m_pressed
    // test in onMouseMoved.
    view->setMouseTracking(true);
    const auto unique = Qt::UniqueConnection;
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolCanvasMove::onMouseReleased, unique);
    connect(view, &KelvCanvas::mousePress, this, &KelvToolCanvasMove::onMousePressed, unique);
    connect(view, &KelvCanvas::drawFeedback, this, &KelvToolCanvasMove::onDrawFeedback, unique);
    connect(view, &KelvCanvas::mouseMove, this, &KelvToolCanvasMove::onMouseMoved, unique);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolCanvasMove::onMouseEntered, unique);
}

void KelvToolCanvasMove::disActive()
{
    if (!m_active)
        return;
    // Cleared before setCurrentTool(nullptr), so a nested call to disActive would return at once.
    m_active = false;
    m_pressed = false;
    if (KelvCanvas *view = canvas()) {
        disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolCanvasMove::onMouseReleased);
        disconnect(view, &KelvCanvas::mousePress, this, &KelvToolCanvasMove::onMousePressed);
        disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolCanvasMove::onDrawFeedback);
        disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolCanvasMove::onMouseMoved);
        disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolCanvasMove::onMouseEntered);
        view->unsetCursor();
    }
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolCanvasMove::init()
{
}

void KelvToolCanvasMove::release()
{
}

void KelvToolCanvasMove::onMousePressed(int x, int y)
{
    if (isColorPickerMode() || m_pressed)
        return;
    m_lastPoint = QPointF(x, y);
    m_pressed = true;
    if (KelvCanvas *view = canvas())
        view->setCursor(Qt::ClosedHandCursor);
}

void KelvToolCanvasMove::onMouseMoved(int x, int y)
{
    KelvCanvas *view = canvas();
    // A move dropped while busy leaves m_lastPoint alone, so the next accepted one covers the
    // whole distance: after x = 14, a dropped 17 and then 20 shift by 6.
    if (!m_pressed || m_busy || !view)
        return;
    m_busyTimer.stop();
    m_busy = true;
    const QPointF point(x, y);
    // The mouse distance is multiplied by the scale to get the origin's units: 6 at scale 2 moves
    // it by 12.
    view->setOrigin(view->getOrigin() + (point - m_lastPoint) * view->getScale(), true);
    m_lastPoint = point;
    view->Render(m_context);
    view->update();
    // Started after the render, so the pause counts from its end however long it took.
    m_busyTimer.start();
}

void KelvToolCanvasMove::onBusyTimeout()
{
    m_busy = false;
    // Stopping here makes the repeating timer fire once per start.
    m_busyTimer.stop();
}

void KelvToolCanvasMove::onMouseReleased(int, int)
{
    m_pressed = false;
    if (KelvCanvas *view = canvas())
        view->setCursor(Qt::OpenHandCursor);
}

void KelvToolCanvasMove::onDrawFeedback()
{
}

void KelvToolCanvasMove::onMouseEntered()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(Qt::OpenHandCursor);
}
