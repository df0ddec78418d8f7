#ifndef KELVTOOLDARKCORNERWIDGET_H
#define KELVTOOLDARKCORNERWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolDarkCornerWidgetClass;
}

// The field of view in whole degrees (0 to 160) and the "Invert" box; no Reset.
class KelvToolDarkCornerWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolDarkCornerWidget(QWidget *parent = nullptr);
    ~KelvToolDarkCornerWidget() override;

private:
    std::unique_ptr<Ui::KelvToolDarkCornerWidgetClass> m_ui;
};

#endif // KELVTOOLDARKCORNERWIDGET_H
