/*
 * Keeps a rectangle as two corner points and crops the canvas and the layers to it. Once active
 * has connected the canvas signals, the mouse handlers and the option bar's slots change the same
 * m_startPoint and m_endPoint, and setRectFields writes the result back to the bar. A press picks
 * m_target by hit test, and the moves that follow act on that target until the release. clipRect
 * turns the corners into the whole-pixel rectangle that the size test, the size fields and the
 * crop share. apply pushes the undo memo before it touches a layer and calls disActive before it
 * resizes the canvas.
 */
#include "KelvToolClip.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvToolClipWidget.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Every pixel of the layer transparent.
void clearPixels(KelvLayer *layer)
{
    KelvPictureHost *host = layer->getPictureHost();
    if (!host)
        return;
    std::memset(host->getData(), 0, size_t(host->byteSize()));
    layer->refresh();
    layer->setLatestPlace(2);
}

} // namespace

KelvToolClip::KelvToolClip(QObject *parent)
    : IKelvTool(parent)
    , m_panel(new KelvToolClipWidget)
{
    m_name = QStringLiteral("Clip");
    m_toolType = QStringLiteral("Transform");
    m_GUID = QStringLiteral("D2F51350-F3D7-4421-9797-FCDA373C7432");
    m_info = tr("Double click to apply");
    m_version = QStringLiteral("1.0");
    registerEvent(QStringLiteral("ESC"));
    // Keeps the main window's zoom reset away: the tool takes double clicks itself.
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    m_panel->hide();
    m_panel->setTool(this);
}

KelvToolClip::~KelvToolClip()
{
    // The constructor gives the panel no parent, so it is freed here; the QPointer is null if the
    // widget has gone already, and the delete then does nothing.
    delete m_panel;
}

KelvCanvas *KelvToolClip::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

bool KelvToolClip::isColorPickerMode() const
{
    return !m_context || m_context->isColorPickerMode();
}

QWidget *KelvToolClip::getWidget()
{
    return m_panel;
}

KelvToolClipWidget *KelvToolClip::panel() const
{
    return m_panel;
}

void KelvToolClip::init()
{
}

void KelvToolClip::release()
{
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolClip::active(KelvContext *context)
{
    m_context = context;
    if (!context || context->getLayerManager()->getLayerCount() == 0 || m_active)
        return;
    m_active = true;
    // Precedes setRectFields: unset corners lie at -1000, which the fields show as 0.
    unsetCorners();
    setRectFields();
    updateValidators();
    m_target = Elsewhere;
    if (KelvCanvas *view = canvas()) {
        view->setMouseTracking(true);
        connectCanvas(view);
        view->setCursor(Qt::CrossCursor);
    }
    if (m_panel)
        m_panel->show();
}

void KelvToolClip::disActive()
{
    if (!m_active)
        return;
    // Cleared before the calls below, so that a nested disActive returns at the guard.
    m_active = false;
    m_pressed = false;
    if (KelvCanvas *view = canvas()) {
        disconnectCanvas(view);
        view->unsetCursor();
        if (KelvGlobalSettings::getInstance()->isHistogramVisible())
            view->updateHistogram();
    }
    if (m_panel)
        m_panel->hide();
    // m_context stays set: repaint uses it next, and apply still needs it after this call.
    if (m_context)
        m_context->setCurrentTool(nullptr);
    repaint();
}

void KelvToolClip::connectCanvas(KelvCanvas *view)
{
    const auto unique = Qt::UniqueConnection;
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolClip::onMouseReleased, unique);
    connect(view, &KelvCanvas::mousePress, this, &KelvToolClip::onMousePressed, unique);
    connect(view, &KelvCanvas::drawFeedback, this, &KelvToolClip::onDrawFeedback, unique);
    connect(view, &KelvCanvas::mouseMove, this, &KelvToolClip::onMouseMoved, unique);
    connect(view, &KelvCanvas::mouseDoubleClick, this, &KelvToolClip::onMouseDoubleClicked, unique);
}

void KelvToolClip::disconnectCanvas(KelvCanvas *view)
{
    disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolClip::onMouseReleased);
    disconnect(view, &KelvCanvas::mousePress, this, &KelvToolClip::onMousePressed);
    disconnect(view, &KelvCanvas::drawFeedback, this, &KelvToolClip::onDrawFeedback);
    disconnect(view, &KelvCanvas::mouseMove, this, &KelvToolClip::onMouseMoved);
    disconnect(view, &KelvCanvas::mouseDoubleClick, this, &KelvToolClip::onMouseDoubleClicked);
}

