#ifndef KELVTOOLBACKGROUNDBLURWIDGET_H
#define KELVTOOLBACKGROUNDBLURWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolBackgroundBlurBrush;
class QRadioButton;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvToolBackgroundBlurWidgetClass;
}

// The background blur brush's option bar: Pen and Eraser (which change nothing) and the
// diameter as a slider with a spin box; the box sets the tool's diameter. The tool's
// diameter requests move the slider.
class KelvToolBackgroundBlurWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolBackgroundBlurWidget(QWidget *parent = nullptr);
    ~KelvToolBackgroundBlurWidget() override;

    // Without a bound tool the controls move and call nothing.
    void bindTool(KelvToolBackgroundBlurBrush *tool) { m_tool = tool; }
    KelvToolBackgroundBlurBrush *getTool() const { return m_tool; }

    QRadioButton *getPenRadio() const;
    QRadioButton *getEraserRadio() const;
    QSlider *getDiameterSlider() const;
    QSpinBox *getDiameterBox() const;

public slots:
    void onRequireDiameterChange(int diameter);

private slots:
    void on_diameterSlider_valueChanged(int value);
    void on_diameterBox_valueChanged(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::KelvToolBackgroundBlurWidgetClass> m_ui;
    KelvToolBackgroundBlurBrush *m_tool = nullptr;
};

#endif // KELVTOOLBACKGROUNDBLURWIDGET_H
