/*
 * Turns the active raster or text layer by an angle taken from the panel's slider or the mouse
 * wheel. Activation remembers the document, canvas and layer, prepares the layer and locks the
 * interface; setAngle then changes the layer live. Leaving by key, ESC event or double click goes
 * through disActive, which settles the turn before it lets go of the canvas and the panel. A
 * raster layer is shown through a preview quad and turned for good only after a question, whereas
 * a text layer is rendered anew at each angle and gets a memo at the end.
 */
#include "KelvToolRotate.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerModifyMemo.h"
#include "KelvTextLayer.h"
#include "KelvToolRotateWidget.h"
#include "KelvTransformSupport.h"
#include "KelvUIController.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QtGui/qopengl.h>

KelvToolRotate::KelvToolRotate(QObject *parent)
    : IKelvTool(parent)
    , m_panel(new KelvToolRotateWidget)
{
    m_name = QStringLiteral("Rotate");
    m_toolType = QStringLiteral("Transform");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395271984");
    m_info = QStringLiteral("This tool is to rotate the layer");
    m_version = QStringLiteral("1.0");
    registerEvent(QStringLiteral("ESC"));
    // Keeps the main window's zoom reset away: the tool leaves on the canvas's double click.
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    m_panel->setTool(this);
    m_panel->hide();
}

KelvToolRotate::~KelvToolRotate()
{
    // The constructor made the panel without a parent, so the tool has to delete it.
    delete m_panel;
}

QWidget *KelvToolRotate::getWidget()
{
    return m_panel;
}

KelvToolRotateWidget *KelvToolRotate::panel() const
{
    return m_panel;
}

void KelvToolRotate::init()
{
}

void KelvToolRotate::release()
{
}

// Brings the layer, the slider and the canvas to one angle. A text direction is a whole number, so
// 30.7 becomes 30 there.
void KelvToolRotate::setAngle(float angle)
{
    if (!m_layer)
        return;
    if (auto *raster = qobject_cast<KelvLayer *>(m_layer)) {
        raster->setRotationAngle(angle);
        if (raster->isSkipRendering()) { // turning it: the view shows it turned in its place
            raster->setPreviewQuad(KelvTransformSupport::turnedCorners(raster));
            if (m_view)
                m_view->Render(m_context);
        }
    } else if (auto *text = qobject_cast<KelvTextLayer *>(m_layer)) {
        text->setDirection(int(angle));
        text->renderText();
        if (m_view)
            m_view->Render(m_context);
    }
    // The slider hands a new value back to setAngle. QSlider signals only a changed value, so the
    // two do not call each other endlessly.
    if (m_panel)
        m_panel->angleSlider()->setValue(int(angle));
    if (m_view)
        m_view->update();
}

float KelvToolRotate::currentAngle() const
{
    if (auto *text = qobject_cast<KelvTextLayer *>(m_layer))
        return float(text->getDirection());
    return m_layer ? m_layer->getRotationAngle() : 0.0f;
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolRotate::active(KelvContext *context)
{
    if (m_active)
        return;
    // Set before the layer is looked for, because disActive returns at once on an inactive tool
    // and would skip the cleanup.
    m_active = true;
    m_needApply = true;
    m_context = context;
    m_view = context ? context->getCanvas() : nullptr;
    KelvLayerBase *layer = context ? context->getLayerManager()->getActiveLayer() : nullptr;
    if (!layer) {
        disActive();
        return;
    }
    m_layer = layer;
    if (auto *raster = qobject_cast<KelvLayer *>(layer)) {
        if (!raster->getPictureHost())
            return;
        if (raster->getLatestPlace() == 0) {
            raster->refresh();
            raster->setLatestPlace(2);
        }
        // A pending step goes into the history before the turn begins, so that undo takes the
        // steps in order.
        KelvTransformSupport::pushPendingMemo(context);
        raster->setSkipRendering(true);
        raster->setPreviewQuad(KelvTransformSupport::turnedCorners(raster));
        m_panel->angleSlider()->setValue(0);
    } else if (auto *text = qobject_cast<KelvTextLayer *>(layer)) {
        m_originalDirection = text->getDirection();
        setAngle(float(m_originalDirection));
    }
    if (m_view) {
        m_view->setMouseTracking(true);
        KelvTransformSupport::connectCanvas(m_view.data(), this);
        m_view->Render(context);
        m_view->update();
    }
    m_panel->show();
    KelvUIController::getInstance()->lockUI(QStringLiteral("Transform"), QString());
}

void KelvToolRotate::disActive()
{
    if (!m_active)
        return;
    // Cleared first, so that a second call, such as one arriving while the question in
    // finishRaster is open, returns at the top.
    m_active = false;
    m_pressed = false;
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    // Only the apply question needs the document and its layer; the canvas, the panel
    // and the main window are let go whatever became of them.
    if (context && context == m_context && m_layer) {
        if (m_layer->getType() == KelvLayerBase::RasterLayer)
            finishRaster(m_needApply);
        else if (m_layer->getType() == KelvLayerBase::TextLayer)
            finishText();
    } else if (m_layer) {
        // The document is no longer current: the turn is dropped as on No.
        if (m_layer->getType() == KelvLayerBase::RasterLayer)
            m_layer->setRotationAngle(0);
        KelvTransformSupport::endPreview(m_layer);
    }
    KelvTransformSupport::disconnectCanvas(m_view, this);
    if (m_view) {
        m_view->calcVisibleRect();
        KelvTransformSupport::refreshView(m_view, context);
        m_view->unsetCursor();
    }
    KelvTransformSupport::leave(m_panel, m_context);
    // Cleared last, as the steps above still need it; without a layer setAngle and the wheel do
    // nothing.
    m_layer = nullptr;
}

void KelvToolRotate::finishRaster(bool needApply)
{
    auto *raster = qobject_cast<KelvLayer *>(m_layer);
    // At angle 0 the && below stops before the question. A true apply also means that raster is
    // not null.
    const bool turned = raster && raster->getRotationAngle() != 0;
    // The preview stays while the question is open.
    const bool apply =
        needApply && turned && KelvTransformSupport::askToApply(tr("Do you want to apply the rotation?"));
    KelvTransformSupport::endPreview(m_layer);
    if (apply) {
        // Recorded before applyRotation changes the layer, so that undo has the earlier state to
        // go back to.
        KelvTransformSupport::recordCanvasAndLayers(m_context);
        raster->applyRotation();
    } else if (turned || !needApply) {
        m_layer->setRotationAngle(0);
    }
}

void KelvToolRotate::finishText()
{
    auto *text = qobject_cast<KelvTextLayer *>(m_layer);
    if (!text || text->getDirection() == m_originalDirection)
        return;
    if (m_needApply) {
        // The memo keeps the direction it finds: show it the old one for the moment.
        const int direction = text->getDirection();
        text->setDirection(m_originalDirection);
        KelvTransformSupport::pushPendingMemo(m_context);
        m_context->getHistory()->pushNewMemo(new KelvLayerModifyMemo(m_context, 0, text));
        // For a text turned from 0 to 45, the memo was made at 0 and the layer returns to 45 here.
        text->setDirection(direction);
    } else {
        text->setDirection(m_originalDirection);
    }
    text->renderText();
}

void KelvToolRotate::processEvent(QString name)
{
    if (name.toUpper() == QLatin1String("ESC"))
        disActive();
}

// Key presses end here: Return, Enter and Escape leave the tool, and other keys are swallowed,
// since the result is true for them too.
bool KelvToolRotate::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            disActive();
    } else {
        IKelvTool::event(event); // timers, queued calls and deferred deletion
    }
    return true;
}

