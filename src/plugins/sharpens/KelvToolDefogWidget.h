#ifndef KELVTOOLDEFOGWIDGET_H
#define KELVTOOLDEFOGWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolDefogWidgetClass;
}

// The defog threshold 0 to 0.5, strength 0 to 1 and brightness 0.5 to 2.
class KelvToolDefogWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolDefogWidget(QWidget *parent = nullptr);
    ~KelvToolDefogWidget() override;

private:
    std::unique_ptr<Ui::KelvToolDefogWidgetClass> m_ui;
};

#endif // KELVTOOLDEFOGWIDGET_H
