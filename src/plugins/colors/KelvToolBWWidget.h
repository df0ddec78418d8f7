#ifndef KELVTOOLBWWIDGET_H
#define KELVTOOLBWWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolBWWidgetClass;
}

// The contrast control, -50 to 50 in whole steps (the contrast times 100).
class KelvToolBWWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolBWWidget(QWidget *parent = nullptr);
    ~KelvToolBWWidget() override;

private:
    std::unique_ptr<Ui::KelvToolBWWidgetClass> m_ui;
};

#endif // KELVTOOLBWWIDGET_H
