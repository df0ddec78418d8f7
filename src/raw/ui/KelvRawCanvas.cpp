/*
 * Shows the raw picture being developed and lets the user pan and zoom it. Two GL contexts share
 * the work: the process context renders the visible part into m_prePass and from there into
 * m_output, and the widget's own context only draws m_output in paintGL. A change of view goes
 * through m_view, then updateViewGeometry, which rebuilds the pre-pass, then render and update. A
 * change of settings has to refresh the tables before it renders. Mouse and wheel work is
 * throttled by m_busy and its timer.
 */
#include "KelvRawCanvas.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvLog.h"
#include "KelvRawColorMappingPass.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistogramHandler.h"
#include "KelvRawOutputRender.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToolLuminanceDenoise.h"
#include "KelvRawToolManager.h"
#include "KelvToolUtil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// Set by getInstance and cleared by the destructor, so a call after the canvas has gone makes a
// new one.
KelvRawCanvas *g_canvas = nullptr;

// Milliseconds that pan and wheel zoom pause after each handled event.
constexpr int kRawBusyPeriod = 5;
constexpr float kRawCanvasGrey = 0.55f;

} // namespace

// Width, height and parent count only for the call that makes the canvas; later calls return the
// existing one unchanged. Null comes back without a QApplication, which a widget needs, or without
// a GL context, which the constructor's render objects need.
KelvRawCanvas *KelvRawCanvas::getInstance(int width, int height, QWidget *parent)
{
    if (g_canvas)
        return g_canvas;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        KelvLog::Instance()->Log("No raw canvas without a widget application\n");
        return nullptr;
    }
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        KelvLog::Instance()->Log("No raw canvas without a GL context\n");
        return nullptr;
    }
    g_canvas = new KelvRawCanvas(width, height, parent); // owned by its parent or its holder
    return g_canvas;
}

KelvRawCanvas *KelvRawCanvas::existingInstance()
{
    return g_canvas;
}

KelvRawCanvas::KelvRawCanvas(int width, int height, QWidget *parent)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat surfaceFormat = QSurfaceFormat::defaultFormat();
    // paintGL draws with glBegin and the matrix stack, which a core profile does not have.
    surfaceFormat.setProfile(QSurfaceFormat::CompatibilityProfile);
    setFormat(surfaceFormat);
    setMinimumSize(400, 600);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::WheelFocus);
    setCursor(Qt::OpenHandCursor);
    // Moves arrive without a pressed button too, which mousePosChanged and mouseMove rely on.
    setMouseTracking(true);
    setAcceptDrops(false);
    // The process context, made current before the control, histogram and pass below are created.
    makeCurrent();
    m_view.setPictureSize(width, height);
    m_view.setViewportSize(width, height);
    connect(KelvCanvas::getInstance(4, 4, nullptr), &KelvCanvas::timeOut, this, &KelvRawCanvas::onCanvasTimeout);

    m_busyTimer = new QTimer(this);
    m_busyTimer->setSingleShot(true);
    m_busyTimer->setInterval(kRawBusyPeriod);
    connect(m_busyTimer, &QTimer::timeout, this, &KelvRawCanvas::onBusyTimeout);

    // The histogram handler and the pass are children of the canvas, so the destructor's loop
    // deletes them while the context is current.
    m_control = KelvRawRenderControl::getInstance(this);
    m_histogram = new KelvRawHistogramHandler(this);
    m_pass = new KelvRawColorMappingPass(this);
    updateInfo();
}

KelvRawCanvas::~KelvRawCanvas()
{
    if (g_canvas == this)
        g_canvas = nullptr;
    // Children such as the programs and tables hold GL objects: they go while the
    // process's context is current.
    if (makeCurrent()) {
        releasePreviewTextures();
        // A copy of the list, because each deletion removes the child from the canvas's own list.
        // Child widgets are left to the base destructor, and so is everything else when the
        // context cannot be made current.
        const QObjectList children = this->children();
        for (QObject *child : children) {
            if (!child->isWidgetType())
                delete child;
        }
    }
}

