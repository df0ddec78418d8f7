#ifndef KELVTOOLGRADIENTWIDGET_H
#define KELVTOOLGRADIENTWIDGET_H

#include <QColor>
#include <QIcon>
#include <QVector>
#include <QWidget>

#include <memory>

class KelvToolGradient;
class QCheckBox;
class QComboBox;
class QPushButton;
namespace Ui {
class KelvToolGradientWidgetClass;
}

// The gradient tool's option bar: the colour presets, the five styles, the blend mode
// (listed, not yet used), the opacity (100 % down to 0 %) and the inverse flag. Without a
// bound tool the controls call nothing.
class KelvToolGradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolGradientWidget(QWidget *parent = nullptr);
    ~KelvToolGradientWidget() override;

    void bindTool(KelvToolGradient *tool) { m_tool = tool; }
    KelvToolGradient *getTool() const { return m_tool; }
    // Refills the preset list from the tool's presets, each with its ramp as the icon.
    void refreshPresetList();
    // Makes a preset the list's current item without reaching the tool.
    void setCurrentPreset(int index);
    QComboBox *getPresetSelect() const;
    QComboBox *getModeSelect() const;
    QComboBox *getOpacitySelect() const;
    QCheckBox *getInverseCheck() const;
    QPushButton *getStyleButton(int style) const;

    // The preset's ramp over a checkerboard, 80 by 20.
    static QImage presetIcon(const QVector<QColor> &colours);

private slots:
    void on_gradientColorSelect_currentIndexChanged(int index);
    void on_linearStyleBtn_clicked();
    void on_radialStyleBtn_clicked();
    void on_angularStyleBtn_clicked();
    void on_reflectedStyleBtn_clicked();
    void on_diamondStyleBtn_clicked();
    void on_opacitySelect_currentIndexChanged(int index);
    void on_inverseCheck_clicked();

private:
    void setStyle(int style);

    std::unique_ptr<Ui::KelvToolGradientWidgetClass> m_ui;
    KelvToolGradient *m_tool = nullptr;
};

#endif // KELVTOOLGRADIENTWIDGET_H
