#include "KelvToolLensWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortGeometry.h"
#include "ui_KelvToolLensWidget.h"

#include <algorithm>

KelvToolLensWidget::KelvToolLensWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLensWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-100, 100, 0, 1}.applyTo(m_ui->distortionSlider);
    KelvControlRange{-180, 180, 2, 0.01}.applyTo(m_ui->angleSlider);
    KelvDistortGeometry::setUpScaleControl(m_ui->scaleSlider);
    int width = 0;
    for (SliderAndSpinBox *control : {m_ui->distortionSlider, m_ui->angleSlider, m_ui->scaleSlider})
        width = std::max(width, control->spinBoxSizeHint().width());
    for (SliderAndSpinBox *control : {m_ui->distortionSlider, m_ui->angleSlider, m_ui->scaleSlider})
        control->setSpinBoxMinimumWidth(width + 8);
}

KelvToolLensWidget::~KelvToolLensWidget() = default;
