#ifndef KELVRAWTOOLHSLWIDGET_H
#define KELVRAWTOOLHSLWIDGET_H

#include "KelvRawToolWidget.h"

class KelvRawToolHslAdjust;
class QSlider;
class QSpinBox;

// The HSL tool's panel: a slider mirrored by a spin box for each of hue, saturation and
// lightness. A slider change writes its parameter; releasing a slider, or leaving a spin
// box with a new value, records one history step.
class KELVRAW_EXPORT KelvRawToolHslWidget : public KelvRawToolWidget
{
    Q_OBJECT

public:
    enum Value { Hue = 0, Saturation = 1, Lightness = 2 };

    explicit KelvRawToolHslWidget(KelvRawToolHslAdjust *tool, QWidget *parent = nullptr);

    KelvRawTool *getTool() override;
    // Sets the sliders from the current parameter block (held off from writing), then makes
    // the panel live; without a raw context the controls stay as they are.
    void load();

    QSlider *slider(Value value) const { return m_sliders[value]; }
    QSpinBox *spin(Value value) const { return m_spins[value]; }

protected:
    QVector<QAbstractSpinBox *> historySpinBoxes() const override;
    QString spinHistoryText(QAbstractSpinBox *spin) const override;

private:
    // The label row and the slider row of one value.
    void addValueRows(Value value, const QString &label, int range);
    void onSlider(Value value, int position);
    QString historyText(Value value) const;

    KelvRawToolHslAdjust *m_tool;
    QSlider *m_sliders[3] = {};
    QSpinBox *m_spins[3] = {};
};

#endif // KELVRAWTOOLHSLWIDGET_H
