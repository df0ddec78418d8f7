#ifndef KELVTOOLMOSAICBRUSHWIDGET_H
#define KELVTOOLMOSAICBRUSHWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolMosaicBrush;
class QRadioButton;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvToolMosaicBrushWidgetClass;
}

// The mosaic brush's option bar: pen (mosaic) or eraser (paint the layer back), the cell
// size and the diameter, each as a slider with a spin box that follow each other. There
// is no tip picker: the tip stays hard. The tool's diameter requests (keys and Shift +
// wheel) move the slider, which sets the tool's diameter.
class KelvToolMosaicBrushWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolMosaicBrushWidget(QWidget *parent = nullptr);
    ~KelvToolMosaicBrushWidget() override;

    // Without a bound tool the controls move and call nothing.
    void bindTool(KelvToolMosaicBrush *tool) { m_tool = tool; }
    KelvToolMosaicBrush *getTool() const { return m_tool; }

    QRadioButton *getPenRadio() const;
    QRadioButton *getEraserRadio() const;
    QSlider *getLengthSlider() const;
    QSpinBox *getLengthBox() const;
    QSlider *getDiameterSlider() const;
    QSpinBox *getDiameterBox() const;

public slots:
    void onRequireDiameterChange(int diameter);

private slots:
    void on_penRadio_clicked();
    void on_eraserRadio_clicked();
    void on_lengthSlider_valueChanged(int value);
    void on_lengthBox_valueChanged(int value);
    void on_diameterSlider_valueChanged(int value);
    void on_diameterBox_valueChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCellSize(int size);
    void setDiameter(int diameter);

    std::unique_ptr<Ui::KelvToolMosaicBrushWidgetClass> m_ui;
    KelvToolMosaicBrush *m_tool = nullptr;
};

#endif // KELVTOOLMOSAICBRUSHWIDGET_H
