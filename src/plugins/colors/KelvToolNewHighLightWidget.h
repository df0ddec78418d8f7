#ifndef KELVTOOLNEWHIGHLIGHTWIDGET_H
#define KELVTOOLNEWHIGHLIGHTWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolNewHighLightWidgetClass;
}

// Highlight and shadow detail as sliders 0 to 100 (the amounts times 100); its buttons
// carry the names okButton, resetButton and cancelButton.
class KelvToolNewHighLightWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolNewHighLightWidget(QWidget *parent = nullptr);
    ~KelvToolNewHighLightWidget() override;

    // Binds the controls and the form's own buttons to the tool.
    bool setParams(KelvFilterParams *params);

private:
    std::unique_ptr<Ui::KelvToolNewHighLightWidgetClass> m_ui;
};

#endif // KELVTOOLNEWHIGHLIGHTWIDGET_H
