/*
 * Builds the fill light panel, giving its three sliders their ranges and lining up their spin
 * boxes.
 */
#include "KelvToolFillLightWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolFillLightWidget.h"

namespace {

constexpr KelvControlRange kFillLightAmount{0, 100, 0, 1};
// Tenths matter for a radius in pixels, while the two amounts move in whole steps.
constexpr KelvControlRange kRadiusRange{0, 100, 1, 0.1};

} // namespace

KelvToolFillLightWidget::KelvToolFillLightWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolFillLightWidgetClass>())
{
    // The sliders exist only after setupUi, so the ranges follow it.
    m_ui->setupUi(this);
    kFillLightAmount.applyTo(m_ui->highSlider);
    kFillLightAmount.applyTo(m_ui->lowSlider);
    kRadiusRange.applyTo(m_ui->radiusSlider);
    KelvControlRange::alignSpinBoxes({m_ui->highSlider, m_ui->lowSlider, m_ui->radiusSlider},
                                     {m_ui->highSlider, m_ui->lowSlider, m_ui->radiusSlider}, 6);
}

KelvToolFillLightWidget::~KelvToolFillLightWidget() = default;
