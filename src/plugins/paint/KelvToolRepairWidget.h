#ifndef KELVTOOLREPAIRWIDGET_H
#define KELVTOOLREPAIRWIDGET_H

#include "KelvToolBlurSharpenWidget.h"

// The repair tool's option bar: the blur brushes' bar (the single mode "Normal", the
// strength from 100 % down to 0 %) starting at 50 %. The strength sets the bound tool's
// repair strength; the mode only sets its blend mode, which the repair does not use.
class KelvToolRepairWidget : public KelvToolBlurSharpenWidget
{
    Q_OBJECT

public:
    explicit KelvToolRepairWidget(QWidget *parent = nullptr);

protected:
    void applyOpacity(float value) override;
    void retranslate() override;
};

#endif // KELVTOOLREPAIRWIDGET_H
