#ifndef KELVTOOLTSWIDGET_H
#define KELVTOOLTSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolTSWidgetClass;
}

// The tilt-shift radius, 0.1 to 255 pixels on a parabolic scale, the angle -180 to 180
// degrees, the width 1 to 100 % and the offset -50 to 50 %.
class KelvToolTSWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolTSWidget(QWidget *parent = nullptr);
    ~KelvToolTSWidget() override;

    // The radius slider's scale: a value to its position, and back.
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolTSWidgetClass> m_ui;
};

#endif // KELVTOOLTSWIDGET_H
