#ifndef KELVTOOLROTATE_H
#define KELVTOOLROTATE_H

#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvLayerBase.h"

#include <QPointF>
#include <QPointer>


class KelvToolRotateWidget;

// Turns the active raster layer about its rotation centre by whole degrees (slider,
// field or Ctrl/Shift with the wheel), previewed in the canvas feedback while the layer
// skips its own rendering; on a text layer it sets the text direction instead. Leaving
// with a turn asks whether to bake it.
class KelvToolRotate : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvToolRotate(QObject *parent);
    ~KelvToolRotate() override;

    bool event(QEvent *event) override;
    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;
    void processEvent(QString name) override;

    void setAngle(float angle);
    void setNeedApply(bool needApply) { m_needApply = needApply; }
    bool needApply() const { return m_needApply; }
    KelvLayerBase *layer() const { return m_layer; }
    KelvToolRotateWidget *panel() const;

public slots:
    void onMousePressed(int x, int y);
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMouseEntered();
    void onMouseWheeled(int delta);
    void onMouseDoubleClicked(int x, int y);
    void onDrawFeedback();

private:
    void drawCircle(QPointF centre, float radius);
    // The raster layer's angle or the text layer's direction.
    float currentAngle() const;
    void finishRaster(bool needApply);
    void finishText();

    QPointer<KelvLayerBase> m_layer; // null once the document drops it
    QPointer<KelvCanvas> m_view;
    bool m_needApply = false;
    int m_originalDirection = 0;
    float m_circleRadius = 5.0f;
    bool m_pressed = false;
    QPointF m_pressPoint;
    QPointer<KelvToolRotateWidget> m_panel; // owned
};

#endif // KELVTOOLROTATE_H
