/*
 * Declares a panel that owns its generated form and adds no slots or refresh of its own to the
 * base class.
 */
#ifndef KELVTOOLTWIRLWIDGET_H
#define KELVTOOLTWIRLWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolTwirlWidgetClass;
}

// The twirl angle, -999 to 999 whole degrees.
class KelvToolTwirlWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolTwirlWidget(QWidget *parent = nullptr);
    ~KelvToolTwirlWidget() override;

private:
    std::unique_ptr<Ui::KelvToolTwirlWidgetClass> m_ui;
};

#endif // KELVTOOLTWIRLWIDGET_H
