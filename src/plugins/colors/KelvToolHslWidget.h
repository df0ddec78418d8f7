#ifndef KELVTOOLHSLWIDGET_H
#define KELVTOOLHSLWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolHslAdjust;
class QSpinBox;
class KelvColorSliderWidget;

namespace Ui {
class KelvToolHslWidgetClass;
}

// The HSL panel: the target (0 all colours, 1 to 6 the ranges), its hue shift in whole
// degrees and saturation and lightness in whole percent, each a colour slider with a
// spin box, and the overlap in percent. A dragged pointer sets its spin box (truncated),
// the spin box sets the tool and snaps the pointer. Showing a target's stored values
// writes nothing back, so values between whole degrees or percent survive.
class KelvToolHslWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolHslWidget(QWidget *parent = nullptr);
    ~KelvToolHslWidget() override;

    void setTool(KelvToolHslAdjust *tool) { m_tool = tool; }
    // All colours with the tool's values, then one preview.
    void updateWidget() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_hSlider_valueChanged(int index, float value);
    void on_sSlider_valueChanged(int index, float value);
    void on_lSlider_valueChanged(int index, float value);
    void on_hSpin_valueChanged(int value);
    void on_sSpin_valueChanged(int value);
    void on_lSpin_valueChanged(int value);
    void on_oSpin_valueChanged(int value);

private:
    // The spin boxes (and overlap) from target `index`'s stored values, the pointers from
    // the spin boxes; the tool is left as it is.
    void showTarget(int index);
    // The pointer of a spin box's value: n / 360 + 0.5 for the hue, n / 200 + 0.5 else.
    void placePointer(KelvColorSliderWidget *slider, double position);
    // A dragged pointer: its spin box at the truncated value, the pointer snapped to it.
    void pointerMoved(QSpinBox *spin, KelvColorSliderWidget *slider, double value, double scale);
    void previewIfUpdating();

    std::unique_ptr<Ui::KelvToolHslWidgetClass> m_ui;
    KelvToolHslAdjust *m_tool = nullptr;
    bool spinUpdating = false;
    // While the panel shows the tool's values, the spin boxes write nothing back.
    bool m_showing = false;
};

#endif // KELVTOOLHSLWIDGET_H
