#ifndef KELVTOOLRUDDYSKINWIDGET_H
#define KELVTOOLRUDDYSKINWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolRuddySkin;

namespace Ui {
class KelvToolRuddySkinWidgetClass;
}

// The ruddy skin panel: cyan, magenta, yellow and black in percent (-100 to 100). The
// sliders keep the object names red, green, blue and black.
class KelvToolRuddySkinWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolRuddySkinWidget(QWidget *parent = nullptr);
    ~KelvToolRuddySkinWidget() override;

    void setTool(KelvToolRuddySkin *tool) { m_tool = tool; }
    // The four sliders from the tool, then one preview.
    void updateWidget() override;

private slots:
    void on_redSlider_valueChanged(double value);
    void on_greenSlider_valueChanged(double value);
    void on_blueSlider_valueChanged(double value);
    void on_blackSlider_valueChanged(double value);

private:
    std::unique_ptr<Ui::KelvToolRuddySkinWidgetClass> m_ui;
    KelvToolRuddySkin *m_tool = nullptr;
};

#endif // KELVTOOLRUDDYSKINWIDGET_H
