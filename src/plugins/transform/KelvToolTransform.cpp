/*
 * Turns mouse drags into a four-corner outline and bakes it into the layer on leaving. active()
 * lays the outline over the whole layer and replaces its normal drawing with a preview shape. A
 * press saves the outline and picks a mode from what was hit; dragTo() then recomputes from that
 * saved state and passes the result on through showShape(). The ways out meet in disActive(),
 * which calls apply() if a drag left something to bake, then lets go of layer, canvas and panel.
 * The mouse handlers take an outline without four corners to mean there is nothing to edit.
 */
#include "KelvToolTransform.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvToolTransformWidget.h"
#include "KelvTransformGeometry.h"
#include "KelvTransformSupport.h"
#include "KelvUIController.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QVector2D>
#include <QtGui/qopengl.h>

#include <cmath>

namespace Geometry = KelvTransformGeometry;

KelvToolTransform::KelvToolTransform(QObject *parent)
    : IKelvTool(parent)
    , m_panel(new KelvToolTransformWidget)
{
    m_name = QStringLiteral("Free Transform Tool");
    m_toolType = QStringLiteral("Transform");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-89339527X534");
    m_info = QStringLiteral("This tool is to rotate the layer");
    m_version = QStringLiteral("1.0");
    registerEvent(QStringLiteral("ESC"));
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    m_panel->setTool(this);
    m_panel->hide();
}

KelvToolTransform::~KelvToolTransform()
{
    delete m_panel;
}

QWidget *KelvToolTransform::getWidget()
{
    return m_panel;
}

KelvToolTransformWidget *KelvToolTransform::panel() const
{
    return m_panel;
}

void KelvToolTransform::init()
{
}

void KelvToolTransform::release()
{
}

