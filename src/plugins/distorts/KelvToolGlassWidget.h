#ifndef KELVTOOLGLASSWIDGET_H
#define KELVTOOLGLASSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolGlass;

namespace Ui {
class KelvToolGlassWidgetClass;
}

// The surface (shape and roughness, each redrawing the relief), refraction and scale,
// and the light (two angles in degrees and a luminance).
class KelvToolGlassWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolGlassWidget(QWidget *parent = nullptr);
    ~KelvToolGlassWidget() override;

    void updateWidget() override;

private slots:
    void on_shapeCombo_currentIndexChanged(int index);
    void on_roughness_valueChanged(double value);

private:
    KelvToolGlass *tool() const;

    std::unique_ptr<Ui::KelvToolGlassWidgetClass> m_ui;
};

#endif // KELVTOOLGLASSWIDGET_H
