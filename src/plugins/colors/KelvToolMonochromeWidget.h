#ifndef KELVTOOLMONOCHROMEWIDGET_H
#define KELVTOOLMONOCHROMEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QColor>

#include <memory>

class KelvToolMonochrome;

namespace Ui {
class KelvToolMonochromeWidgetClass;
}

// The monochrome panel: hue (0 to 360 degrees) and saturation (0 to 100 %), also chosen
// with the colour dialog behind the colour button, which shows them at half lightness,
// and the lightness gain (-100 to 100 %).
class KelvToolMonochromeWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolMonochromeWidget(QWidget *parent = nullptr);
    ~KelvToolMonochromeWidget() override;

    void setTool(KelvToolMonochrome *tool) { m_tool = tool; }
    // The sliders from the tool; a moved slider writes back and previews as a user's move.
    void updateWidget() override;
    // Hue 180, saturation 50, gain 0, then one preview.
    void resetPanel();
    // The colour the button shows: the sliders' hue and saturation at half lightness.
    QColor buttonColor() const;

private slots:
    void on_hSlider_valueChanged(double value);
    void on_sSlider_valueChanged(double value);
    void on_lSlider_valueChanged(double value);
    void on_colorBtn_clicked();

private:
    void refreshButton();
    // After a slider stored its value: the button, and a preview while updating.
    void changed();

    std::unique_ptr<Ui::KelvToolMonochromeWidgetClass> m_ui;
    KelvToolMonochrome *m_tool = nullptr;
};

#endif // KELVTOOLMONOCHROMEWIDGET_H