// Without a context the answer is true, so presses, releases and hover cursors are ignored just as
// while a colour is being picked.
bool KelvToolTransform::isColorPickerMode() const
{
    return !m_context || m_context->isColorPickerMode();
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolTransform::active(KelvContext *context)
{
    if (m_active)
        return;
    // Set before the checks below, because the refusals call disActive() to undo the activation
    // and it returns at once unless this is true.
    m_active = true;
    m_context = context;
    m_view = context ? context->getCanvas() : nullptr;
    KelvLayerBase *layer = context ? context->getLayerManager()->getActiveLayer() : nullptr;
    if (!layer) {
        disActive();
        return;
    }
    if (layer->getType() == KelvLayerBase::TextLayer) {
        KelvMessageSink::information(tr("Error"), tr("This tool doesn't support text layer, please choose an "
                                                     "image layer on the layer manager."));
        disActive();
        return;
    }
    m_layer = layer;
    auto *raster = qobject_cast<KelvLayer *>(layer);
    if (!raster || !raster->getPictureHost())
        return;
    if (raster->getLatestPlace() == 0) {
        raster->refresh();
        raster->setLatestPlace(2);
    }
    KelvTransformSupport::pushPendingMemo(context);
    if (m_view) {
        m_view->setMouseTracking(true);
        KelvTransformSupport::connectCanvas(m_view.data(), this);
    }
    const int w = raster->getWidth(), h = raster->getHeight();
    m_tessVertices.clear();
    m_tessellated = false;
    m_cellSize = Geometry::cellSizeFor(w, h);
    m_gridPoints = Geometry::trianglarize(w, h, m_cellSize);
    // Corners run top-left, top-right, bottom-right, bottom-left, and edge i joins corner i to the
    // next one. Hit indices and the drag functions count on this order.
    m_quad = QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
    m_centerMoved = false;
    m_needApply = false;
    m_mode = None;
    m_pressed = false;
    // Needs the new outline and the cleared m_centerMoved. A layer of 200 by 100 starts with its
    // centre at (100, 50).
    calcCenter();
    // The preview shape stands in for the layer's own drawing from here on, so showShape() comes
    // before the first render.
    raster->setSkipRendering(true);
    showShape();
    if (m_view) {
        m_view->Render(context);
        m_view->update();
    }
    m_panel->show();
    KelvUIController::getInstance()->lockUI(QStringLiteral("Transform"), QString());
}

void KelvToolTransform::disActive()
{
    if (!m_active)
        return;
    m_active = false;
    m_pressed = false;
    m_mode = None;
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    // Only the apply question needs the document and its layer; the canvas, the panel
    // and the main window are let go whatever became of them.
    if (context && context == m_context && m_layer && m_needApply)
        apply();
    // Emptied only after apply() has used it; mouse events that still arrive then do nothing.
    m_quad.clear();
    KelvTransformSupport::disconnectCanvas(m_view, this);
    KelvTransformSupport::endPreview(m_layer);
    m_layer = nullptr;
    if (m_view) {
        KelvTransformSupport::refreshView(m_view, context);
        m_view->unsetCursor();
    }
    KelvTransformSupport::leave(m_panel, m_context);
}

// A refusal, a missing layer or an outline off the canvas just returns, and disActive() goes on to
// end the preview with nothing baked.
void KelvToolTransform::apply()
{
    if (!KelvTransformSupport::askToApply(tr("Do you want to apply the transformation?")))
        return;
    auto *raster = qobject_cast<KelvLayer *>(m_layer);
    if (!raster || !m_view)
        return;
    // Brings the canvas rectangle into layer pixels, the space of the outline. With the layer at
    // (30, 20) and a canvas of 800 by 600 it spans (-30, -20) to (770, 580); an outline starting
    // at x = 767 overlaps by 3 pixels, not more than 4, and is turned down.
    const QRectF canvasInLayer(-raster->getPosition(), QSizeF(m_view->getCanvasWidth(), m_view->getCanvasHeight()));
    const QRectF overlap = QPolygonF(canvasInLayer).intersected(m_quad).boundingRect();
    if (!(overlap.width() > 4 && overlap.height() != 0)) {
        KelvMessageSink::warning(tr("Error"), tr("Transformed out of canvas"));
        return;
    }
    KelvTransformSupport::endPreview(raster);
    KelvTransformSupport::recordCanvasAndLayers(m_context);
    // A freely pulled corner can leave a shape that no affine map produces, so the bake then uses
    // the same grid as the preview.
    if (m_tessellated)
        raster->tesselateAffine(m_quad, m_tessVertices, m_gridPoints);
    else
        raster->applyAffine(m_quad);
    m_view->calcVisibleRect();
}

void KelvToolTransform::processEvent(QString name)
{
    if (name.toUpper() == QLatin1String("ESC"))
        disActive();
}

// Key presses are not passed to the base class. Enter leaves m_needApply standing, so the question
// can come up; Escape clears it first, because disActive() reads it to decide whether to ask.
bool KelvToolTransform::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            disActive();
        } else if (key == Qt::Key_Escape) {
            setNeedApply(false);
            disActive();
        }
    } else {
        IKelvTool::event(event); // timers, queued calls and deferred deletion
    }
    return true;
}

// Geometry ----------------------------------------------------------------------------------

QPointF KelvToolTransform::getPosInLayer(int x, int y) const
{
    if (!m_view || !m_layer)
        return QPointF(x, y);
    return m_view->uiToCanvasCoord(x, y, false) - m_layer->getPosition();
}

// Gives 80 at scale 1 with a handle size of 10. Geometry::hit() compares it with a squared
// distance, so a handle is caught within about 8.9 pixels, slightly more than the 7.1 from its
// middle to a corner of its square.
float KelvToolTransform::tolerance() const
{
    return (m_view ? m_view->getScale() : 1.0f) * m_handleSize * 8;
}

// Handle indices lie below Centre. Ctrl must be the sole modifier: with Shift held as well, a
// handle gets the plain mode.
int KelvToolTransform::modeOf(int hitIndex) const
{
    if (hitIndex < Geometry::Centre)
        return QGuiApplication::keyboardModifiers() == Qt::ControlModifier ? CtrlHandle : Handle;
    if (hitIndex == Geometry::Centre)
        return MoveCentre;
    return hitIndex == Geometry::Inside ? Move : Rotate;
}

// The centre follows the mean of the corners until the user drags it, and from then on stays where
// it was put.
void KelvToolTransform::calcCenter()
{
    if (!m_centerMoved && m_quad.size() == 4)
        m_center = Geometry::centreOf(m_quad);
}

