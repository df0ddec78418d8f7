#ifndef KELVTOOLMOSAICWIDGET_H
#define KELVTOOLMOSAICWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolMosaicWidgetClass;
}

// The mosaic's cell size, 1 to 100 pixels in whole steps. A change previews while the
// panel is updating.
class KelvToolMosaicWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolMosaicWidget(QWidget *parent = nullptr);
    ~KelvToolMosaicWidget() override;

private:
    std::unique_ptr<Ui::KelvToolMosaicWidgetClass> m_ui;
};

#endif // KELVTOOLMOSAICWIDGET_H
