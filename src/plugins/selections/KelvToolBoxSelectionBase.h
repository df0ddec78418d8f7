#ifndef KELVTOOLBOXSELECTIONBASE_H
#define KELVTOOLBOXSELECTIONBASE_H

#include "KelvToolSelectionBase.h"

#include <memory>

// What the rectangle and ellipse tools share: a box dragged from a start corner to an
// end corner (canvas pixels, clamped to the canvas), a square with Shift alone, and one
// outline of the box handed to the selection on release. A press inside the selection
// in mode new drags the selection instead; any other press in mode new first removes
// the selection.
class KelvToolBoxSelectionBase : public KelvToolSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolBoxSelectionBase(QObject *parent);

    QPointF getStartCorner() const { return QPointF(m_x1, m_y1); }
    QPointF getEndCorner() const { return QPointF(m_x2, m_y2); }

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    // Adds the box's outline to the selection by its mode, feathered by the tool's
    // radius. A box without width or height adds nothing and moves the start corner
    // to (0, 0).
    virtual void apply();

protected:
    // The outline of the current box for the selection.
    virtual std::unique_ptr<KelvSelectionPath> makePath() const = 0;
    // Whether presses and releases are left alone (the document picks colours).
    virtual bool ignoresPointer() const { return false; }
    // After the corners changed through the mouse.
    virtual void cornersChanged() {}
    void resetCorners();

    double m_x1 = -1;
    double m_y1 = -1;
    double m_x2 = 0;
    double m_y2 = 0;
    bool m_moved = false; // the pointer moved since the press: the outline shows
};

#endif // KELVTOOLBOXSELECTIONBASE_H
