/*
 * Sets the ranges and spin boxes of the lens panel; moving values to and from the tool is left to
 * the base class.
 */
#include "KelvToolLensWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortGeometry.h"
#include "ui_KelvToolLensWidget.h"

KelvToolLensWidget::KelvToolLensWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLensWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    // A step of 1 is 0.01 in the tool, whose distortion thus runs from -1 to 1.
    KelvControlRange{-100, 100, 0, 1}.applyTo(m_ui->distortionSlider);
    KelvControlRange{-180, 180, 2, 0.01}.applyTo(m_ui->angleSlider);
    KelvDistortGeometry::setUpScaleControl(m_ui->scaleSlider);
    const auto controls = {m_ui->distortionSlider, m_ui->angleSlider, m_ui->scaleSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 8);
}

KelvToolLensWidget::~KelvToolLensWidget() = default;
