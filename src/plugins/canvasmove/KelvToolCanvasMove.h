#ifndef KELVTOOLCANVASMOVE_H
#define KELVTOOLCANVASMOVE_H

#include "IKelvTool.h"

#include <QPointF>
#include <QTimer>

class KelvCanvas;

// The hand tool: dragging on the canvas view moves the view so that the picture follows
// the pointer. The view moves at most once a busy period (5 ms); moves in between are
// dropped and the next step covers their distance. The document does not change.
class KelvToolCanvasMove : public IKelvTool
{
    Q_OBJECT

public:
    static constexpr int kBusyPeriod = 5; // ms

    explicit KelvToolCanvasMove(QObject *parent);

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;

    bool isPressed() const { return m_pressed; }

public slots:
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMousePressed(int x, int y);
    void onDrawFeedback();
    void onMouseEntered();
    void onBusyTimeout();

private:
    KelvCanvas *canvas() const;
    bool isColorPickerMode() const;

    bool m_pressed = false;
    QPointF m_lastPoint;
    bool m_busy = false;
    QTimer m_busyTimer;
};

#endif // KELVTOOLCANVASMOVE_H
