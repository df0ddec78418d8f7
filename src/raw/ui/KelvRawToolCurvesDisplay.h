#ifndef KELVRAWTOOLCURVESDISPLAY_H
#define KELVRAWTOOLCURVESDISPLAY_H

#include "KelvRawGlobal.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class KelvRawToolCurves;

// The 256 x 256 curve editor. Pressing near an inner point picks it; pressing on or below
// the curve (up to 2 above it) inserts a point there. Dragging moves the picked point by
// removing and re-inserting it, so a point dragged onto the border of the square, where
// insertion is refused, disappears. The release records one history step. The end points
// never move. The edited list is the current parameter block's, looked up on each use.
class KELVRAW_EXPORT KelvRawToolCurvesDisplay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 256;

    explicit KelvRawToolCurvesDisplay(QWidget *parent = nullptr);

    void setTool(KelvRawToolCurves *tool);
    // Shows and edits curve `channel` of the tool's group.
    void setChannel(int channel);
    int getChannel() const { return m_channel; }
    int getSelected() const { return m_selected; }

    // Inserts (x, y) before the first point with a larger x; the new index, or -1 when x or
    // y lies on or outside the border or a point with that x exists (the list unchanged).
    static int insertPoint(QList<QPointF> &points, double x, double y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The edited list; null without a tool or raw context.
    QList<QPointF> *points() const;
    // Editor coordinates of a mouse position, y upwards, clamped to the square.
    static QPointF editorPoint(const QPoint &position);
    // The samples follow the list; the editor repaints and the preview re-renders.
    void curveChanged();
    QColor curveColor() const;

    QPointer<KelvRawToolCurves> m_tool;
    int m_channel = 0;
    bool m_pressed = false;
    int m_selected = -1;
};

#endif // KELVRAWTOOLCURVESDISPLAY_H
