#ifndef KELVTOOLBACKGROUNDMONOWIDGET_H
#define KELVTOOLBACKGROUNDMONOWIDGET_H

#include <QWidget>

#include <memory>

class KelvBrushPicker;
class KelvToolBackgroundMonoBrush;
class QComboBox;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvToolBackgroundMonoWidgetClass;
}

// The background mono brush's option bar: the brush picker (tip and hardness), the
// opacity (100 % down to 0 %) and the diameter as a slider with a spin box that follow
// each other. The tool's diameter and hardness requests (keys and the wheel) move the
// controls, which reach the tool from there.
class KelvToolBackgroundMonoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundMonoWidget(QWidget *parent = nullptr);
    ~KelvToolBackgroundMonoWidget() override;

    // Without a bound tool the controls move and call nothing.
    void bindTool(KelvToolBackgroundMonoBrush *tool) { m_tool = tool; }
    KelvToolBackgroundMonoBrush *getTool() const { return m_tool; }

    KelvBrushPicker *getPicker() const;
    QComboBox *getOpacitySelect() const;
    QSlider *getDiameterSlider() const;
    QSpinBox *getDiameterBox() const;

    // The picker's hardness (0..100) and tip choice; plain members rather than slots,
    // since the form connects every "on_" slot to a child by name.
    void on_hardnessChanged(int value);
    void on_brushSelected(int index);

public slots:
    void onRequireDiameterChange(int diameter);
    void onRequireHardnessChange(float hardness);

private slots:
    void on_opacitySelect_currentIndexChanged(int index);
    void on_diameterSlider_valueChanged(int value);
    void on_diameterBox_valueChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setDiameter(int diameter);

    std::unique_ptr<Ui::KelvToolBackgroundMonoWidgetClass> m_ui;
    KelvToolBackgroundMonoBrush *m_tool = nullptr;
};

#endif // KELVTOOLBACKGROUNDMONOWIDGET_H
