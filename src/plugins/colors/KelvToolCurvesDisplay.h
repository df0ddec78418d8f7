#ifndef KELVTOOLCURVESDISPLAY_H
#define KELVTOOLCURVESDISPLAY_H

#include "KelvFilterWidget.h"

#include <QList>
#include <QPointF>

class KelvToolCurves;

// The curve editor: 256 x 256 pixels, one pixel a level, x the input level and y 255
// minus the output level. It draws the edited curve over a grid with its key points
// (the fixed ends left out) and edits the key points with the mouse:
// - a press within 4 pixels of a point between the ends takes hold of it; elsewhere, a
//   press on the curve, below it or at most 2 levels above it inserts a point there;
// - each move while a point is held moves it, rebuilds the tool's table and previews;
//   dragging it onto the border or onto another point's level removes it, and the rest
//   of that drag does nothing;
// - the release lets go.
// The tool owns the key points and the table the editor points at.
class KelvToolCurvesDisplay : public KelvFilterWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 256;

    explicit KelvToolCurvesDisplay(QWidget *parent = nullptr);

    void setKeyPoints(QList<QPointF> *keyPoints) { m_keyPoints = keyPoints; }
    void setMappingTable(float *table) { m_table = table; }
    void setTool(KelvToolCurves *tool) { m_tool = tool; }

    bool isPressed() const { return m_pressed; }
    int heldIndex() const { return m_heldIndex; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The event's position as levels: x as input, y as output, each within 0 to 255.
    static QPointF levelsAt(const QMouseEvent *event);
    int currentChannel() const;
    // The edited curve's table value at `level`.
    float curveAt(int level) const;

    QList<QPointF> *m_keyPoints = nullptr;
    float *m_table = nullptr;
    KelvToolCurves *m_tool = nullptr;
    bool m_pressed = false;
    int m_heldIndex = -1;
};

#endif // KELVTOOLCURVESDISPLAY_H
