/*
 * Sets up the tilt-shift panel with its four sliders. The ranges are in shown units, and
 * KelvToolTS converts them: an angle of 180 degrees is stored as about 3.14159, a width of 100 %
 * as 1.
 */
#include "KelvToolTSWidget.h"

#include "KelvControlRange.h"
#include "KelvParabolicScale.h"
#include "ui_KelvToolTSWidget.h"

KelvToolTSWidget::KelvToolTSWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTSWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.1, 255, 1, 0.1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
    KelvControlRange{-180, 180, 0, 1}.applyTo(m_ui->angleSlider);
    m_ui->angleSlider->setSuffix(tr("Degree"));
    KelvControlRange{1, 100, 0, 1, "%"}.applyTo(m_ui->widthSlider);
    // Runs to both sides of zero, which leaves the band centred; -50 % is stored as -0.5.
    KelvControlRange{-50, 50, 0, 1, "%"}.applyTo(m_ui->offsetSlider);
    const auto controls = {m_ui->radiusSlider, m_ui->angleSlider, m_ui->widthSlider, m_ui->offsetSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 6);
}

// Defined here, where the form class is complete, because the unique_ptr must be able to delete
// it.
KelvToolTSWidget::~KelvToolTSWidget() = default;

double KelvToolTSWidget::radiusConversion(double radius)
{
    return KelvParabolicScale::toPosition(radius);
}

double KelvToolTSWidget::radiusReverse(double position)
{
    return KelvParabolicScale::toRadius(position);
}
