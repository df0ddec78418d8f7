#ifndef KELVTOOLCHANNELMIXERWIDGET_H
#define KELVTOOLCHANNELMIXERWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolChannelMixer;

namespace Ui {
class KelvToolChannelMixerWidgetClass;
}

// The channel mixer's panel: an output channel selector, the chosen mixer's source red,
// green and blue weights with their total and its constant, all -200 to 200 %, and the
// monochrome box, which swaps the selector's items for "Gray". The edited mixer belongs
// to the panel and outlives an activation.
class KelvToolChannelMixerWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolChannelMixerWidget(QWidget *parent = nullptr);
    ~KelvToolChannelMixerWidget() override;

    void setTool(KelvToolChannelMixer *tool) { m_tool = tool; }
    int editedMixer() const { return m_edited; }
    // The controls from the edited mixer and the box from the monochrome flag, then one
    // preview.
    void updateWidget() override;

private slots:
    void on_channelSelector_currentTextChanged(const QString &text);
    void on_redSlider_valueChanged(double value);
    void on_greenSlider_valueChanged(double value);
    void on_blueSlider_valueChanged(double value);
    void on_constantSlider_valueChanged(double value);
    void on_checkBox_stateChanged(int state);

private:
    // Component `component` (0 x ... 3 w) of the edited mixer from a control's percent.
    void store(int component, double percent);
    void showTotal();
    void applyWhileUpdating();

    std::unique_ptr<Ui::KelvToolChannelMixerWidgetClass> m_ui;
    KelvToolChannelMixer *m_tool = nullptr;
    int m_edited = 0;
};

#endif // KELVTOOLCHANNELMIXERWIDGET_H
