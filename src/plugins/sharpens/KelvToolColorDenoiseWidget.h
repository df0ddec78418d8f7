#ifndef KELVTOOLCOLORDENOISEWIDGET_H
#define KELVTOOLCOLORDENOISEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolColorDenoiseWidgetClass;
}

// The colour denoising radius, 0.5 to 20 pixels on a linear slider.
class KelvToolColorDenoiseWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolColorDenoiseWidget(QWidget *parent = nullptr);
    ~KelvToolColorDenoiseWidget() override;

private:
    std::unique_ptr<Ui::KelvToolColorDenoiseWidgetClass> m_ui;
};

#endif // KELVTOOLCOLORDENOISEWIDGET_H
