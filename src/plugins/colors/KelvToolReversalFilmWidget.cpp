/*
 * Ties one slider to the strength of the reversal film tool in both directions: the slider's 1 to
 * 100 stands for an alpha of 0.01 to 1. The tool is looked up again at each use, so without one
 * both directions do nothing.
 */
#include "KelvToolReversalFilmWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolReversalFilm.h"
#include "ui_KelvToolReversalFilmWidget.h"

namespace {

constexpr double kReversalScale = 100;

} // namespace

KelvToolReversalFilmWidget::KelvToolReversalFilmWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolReversalFilmWidgetClass>())
{
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 0, 1}.applyTo(m_ui->strengthSlider);
}

KelvToolReversalFilmWidget::~KelvToolReversalFilmWidget() = default;

KelvToolReversalFilm *KelvToolReversalFilmWidget::tool() const
{
    // Null without parameters, and also when their tool is of another type, so both callers test
    // the result.
    return params() ? qobject_cast<KelvToolReversalFilm *>(params()->tool()) : nullptr;
}

void KelvToolReversalFilmWidget::updateWidget()
{
    if (KelvToolReversalFilm *reversal = tool())
        m_ui->strengthSlider->setValue(reversal->getAlpha() * kReversalScale);
}

void KelvToolReversalFilmWidget::on_strengthSlider_valueChanged(double value)
{
    if (KelvToolReversalFilm *reversal = tool()) {
        // A slider value of 35 is stored as 0.35.
        reversal->setAlpha(float(value / kReversalScale));
        reversal->apply();
    }
}
