#ifndef KELVTOOLLASSOPOLYGON_H
#define KELVTOOLLASSOPOLYGON_H

#include "KelvToolClock.h"
#include "KelvToolSelectionBase.h"

#include <QPointer>
#include <QUndoStack>

class KelvToolLassoPolygonWidget;

// The polygonal lasso: each click (on release) adds a point; a click within 5 view
// pixels of the first point or a double click closes the polygon and adds it to the
// selection. The points have their own history (Undo, Redo, the tool-undo keys),
// Delete takes the last point back and Esc or Clear empty the outline; leaving the tool
// drops the outline and its history. A release within 500 ms of closing a polygon is
// the end of the closing double click and starts nothing.
class KelvToolLassoPolygon : public KelvToolSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolLassoPolygon(QObject *parent);
    ~KelvToolLassoPolygon() override;

    void active(KelvContext *context) override;
    void disActive() override;
    // The mode panel and the point panel side by side.
    QWidget *getWidget() override;
    void toolUndo() override;
    void toolRedo() override;
    // "ESC" empties the outline, "DELETE" takes the last point back.
    void processEvent(QString name) override;
    // Empties the outline as one undoable step; drawing goes on, and the next click
    // still closes when it lands near the first point of the emptied outline.
    void clearPath() override;

    // Adds the outline to the selection when it has 3 points or more and drops it
    // otherwise; the point history is emptied either way.
    void finishSelection();
    void deletePoint();
    QUndoStack *getUndoStack() { return &m_history; }
    // A new copy of the outline (empty without one); the caller owns it.
    KelvSelectionPath *getPath() const;
    // Makes a copy of `path` (an empty outline for null) the outline and repaints.
    void setPath(KelvSelectionPath *path);

    bool isDrawing() const { return m_drawing; }
    QPointF getFirstPoint() const { return m_firstPoint; }
    KelvToolLassoPolygonWidget *getPointWidget() const { return m_pointWidget; }
    // Tests replace the clock that times the closing double click; the last finish
    // time restarts on the new clock.
    void setClock(KelvToolClock::Source clock);

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onMouseDoubleClicked(int x, int y) override;
    void onDrawFeedback() override;
    void onMouseEntered() override;

private:
    bool ignoresPointer() const;
    // Records the change from `before` to the current outline on the point history.
    void pushChange(KelvSelectionPath *before);
    void repaint();

    QPointF m_firstPoint{-1, -1};
    KelvToolClock m_clock;
    qint64 m_lastFinish = 0;
    QUndoStack m_history;
    QPointer<QWidget> m_container; // until a tool bar takes it over
    KelvToolLassoPolygonWidget *m_pointWidget = nullptr; // a child of the container
};

#endif // KELVTOOLLASSOPOLYGON_H
