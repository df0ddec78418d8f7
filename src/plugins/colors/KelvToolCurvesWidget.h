#ifndef KELVTOOLCURVESWIDGET_H
#define KELVTOOLCURVESWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolCurves;
class KelvToolCurvesDisplay;

namespace Ui {
class KelvToolCurvesWidgetClass;
}

// The Curves panel: the channel list ("RGB", "Red", "Green", "Blue"), the curve editor
// below it and the Ok, Reset and Cancel buttons. The channel list picks the curve the
// editor shows and edits; switching only repaints. Reset puts the layer back and every
// curve to the identity, on "RGB", without a preview.
class KelvToolCurvesWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolCurvesWidget(QWidget *parent = nullptr);
    ~KelvToolCurvesWidget() override;

    // Points the editor at the tool's current curve and its table.
    void setTool(KelvToolCurves *tool);
    // The editor on the master curve (the tool's current channel too), repainted; the
    // channel list stays and nothing previews.
    void updateWidget() override;

    KelvToolCurvesDisplay *display() const { return m_display; }

private slots:
    void on_selectChannel_currentIndexChanged(int index);
    void on_resetButton_clicked();
    void on_okButton_clicked();
    void on_cancelButton_clicked();

private:
    // The tool's current channel becomes `channel` and the editor shows it.
    void showChannel(int channel);

    std::unique_ptr<Ui::KelvToolCurvesWidgetClass> m_ui;
    KelvToolCurvesDisplay *m_display; // a child, in the curve column
    KelvToolCurves *m_tool = nullptr;
};

#endif // KELVTOOLCURVESWIDGET_H
