#ifndef KELVTOOLSURFACEBLURWIDGET_H
#define KELVTOOLSURFACEBLURWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolSurfaceBlur;

namespace Ui {
class KelvToolSurfaceBlurWidgetClass;
}

// The surface blur's radius, 0.1 to 250 pixels in tenths on a slider that runs by the
// square root (finer steps for small radii), and threshold, 1 to 255 levels. A change
// previews while the panel is updating.
class KelvToolSurfaceBlurWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSurfaceBlurWidget(QWidget *parent = nullptr);
    ~KelvToolSurfaceBlurWidget() override;

    // Also the radius.
    void updateWidget() override;

    // The radius control's slider scale: v to sqrt(10 v) (0 below 0), and back.
    static double radiusConversion(double value);
    static double radiusReverse(double position);

private slots:
    void on_radius_valueChanged(double value);

private:
    KelvToolSurfaceBlur *tool() const;

    std::unique_ptr<Ui::KelvToolSurfaceBlurWidgetClass> m_ui;
};

#endif // KELVTOOLSURFACEBLURWIDGET_H
