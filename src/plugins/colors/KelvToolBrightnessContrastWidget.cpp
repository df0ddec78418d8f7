/*
 * Sets the ranges and whole steps of the two controls, whose positions the tool converts to
 * factors.
 */
#include "KelvToolBrightnessContrastWidget.h"

#include "ui_KelvToolBrightnessContrastWidget.h"

KelvToolBrightnessContrastWidget::KelvToolBrightnessContrastWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBrightnessContrastWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    // On the tool's base-2 scale these ends are brightness factors of about 0.35 and 2.83.
    m_ui->brightness->setRange(-150, 150);
    m_ui->contrast->setRange(-100, 100);
    for (SliderAndSpinBox *control : {m_ui->brightness, m_ui->contrast}) {
        control->setDecimals(0);
        control->setSingleStep(1);
    }
}

KelvToolBrightnessContrastWidget::~KelvToolBrightnessContrastWidget() = default;
