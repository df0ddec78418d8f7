#ifndef KELVTOOLLIQUIFYBRUSHWIDGET_H
#define KELVTOOLLIQUIFYBRUSHWIDGET_H

#include <QWidget>

#include <memory>

class KelvBrush;
class KelvToolLiquifyBrush;
class QLineEdit;
class QSlider;
namespace Ui {
class KelvToolLiquifyBrushWidgetClass;
}

// The liquify brush's option bar: the strength (1 to 100 %) and the diameter, each a
// slider with an edit that follow each other. The strength edit takes whole numbers of
// 1 to 100 only, so a dab's weight never passes 1. The tool's diameter requests (keys and
// the wheel) move the slider; its tip changes show in both diameter controls.
class KelvToolLiquifyBrushWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolLiquifyBrushWidget(QWidget *parent = nullptr);
    ~KelvToolLiquifyBrushWidget() override;

    // The diameter controls take the tool's range and follow its tip.
    void bindTool(KelvToolLiquifyBrush *tool);
    KelvToolLiquifyBrush *getTool() const { return m_tool; }

    QSlider *getStrengthSlider() const;
    QLineEdit *getStrengthEdit() const;
    QSlider *getDiameterSlider() const;
    QLineEdit *getDiameterEdit() const;

public slots:
    void onRequireDiameterChange(int diameter);
    void onRequireHardnessChange(float hardness);
    void onBrushChanged(KelvBrush *brush);

private slots:
    void on_strengthSlider_valueChanged(int value);
    void on_strengthEdit_textChanged(const QString &text);
    void on_diameterSlider_valueChanged(int value);
    void on_diameterEdit_textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::KelvToolLiquifyBrushWidgetClass> m_ui;
    KelvToolLiquifyBrush *m_tool = nullptr;
    bool m_updating = true; // off while the bar shows the tool's tip
};

#endif // KELVTOOLLIQUIFYBRUSHWIDGET_H
