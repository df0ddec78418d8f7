#ifndef KELVRAWTOOLEXPOSUREWIDGET_H
#define KELVRAWTOOLEXPOSUREWIDGET_H

#include "KelvRawToolWidget.h"

#include <memory>

class KelvRawToolExposure;
class QDoubleSpinBox;
class QSlider;
class QSpinBox;

namespace Ui {
class KelvRawToolExposureWidgetClass;
}

// The exposure tool's panel: a slider and a spin box for each of exposure, gamma,
// brightness and contrast. The exposure and gamma sliders drive their spin boxes on a
// square and a logarithmic scale, and the spin boxes write the parameters; brightness and
// contrast sliders mirror their spin boxes and write the parameters themselves. Releasing
// a slider, or leaving a spin box with a new value, records one history step.
class KELVRAW_EXPORT KelvRawToolExposureWidget : public KelvRawToolWidget
{
    Q_OBJECT

public:
    explicit KelvRawToolExposureWidget(KelvRawToolExposure *tool, QWidget *parent = nullptr);
    ~KelvRawToolExposureWidget() override;

    KelvRawTool *getTool() override;
    // Sets the controls from the current parameter block (held off from writing), then
    // makes the panel live; without a raw context the controls stay as they are.
    void load();

    // The slider and spin conversions.
    static double exposureSpinForSlider(int slider);
    static int exposureSliderForSpin(double spin);
    static double gammaSpinForSlider(int slider);
    static int gammaSliderForSpin(double spin);

    QSlider *exposureSlider() const;
    QDoubleSpinBox *exposureSpin() const;
    QSlider *gammaSlider() const;
    QDoubleSpinBox *gammaSpin() const;
    QSlider *brightnessSlider() const;
    QSpinBox *brightnessSpin() const;
    QSlider *contrastSlider() const;
    QSpinBox *contrastSpin() const;

protected:
    QVector<QAbstractSpinBox *> historySpinBoxes() const override;
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    void connectControls();
    void onExposureSlider(int value);
    void onExposureSpin(double value);
    void onGammaSlider(int value);
    void onGammaSpin(double value);
    void onBrightnessSlider(int value);
    void onContrastSlider(int value);
    QString exposureText() const;
    QString gammaText() const;
    QString brightnessText() const;
    QString contrastText() const;

    std::unique_ptr<Ui::KelvRawToolExposureWidgetClass> m_ui;
    KelvRawToolExposure *m_tool;
};

#endif // KELVRAWTOOLEXPOSUREWIDGET_H
