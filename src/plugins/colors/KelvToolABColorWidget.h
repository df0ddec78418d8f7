#ifndef KELVTOOLABCOLORWIDGET_H
#define KELVTOOLABCOLORWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolABColorWidgetClass;
}

// The strength control, 0 to 100 in whole steps; OK and Cancel, no Reset.
class KelvToolABColorWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolABColorWidget(QWidget *parent = nullptr);
    ~KelvToolABColorWidget() override;

private:
    std::unique_ptr<Ui::KelvToolABColorWidgetClass> m_ui;
};

#endif // KELVTOOLABCOLORWIDGET_H
