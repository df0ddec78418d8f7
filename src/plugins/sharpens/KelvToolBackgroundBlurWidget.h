#ifndef KELVTOOLBACKGROUNDBLURWIDGET_H
#define KELVTOOLBACKGROUNDBLURWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolBackgroundBlurWidgetClass;
}

// The lens centre and radius, 0 to 100 %, and the blur strength, 0.1 to 255 pixels on a
// parabolic scale.
class KelvToolBackgroundBlurWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundBlurWidget(QWidget *parent = nullptr);
    ~KelvToolBackgroundBlurWidget() override;

    // The strength slider's scale: a value to its position, and back.
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolBackgroundBlurWidgetClass> m_ui;
};

#endif // KELVTOOLBACKGROUNDBLURWIDGET_H
