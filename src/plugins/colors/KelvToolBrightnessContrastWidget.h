#ifndef KELVTOOLBRIGHTNESSCONTRASTWIDGET_H
#define KELVTOOLBRIGHTNESSCONTRASTWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolBrightnessContrastWidgetClass;
}

// The brightness and contrast controls, -150 to 150 and -100 to 100 in whole steps.
class KelvToolBrightnessContrastWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolBrightnessContrastWidget(QWidget *parent = nullptr);
    ~KelvToolBrightnessContrastWidget() override;

private:
    std::unique_ptr<Ui::KelvToolBrightnessContrastWidgetClass> m_ui;
};

#endif // KELVTOOLBRIGHTNESSCONTRASTWIDGET_H
