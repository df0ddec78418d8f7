#ifndef KELVTOOLRPFWIDGET_H
#define KELVTOOLRPFWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QColor>

#include <memory>

namespace Ui {
class KelvToolRPFWidgetClass;
}

class KelvToolRPF;

// The fringe remover's radius (0.1 to 255 pixels on a parabolic scale), threshold (0 to
// 255 levels) and hue: a hue spectrum slider, a whole-degree field and a button in the
// hue's colour that opens the colour dialog. The panel's own updates of the field never
// count as hue edits.
class KelvToolRPFWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolRPFWidget(QWidget *parent = nullptr);
    ~KelvToolRPFWidget() override;

    // Radius and threshold as the other panels fill them, and the hue controls from the
    // tool's hue; one preview.
    void updateWidget() override;
    // The button shows the fully saturated colour of hue `hue` (0 to 1, wrapped).
    void updateColorBtn(float hue);
    // The colour of hue `hue` at saturation 1 and lightness 0.5, channels truncated.
    static QColor hueColor(double hue);

    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    KelvToolRPF *tool() const;
    // Pointer, field and button showing `hue`, without counting as an edit.
    void showHue(float hue);
    void hueSliderChanged(int index, float hue);
    void hueSpinChanged(int degrees);
    void hueButtonClicked();
    // A hue chosen on the panel: shown, stored, previewed (when `always` or updating).
    void takeHue(float hue, bool always);

    std::unique_ptr<Ui::KelvToolRPFWidgetClass> m_ui;
    bool m_showingHue = false;
};

#endif // KELVTOOLRPFWIDGET_H
