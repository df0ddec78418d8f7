#ifndef KELVTOOLGAUSSIANBLURWIDGET_H
#define KELVTOOLGAUSSIANBLURWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolGaussianBlurWidgetClass;
}

// The gaussian blur radius, 0.1 to 250 pixels on a square-root scale.
class KelvToolGaussianBlurWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolGaussianBlurWidget(QWidget *parent = nullptr);
    ~KelvToolGaussianBlurWidget() override;

    // The slider's scale: a value to its position, and back.
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolGaussianBlurWidgetClass> m_ui;
};

#endif // KELVTOOLGAUSSIANBLURWIDGET_H