// Hides the QOpenGLWidget function of the same name, which is not virtual: an unqualified call in
// this class selects the process context, and the widget's own needs the qualified name, as in
// resizeGL.
bool KelvRawCanvas::makeCurrent()
{
    return KelvGLContext::getInstance()->makeCurrent();
}

bool KelvRawCanvas::isCurrent() const
{
    const QOpenGLContext *context = KelvGLContext::getInstance()->context();
    return context && QOpenGLContext::currentContext() == context;
}

KelvRawContext *KelvRawCanvas::getContext() const
{
    return m_context;
}

// The context's data wins over m_data, so data given to setRawData alone is what gets rendered
// only while no context is set.
KelvRawData *KelvRawCanvas::currentData() const
{
    return m_context ? m_context->getRawData() : m_data;
}

void KelvRawCanvas::setContext(KelvRawContext *context)
{
    // Assigned before setRawData, whose render reads the picture through currentData and would
    // otherwise draw the previous context's.
    m_context = context;
    KelvRawToolManager::getInstance()->updateAllWidgets();
    setRawData(context ? context->getRawData() : nullptr);
}

void KelvRawCanvas::setRawData(KelvRawData *data)
{
    m_data = data;
    if (!makeCurrent())
        return;
    if (!data) {
        releasePreviewTextures();
        return;
    }
    // The order matters: the picture size feeds the view geometry, the geometry makes the preview
    // textures, and the tables must be up to date before render maps colours through them.
    m_view.setPictureSize(data->getWidth(), data->getHeight());
    updateViewGeometry();
    // Data not loaded yet gets its geometry but no drawing.
    if (!data->isLoaded())
        return;
    m_histogram->setRawData(data);
    m_control->updateTables(nullptr, true);
    render();
    update();
    updateHistogram();
}

// Without a current develop context there is nothing to show, so neither the info text nor the
// textures are touched.
void KelvRawCanvas::updateViewGeometry()
{
    if (!KelvRawContextManager::getInstance()->getCurrentContext())
        return;
    updateInfo();
    rebuildPreviewTextures();
}

void KelvRawCanvas::updateInfo()
{
    m_info = m_view.infoText();
}

// Deletes GL objects, so the process context must be current; both callers see to that.
void KelvRawCanvas::releasePreviewTextures()
{
    m_fbo.reset();
    m_output.reset();
    m_prePass.reset();
}

void KelvRawCanvas::rebuildPreviewTextures()
{
    if (!makeCurrent())
        return;
    const QSize size = m_view.getPreviewSize();
    const QSizeF logical = m_view.getPreviewLogicalSize();
    // The framebuffer and the output are kept while the pixel size stays the same, as they would
    // be in a pan at 800 x 600. Until the next render the output then still shows the old part of
    // the picture.
    if (m_fbo && (m_fbo->getWidth() != size.width() || m_fbo->getHeight() != size.height())) {
        m_fbo.reset();
        m_output.reset();
    }
    if (!m_fbo) {
        // INTEL gets an 8-bit output, other vendors a 16-bit one; the pre-pass has 16 bits either
        // way.
        const bool eightBit = KelvGpuManager::getInstance()->vendorIs(QStringLiteral("INTEL"));
        m_fbo = std::make_unique<KelvGLFramebufferObject>(size.width(), size.height());
        m_output = std::make_unique<KelvGLTexture2D>(size.width(), size.height(), eightBit ? GL_RGBA : GL_RGBA16, true);
    }
    // Set on kept textures as well, because the logical size is fractional and can change while
    // the pixel size does not.
    m_output->setActualWidth(logical.width());
    m_output->setActualHeight(logical.height());
    m_prePass = std::make_unique<KelvGLTexture2D>(size.width(), size.height(), GL_RGBA16, true);
    m_prePass->setActualWidth(logical.width());
    m_prePass->setActualHeight(logical.height());
    // The pre-pass was just made anew and has no picture until this fills it.
    updatePrePass();
}

QRectF KelvRawCanvas::previewSourceRect(const KelvGLTexture2D *preview) const
{
    // t is the number of picture pixels per preview texel: at t = 4 a preview of 800 x 600 covers
    // 3200 x 2400 picture pixels from the visible top-left corner. The size comes from the
    // texture, not from the visible rectangle, so that the source matches the whole target.
    const double t = getTextureScale();
    const QRectF visible = m_view.getVisibleRect();
    return QRectF(visible.x(), visible.y(), preview->getWidth() * t, preview->getHeight() * t);
}