void KelvToolTransform::calcTessVertexList()
{
    m_tessVertices = Geometry::mapGrid(m_gridPoints, m_quad);
}

QCursor KelvToolTransform::getCursor(int mode, int hitIndex) const
{
    const auto unit = [](QPointF p) { return QVector2D(float(p.x()), float(p.y())).normalized(); };
    switch (mode) {
    case Move:
        return m_pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case CtrlHandle:
        return Qt::PointingHandCursor;
    case MoveCentre:
        return Qt::SizeAllCursor;
    case Handle:
        if (m_quad.size() != 4 || hitIndex < 0 || hitIndex >= Geometry::Centre)
            return Qt::ArrowCursor;
        // Even indices are corners, whose cursor follows the diagonal from the opposite corner.
        // Odd ones are edges, whose cursor follows the normal: a top edge along (1, 0) gives (0,
        // 1), the vertical cursor.
        if (hitIndex % 2 == 0) {
            const int k = hitIndex / 2;
            return Geometry::sizeCursorFor(unit(m_quad[k] - m_quad[(k + 2) % 4]));
        } else {
            const int e = hitIndex / 2;
            const QVector2D v = unit(m_quad[(e + 1) % 4] - m_quad[e]);
            return Geometry::sizeCursorFor(QVector2D(-v.y(), v.x()));
        }
    case Rotate: {
        const QVector2D u = unit(m_pressPoint - m_center);
        return Geometry::sizeCursorFor(QVector2D(-u.y(), u.x()));
    }
    default:
        return Qt::ArrowCursor;
    }
}

// The mouse -------------------------------------------------------------------------------

void KelvToolTransform::onMousePressed(int x, int y)
{
    if (isColorPickerMode() || m_pressed || m_quad.size() != 4)
        return;
    const QPointF p = getPosInLayer(x, y);
    // dragTo() starts from these copies rather than from the last move, so rounding does not build
    // up during a drag.
    m_savedQuad = m_quad;
    m_pressPoint = p;
    m_savedCenter = m_center;
    m_hitIndex = Geometry::hit(m_quad, m_center, p, tolerance());
    // Fixed for the whole drag: pressing or letting go of Ctrl later changes nothing, whereas
    // Shift on a corner is read again at each move.
    m_mode = modeOf(m_hitIndex);
    m_pressed = true;
    if (m_view)
        m_view->setCursor(getCursor(m_mode, m_hitIndex));
}

void KelvToolTransform::onMouseReleased(int, int)
{
    if (isColorPickerMode() || !m_pressed)
        return;
    m_mode = None;
    m_pressed = false;
    if (m_view)
        m_view->unsetCursor();
}

void KelvToolTransform::onMouseMoved(int x, int y)
{
    if (m_quad.size() != 4)
        return;
    const QPointF pos = getPosInLayer(x, y);
    if (m_pressed) {
        dragTo(pos);
        return;
    }
    const int hover = Geometry::hit(m_quad, m_center, pos, tolerance());
    // Kept current while hovering because the Rotate cursor takes its direction from it.
    m_pressPoint = pos;
    if (!isColorPickerMode() && m_view)
        m_view->setCursor(getCursor(modeOf(hover), hover));
}

