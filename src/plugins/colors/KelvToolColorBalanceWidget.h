#ifndef KELVTOOLCOLORBALANCEWIDGET_H
#define KELVTOOLCOLORBALANCEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolColorBalance;

namespace Ui {
class KelvToolColorBalanceWidgetClass;
}

// The colour balance panel: three sliders (-100 to 100, the value times 256) mirrored by
// spin boxes, the tonal range radios and the preserve-luminosity box. The edited range
// belongs to the panel (midtones at first) and outlives an activation.
class KelvToolColorBalanceWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolColorBalanceWidget(QWidget *parent = nullptr);
    ~KelvToolColorBalanceWidget() override;

    void setTool(KelvToolColorBalance *tool) { m_tool = tool; }
    int editedRange() const { return m_edited; }
    // The sliders from the edited range and the box from the flag, then one preview.
    void updateWidget() override;

private slots:
    void on_redSlider_valueChanged(int value);
    void on_greenSlider_valueChanged(int value);
    void on_blueSlider_valueChanged(int value);
    void on_shadowsRadio_toggled(bool checked);
    void on_midtonesRadio_toggled(bool checked);
    void on_highlightsRadio_toggled(bool checked);
    void on_luminsityCheckbox_stateChanged(int state);

private:
    // Axis `axis` of the edited range from a slider's value.
    void store(int axis, int value);
    void selectRange(int range);

    std::unique_ptr<Ui::KelvToolColorBalanceWidgetClass> m_ui;
    KelvToolColorBalance *m_tool = nullptr;
    int m_edited = 1;
};

#endif // KELVTOOLCOLORBALANCEWIDGET_H
