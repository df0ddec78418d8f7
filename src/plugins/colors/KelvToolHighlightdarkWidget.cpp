/*
 * Builds the highlight and shadow panel: both sliders get the same whole-number range, and their
 * spin boxes are aligned.
 */
#include "KelvToolHighlightdarkWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolHighlightdarkWidget.h"

namespace {

constexpr KelvControlRange kHighlightDarkAmount{0, 100, 0, 1};

} // namespace

KelvToolHighlightdarkWidget::KelvToolHighlightdarkWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolHighlightdarkWidgetClass>())
{
    // The sliders are created here, so ranges and alignment have to come afterwards.
    m_ui->setupUi(this);
    kHighlightDarkAmount.applyTo(m_ui->highSlider);
    kHighlightDarkAmount.applyTo(m_ui->lowSlider);
    KelvControlRange::alignSpinBoxes({m_ui->highSlider, m_ui->lowSlider}, {m_ui->highSlider, m_ui->lowSlider}, 6);
}

KelvToolHighlightdarkWidget::~KelvToolHighlightdarkWidget() = default;
