#ifndef KELVTOOLBRUSHWIDGET_H
#define KELVTOOLBRUSHWIDGET_H

#include <QStringList>
#include <QWidget>

#include <memory>

class KelvBrush;
class KelvBrushPicker;
class KelvToolPaintBase;
class QComboBox;
class QLineEdit;
class QSlider;
namespace Ui {
class KelvToolBrushWidgetClass;
}

// The option bar of the brush, the pencil and the clone stamp: the brush picker, the
// blend mode, the opacity (100 % down to 0 %) and the diameter as a slider with an edit.
// Bars of other painting tools (the eraser and the retouching tools) derive from it with
// their own mode list and keep every slot.
//
// The bar is the one way to the tool's tip: the tool's wheel and key requests come in
// through onRequireDiameterChange and onRequireHardnessChange, move the bar's controls
// and reach the tool from there, so bar and tool never disagree. Without a bound tool
// the controls move and call nothing.
class KelvToolBrushWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolBrushWidget(QWidget *parent = nullptr);
    ~KelvToolBrushWidget() override;

    // Binds the bar to the tool: the diameter controls take the tool's range and follow
    // its tip changes.
    void bindTool(KelvToolPaintBase *tool);
    KelvToolPaintBase *getTool() const { return m_tool; }

    KelvBrushPicker *getPicker() const;
    QComboBox *getModeSelect() const;
    QComboBox *getOpacitySelect() const;
    QSlider *getDiameterSlider() const;
    QLineEdit *getDiameterEdit() const;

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
    void on_opacitySelect_currentIndexChanged(int index);
    void on_diameterSlider_valueChanged(int value);
    void on_diameterEdit_textChanged(const QString &text);

protected:
    // A bar whose mode list holds these names (item data their index). Only the brush
    // modes' "Soft Light" moves the opacity to 30 %.
    KelvToolBrushWidget(const QStringList &modes, bool brushModes, QWidget *parent);
    // What the chosen percentage (as 0..1) sets on the bound tool: its opacity here.
    virtual void applyOpacity(float value);
    // What the chosen mode sets on the bound tool: its blend mode here.
    virtual void applyMode(int index);
    // For bars without a mode: the mode list and its label go (getModeSelect is then null).
    void removeModeSelect();
    // Bars of other tools put their own texts in place here, at construction and on each
    // change of language.
    virtual void retranslate();
    void changeEvent(QEvent *event) override;
    // The text of the bar's label of that object name, if it has one.
    void setLabelText(const QString &objectName, const QString &text);

private:
    // Shows the diameter in the edit and the slider without calling the tool.
    void showDiameter(int diameter);

    std::unique_ptr<Ui::KelvToolBrushWidgetClass> m_ui;
    KelvToolPaintBase *m_tool = nullptr;
    bool m_updating = false; // off while the bar moves its own controls
    bool m_brushModes = true;
};

#endif // KELVTOOLBRUSHWIDGET_H
