#ifndef KELVTOOLLEVELSWIDGET_H
#define KELVTOOLLEVELSWIDGET_H

#include "KelvFilterParamsWidget.h"
#include "KelvLevelsParameter.h"

#include <array>
#include <memory>
#include <utility>

class KelvToolLevels;
class QSpinBox;

namespace Ui {
class KelvToolLevelsWidgetClass;
}

// The Levels panel: a channel list, the canvas view's histogram, the input slider with
// black point, midtone and white point pointers and the output slider with two, each
// mirrored by spin boxes. It edits the tool's record of the listed channel in place,
// keeps its ranges ordered and, on every value change whatever the updating flag, has
// the tool rebuild its table and preview. Changing the channel renders nothing. No
// Reset button: OK and Cancel only.
class KelvToolLevelsWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolLevelsWidget(QWidget *parent = nullptr);
    ~KelvToolLevelsWidget() override;

    void setTool(KelvToolLevels *tool) { m_tool = tool; }
    // The tool's four records, in the channel list's order.
    void setParameter(KelvLevelsParameter *records) { m_records = records; }
    // After the tool reset its records: the controls from them, on "RGB".
    void initControls();
    // The spin boxes from the current record and the pointers from the spin boxes.
    void updateWidget() override;

private slots:
    void on_channelCBox_currentIndexChanged(int index);
    void on_inputLowSpin_valueChanged(int value);
    void on_inputMidSpin_valueChanged(double value);
    void on_inputHighSpin_valueChanged(int value);
    void on_outputLowSpin_valueChanged(int value);
    void on_outputHighSpin_valueChanged(int value);
    void on_inputColorWidget_valueChanged(int pointer, float value);
    void on_outputColorWidget_valueChanged(int pointer, float value);

private:
    KelvLevelsParameter &record();
    void reloadSpinBoxes();
    void repositionPointers();
    // The tool's table from the records, then a preview (none while the channel changes).
    void rebuildAndApply();
    // The spin boxes of the four levels.
    std::array<std::pair<QSpinBox *, KelvLevelsParameter::Level>, 4> levelSpins() const;
    // Stores a spin box's value into `level` of the record, kept within the range its
    // partner leaves, then afterChange(). The spin box shows the kept value at once, or
    // when editing ends while a number is being typed into it.
    void store(QSpinBox *spin, KelvLevelsParameter::Level level, int value);
    static bool isBeingTyped(QSpinBox *spin);
    // At the end of editing: the kept value into the spin box.
    void showKept(QSpinBox *spin, KelvLevelsParameter::Level level);
    // The pointers from the spin boxes, then the table rebuilt and previewed.
    void afterChange();

    std::unique_ptr<Ui::KelvToolLevelsWidgetClass> m_ui;
    KelvToolLevels *m_tool = nullptr;
    KelvLevelsParameter *m_records = nullptr;
    bool m_quiet = false; // while the channel changes: nothing is rendered
};

#endif // KELVTOOLLEVELSWIDGET_H
