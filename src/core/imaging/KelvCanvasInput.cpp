// The canvas view's input: mouse, wheel, touch and drop events become view changes or
// signals for the tools; every other event is offered to the current tool first.
#include "KelvCanvas.h"

#include "IKelvTool.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvLayerManager.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kBusyPeriod = 5;
constexpr int kInertiaPeriod = 10;
constexpr float kMaximumInertiaSpeed = 10000;
// Inertia stops before less than this many square document pixels stay in view.
constexpr double kLeastVisibleArea = 1000;
// Touch pads send wheel events just after a touch; they are not zooms.
constexpr qint64 kWheelAfterTouch = 500;
const QString kItemFormat = QStringLiteral("application/x-dnditemdata");

// Only an existing regular file may reach the open path: a drop can come from any
// application.
bool isOpenableFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Events only the object they were sent to can make sense of: a queued slot call, a
// timer or a deferred deletion meant for the view must not run on the tool.
bool isObjectInternal(QEvent::Type type)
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

// A file named by URL or an item dragged within the program.
bool acceptsDrag(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    return data && (data->hasFormat(kItemFormat) || data->hasUrls());
}

// A drag from this view moves; any other takes the proposed action.
void acceptDrag(QDropEvent *event, const QWidget *view)
{
    if (event->source() == view) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

qint64 KelvCanvas::processClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void KelvCanvas::setCursor(QCursor cursor)
{
    QOpenGLWidget::setCursor(cursor);
    update();
}

void KelvCanvas::emitMouseMove(int x, int y)
{
    emit mouseMove(x, y);
}

// Events ------------------------------------------------------------------------------------

bool KelvCanvas::offerToTool(QEvent *event)
{
    if (isObjectInternal(event->type()))
        return false;
    KelvContext *document = currentDocument();
    IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
    return tool && tool->event(event);
}

bool KelvCanvas::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent *>(event));
    case QEvent::Drop:
        if (!parent())
            return true;
        event->setAccepted(false);
        return QOpenGLWidget::event(event);
    default:
        offerToTool(event); // the tool's answer does not stop the view's own handling
        return QOpenGLWidget::event(event);
    }
}

// Mouse -------------------------------------------------------------------------------------

void KelvCanvas::mousePressEvent(QMouseEvent *event)
{
    m_moveTimer.stop();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_emitMouseEvents)
        emit mousePress(p.x(), p.y());
    if (event->buttons() == Qt::RightButton && currentDocument()) {
        prepareActiveLayer();
        m_panning = true;
        m_pressPos = p;
        m_originAtPress = m_lastMoveOrigin = m_previousMoveOrigin = m_origin;
        m_savedCursor = cursor();
        m_lastMoveClock = m_previousMoveClock = processClock();
        QOpenGLWidget::setCursor(Qt::ClosedHandCursor);
    }
    QOpenGLWidget::mousePressEvent(event);
}

void KelvCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_panning && !m_busy) {
        m_busy = true;
        m_busyTimer.stop();
        const QPointF origin((p.x() - m_pressPos.x()) * m_scale + m_originAtPress.x(),
                             (p.y() - m_pressPos.y()) * m_scale + m_originAtPress.y());
        setOrigin(origin, true);
        m_previousMoveOrigin = m_lastMoveOrigin;
        m_lastMoveOrigin = origin;
        m_previousMoveClock = m_lastMoveClock;
        m_lastMoveClock = processClock();
        if (!currentDocument()) {
            m_busyTimer.start(kBusyPeriod);
            return;
        }
        refreshView();
        m_busyTimer.start(kBusyPeriod);
        emit canvasDragged();
    }
    if (!m_panning && !m_busy)
        emit mouseMove(p.x(), p.y());
    emit mousePosChanged(
        QPointF(float(p.x()) * m_scale - float(m_origin.x()), float(p.y()) * m_scale - float(m_origin.y())));
    QOpenGLWidget::mouseMoveEvent(event);
}

void KelvCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_emitMouseEvents)
        emit mouseRelease(p.x(), p.y());
    // Only the release that ends a pan: another one would restore a stale cursor and
    // coast on an old drag's motion.
    if (event->button() == Qt::RightButton && m_panning) {
        m_panning = false;
        QOpenGLWidget::setCursor(m_savedCursor);
        const bool moved = std::abs(m_origin.x() - m_previousMoveOrigin.x()) > 1e-12
                           || std::abs(m_origin.y() - m_previousMoveOrigin.y()) > 1e-12;
        if (KelvGlobalSettings::getInstance()->moveAnimationEnabled() && moved)
            startInertia();
    }
    QOpenGLWidget::mouseReleaseEvent(event);
}

// The view coasts on in the direction of the last drag step, at its speed.
void KelvCanvas::startInertia()
{
    const qint64 now = processClock();
    const float dt = float(now - m_previousMoveClock) / 1000;
    m_lastInertiaTick = now;
    const QPointF v(float(m_origin.x() - m_previousMoveOrigin.x()), float(m_origin.y() - m_previousMoveOrigin.y()));
    const float length = float(std::hypot(v.x(), v.y()));
    m_inertiaSpeed = dt == 0 ? kMaximumInertiaSpeed : std::min(kMaximumInertiaSpeed, length / dt);
    m_inertiaDirection = length > 0 ? v / length : QPointF();
    m_inertiaOrigin = m_origin;
    m_moveTimer.start(kInertiaPeriod);
}

void KelvCanvas::onMoveTimeout()
{
    const int k = int(KelvGlobalSettings::getInstance()->getAnimationDamping() * m_scale);
    const qint64 t = processClock();
    const float dt = float(t - m_lastInertiaTick) / 1000;
    const float speed = m_inertiaSpeed - dt * float(k) * 150;
    if (speed < 0) {
        m_moveTimer.stop();
        return;
    }
    // The way travelled adds up unrounded: the origin is rounded to whole units, and steps
    // shorter than one would otherwise never move the view.
    const QPointF remembered = m_origin, rememberedExact = m_inertiaOrigin;
    m_inertiaOrigin += m_inertiaDirection * double((m_inertiaSpeed + speed) * 0.5f * dt);
    setOrigin(m_inertiaOrigin, true);
    const QRectF inView = m_visibleRect & QRectF(0, 0, m_canvasWidth, m_canvasHeight);
    if (inView.width() * inView.height() < kLeastVisibleArea) {
        m_moveTimer.stop();
        m_inertiaOrigin = rememberedExact;
        setOrigin(remembered, true);
        return;
    }
    if (!currentDocument()) {
        m_moveTimer.stop();
        return;
    }
    if (m_origin != remembered)
        refreshView();
    m_inertiaSpeed = speed;
    m_lastInertiaTick = t;
}

void KelvCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_moveTimer.stop();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_emitMouseEvents)
        emit mouseDoubleClick(p.x(), p.y());
    QOpenGLWidget::mouseDoubleClickEvent(event);
}

void KelvCanvas::enterEvent(QEnterEvent *event)
{
    emit mouseEnter();
    QOpenGLWidget::enterEvent(event);
}

void KelvCanvas::leaveEvent(QEvent *event)
{
    emit mouseLeave();
    QOpenGLWidget::leaveEvent(event);
}

// Wheel -------------------------------------------------------------------------------------

