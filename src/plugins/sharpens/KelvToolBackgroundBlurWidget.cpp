/*
 * Sets up the four sliders of the background blur panel. The lens sliders are linear in per cent,
 * while the strength slider goes through KelvParabolicScale by way of the two static functions.
 */
#include "KelvToolBackgroundBlurWidget.h"

#include "KelvControlRange.h"
#include "KelvParabolicScale.h"
#include "ui_KelvToolBackgroundBlurWidget.h"

KelvToolBackgroundBlurWidget::KelvToolBackgroundBlurWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBackgroundBlurWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    for (SliderAndSpinBox *percent : {m_ui->xSlider, m_ui->ySlider, m_ui->lensradiusSlider})
        KelvControlRange{0, 100, 2, 1, "%"}.applyTo(percent);
    // These limits are the ends of the parabolic scale, where positions 1 and 255 stand for 0.1
    // and 255 pixels.
    KelvControlRange{0.1, 255, 1, 0.1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    // Both directions have to be set and stay inverse to each other, or a value would change on
    // its way through the slider. Halfway, position 128 stands for 70.4 pixels.
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
    const auto controls = {m_ui->xSlider, m_ui->ySlider, m_ui->lensradiusSlider, m_ui->radiusSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 6);
}

KelvToolBackgroundBlurWidget::~KelvToolBackgroundBlurWidget() = default;

double KelvToolBackgroundBlurWidget::radiusConversion(double radius)
{
    return KelvParabolicScale::toPosition(radius);
}

double KelvToolBackgroundBlurWidget::radiusReverse(double position)
{
    return KelvParabolicScale::toRadius(position);
}
