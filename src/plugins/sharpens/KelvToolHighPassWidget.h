#ifndef KELVTOOLHIGHPASSWIDGET_H
#define KELVTOOLHIGHPASSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolHighPassWidgetClass;
}

// The high pass radius, 0.1 to 250 pixels on a square-root scale.
class KelvToolHighPassWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolHighPassWidget(QWidget *parent = nullptr);
    ~KelvToolHighPassWidget() override;

    // The slider's scale: a value to its position, and back.
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolHighPassWidgetClass> m_ui;
};

#endif // KELVTOOLHIGHPASSWIDGET_H