void KelvToolClip::processEvent(QString name)
{
    if (name.compare(QStringLiteral("ESC"), Qt::CaseInsensitive) == 0)
        disActive();
}

bool KelvToolClip::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            apply();
    } else {
        IKelvTool::event(event); // timers, queued calls and deferred deletion
    }
    return true;
}

void KelvToolClip::on_okBtn_clicked()
{
    apply();
}

void KelvToolClip::on_cancelBtn_clicked()
{
    disActive();
}

// The rectangle ---------------------------------------------------------------------------

void KelvToolClip::unsetCorners()
{
    m_startPoint = m_endPoint = m_savedStart = m_savedEnd = QPointF(kUnset, kUnset);
}

QRect KelvToolClip::clipRect() const
{
    // Truncates the side, not the two corners: x from 10.6 to 50.4 gives left 10 and width
    // int(39.8) = 39, where 50 - 10 would give 40. The corners may be in either order.
    return QRect(int(std::min(m_startPoint.x(), m_endPoint.x())), int(std::min(m_startPoint.y(), m_endPoint.y())),
                 int(std::abs(m_startPoint.x() - m_endPoint.x())), int(std::abs(m_startPoint.y() - m_endPoint.y())));
}

bool KelvToolClip::isTooSmall() const
{
    const QRect rect = clipRect();
    // 5 x 3 = 15 is refused and 4 x 4 = 16 accepted; a strip one pixel wide is refused at whatever
    // length. Unset corners coincide, so they count as too small.
    return qint64(rect.width()) * rect.height() <= 15 || rect.width() <= 1 || rect.height() <= 1;
}

double KelvToolClip::handleReach() const
{
    const KelvCanvas *view = canvas();
    // Scales with the view, so that the handle keeps its size on screen: at scale 2 the reach is 2
    // * 40 / 2 = 40 image pixels.
    return (view ? view->getScale() : 1.0) * kHandleSize / 2;
}

int KelvToolClip::targetHitTest(QPointF p)
{
    const double h = handleReach();
    // Handles go before the inside, since they reach into the rectangle; where the two overlap,
    // the start corner wins.
    if (std::abs(p.x() - m_startPoint.x()) < h && std::abs(p.y() - m_startPoint.y()) < h)
        return StartCorner;
    if (std::abs(p.x() - m_endPoint.x()) < h && std::abs(p.y() - m_endPoint.y()) < h)
        return EndCorner;
    // A product is negative when p lies strictly between the corners, in whichever order they are:
    // for x 10 and 50, p at 30 gives -20 * 20 = -400. A point on an edge gives 0 and is not
    // inside.
    if ((p.x() - m_endPoint.x()) * (p.x() - m_startPoint.x()) < 0 &&
        (p.y() - m_endPoint.y()) * (p.y() - m_startPoint.y()) < 0)
        return Inside;
    return Elsewhere;
}

void KelvToolClip::updateCursor(QPointF point)
{
    KelvCanvas *view = canvas();
    if (!view)
        return;
    switch (targetHitTest(point)) {
    case StartCorner:
    case EndCorner:
        view->setCursor(Qt::PointingHandCursor);
        break;
    case Inside:
        view->setCursor(Qt::OpenHandCursor);
        break;
    default:
        view->setCursor(Qt::CrossCursor);
    }
}

void KelvToolClip::setProportion(QString name)
{
    m_proportion = name;
    KelvCanvas *view = canvas();
    if (!view)
        return;
    struct Named {
        const char *name;
        double ratio;
    };
    static const Named fixed[] = {{"1:1", 1.0},        {"4:3", 4.0 / 3.0},       {"3:4", 0.75},
                                  {"16:9", 16.0 / 9.0}, {"9:16", 0.5625},         {"5:4", 1.25},
                                  {"4:5", 0.8},         {"Golden X", 1.0 / 0.618}, {"Golden Y", 0.618}};
    if (name == QLatin1String("x:y") && view->getCanvasHeight() > 0)
        m_ratio = double(view->getCanvasWidth()) / view->getCanvasHeight();
    for (const Named &entry : fixed) {
        if (name == QLatin1String(entry.name))
            m_ratio = entry.ratio;
    }
    applyProportion();
    setRectFields();
    repaint();
}

