#ifndef KELVCHANNELCURVESDISPLAY_H
#define KELVCHANNELCURVESDISPLAY_H

#include "KelvFilterWidget.h"

#include <QList>
#include <QPointF>

class KelvChannelCurves;

// The mask curve editor: 256 x 256 pixels, x the input level and y 255 minus the output
// level. A press within 4 of an inner key point holds it; elsewhere a press on, below or
// at most 2 above the curve inserts a point there. Every move while a button is down
// moves the held point (or, holding none, inserts one at the pointer), rebuilds the
// tool's table and previews: a point dragged onto the border or onto another point's x
// is gone for that move. The tool owns the key points and the table.
class KelvChannelCurvesDisplay : public KelvFilterWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 256;

    explicit KelvChannelCurvesDisplay(QWidget *parent = nullptr);

    void setTable(const float *table) { m_table = table; }
    void setKeyPoints(QList<QPointF> *keyPoints) { m_keyPoints = keyPoints; }
    void setTool(KelvChannelCurves *tool) { m_tool = tool; }
    int heldIndex() const { return m_heldIndex; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The event's position as levels (x input, y output), each within 0 to 255.
    static QPointF levelsAt(const QMouseEvent *event);

    const float *m_table = nullptr;
    QList<QPointF> *m_keyPoints = nullptr;
    KelvChannelCurves *m_tool = nullptr;
    int m_heldIndex = -1;
};

#endif // KELVCHANNELCURVESDISPLAY_H
