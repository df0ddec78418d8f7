#ifndef KELVRAWTOOLUSMWIDGET_H
#define KELVRAWTOOLUSMWIDGET_H

#include "KelvRawToolDetailWidget.h"

class KelvRawToolUsm;

// The unsharp mask's panel: radius on the square scale (slider 7 to 100 for 0.49 to 100),
// amount (0 to 540) and threshold (0 to 255), in a group box that switches the tool.
class KELVRAW_EXPORT KelvRawToolUsmWidget : public KelvRawToolDetailWidget
{
    Q_OBJECT

public:
    static constexpr double kRadiusDivisor = 100.0;

    explicit KelvRawToolUsmWidget(KelvRawToolUsm *tool, QWidget *parent = nullptr);

    KelvRawTool *getTool() override;
    // Sets the controls from the current parameter block (held off from writing), then
    // makes the panel live; without a raw context the controls stay as they are.
    void load();

    QSlider *radiusSlider() const { return m_radiusSlider; }
    QDoubleSpinBox *radiusSpin() const { return m_radiusSpin; }
    QSlider *amountSlider() const { return m_amountSlider; }
    QSpinBox *amountSpin() const { return m_amountSpin; }
    QSlider *thresholdSlider() const { return m_thresholdSlider; }
    QSpinBox *thresholdSpin() const { return m_thresholdSpin; }

protected:
    QVector<QAbstractSpinBox *> historySpinBoxes() const override;
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    QString radiusText() const;
    QString amountText() const;
    QString thresholdText() const;

    KelvRawToolUsm *m_tool;
    QSlider *m_radiusSlider = nullptr;
    QDoubleSpinBox *m_radiusSpin = nullptr;
    QSlider *m_amountSlider = nullptr;
    QSpinBox *m_amountSpin = nullptr;
    QSlider *m_thresholdSlider = nullptr;
    QSpinBox *m_thresholdSpin = nullptr;
};

#endif // KELVRAWTOOLUSMWIDGET_H
