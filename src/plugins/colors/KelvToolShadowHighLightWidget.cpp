/*
 * Gives the shadow and highlight sliders one common range, 0 to 100, which matches the factor of
 * 100 the tool registers for its controls of the same names.
 */
#include "KelvToolShadowHighLightWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolShadowHighLightWidget.h"

namespace {

constexpr KelvControlRange kAmountRange{0, 100, 0, 1};

} // namespace

KelvToolShadowHighLightWidget::KelvToolShadowHighLightWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolShadowHighLightWidget>())
{
    m_ui->setupUi(this);
    kAmountRange.applyTo(m_ui->shadow);
    kAmountRange.applyTo(m_ui->highlight);
}

KelvToolShadowHighLightWidget::~KelvToolShadowHighLightWidget() = default;
