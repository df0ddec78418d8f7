/*
 * Connects two detail sliders to the tool's weights, with a factor of 100 between them. The tool
 * is looked up through the bound parameters on each use, so a slider moved before binding stores
 * nothing. A stored change is applied only if m_panelUpdating is set.
 */
#include "KelvToolNegativeWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolNegative.h"
#include "ui_KelvToolNegativeWidget.h"

namespace {

constexpr KelvControlRange kDetailRange{0, 100, 0, 1};
constexpr double kScale = 100;
// Equals the tool's default weight of 0.5 times kScale; the two must change together, or a reset
// would overwrite the default with another weight.
constexpr double kMiddle = 50;

} // namespace

KelvToolNegativeWidget::KelvToolNegativeWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolNegativeWidgetClass>())
{
    m_ui->setupUi(this);
    kDetailRange.applyTo(m_ui->highSlider);
    kDetailRange.applyTo(m_ui->lowSlider);
    KelvControlRange::alignSpinBoxes({m_ui->highSlider, m_ui->lowSlider}, {m_ui->highSlider, m_ui->lowSlider}, 6);
}

KelvToolNegativeWidget::~KelvToolNegativeWidget() = default;

// Null before parameters are bound, and also when they belong to another kind of tool, since
// qobject_cast checks the type.
KelvToolNegative *KelvToolNegativeWidget::tool() const
{
    return params() ? qobject_cast<KelvToolNegative *>(params()->tool()) : nullptr;
}

void KelvToolNegativeWidget::updateWidget()
{
    if (KelvToolNegative *negative = tool()) {
        m_ui->highSlider->setValue(negative->getHigh() * kScale);
        m_ui->lowSlider->setValue(negative->getLow() * kScale);
    }
}

void KelvToolNegativeWidget::resetSliders()
{
    // With the flag off the slots still store the weights but do not apply, which leaves one apply
    // for both sliders.
    m_panelUpdating = false;
    m_ui->highSlider->setValue(kMiddle);
    m_ui->lowSlider->setValue(kMiddle);
    m_panelUpdating = true;
    if (KelvToolNegative *negative = tool())
        negative->apply();
}

void KelvToolNegativeWidget::on_highSlider_valueChanged(double value)
{
    if (KelvToolNegative *negative = tool()) {
        negative->setHigh(float(value / kScale));
        previewIfUpdating();
    }
}

void KelvToolNegativeWidget::on_lowSlider_valueChanged(double value)
{
    if (KelvToolNegative *negative = tool()) {
        negative->setLow(float(value / kScale));
        previewIfUpdating();
    }
}

// Callers have already found a tool; the result is used here unchecked.
void KelvToolNegativeWidget::previewIfUpdating()
{
    if (m_panelUpdating)
        tool()->apply();
}
