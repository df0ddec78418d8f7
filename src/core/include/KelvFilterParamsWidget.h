#ifndef KELVFILTERPARAMSWIDGET_H
#define KELVFILTERPARAMSWIDGET_H

#include "KelvFilterWidget.h"

class KelvFilterParams;

// The option panel of a filter with declared parameters (KelvFilterParams.h). A derived
// panel builds its designer form in its constructor; setParams() then binds the form's
// controls to the declarations and its push buttons "okBtn", "resetBtn" and
// "cancelBtn", where present, to the tool's ok(), reset() and cancel().
class KELVCORE_EXPORT KelvFilterParamsWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    explicit KelvFilterParamsWidget(QWidget *parent = nullptr);

    // False when a declared control is missing from the form.
    bool setParams(KelvFilterParams *params);
    KelvFilterParams *params() const { return m_params; }

    // The controls from the parameters, then one preview (nothing before setParams).
    void updateWidget() override;

private:
    KelvFilterParams *m_params = nullptr;
};

#endif // KELVFILTERPARAMSWIDGET_H