// The visible part of the picture through unsharp mask and colour denoising, as far as
// they are on, into the pre-pass.
void KelvRawCanvas::updatePrePass()
{
    KelvRawData *data = currentData();
    if (!data || !data->isLoaded() || !data->getTexture() || !m_prePass || !m_fbo || !makeCurrent())
        return;
    KelvRawOutputRender::renderNeighborhoodPasses(data, m_prePass.get(), previewSourceRect(m_prePass.get()),
                                                  GL_RGBA16, m_fbo.get());
}

// The colour mapping of the pre-pass into the output; with luminance denoising, into a
// 16-bit texture that the denoising then draws into the output.
void KelvRawCanvas::render()
{
    if (!m_output || !m_fbo || !m_prePass || !makeCurrent())
        return;
    KelvRawData *data = currentData();
    if (!data || !data->getTexture())
        return;
    KelvRawToolNeighborSenstive *luminance =
        KelvRawOutputRender::enabledTool(KelvRawToolLuminanceDenoise::kGuidSuffix);
    if (!luminance) {
        m_pass->run(m_prePass.get(), m_output.get(), m_fbo.get());
    } else {
        // Lives for this branch only. Its 16 bits keep the mapped colours fine for the denoising
        // even when the output has 8.
        KelvGLTexture2D mapped(m_output->getWidth(), m_output->getHeight(), GL_RGBA16, true);
        mapped.setActualWidth(m_output->getActualWidth());
        mapped.setActualHeight(m_output->getActualHeight());
        m_pass->run(m_prePass.get(), &mapped, m_fbo.get());
        // When the denoising fails, the mapped picture is copied over as it is; otherwise the
        // output would keep its earlier content.
        if (!luminance->renderPass(m_output.get(), &mapped, data, previewSourceRect(m_output.get()),
                                   m_fbo.get())) {
            const QRectF whole(0, 0, m_output->getWidth(), m_output->getHeight());
            KelvToolUtil::copyTextureToTexture(m_output.get(), &mapped, whole, whole);
        }
    }
    // Leaves white, unit 0, no bound texture and texturing off for the next user of the shared
    // process context.
    glColor4f(1, 1, 1, 1);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

bool KelvRawCanvas::renderToTexture(KelvGLTexture *target)
{
    KelvRawData *data = currentData();
    if (!target || !data || !data->getTexture() || !makeCurrent())
        return false;
    KelvGLFramebufferObject fbo(target->getWidth(), target->getHeight());
    // Starts from the whole picture's texture, not from the pre-pass, so unsharp mask and
    // denoising do not appear in the target.
    return m_pass->run(data->getTexture(), target, &fbo);
}

void KelvRawCanvas::updateHistogram()
{
    if (!makeCurrent() || !m_histogram->getTargetTexture())
        return;
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    // The same pass as on screen, applied to the histogram's own source texture, so the histogram
    // follows the current tables; call it after they are updated.
    m_pass->run(m_histogram->getSourceTexture(), m_histogram->getTargetTexture(), m_histogram->getFramebuffer());
    m_histogram->refresh();
}

void KelvRawCanvas::refreshAll()
{
    // Tables first, as render and the histogram both map through them, and the pre-pass before the
    // render that reads it.
    if (m_control)
        m_control->updateTables(nullptr, true);
    updatePrePass();
    render();
    update();
    updateHistogram();
}

// Moves the view and refills the pre-pass but does not render: the screen keeps the old part until
// the caller runs renderAndRepaint, as mouseMoveEvent does.
void KelvRawCanvas::setOrigin(double x, double y)
{
    m_view.setOrigin(x, y);
    updateViewGeometry();
    emit originChanged(QPointF(x, y));
}

void KelvRawCanvas::renderAndRepaint()
{
    render();
    update();
}

void KelvRawCanvas::fitToWindow()
{
    m_view.fitToWindow();
    updateViewGeometry();
    emit scaleChanged(float(m_view.getScale()));
    renderAndRepaint();
}

void KelvRawCanvas::zoomStep(int x, int y, int n)
{
    m_view.zoomStep(x, y, n);
    updateViewGeometry();
    emit scaleChanged(float(m_view.getScale()));
    renderAndRepaint();
}

void KelvRawCanvas::zoomAlpha(QPointF point, float f)
{
    // False means the view did not take the zoom, so no signal is sent and nothing is rendered.
    if (!m_view.zoomAlpha(point, f))
        return;
    updateViewGeometry();
    emit scaleChanged(float(m_view.getScale()));
    renderAndRepaint();
}

// Does not render; resizeEvent and KelvRaw::activate follow it with fitToWindow, which does.
void KelvRawCanvas::resetToActualPixels()
{
    m_view.resetToActualPixels();
    updateViewGeometry();
    emit scaleChanged(float(m_view.getScale()));
}

void KelvRawCanvas::onCanvasTimeout()
{
    emit timeOut();
}

void KelvRawCanvas::onBusyTimeout()
{
    m_busy = false;
    m_busyTimer->stop();
}

// Stops the timer so that the pause cannot run out during the work. The caller starts it again
// when done: after a render of 40 ms, events handled within the next 5 ms are still skipped, which
// lets a queue of moves drain instead of rendering each one.
void KelvRawCanvas::startBusy()
{
    m_busyTimer->stop();
    m_busy = true;
}

void KelvRawCanvas::initializeGL()
{
    // paintGL binds a texture made in the process context, and its handle means the same picture
    // only between sharing contexts.
    if (!QOpenGLContext::areSharing(context(), KelvGLContext::getInstance()->context()))
        KelvLog::Instance()->Log("The raw canvas's context does not share textures with the process context; "
                                 "Qt::AA_ShareOpenGLContexts must be set before the application is made\n");
}

// The view follows the widget's size whether or not it is shown (resizeGL runs only once
// the widget has its GL surface).
void KelvRawCanvas::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    // Only a real change of size fits the picture again; a repeated size keeps the user's zoom.
    if (m_view.getViewportSize() != size) {
        m_view.setViewportSize(size.width(), size.height());
        m_view.resetToActualPixels();
        updateViewGeometry();
        emit scaleChanged(float(m_view.getScale()));
        fitToWindow();
    }
    updateViewGeometry();
    QOpenGLWidget::resizeEvent(event);
}