void KelvCanvas::wheelEvent(QWheelEvent *event)
{
    KelvContext *document = currentDocument();
    if (!document || m_pinchZoomed)
        return;
    const QPoint angle = event->angleDelta();
    // A touch pad reports both axes at once: the larger one is the wheel's.
    const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
    const int delta = horizontal ? angle.x() : angle.y();
    // Scroll phases and pixel-only scrolls come without a delta: they neither zoom nor scroll.
    if (delta == 0)
        return;
    if (m_twoFingerTouch) {
        // A two-finger scroll of a touch pad scrolls the view.
        m_busy = true;
        m_busyTimer.stop();
        QPointF origin = m_origin;
        if (horizontal)
            origin.rx() += 2.0 * delta * m_scale;
        else
            origin.ry() += 2.0 * delta * m_scale;
        setOrigin(origin, true);
        refreshView();
        m_busyTimer.start(kBusyPeriod);
        event->accept();
        return;
    }
    if (m_lastTouchEnd >= 0 && processClock() - m_lastTouchEnd < kWheelAfterTouch)
        return;
    m_moveTimer.stop();
    m_actualPixels = false;
    if (m_panning)
        return;
    // Tools use modified wheels, for brush sizes for example.
    if (event->modifiers() != Qt::NoModifier || m_busy) {
        emit mouseWheel(delta);
        QOpenGLWidget::wheelEvent(event);
        return;
    }
    m_busy = true;
    m_busyTimer.stop();
    const QPoint p = event->position().toPoint();
    if (document->getLayerManager()->getLayerCount() > 0 && m_emitMouseEvents)
        emit mousePosChanged(uiToCanvasCoord(p.x(), p.y(), false));
    prepareActiveLayer();
    int steps = delta / 120;
    if (steps == 0)
        steps = delta > 0 ? 1 : -1; // a high-resolution wheel's first notch
    zoom(p.x(), p.y(), steps, false);
    if (!document->getCurrentTool()) {
        renderAndRepaint();
        emit mouseWheel(delta);
        m_busyTimer.start(kBusyPeriod);
        return;
    }
    refreshView();
    m_busyTimer.start(kBusyPeriod);
    emit mouseWheel(delta);
    QOpenGLWidget::wheelEvent(event);
}

// Touch -------------------------------------------------------------------------------------

bool KelvCanvas::touchEvent(QTouchEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_twoFingerTouch = event->points().size() == 2;
        if (m_twoFingerTouch) {
            m_originAtPress = m_origin;
            m_lastPinchStep.reset();
            m_pinchZoomed = false;
        }
        event->setAccepted(m_twoFingerTouch);
        return true;
    case QEvent::TouchUpdate:
        if (m_twoFingerTouch && event->points().size() == 2 && !m_busy)
            pinch(event);
        return true;
    default:
        m_lastTouchEnd = processClock();
        m_twoFingerTouch = false;
        m_pinchZoomed = false;
        event->accept();
        return true;
    }
}

// Zooms by whole steps as the two fingers spread or close, around the pointer.
void KelvCanvas::pinch(QTouchEvent *event)
{
    const QList<QEventPoint> &points = event->points();
    const QPointF now = points.at(0).position() - points.at(1).position();
    const QPointF start = points.at(0).pressPosition() - points.at(1).pressPosition();
    const double startDistance = std::hypot(start.x(), start.y());
    const float r = startDistance > 0 ? float(std::hypot(now.x(), now.y()) / startDistance) : 1.0f;
    m_moveTimer.stop();
    m_actualPixels = false;
    m_busy = true;
    m_busyTimer.stop();
    if (currentDocument()) {
        prepareActiveLayer();
        const float sign = r > 1 ? 1.0f : -1.0f;
        const int n = int(sign * std::sqrt(std::abs(r - 1)) * 10);
        int step = 0;
        if (!m_lastPinchStep) {
            m_lastPinchStep = n;
            step = n;
        } else if (n != *m_lastPinchStep) {
            step = n - *m_lastPinchStep;
            m_lastPinchStep = n;
        }
        if (step != 0) {
            m_pinchZoomed = true;
            const QPoint pointer = mapFromGlobal(QCursor::pos());
            zoom(pointer.x(), pointer.y(), step, false);
            refreshView();
        }
    }
    m_busyTimer.start(kBusyPeriod);
    event->accept();
}

// Drag and drop -----------------------------------------------------------------------------

void KelvCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrag(event))
        acceptDrag(event, this);
    else
        event->ignore();
}

void KelvCanvas::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasFormat(kItemFormat)) {
        QByteArray bytes = data->data(kItemFormat);
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QString path;
        stream >> path;
        acceptDrag(event, this);
        if (stream.status() == QDataStream::Ok && isOpenableFile(path))
            emit dropNewFile(path);
        return;
    }
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    if (event->source() == this)
        return;
    const QString path = urls.first().toLocalFile();
    if (isOpenableFile(path))
        emit dropNewFile(path);
    event->acceptProposedAction();
}
