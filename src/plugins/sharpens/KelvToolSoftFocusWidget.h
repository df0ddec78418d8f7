#ifndef KELVTOOLSOFTFOCUSWIDGET_H
#define KELVTOOLSOFTFOCUSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolSoftFocusWidgetClass;
}

// The soft focus radius, 1 to 60 pixels, and amount, 1 to 60 %, in whole numbers.
class KelvToolSoftFocusWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSoftFocusWidget(QWidget *parent = nullptr);
    ~KelvToolSoftFocusWidget() override;

private:
    std::unique_ptr<Ui::KelvToolSoftFocusWidgetClass> m_ui;
};

#endif // KELVTOOLSOFTFOCUSWIDGET_H
