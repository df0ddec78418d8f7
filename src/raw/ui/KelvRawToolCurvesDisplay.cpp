/*
 * Draws a tone curve on a 256-pixel square and turns mouse drags into edits of its point list.
 * Each event fetches the list afresh through points(), so a change of parameter block is picked up
 * without notice. A press sets m_pressed and m_selected, moves use both, and the release clears
 * them. After an edit the samples are evaluated again, and painting reads those samples, not the
 * points, for the line itself.
 */
#include "KelvRawToolCurvesDisplay.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolCurves.h"
#include "KelvRawToolWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtGlobal>

#include <cmath>

KelvRawToolCurvesDisplay::KelvRawToolCurvesDisplay(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
}

void KelvRawToolCurvesDisplay::setTool(KelvRawToolCurves *tool)
{
    m_tool = tool;
}

void KelvRawToolCurvesDisplay::setChannel(int channel)
{
    // Clamping keeps the index inside curves[], so -1 becomes 0. The selection is dropped because
    // it is an index into the previous channel's list. Nothing is repainted here; the caller asks
    // for that.
    m_channel = qBound(0, channel, KelvRawCurvesParams::kCurveCount - 1);
    m_selected = -1;
}

QList<QPointF> *KelvRawToolCurvesDisplay::points() const
{
    KelvRawCurvesParams *curves = m_tool ? m_tool->currentCurves() : nullptr;
    return curves ? &curves->curves[m_channel] : nullptr;
}

int KelvRawToolCurvesDisplay::insertPoint(QList<QPointF> &points, double x, double y)
{
    // Border values are refused, and the scan below keeps x strictly increasing. With points at x
    // 0, 100 and 255, inserting x 50 gives index 1, while x 100 is refused as a duplicate.
    if (x <= 0.0 || x >= 255.0 || y <= 0.0 || y >= 255.0)
        return -1;
    int at = int(points.size());
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).x() == x)
            return -1;
        if (points.at(i).x() > x) {
            at = i;
            break;
        }
    }
    points.insert(at, QPointF(x, y));
    return at;
}

QPointF KelvRawToolCurvesDisplay::editorPoint(const QPoint &position)
{
    // A drag outside the widget lands on the border: (300, 10) becomes (255, 245), which
    // insertPoint() then refuses.
    return QPointF(qBound(0, position.x(), 255), qBound(0, 255 - position.y(), 255));
}

void KelvRawToolCurvesDisplay::curveChanged()
{
    // m_tool is used unchecked because callers come here only after points() returned a list. The
    // samples must be current before the repaint, since paintEvent() draws them.
    m_tool->evaluateSamples();
    update();
    m_tool->requestRender();
}

void KelvRawToolCurvesDisplay::mousePressEvent(QMouseEvent *event)
{
    QList<QPointF> *list = points();
    if (!list)
        return;
    m_pressed = true;
    setMouseTracking(true);
    const QPointF at = editorPoint(event->position().toPoint());
    m_selected = -1;
    // Starting at 1 and stopping before the last index keeps the end points from being picked.
    for (int i = 1; i + 1 < list->size(); ++i) {
        const QPointF d = list->at(i) - at;
        if (std::hypot(d.x(), d.y()) < 4.0) {
            m_selected = i;
            return;
        }
    }
    // Samples are interleaved by four, one per channel, so x 10 on channel 2 reads element 42.
    // With a sample of 100, a press at y 102 inserts a point and one at y 103 does not.
    const double curve = m_tool->getSamples()[size_t(4 * int(at.x()) + m_channel)];
    if (at.y() - curve > 2.0)
        return;
    m_selected = insertPoint(*list, at.x(), at.y());
    if (m_selected >= 0)
        curveChanged();
}

void KelvRawToolCurvesDisplay::mouseMoveEvent(QMouseEvent *event)
{
    QList<QPointF> *list = points();
    if (!m_pressed || !list)
        return;
    const QPointF at = editorPoint(event->position().toPoint());
    // The end points never move.
    if (m_selected > 0 && m_selected + 1 < list->size())
        list->removeAt(m_selected);
    // With m_selected at -1 nothing was removed, so a point refused on one move is inserted again
    // by the next move inside the border.
    m_selected = insertPoint(*list, at.x(), at.y());
    curveChanged();
}

void KelvRawToolCurvesDisplay::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    m_selected = -1;
    setMouseTracking(false);
    // History is recorded only when the direct parent is a tool panel; under another parent the
    // cast gives null.
    if (auto *panel = qobject_cast<KelvRawToolWidget *>(parentWidget()))
        panel->recordHistory(m_tool ? m_tool->getToolName() : QString());
}

QColor KelvRawToolCurvesDisplay::curveColor() const
{
    if (!m_tool || m_tool->isHsl())
        return Qt::black;
    static const Qt::GlobalColor colors[] = {Qt::black, Qt::red, Qt::green, Qt::blue};
    return colors[m_channel];
}

void KelvRawToolCurvesDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (int at = 0; at <= kSize; at += 32) {
        painter.drawLine(0, at, kSize, at);
        painter.drawLine(at, 0, at, kSize);
    }
    if (!m_tool)
        return;
    const KelvRawToolCurves::Samples &samples = m_tool->getSamples();
    painter.setPen(QPen(curveColor(), 2, Qt::SolidLine));
    for (int i = 0; i + 1 < KelvRawToolCurves::kSampleCount; ++i) {
        // Widget y grows downwards, hence 255 minus the sample.
        painter.drawLine(QPointF(i, 255 - samples[size_t(4 * i + m_channel)]),
                         QPointF(i + 1, 255 - samples[size_t(4 * (i + 1) + m_channel)]));
    }
    const QList<QPointF> *list = points();
    if (!list)
        return;
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine));
    for (int i = 1; i + 1 < list->size(); ++i) {
        const int x = int(list->at(i).x());
        const int y = int(list->at(i).y());
        // The handle spans four pixels around the point: (100, 200) gives corners (98, 53) and
        // (101, 56), around row 55. End points get no handle.
        painter.drawRect(QRect(QPoint(x - 2, 253 - y), QPoint(x + 1, 256 - y)));
    }
}
