#ifndef KELVTOOLSHEARCURVEWIDGET_H
#define KELVTOOLSHEARCURVEWIDGET_H

#include "KelvFilterWidget.h"

#include <QList>
#include <QPointF>

class KelvToolShear;

// The shear curve's editor: a 256 pixel square showing the curve on its side, the
// table index running down (0 at the top) and the value from 255 at the left edge to 0
// at the right, so the pixel (wx, wy) stands for the key point (wy, 255 - wx). A press
// near a point takes it; a press on the curve or to its right adds one there. Dragging
// moves the point held; dragging it off the square's inside or onto another point's row
// takes it out of the curve.
class KelvToolShearCurveWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    explicit KelvToolShearCurveWidget(QWidget *parent = nullptr);

    // What the editor shows and edits; null clears it.
    void setTool(KelvToolShear *tool);
    int draggedIndex() const { return m_dragged; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float *m_table = nullptr;
    QList<QPointF> *m_keyPoints = nullptr;
    KelvToolShear *m_tool = nullptr;
    bool m_pressed = false;
    int m_dragged = -1;
};

#endif // KELVTOOLSHEARCURVEWIDGET_H
