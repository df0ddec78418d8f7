/*
 * Sets the ranges of the perspective panel; moving values to and from the tool is left to the base
 * class.
 */
#include "KelvToolPerspectiveWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortGeometry.h"
#include "ui_KelvToolPerspectiveWidget.h"

KelvToolPerspectiveWidget::KelvToolPerspectiveWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolPerspectiveWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-180, 180, 0, 1}.applyTo(m_ui->angleSlider);
    KelvDistortGeometry::setUpScaleControl(m_ui->scaleSlider);
    // A step of 1 is a tilt of 0.01 in the tool.
    for (SliderAndSpinBox *control : {m_ui->verticalSlider, m_ui->horizontalSlider})
        KelvControlRange{-100, 100, 0, 1}.applyTo(control);
}

// Defined here, where the Ui class is complete, as unique_ptr needs to delete it.
KelvToolPerspectiveWidget::~KelvToolPerspectiveWidget() = default;
