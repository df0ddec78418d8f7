/*
 * Sets up the green and red blend sliders with a common range; their values are tied to the tool
 * by the controls it registers, not by slots here.
 */
#include "KelvToolSlideToNegativeWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolSlideToNegativeWidget.h"

namespace {

// Starting at 1, the sliders reach down to a blend of 0.01, though the parameter itself allows 0.
constexpr KelvControlRange kBlendRange{1, 100, 0, 1};

} // namespace

KelvToolSlideToNegativeWidget::KelvToolSlideToNegativeWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSlideToNegativeWidgetClass>())
{
    m_ui->setupUi(this);
    kBlendRange.applyTo(m_ui->greenSlider);
    kBlendRange.applyTo(m_ui->redSlider);
    KelvControlRange::alignSpinBoxes({m_ui->greenSlider, m_ui->redSlider}, {m_ui->greenSlider, m_ui->redSlider}, 6);
}

KelvToolSlideToNegativeWidget::~KelvToolSlideToNegativeWidget() = default;
