#ifndef KELVTOOLPERSPECTIVEWIDGET_H
#define KELVTOOLPERSPECTIVEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolPerspectiveWidgetClass;
}

// The perspective controls: angle -180 to 180 degrees, the scale 0.5 to 2 on a
// logarithmic slider, and the vertical and horizontal tilts -100 to 100.
class KelvToolPerspectiveWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolPerspectiveWidget(QWidget *parent = nullptr);
    ~KelvToolPerspectiveWidget() override;

private:
    std::unique_ptr<Ui::KelvToolPerspectiveWidgetClass> m_ui;
};

#endif // KELVTOOLPERSPECTIVEWIDGET_H