void KelvToolClip::applyProportion()
{
    KelvCanvas *view = canvas();
    if (!view || m_proportion == QLatin1String("free"))
        return;
    const double dx = m_endPoint.x() - m_startPoint.x();
    const double dy = m_endPoint.y() - m_startPoint.y();
    // Below one pixel of height there is no clear direction to extend in, and a zero dy would be
    // divided by below.
    if (std::abs(dy) < 1)
        return;
    // Keeps the width and the vertical direction and derives the height: with 4:3, a start of
    // (100, 100) and an end of (180, 130), y = 100 + 80 / (4/3) = 160.
    const double y = m_startPoint.y() + std::abs(dx) / m_ratio * dy / std::abs(dy);
    const double height = view->getCanvasHeight();
    // A zero dx leaves the x where it is rather than dividing by it.
    const auto widthFor = [&](double rise) { return dx == 0 ? 0.0 : std::trunc(dx * rise * m_ratio / std::abs(dx)); };
    // When the height does not fit, it is cut at the canvas edge and the width follows from it. In
    // the same example on a canvas 120 high, 20 rows remain, trunc(20 * 4/3) = 26, and the end
    // becomes (126, 120).
    if (y < 0) {
        m_endPoint = QPointF(m_startPoint.x() + widthFor(m_startPoint.y()), 0);
    } else if (y > height) {
        m_endPoint = QPointF(m_startPoint.x() + widthFor(height - m_startPoint.y()), height);
    } else {
        m_endPoint.setY(y);
    }
}

void KelvToolClip::setRectFields()
{
    KelvCanvas *view = canvas();
    if (!m_panel || !view)
        return;
    const int lastColumn = std::max(view->getCanvasWidth() - 1, 0);
    const int lastRow = std::max(view->getCanvasHeight() - 1, 0);
    m_panel->startXEdit()->setText(QString::number(std::clamp(int(m_startPoint.x()), 0, lastColumn)));
    m_panel->startYEdit()->setText(QString::number(std::clamp(int(m_startPoint.y()), 0, lastRow)));
    // The size of the rectangle that the crop cuts (signed: negative when the end corner
    // lies left of or above the start), not the distance of the corners cut to whole
    // pixels one by one, which can be one more.
    const QRect cut = clipRect();
    const auto signedSide = [](int side, double from, double to) { return to < from ? -side : side; };
    m_panel->widthEdit()->setText(QString::number(signedSide(cut.width(), m_startPoint.x(), m_endPoint.x())));
    m_panel->heightEdit()->setText(QString::number(signedSide(cut.height(), m_startPoint.y(), m_endPoint.y())));
}

void KelvToolClip::updateValidators()
{
    KelvCanvas *view = canvas();
    if (!m_panel || !view)
        return;
    const int w = view->getCanvasWidth(), h = view->getCanvasHeight();
    const auto set = [](QLineEdit *edit, int lowest, int highest) {
        // The edit is the validator's parent, but setValidator does not free the previous one, so
        // without this they would pile up with each activation.
        delete edit->validator();
        edit->setValidator(new QIntValidator(lowest, highest, edit));
    };
    set(m_panel->startXEdit(), 0, w);
    set(m_panel->startYEdit(), 0, h);
    set(m_panel->widthEdit(), -w, w);
    set(m_panel->heightEdit(), -h, h);
}

void KelvToolClip::repaint()
{
    if (KelvCanvas *view = canvas())
        view->update();
}

// Typed values: the proportion is not enforced on them.

void KelvToolClip::on_startXEdit_textChanged(QString text)
{
    const int v = text.toInt();
    // Moves the end by the same step, and before m_startPoint changes, as it needs the old start:
    // for x 10 to 50, typing 25 gives 65 and then 25, still 40 wide. Text that is no number counts
    // as 0.
    m_endPoint.setX(m_endPoint.x() + v - m_startPoint.x());
    m_startPoint.setX(v);
    setRectFields();
    repaint();
}

void KelvToolClip::on_startYEdit_textChanged(QString text)
{
    const int v = text.toInt();
    m_endPoint.setY(m_endPoint.y() + v - m_startPoint.y());
    m_startPoint.setY(v);
    setRectFields();
    repaint();
}

