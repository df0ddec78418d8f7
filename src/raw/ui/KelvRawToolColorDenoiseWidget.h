#ifndef KELVRAWTOOLCOLORDENOISEWIDGET_H
#define KELVRAWTOOLCOLORDENOISEWIDGET_H

#include "KelvRawToolDetailWidget.h"

class KelvRawToolColorDenoise;

// Colour denoising's panel: the radius on the square scale (slider 7 to 100 for 0.49 to
// 100) in a group box that switches the tool.
class KELVRAW_EXPORT KelvRawToolColorDenoiseWidget : public KelvRawToolDetailWidget
{
    Q_OBJECT

public:
    static constexpr double kRadiusDivisor = 100.0;

    explicit KelvRawToolColorDenoiseWidget(KelvRawToolColorDenoise *tool, QWidget *parent = nullptr);

    KelvRawTool *getTool() override;
    // Sets the controls from the current parameter block (held off from writing), then
    // makes the panel live; without a raw context the controls stay as they are.
    void load();

    QSlider *radiusSlider() const { return m_radiusSlider; }
    QDoubleSpinBox *radiusSpin() const { return m_radiusSpin; }

protected:
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    QString radiusText() const;

    KelvRawToolColorDenoise *m_tool;
    QSlider *m_radiusSlider = nullptr;
    QDoubleSpinBox *m_radiusSpin = nullptr;
};

#endif // KELVRAWTOOLCOLORDENOISEWIDGET_H
