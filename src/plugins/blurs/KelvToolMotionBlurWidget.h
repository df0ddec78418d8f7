#ifndef KELVTOOLMOTIONBLURWIDGET_H
#define KELVTOOLMOTIONBLURWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolMotionBlurWidgetClass;
}

// The motion blur's direction, 0 to 180 degrees, and length, 1 to 999 pixels, both in
// whole steps. A change previews while the panel is updating.
class KelvToolMotionBlurWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolMotionBlurWidget(QWidget *parent = nullptr);
    ~KelvToolMotionBlurWidget() override;

private:
    std::unique_ptr<Ui::KelvToolMotionBlurWidgetClass> m_ui;
};

#endif // KELVTOOLMOTIONBLURWIDGET_H
