#ifndef KELVTOOLBEAUTYBRUSHWIDGET_H
#define KELVTOOLBEAUTYBRUSHWIDGET_H

#include <QWidget>

#include <memory>

class KelvBrush;
class KelvBrushPicker;
class KelvToolBeautyBrush;
class QComboBox;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvToolBeautyBrushWidgetClass;
}

// The beauty brush's option bar: the brush picker, the mode ("Normal"), the strength
// (100 % down to 0 %, 30 % at first), the blur radius (10 to 100, applied when the slider
// is let go) and the diameter, each slider with a spin box. As on the brush tools' bar,
// the tool's wheel and key requests move the controls, which reach the tool from there.
class KelvToolBeautyBrushWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolBeautyBrushWidget(QWidget *parent = nullptr);
    ~KelvToolBeautyBrushWidget() override;

    // The diameter controls take the tool's range and follow its tip changes.
    void bindTool(KelvToolBeautyBrush *tool);
    KelvToolBeautyBrush *getTool() const { return m_tool; }

    KelvBrushPicker *getPicker() const;
    QComboBox *getModeSelect() const;
    QComboBox *getStrengthSelect() const;
    QSlider *getBlurRadialSlider() const;
    QSpinBox *getBlurRadialSpin() const;
    QSlider *getDiameterSlider() const;
    QSpinBox *getDiameterSpin() const;

    // The picker's hardness (0..100) and tip choice; plain members rather than slots,
    // since the form connects every "on_" slot to a child by name.
    void on_hardnessChanged(int value);
    void on_brushSelected(int index);

public slots:
    void onBrushChanged(KelvBrush *brush);
    void onRequireDiameterChange(int diameter);
    void onRequireHardnessChange(float hardness);

private slots:
    void on_modeSelect_currentIndexChanged(int index);
    void on_strengthSelect_currentIndexChanged(int index);
    void on_blurRadialSlider_valueChanged(int value);
    void on_blurRadialSpin_valueChanged(int value);
    void on_diameterSlider_valueChanged(int value);
    void on_diameterSpin_valueChanged(int value);

private:
    std::unique_ptr<Ui::KelvToolBeautyBrushWidgetClass> m_ui;
    KelvToolBeautyBrush *m_tool = nullptr;
    bool m_updating = false; // off while the bar moves its own controls
};

#endif // KELVTOOLBEAUTYBRUSHWIDGET_H
