#ifndef KELVTOOLPOSTERIZEWIDGET_H
#define KELVTOOLPOSTERIZEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolPosterizeWidgetClass;
}

// The level count, 2 to 255, on a square-root slider: the few-level end takes up more
// of the travel. Its reset button reads "Default".
class KelvToolPosterizeWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolPosterizeWidget(QWidget *parent = nullptr);
    ~KelvToolPosterizeWidget() override;

    // Slider position sqrt(253^2 level) and back.
    static double levelToSliderPosition(double level);
    static double sliderPositionToLevel(double position);

private:
    std::unique_ptr<Ui::KelvToolPosterizeWidgetClass> m_ui;
};

#endif // KELVTOOLPOSTERIZEWIDGET_H