void KelvToolClip::on_widthEdit_textChanged(QString text)
{
    m_endPoint.setX(m_startPoint.x() + text.toInt());
    setRectFields();
    repaint();
}

void KelvToolClip::on_heightEdit_textChanged(QString text)
{
    m_endPoint.setY(m_startPoint.y() + text.toInt());
    setRectFields();
    repaint();
}

// The mouse -------------------------------------------------------------------------------

void KelvToolClip::onMousePressed(int x, int y)
{
    KelvCanvas *view = canvas();
    // A second button pressed during a drag is ignored, which keeps the target and the reference
    // point of the drag.
    if (!view || isColorPickerMode() || m_pressed)
        return;
    m_target = targetHitTest(view->uiToCanvasCoord(x, y, false));
    // A new rectangle begins only while there is no usable one; a press outside a usable one
    // leaves Elsewhere, and the drag then grabs nothing. Both corners start at the press point,
    // and the end corner is the one dragged.
    if (m_target == Elsewhere && isTooSmall()) {
        const QPointF corner = view->uiToCanvasCoord(x, y, true);
        m_startPoint = m_savedStart = m_endPoint = m_savedEnd = corner;
        m_target = EndCorner;
        setRectFields();
    }
    if (m_target == Inside)
        view->setCursor(Qt::ClosedHandCursor);
    m_lastPoint = view->uiToCanvasCoord(x, y, true);
    m_pressed = true;
}

void KelvToolClip::onMouseReleased(int, int)
{
    if (!isColorPickerMode())
        m_pressed = false;
}

void KelvToolClip::onMouseMoved(int x, int y)
{
    KelvCanvas *view = canvas();
    if (!view)
        return;
    if (!m_pressed) {
        updateCursor(view->uiToCanvasCoord(x, y, false));
        return;
    }
    switch (m_target) {
    case StartCorner:
        // The grabbed start corner becomes the moving one; the opposite corner stays.
        m_startPoint = m_endPoint;
        m_endPoint = view->uiToCanvasCoord(x, y, true);
        m_target = EndCorner;
        break;
    case EndCorner:
        m_endPoint = view->uiToCanvasCoord(x, y, true);
        break;
    case Inside:
        moveRectangle(view->uiToCanvasCoord(x, y, false));
        break;
    default:
        break;
    }
    applyProportion();
    setRectFields();
    repaint();
}

void KelvToolClip::moveRectangle(QPointF point)
{
    const KelvCanvas *view = canvas();
    const double lastColumn = view->getCanvasWidth() - 1, lastRow = view->getCanvasHeight() - 1;
    QPointF d = point - m_lastPoint;
    const double right = std::max(m_startPoint.x(), m_endPoint.x()), left = std::min(m_startPoint.x(), m_endPoint.x());
    const double bottom = std::max(m_startPoint.y(), m_endPoint.y()), top = std::min(m_startPoint.y(), m_endPoint.y());
    // Shortens the step at the border so that the rectangle keeps its size: on a canvas 100 wide,
    // x 60 to 90 and a step of 20 would pass column 99, so the step becomes 9.
    if (d.x() > 0 && right + d.x() > lastColumn)
        d.setX(lastColumn - right);
    if (d.x() <= 0 && left + d.x() < 0)
        d.setX(-left);
    if (d.y() > 0 && bottom + d.y() > lastRow)
        d.setY(lastRow - bottom);
    if (d.y() <= 0 && top + d.y() < 0)
        d.setY(-top);
    // Catches what the step cannot fix: x from 0 to 100 on a canvas 100 wide ends as 0 to 99. The
    // upper bound is held at 0 or more because std::clamp needs its bounds in order.
    const auto inside = [&](QPointF p) {
        return QPointF(std::clamp(p.x(), 0.0, std::max(lastColumn, 0.0)), std::clamp(p.y(), 0.0, std::max(lastRow, 0.0)));
    };
    m_startPoint = inside(m_startPoint + d);
    m_endPoint = inside(m_endPoint + d);
    if (m_startPoint.toPoint() == m_endPoint.toPoint())
        unsetCorners();
    // Follows the pointer even after a shortened step, so the rectangle moves back as soon as the
    // pointer turns round.
    m_lastPoint = point;
}

