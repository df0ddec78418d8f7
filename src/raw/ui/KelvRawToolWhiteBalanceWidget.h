#ifndef KELVRAWTOOLWHITEBALANCEWIDGET_H
#define KELVRAWTOOLWHITEBALANCEWIDGET_H

#include "KelvRawToolWidget.h"

class KelvRawToolWhiteBalance;
class QDoubleSpinBox;
class QGroupBox;
class QSlider;
class QSpinBox;

// The white balance tool's panel: a checkable group box that switches the tool, with a
// temperature slider and spin box and a tint slider and spin box. The tint slider runs on
// a linear scale below 1 and a square scale above. Releasing a slider, leaving a spin box
// with a new value or toggling the box records one history step.
class KELVRAW_EXPORT KelvRawToolWhiteBalanceWidget : public KelvRawToolWidget
{
    Q_OBJECT

public:
    explicit KelvRawToolWhiteBalanceWidget(KelvRawToolWhiteBalance *tool, QWidget *parent = nullptr);

    KelvRawTool *getTool() override;
    // Sets the controls from the current parameter block (held off from writing), then
    // makes the panel live; without a raw context the controls stay as they are.
    void load();

    static double tintSpinForSlider(int slider);
    static int tintSliderForSpin(double spin);

    QGroupBox *groupBox() const { return m_groupBox; }
    QSlider *tempSlider() const { return m_tempSlider; }
    QSpinBox *tempSpin() const { return m_tempSpin; }
    QSlider *tintSlider() const { return m_tintSlider; }
    QDoubleSpinBox *tintSpin() const { return m_tintSpin; }

protected:
    QVector<QAbstractSpinBox *> historySpinBoxes() const override;
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    void buildForm();
    void onTempSlider(int value);
    void onTempSpin(int value);
    void onTintSlider(int value);
    void onTintSpin(double value);
    void onGroupToggled(bool on);
    QString tempText() const;
    QString tintText() const;

    KelvRawToolWhiteBalance *m_tool;
    QGroupBox *m_groupBox = nullptr;
    QSlider *m_tempSlider = nullptr;
    QSpinBox *m_tempSpin = nullptr;
    QSlider *m_tintSlider = nullptr;
    QDoubleSpinBox *m_tintSpin = nullptr;
};

#endif // KELVRAWTOOLWHITEBALANCEWIDGET_H
