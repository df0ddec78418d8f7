#ifndef KELVTOOLARROW_H
#define KELVTOOLARROW_H

#include "IKelvTool.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointF>
#include <QTimer>
#include <QVector>

#include <memory>

class KelvCanvas;
class KelvLayerBase;
class KelvLayerModifyMemo;

// The move-layer tool: drags the selected layers with the mouse, or moves them with the
// arrow keys by 1 pixel (10 with Shift, 5 with Ctrl). A drag is one undo step at its
// release; a run of arrow presses is one undo step 300 ms after the last key release.
// A gesture that ends where it began leaves none.
class KelvToolArrow : public IKelvTool
{
    Q_OBJECT

public:
    static constexpr int kDragSpacing = 30;  // ms between drag steps
    static constexpr int kKeySettling = 300; // ms after the last key release

    explicit KelvToolArrow(QObject *parent);
    ~KelvToolArrow() override;

    bool event(QEvent *event) override;
    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;

    bool isKeyMoving() const { return m_keyMoving; }

public slots:
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMousePressed(int x, int y);
    void onDrawFeedback();
    void keyMoveFinish();

private:
    KelvCanvas *canvas() const;
    QVector<KelvLayerBase *> selectedLayers() const;
    // Starts a gesture: the selected layers' positions and their undo step, not yet pushed.
    void beginGesture(const QVector<KelvLayerBase *> &layers);
    // Ends it: the step goes to the history when a position changed, else it is dropped.
    void settleGesture(const QVector<KelvLayerBase *> &layers);
    // Each layer at its position in `from` plus `offset` (image pixels), then a new frame.
    void moveBy(const QVector<KelvLayerBase *> &layers, const QVector<QPointF> &from, QPointF offset);
    // The drag: the start positions plus the pointer's way from the press, in image pixels.
    void moveTo(const QVector<KelvLayerBase *> &layers, int x, int y);
    void refreshHistogram();

    QCursor m_cursor;
    bool m_pressed = false;
    bool m_keyMoving = false;
    QPoint m_pressPoint;
    QVector<QPointF> m_startPositions;
    QElapsedTimer m_moveTimer;
    QTimer m_finishTimer;
    std::unique_ptr<KelvLayerModifyMemo> m_pendingMemo;
};

#endif // KELVTOOLARROW_H