void KelvToolClip::onDrawFeedback()
{
    if (isTooSmall())
        return;
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINE_STRIP);
    glVertex2d(m_startPoint.x(), m_startPoint.y());
    glVertex2d(m_endPoint.x(), m_startPoint.y());
    glVertex2d(m_endPoint.x(), m_endPoint.y());
    glVertex2d(m_startPoint.x(), m_endPoint.y());
    glVertex2d(m_startPoint.x(), m_startPoint.y());
    glEnd();
    // The drawn squares use the reach of targetHitTest, so what is seen is what can be grabbed.
    const double h = handleReach();
    for (const QPointF &corner : {m_startPoint, m_endPoint}) {
        glBegin(GL_LINE_LOOP);
        glVertex2d(corner.x() - h, corner.y() - h);
        glVertex2d(corner.x() + h, corner.y() - h);
        glVertex2d(corner.x() + h, corner.y() + h);
        glVertex2d(corner.x() - h, corner.y() + h);
        glEnd();
    }
}

void KelvToolClip::onMouseDoubleClicked(int x, int y)
{
    KelvCanvas *view = canvas();
    if (!view || targetHitTest(view->uiToCanvasCoord(x, y, false)) == Elsewhere)
        return;
    if (isTooSmall()) {
        m_startPoint = m_savedStart;
        m_endPoint = m_savedEnd;
    }
    apply();
    unsetCorners();
}

// The crop --------------------------------------------------------------------------------

void KelvToolClip::apply()
{
    KelvCanvas *view = canvas();
    if (!m_context || !view)
        return;
    if (isTooSmall()) {
        KelvMessageSink::information(tr("Error"), tr("No region selected, or the region is too small."));
        return;
    }
    const QRect crop = clipRect();
    KelvHistory *history = m_context->getHistory();
    // Both pushes come before the first layer changes, so the memo is made from the state before
    // the crop.
    history->pushPendingMemo();
    history->pushNewMemo(new KelvMemoCanvasAndLayersChange(m_context));

    KelvLayerManager *layers = m_context->getLayerManager();
    for (int i = layers->getLayerCount() - 1; i >= 0; --i) {
        KelvLayerBase *layer = layers->getLayer(i);
        const QPointF p = layer->getPosition();
        layers->setActiveLayer(unsigned(i)); // a raster layer holds its full pixels while active
        auto *raster = qobject_cast<KelvLayer *>(layer);
        if (!raster) {
            layer->setPosition(p - QPointF(crop.left(), crop.top()));
            continue;
        }
        // The crop in the layer's own pixels: a layer at (30, 10) and a crop at (50, 40) of 100 x
        // 80 give (20, 30), 100 x 80.
        const QRect inLayer(int(crop.left() - p.x()), int(crop.top() - p.y()), crop.width(), crop.height());
        const int lastColumn = std::max(raster->getWidth() - 1, 0), lastRow = std::max(raster->getHeight() - 1, 0);
        // QRect's right and bottom are inclusive. If that layer is 60 x 200, columns 20 to 119
        // become 20 to 59 and rows stay 30 to 109. Clamping leaves at least one pixel even for a
        // layer beside the crop.
        const QRect kept(QPoint(std::clamp(inLayer.left(), 0, lastColumn), std::clamp(inLayer.top(), 0, lastRow)),
                         QPoint(std::clamp(inLayer.right(), 0, lastColumn), std::clamp(inLayer.bottom(), 0, lastRow)));
        const bool outside = !inLayer.intersects(QRect(0, 0, raster->getWidth(), raster->getHeight()));
        raster->clip(kept);
        if (outside)
            clearPixels(raster); // its one-pixel strip lay outside the crop: it shows nothing
        // A layer that began left of or above the crop now starts at 0, as its cut-off part is
        // gone: 30 - 50 gives 0. One at x 70 lands at 20.
        raster->setPosition(QPointF(std::max(p.x() - crop.left(), 0.0), std::max(p.y() - crop.top(), 0.0)));
    }
    // Leaves the tool first: the canvas signals are disconnected, so the redraws below do not draw
    // the rectangle again. crop is a copy and stays valid.
    disActive();
    layers->unselectDisactiveLayers();
    view->reSizeCanvas(crop.width(), crop.height(), true);
    view->moveToCenter(true);
    view->setScale(view->getScale(), true);
    view->Render(m_context);
    view->update();
    m_context->setLastMemo(nullptr);
    m_context->setSaveAble(true);
}
