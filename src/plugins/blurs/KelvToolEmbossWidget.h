#ifndef KELVTOOLEMBOSSWIDGET_H
#define KELVTOOLEMBOSSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolEmbossWidgetClass;
}

// The emboss light's direction, -180 to 180 degrees, its strength, 0 % to 100 % in
// tenths, and the sampling distance, 1 to 10 pixels. A change previews while the panel
// is updating.
class KelvToolEmbossWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolEmbossWidget(QWidget *parent = nullptr);
    ~KelvToolEmbossWidget() override;

private:
    std::unique_ptr<Ui::KelvToolEmbossWidgetClass> m_ui;
};

#endif // KELVTOOLEMBOSSWIDGET_H
