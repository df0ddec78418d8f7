#ifndef KELVTOOLFILLLIGHTWIDGET_H
#define KELVTOOLFILLLIGHTWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolFillLightWidgetClass;
}

// Highlight and shadow detail, 0 to 100 (the amounts times 100), and the blur radius in
// pixels, 0 to 100 in tenths.
class KelvToolFillLightWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolFillLightWidget(QWidget *parent = nullptr);
    ~KelvToolFillLightWidget() override;

private:
    std::unique_ptr<Ui::KelvToolFillLightWidgetClass> m_ui;
};

#endif // KELVTOOLFILLLIGHTWIDGET_H