void KelvRawCanvas::resizeGL(int, int)
{
    QOpenGLWidget::makeCurrent(); // the widget paints next, with its own context
}

// Runs with the widget's own context, which shares the output texture: draws it only.
void KelvRawCanvas::paintGL()
{
    if (!KelvRawContextManager::getInstance()->getCurrentContext())
        return;
    QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE0);
    const double s = m_view.getScale();
    const QSize view = m_view.getViewportSize();
    const qreal ratio = devicePixelRatioF();
    // The viewport is in device pixels: a widget 800 wide at a ratio of 1.5 gives 1200.
    glViewport(0, 0, int(width() * ratio), int(height() * ratio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Coordinates are picture pixels with y downwards: a view 800 wide at scale 2 spans 1600 of
    // them. A larger scale therefore shows a smaller picture.
    glOrtho(0, view.width() * s, view.height() * s, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(kRawCanvasGrey, kRawCanvasGrey, kRawCanvasGrey, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_output && m_fbo && m_prePass) {
        const QPointF origin = m_view.getOrigin();
        const double t = getTextureScale();
        // A positive origin is the margin before the picture. A negative one means its start lies
        // outside the view; the output already begins at the visible part, so it is drawn from 0,
        // not from -300 for example.
        const double x = qMax(origin.x(), 0.0);
        const double y = qMax(origin.y(), 0.0);
        const double w = m_output->getWidth() * t;
        const double h = m_output->getHeight() * t;
        glEnable(GL_BLEND);
        // The picture replaces the grey outright, so its alpha has no effect.
        glBlendFunc(GL_ONE, GL_ZERO);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, m_output->getHandle());
        glColor4f(1, 1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2d(x, y);
        glTexCoord2f(1, 0);
        glVertex2d(x + w, y);
        glTexCoord2f(1, 1);
        glVertex2d(x + w, y + h);
        glTexCoord2f(0, 1);
        glVertex2d(x, y + h);
        glEnd();
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
    QPainter painter(this);
    painter.setPen(QColor(0, 192, 0));
    painter.drawText(20, 20, m_info);
}

void KelvRawCanvas::mousePressEvent(QMouseEvent *event)
{
    // Any button starts a drag.
    m_dragging = true;
    m_pressPosition = event->position().toPoint();
    m_pressOrigin = m_view.getOrigin();
    m_savedCursor = cursor();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void KelvRawCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const double s = m_view.getScale();
    if (m_dragging && !m_busy) {
        startBusy();
        // Counted from the press, not from the last move, so skipped moves lose no distance. With
        // an origin x of 50 at the press, scale 2 and the pointer 10 to the right, the new x is 50
        // + 10 * 2 = 70.
        setOrigin(m_pressOrigin.x() + (at.x() - m_pressPosition.x()) * s,
                  m_pressOrigin.y() + (at.y() - m_pressPosition.y()) * s);
        renderAndRepaint();
        m_busyTimer->start();
    } else if (!m_dragging && !m_busy) {
        emit mouseMove(at.x(), at.y());
    }
    // Sent during a drag and while busy as well, so the position display keeps up.
    emit mousePosChanged(m_view.pictureAt(event->position()));
}

void KelvRawCanvas::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
    setCursor(m_savedCursor);
}

void KelvRawCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mouseDoubleClick(int(event->position().x()), int(event->position().y()));
}

void KelvRawCanvas::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (!m_dragging && event->modifiers() == Qt::NoModifier && delta != 0) {
        // Counted before the busy test: notches that arrive during the pause wait in m_view, and
        // the next wheel event handled takes them together in one zoom.
        m_view.addWheelNotch(delta > 0);
        if (!m_busy) {
            startBusy();
            const int steps = m_view.takeWheelSteps();
            if (steps != 0) {
                const QPoint at = event->position().toPoint();
                zoomStep(at.x(), at.y(), steps);
            }
            m_busyTimer->start();
        }
    }
    // Goes out for horizontal or modified wheel events too, which do not zoom.
    emit mouseWheel(delta);
}

