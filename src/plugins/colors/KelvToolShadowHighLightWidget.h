#ifndef KELVTOOLSHADOWHIGHLIGHTWIDGET_H
#define KELVTOOLSHADOWHIGHLIGHTWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolShadowHighLightWidget;
}

// Shadow lift and highlight compression as sliders 0 to 100, with Ok and Cancel only.
class KelvToolShadowHighLightWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolShadowHighLightWidget(QWidget *parent = nullptr);
    ~KelvToolShadowHighLightWidget() override;
private:
    std::unique_ptr<Ui::KelvToolShadowHighLightWidget> m_ui;
};

#endif // KELVTOOLSHADOWHIGHLIGHTWIDGET_H
