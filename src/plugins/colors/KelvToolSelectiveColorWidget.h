#ifndef KELVTOOLSELECTIVECOLORWIDGET_H
#define KELVTOOLSELECTIVECOLORWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolSelectiveColor;

namespace Ui {
class KelvToolSelectiveColorWidgetClass;
}

// The selective colour panel: the target, its cyan, magenta, yellow and black in percent
// (-100 to 100) and the relative or absolute mode. Its updating flag stays off until the
// first refresh.
class KelvToolSelectiveColorWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSelectiveColorWidget(QWidget *parent = nullptr);
    ~KelvToolSelectiveColorWidget() override;

    void setTool(KelvToolSelectiveColor *tool) { m_tool = tool; }
    // Target, sliders and mode from the tool, without a preview.
    void refresh();
    // The sliders from the tool's current target, then one preview; target and mode
    // stay as they are.
    void updateWidget() override;

private slots:
    void on_cyanSlider_valueChanged(double value);
    void on_magentaSlider_valueChanged(double value);
    void on_yellowSlider_valueChanged(double value);
    void on_blackSlider_valueChanged(double value);
    void on_colorSelect_currentIndexChanged(int index);
    void on_relativeRadio_toggled();
    void on_absoluteRadio_toggled();

private:
    void showParams();
    void setMode(bool relative);

    std::unique_ptr<Ui::KelvToolSelectiveColorWidgetClass> m_ui;
    KelvToolSelectiveColor *m_tool = nullptr;
};

#endif // KELVTOOLSELECTIVECOLORWIDGET_H