void KelvRawCanvas::enterEvent(QEnterEvent *)
{
    emit mouseEnter();
}

void KelvRawCanvas::leaveEvent(QEvent *)
{
    emit mouseLeave();
}

void KelvRawCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void KelvRawCanvas::dropEvent(QDropEvent *event)
{
    event->ignore(); // passed on to the parent
}

// The factor is the previous distance of the two points over the current one, about the
// previous midpoint. The previous positions are the canvas's own record of the last touch
// event: the points' lastPosition can be stale in a touch end, which would apply the last
// step twice.
bool KelvRawCanvas::pinch(QTouchEvent *event)
{
    const QList<QEventPoint> &points = event->points();
    // A finger lifted or added breaks the record, so the next event with two points only stores
    // positions and the picture does not jump.
    if (points.size() != 2) {
        m_pinchValid = false;
        return true;
    }
    const QPointF at0 = points.at(0).position();
    const QPointF at1 = points.at(1).position();
    // A TouchBegin only records, whatever an earlier gesture left behind. Fingers moving from 100
    // to 200 apart then give 100 / 200 = 0.5, fewer picture pixels per view pixel and so a larger
    // picture.
    if (event->type() != QEvent::TouchBegin && m_pinchValid) {
        const double before = QLineF(m_pinchLast0, m_pinchLast1).length();
        const double now = QLineF(at0, at1).length();
        // A current distance of 0 would divide by zero, and a previous one of 0 would give a zoom
        // factor of 0.
        if (before > 0.0 && now > 0.0)
            zoomAlpha((m_pinchLast0 + m_pinchLast1) / 2, float(before / now));
    }
    m_pinchLast0 = at0;
    m_pinchLast1 = at1;
    m_pinchValid = event->type() != QEvent::TouchEnd;
    return true;
}

bool KelvRawCanvas::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // Qt sends the updates and the end of a touch only to a widget that accepted its begin.
        event->accept();
        return pinch(static_cast<QTouchEvent *>(event));
    default:
        return QOpenGLWidget::event(event);
    }
}
