#ifndef KELVTOOLLENSWIDGET_H
#define KELVTOOLLENSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolLensWidgetClass;
}

// The lens controls: distortion -100 to 100, angle -180 to 180 degrees, and the scale
// 0.5 to 2 on a logarithmic slider (as much travel from 0.5 to 1 as from 1 to 2).
class KelvToolLensWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolLensWidget(QWidget *parent = nullptr);
    ~KelvToolLensWidget() override;

private:
    std::unique_ptr<Ui::KelvToolLensWidgetClass> m_ui;
};

#endif // KELVTOOLLENSWIDGET_H
