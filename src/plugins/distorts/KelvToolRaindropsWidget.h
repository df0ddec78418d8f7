#ifndef KELVTOOLRAINDROPSWIDGET_H
#define KELVTOOLRAINDROPSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolRaindrops;

namespace Ui {
class KelvToolRaindropsWidgetClass;
}

// The water amount and size spread (each redrawing the drops), thickness, refraction
// and scale, and the light (two angles in degrees and a luminance).
class KelvToolRaindropsWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolRaindropsWidget(QWidget *parent = nullptr);
    ~KelvToolRaindropsWidget() override;

    void updateWidget() override;

private slots:
    void on_amount_valueChanged(double value);
    void on_size_valueChanged(double value);

private:
    KelvToolRaindrops *tool() const;

    std::unique_ptr<Ui::KelvToolRaindropsWidgetClass> m_ui;
};

#endif // KELVTOOLRAINDROPSWIDGET_H
