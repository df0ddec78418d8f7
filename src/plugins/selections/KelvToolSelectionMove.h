#ifndef KELVTOOLSELECTIONMOVE_H
#define KELVTOOLSELECTIONMOVE_H

#include "IKelvTool.h"
#include "KelvToolClock.h"

#include <QCursor>
#include <QPointF>

class KelvCanvas;
class KelvSelection;

// Moves the selection's outline by dragging anywhere on the canvas view or with the
// arrow keys (10 pixels with Shift alone, else 1), through the selection's pending
// translation; the mask follows at the release of the mouse, and when the tool is left.
// Moves and keys are processed at most once per 50 ms. The dragged outline stays under
// the pointer: its translation is measured from the press, so no fraction is lost at
// high zoom. Active only on a document with layers and a selection; no panel.
class KelvToolSelectionMove : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolSelectionMove(QObject *parent);

    void active(KelvContext *context) override;
    // Also moves the mask by a pending translation (arrow keys, or a drag cut short).
    void disActive() override;
    void init() override;
    void release() override;
    // Arrow keys move the outline; while inactive or without an active layer nothing
    // is handled.
    bool event(QEvent *event) override;

    bool isPressed() const { return m_pressed; }
    // Tests replace the clock that spaces the steps; the step timer restarts on it.
    void setClock(KelvToolClock::Source clock);

public slots:
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMousePressed(int x, int y);
    void onDrawFeedback();
    void onMouseEntered();

private:
    KelvCanvas *canvas() const;
    KelvSelection *selection() const;
    bool picksColours() const;
    // Whether a step may be processed now; it then restarts the step timer.
    bool takeStep();
    // The translation at the press plus the pointer's way since, in canvas pixels.
    void follow(int x, int y);
    void moveBy(int dx, int dy);
    void connectCanvas(KelvCanvas *view);
    void disconnectCanvas(KelvCanvas *view);

    bool m_pressed = false;
    QPointF m_pressPosition;       // view pixels
    QPointF m_translationAtPress;  // canvas pixels
    KelvToolClock m_clock;
    qint64 m_lastStep = 0;
    QCursor m_cursor; // never set: the view's cursor is set directly
};

#endif // KELVTOOLSELECTIONMOVE_H