// The canvas ------------------------------------------------------------------------------

void KelvToolRotate::onMousePressed(int x, int y)
{
    if (!m_context || m_context->isColorPickerMode() || !m_view)
        return;
    m_pressPoint = QPointF(x, m_view->height() - y - 1);
    m_pressed = true;
}

void KelvToolRotate::onMouseReleased(int, int)
{
    m_pressed = false;
}

void KelvToolRotate::onMouseMoved(int, int)
{
}

void KelvToolRotate::onMouseEntered()
{
}

// Only the sign of delta counts, not its size. Shift turns by 15 and Ctrl by 1: from 30, Shift
// with a positive delta gives 45 and Ctrl with a negative one 29. The modifier must be held alone;
// both together do nothing, like the bare wheel.
void KelvToolRotate::onMouseWheeled(int delta)
{
    if (!m_layer)
        return;
    const int step = delta > 0 ? 1 : -1;
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    int turn = 0;
    if (held == Qt::ShiftModifier)
        turn = 15 * step;
    else if (held == Qt::ControlModifier)
        turn = step;
    else
        return;
    // The slider keeps the angle within its range and hands it to setAngle.
    m_panel->angleSlider()->setValue(int(currentAngle()) + turn);
    if (m_view)
        m_view->update();
}

void KelvToolRotate::onMouseDoubleClicked(int, int)
{
    disActive();
}

void KelvToolRotate::onDrawFeedback()
{
    auto *raster = qobject_cast<KelvLayer *>(m_layer);
    if (!raster || !m_view || !raster->getEntireTexture())
        return;
    // The turned layer itself is composited at its depth (its preview shape); the
    // feedback only marks the rotation centre.
    const QPointF at = raster->getPosition() + m_view->getOrigin();
    const QPointF centre = raster->getRotationCenter();
    glPushMatrix();
    glLoadIdentity();
    // OpenGL applies these calls last to first: the centre moves to the origin, is turned, moves
    // back and is then shifted to the layer's place. The rotation therefore leaves the centre
    // where it is.
    glTranslated(at.x(), at.y(), 0);
    glTranslated(centre.x(), centre.y(), 0);
    glRotated(double(raster->getRotationAngle()), 0, 0, 1);
    glTranslated(-centre.x(), -centre.y(), 0);
    // With white as the drawing colour the result is one minus the colour below: 0.2 becomes 0.8,
    // so the circle shows on dark and light pictures.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    drawCircle(centre, m_circleRadius * m_view->getScale());
    glPopMatrix();
}

void KelvToolRotate::drawCircle(QPointF centre, float radius)
{
    glLineWidth(2);
    // The blending set in onDrawFeedback multiplies by this colour, so only white inverts fully.
    glColor4f(1, 1, 1, 1);
    KelvTransformSupport::drawCircle(centre, radius);
    glColor4f(1, 1, 1, 1);
    glLineWidth(1);
}
