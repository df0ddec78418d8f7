/*
 * Sets up two detail sliders and connects the form's buttons to the tool's ok, reset and cancel.
 * The slider values themselves are handled through the parameters' control names, not by slots
 * here.
 */
#include "KelvToolNewHighLightWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolBase.h"
#include "ui_KelvToolNewHighLightWidget.h"

namespace {

constexpr KelvControlRange kNewHighLightAmount{0, 100, 0, 1};

} // namespace

KelvToolNewHighLightWidget::KelvToolNewHighLightWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolNewHighLightWidgetClass>())
{
    m_ui->setupUi(this);
    kNewHighLightAmount.applyTo(m_ui->highSlider);
    kNewHighLightAmount.applyTo(m_ui->lowSlider);
    KelvControlRange::alignSpinBoxes({m_ui->highSlider, m_ui->lowSlider}, {m_ui->highSlider, m_ui->lowSlider}, 6);
}

KelvToolNewHighLightWidget::~KelvToolNewHighLightWidget() = default;

// Needs non-null parameters that already have their tool, as the tool is the receiver of the
// connections. Call it once per panel: a second call would connect the buttons again, and one
// click would then run the tool's slot twice.
bool KelvToolNewHighLightWidget::setParams(KelvFilterParams *params)
{
    KelvToolBase *tool = params->tool();
    connect(m_ui->okButton, &QPushButton::clicked, tool, &KelvToolBase::ok);
    connect(m_ui->resetButton, &QPushButton::clicked, tool, &KelvToolBase::reset);
    connect(m_ui->cancelButton, &QPushButton::clicked, tool, &KelvToolBase::cancel);
    return KelvFilterParamsWidget::setParams(params);
}
