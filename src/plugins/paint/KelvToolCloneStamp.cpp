/*
 * Copies pixels of a layer snapshot to where the brush goes. A Ctrl press stores the source; the
 * next plain press fixes the offset, hands it to the painter and starts a stroke, which the moves
 * extend until the release ends it. Source and destination points are in layer coordinates, but
 * the feedback centre stays in document coordinates, so only the difference of the two points may
 * be applied to it.
 */
#include "KelvToolCloneStamp.h"

#include "KelvBrush.h"
#include "KelvCanvas.h"
#include "KelvCloneStampPainter.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvStroke.h"
#include "KelvToolBrushWidget.h"

#include <QGuiApplication>
#include <QtGui/qopengl.h>

KelvToolCloneStamp::KelvToolCloneStamp(QObject *parent)
    : KelvToolSnapshotPaintBase(parent, true)
{
    setToolInfo();
    m_brush = getBrushList().first();
    m_ownPainter = std::make_unique<KelvCloneStampPainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setTool(this);
    // Comes last because it emits brushChanged() with the brush chosen above.
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolCloneStamp::~KelvToolCloneStamp()
{
    m_stroke.reset();
    delete m_bar;
    // The own painter is destroyed before the base class, so the base's pointer to it must not
    // outlive this body.
    m_painter = nullptr;
}

void KelvToolCloneStamp::setToolInfo()
{
    m_name = QStringLiteral("Clone Stamp");
    m_toolType = QStringLiteral("Tools");
    // The last group has eleven digits: the key of the stored actions, kept as it is.
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B463015");
    m_version = QStringLiteral("1.0");
    m_info = tr("Press Ctrl + left button to choose the source.");
}

QWidget *KelvToolCloneStamp::getWidget()
{
    return m_bar;
}

KelvToolBrushWidget *KelvToolCloneStamp::getOptionBar() const
{
    return m_bar;
}

void KelvToolCloneStamp::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBrushWidget;
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolCloneStamp::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolCloneStamp::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

// Snapshot ----------------------------------------------------------------------------------

// Every activation forgets the source.
void KelvToolCloneStamp::active(KelvContext *context)
{
    if (m_active)
        return;
    KelvToolSnapshotPaintBase::active(context);
    // The offset flag may stay set: without a source no stroke starts, and the pick that supplies
    // one clears it.
    m_sourceChosen = false;
    canvas()->setFocus();
}

void KelvToolCloneStamp::setSourcePicture(KelvPictureHost *snapshot)
{
    m_ownPainter->setSourcePicture(snapshot);
}

// Mouse -------------------------------------------------------------------------------------

void KelvToolCloneStamp::onMousePressed(int x, int y)
{
    if (isColorPickerMode() || m_pressed)
        return;
    const QPointF point = documentPoint(x, y) - layerOrigin();
    // An exact comparison: Ctrl together with Shift is no pick. A pick returns before m_pressed is
    // set, so its release ends no stroke.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier) {
        m_sourcePoint = point.toPoint();
        m_sourceChosen = true;
        m_offsetFixed = false;
        return;
    }
    if (!m_sourceChosen) {
        KelvMessageSink::information(tr("Error"), tr("You have to select the source (Ctrl + Left Button)!"));
        return;
    }
    if (!m_offsetFixed) {
        m_offsetFixed = true;
        m_destinationPoint = point.toPoint();
        // Source (40, 50) and first stroke point (100, 80) give the offset (60, 30); later strokes
        // skip this block and keep it.
        const QPoint offset = m_destinationPoint - m_sourcePoint;
        m_ownPainter->setSourceOffset(offset.x(), offset.y());
    }
    start(point);
    // Set after start() and before the move, so that the move handler takes its painting branch
    // and a click without movement still leaves paint.
    m_pressed = true;
    onMouseMoved(x, y);
}

void KelvToolCloneStamp::onMouseReleased(int, int)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    end();
}

void KelvToolCloneStamp::onMouseMoved(int x, int y)
{
    if (!m_brush)
        return;
    const QPointF point = documentPoint(x, y);
    m_feedbackCentre = point;
    const double r = m_brush->getDiameter() / 2.0;
    if (m_pressed && m_stroke && m_layer) {
        const QPointF local = point - layerOrigin();
        forward(local);
        m_stroke->paint();
        m_previousPoint = m_lastPoint;
        m_lastPoint = local;
        updatePainted(m_stroke->getUpdateRect().toAlignedRect());
        canvas()->Render(m_context);
    } else if (!m_pressed) {
        // While hovering, only the tip's box with a pixel to spare is marked: centre 50 and
        // diameter 20 give 39 to 61.
        const int left = int(point.x() - r - 1), right = int(point.x() + r + 1);
        const int top = int(point.y() - r - 1), bottom = int(point.y() + r + 1);
        canvas()->setUpdateRect(QRectF(left, top, right - left, bottom - top));
    }
    canvas()->update();
}

// The tip's outline, and a cross where the source is: under the cursor while Ctrl is held
// (where a pick would land), else at the pixel the cursor would copy.
void KelvToolCloneStamp::onDrawFeedback()
{
    if (!m_brush)
        return;
    KelvToolPaintBase::onDrawFeedback();
    const float r = m_brush->getDiameter() * 0.5f;
    QPointF cross = m_feedbackCentre;
    if (QGuiApplication::keyboardModifiers() != Qt::ControlModifier) {
        if (!m_sourceChosen || !m_offsetFixed)
            return;
        // This is the negated offset: with (60, 30) fixed, a cursor at (130, 90) puts the cross at
        // (70, 60).
        cross += QPointF(m_sourcePoint - m_destinationPoint);
    }
    const float cx = float(cross.x()), cy = float(cross.y());
    glColor4f(1, 1, 1, 1);
    glPointSize(2);
    glBegin(GL_LINES);
    glVertex2f(cx - r, cy);
    glVertex2f(cx + r, cy);
    glVertex2f(cx, cy - r);
    glVertex2f(cx, cy + r);
    glEnd();
    glPointSize(1);
}
