#ifndef KELVRAWTOOLLUMINANCEDENOISEWIDGET_H
#define KELVRAWTOOLLUMINANCEDENOISEWIDGET_H

#include "KelvRawToolDetailWidget.h"

class KelvRawToolLuminanceDenoise;

// Luminance denoising's panel: radius (0.5 to 10) and edge tolerance (0.5 to 100), each on
// the square scale with sliders of 23 to 100, in a group box that switches the tool.
class KELVRAW_EXPORT KelvRawToolLuminanceDenoiseWidget : public KelvRawToolDetailWidget
{
    Q_OBJECT

public:
    static constexpr double kDivisor = 1000.0;

    explicit KelvRawToolLuminanceDenoiseWidget(KelvRawToolLuminanceDenoise *tool, QWidget *parent = nullptr);

    KelvRawTool *getTool() override;
    // Sets the controls from the current parameter block (held off from writing), then
    // makes the panel live; without a raw context the controls stay as they are.
    void load();

    QSlider *radiusSlider() const { return m_radiusSlider; }
    QDoubleSpinBox *radiusSpin() const { return m_radiusSpin; }
    QSlider *edgeSlider() const { return m_edgeSlider; }
    QDoubleSpinBox *edgeSpin() const { return m_edgeSpin; }

protected:
    QVector<QAbstractSpinBox *> historySpinBoxes() const override;
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    QString radiusText() const;
    QString edgeText() const;

    KelvRawToolLuminanceDenoise *m_tool;
    QSlider *m_radiusSlider = nullptr;
    QDoubleSpinBox *m_radiusSpin = nullptr;
    QSlider *m_edgeSlider = nullptr;
    QDoubleSpinBox *m_edgeSpin = nullptr;
};

#endif // KELVRAWTOOLLUMINANCEDENOISEWIDGET_H
