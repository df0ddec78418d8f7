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
    KelvControlRange{0.5, 2, 2, 0.01}.applyTo(m_ui->scaleSlider);
    m_ui->scaleSlider->setConversion(KelvDistortGeometry::scaleToSlider);
    m_ui->scaleSlider->setReverseConversion(KelvDistortGeometry::sliderToScale);
    for (SliderAndSpinBox *control : {m_ui->verticalSlider, m_ui->horizontalSlider})
        KelvControlRange{-100, 100, 0, 1}.applyTo(control);
}

KelvToolPerspectiveWidget::~KelvToolPerspectiveWidget() = default;
