#ifndef KELVTOOLPINCHWIDGET_H
#define KELVTOOLPINCHWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolPinchWidgetClass;
}

// The pinch amount, -100 % to 100 % in whole steps. The panel always previews a change;
// a refresh only shows the tool's amount, so it renders once when the shown value
// changes and not at all when it stays.
class KelvToolPinchWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolPinchWidget(QWidget *parent = nullptr);
    ~KelvToolPinchWidget() override;

    void updateWidget() override;

private:
    std::unique_ptr<Ui::KelvToolPinchWidgetClass> m_ui;
};

#endif // KELVTOOLPINCHWIDGET_H
