#ifndef KELVTOOLMAGICSELECTION_H
#define KELVTOOLMAGICSELECTION_H

#include "KelvToolSelectionBase.h"

#include <QPointer>

class KelvToolMagicSelectWidget;

// The magic wand: a click selects the 4-connected area of the active raster layer whose
// colours lie within the threshold of the clicked pixel, combined with the selection by
// its mode. A click beside a smaller layer grows from the layer's nearest pixel; clicks
// outside the canvas, on a text layer or without a layer do nothing. The area is grown
// on the layer's host picture, read back first when the GPU holds newer pixels.
class KelvToolMagicSelection : public KelvToolSelectionBase
{
    Q_OBJECT

public:
    explicit KelvToolMagicSelection(QObject *parent);
    ~KelvToolMagicSelection() override;

    void active(KelvContext *context) override;
    void disActive() override;
    // The mode panel and the threshold panel side by side.
    QWidget *getWidget() override;

    // The colour tolerance in 8-bit channel units.
    void setThreshold(int threshold) { m_threshold = float(threshold); }
    float getThreshold() const { return m_threshold; }
    KelvToolMagicSelectWidget *getThresholdWidget() const { return m_thresholdWidget; }

    // Selects the area around the canvas point by the selection's mode; false when
    // nothing was done (outside the canvas, no raster layer, no memory for the area).
    bool selectAt(QPointF canvasPoint);

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onMouseEntered() override;

private:
    float m_threshold = 32;
    QPointer<QWidget> m_container; // until a tool bar takes it over
    KelvToolMagicSelectWidget *m_thresholdWidget = nullptr; // a child of the container
};

#endif // KELVTOOLMAGICSELECTION_H