void KelvToolTransform::dragTo(QPointF pos)
{
    const QPointF moved = pos - m_pressPoint;
    bool mapped = false;
    switch (m_mode) {
    case Move:
        m_quad = m_savedQuad.translated(moved);
        // A centre placed by hand has to be carried along here, since calcCenter() below leaves it
        // alone.
        if (m_centerMoved)
            m_center = m_savedCenter + moved;
        break;
    case MoveCentre:
        m_center = m_savedCenter + moved;
        m_centerMoved = true;
        break;
    case Rotate:
        m_quad = Geometry::rotateAbout(m_savedQuad, m_center, m_pressPoint, pos);
        break;
    case Handle:
        // Half the index, rounded down, is the corner or edge number: 4 is corner 2 and 5 is edge
        // 2.
        if (m_hitIndex % 2 == 1)
            m_quad = Geometry::dragEdge(m_savedQuad, m_hitIndex / 2, pos);
        else
            m_quad = Geometry::dragCorner(m_savedQuad, m_hitIndex / 2, pos,
                                          QGuiApplication::keyboardModifiers() == Qt::ShiftModifier);
        break;
    case CtrlHandle:
        // Shifting a whole edge keeps a parallelogram a parallelogram, so it needs no grid.
        // Pulling one corner does, and the flag then stays set until the next activation.
        if (m_hitIndex % 2 == 1) {
            m_quad = Geometry::dragEdgeMiddle(m_savedQuad, m_hitIndex / 2, pos);
        } else {
            m_quad[m_hitIndex / 2] = pos;
            m_tessellated = true;
            calcTessVertexList();
            mapped = true;
        }
        break;
    default:
        return;
    }
    // Once a corner has been pulled, the other drags must remap the grid too, or the preview would
    // keep the old shape.
    if (m_tessellated && !mapped)
        calcTessVertexList();
    // A turn leaves its pivot in place; recomputing it could let rounding shift the point that the
    // next move turns about.
    if (m_mode != Rotate)
        calcCenter();
    // Moving the centre changes no pixels, so by itself it gives nothing to apply.
    if (m_mode != MoveCentre)
        m_needApply = true;
    showShape();
    if (m_view) {
        m_view->Render(m_context);
        m_view->update();
    }
}

void KelvToolTransform::showShape()
{
    auto *raster = qobject_cast<KelvLayer *>(m_layer);
    if (!raster)
        return;
    // Grid and mapped points are paired by index, so their counts must agree. An empty grid falls
    // back to the plain outline.
    if (m_tessellated && m_gridPoints.size() == m_tessVertices.size() && m_gridPoints.size() > 3)
        raster->setPreviewShape(m_tessVertices, m_gridPoints);
    else
        raster->setPreviewQuad(m_quad);
}

void KelvToolTransform::onMouseEntered()
{
}

void KelvToolTransform::onMouseWheeled(int)
{
}

void KelvToolTransform::onMouseDoubleClicked(int, int)
{
    disActive();
}

// Feedback ----------------------------------------------------------------------------------

// The reshaped layer itself is composited at its depth (its preview shape); the feedback
// draws the handles, the centre and the outline.
void KelvToolTransform::onDrawFeedback()
{
    auto *raster = qobject_cast<KelvLayer *>(m_layer);
    if (!m_context || !raster || !m_view || !raster->getEntireTexture() || m_quad.size() != 4)
        return;
    const QPointF at = raster->getPosition() + m_view->getOrigin();
    glPushMatrix();
    glLoadIdentity();
    glTranslated(at.x(), at.y(), 0);
    // With white as the drawing colour this inverts what lies beneath: a channel at 0.2 becomes
    // 0.8, so the handles show on dark and light areas.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    const float size = m_handleSize * m_view->getScale();
    for (int i = 0; i < 4; ++i) {
        drawSquare(m_quad[i], size);
        drawSquare((m_quad[i] + m_quad[(i + 1) % 4]) / 2, size);
    }
    drawCenter(m_center, size);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 4; ++i)
        glVertex2d(m_quad[i % 4].x(), m_quad[i % 4].y());
    glEnd();
    glPopMatrix();
}

void KelvToolTransform::drawSquare(QPointF c, float s)
{
    const double h = double(s) / 2;
    glLineWidth(2);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINE_STRIP);
    glVertex2d(c.x() - h, c.y() - h);
    glVertex2d(c.x() + h, c.y() - h);
    glVertex2d(c.x() + h, c.y() + h);
    glVertex2d(c.x() - h, c.y() + h);
    glVertex2d(c.x() - h, c.y() - h);
    glEnd();
    glLineWidth(1);
}

void KelvToolTransform::drawCenter(QPointF c, float r)
{
    glColor4f(1, 1, 1, 1);
    KelvTransformSupport::drawCircle(c, r);
    // The cross reaches past the circle by half its radius: 15 for a radius of 10.
    const double arm = 1.5 * double(r);
    glBegin(GL_LINES);
    glVertex2d(c.x() - arm, c.y());
    glVertex2d(c.x() + arm, c.y());
    glVertex2d(c.x(), c.y() - arm);
    glVertex2d(c.x(), c.y() + arm);
    glEnd();
}
