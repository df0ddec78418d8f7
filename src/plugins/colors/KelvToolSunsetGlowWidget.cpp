/*
 * Gives the three glow sliders their ranges, which have to agree with the factors the tool
 * registers for the same controls.
 */
#include "KelvToolSunsetGlowWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolSunsetGlowWidget.h"

namespace {

// Goes with the factor 255: a slider value of 51 stands for 0.2.
constexpr KelvControlRange kThresholdRange{0, 255, 0, 1};
// Its lowest value, 1, stands for 0.01.
constexpr KelvControlRange kPercentRange{1, 100, 0, 1};

} // namespace

KelvToolSunsetGlowWidget::KelvToolSunsetGlowWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSunsetGlowWidgetClass>())
{
    m_ui->setupUi(this);
    kThresholdRange.applyTo(m_ui->treshold);
    kPercentRange.applyTo(m_ui->transition);
    kPercentRange.applyTo(m_ui->strength);
    KelvControlRange::alignSpinBoxes({m_ui->treshold}, {m_ui->treshold, m_ui->transition, m_ui->strength}, 6);
}

KelvToolSunsetGlowWidget::~KelvToolSunsetGlowWidget() = default;
