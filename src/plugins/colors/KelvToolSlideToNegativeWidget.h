#ifndef KELVTOOLSLIDETONEGATIVEWIDGET_H
#define KELVTOOLSLIDETONEGATIVEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolSlideToNegativeWidgetClass;
}

// The dark details (green) and the colour (red) as sliders 1 to 100 (the blends times 100).
class KelvToolSlideToNegativeWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSlideToNegativeWidget(QWidget *parent = nullptr);
    ~KelvToolSlideToNegativeWidget() override;

private:
    std::unique_ptr<Ui::KelvToolSlideToNegativeWidgetClass> m_ui;
};

#endif // KELVTOOLSLIDETONEGATIVEWIDGET_H
