/*
 * Sets up the soft focus panel. The slider names in the form are the ones KelvToolSoftFocus
 * registers its values under, so a rename has to be made in both places.
 */
#include "KelvToolSoftFocusWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolSoftFocusWidget.h"

KelvToolSoftFocusWidget::KelvToolSoftFocusWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSoftFocusWidgetClass>())
{
    // The sliders exist only after this call.
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{1, 60, 0, 1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    KelvControlRange{1, 60, 0, 1, "%"}.applyTo(m_ui->amountSlider);
    const auto controls = {m_ui->radiusSlider, m_ui->amountSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 6);
}

KelvToolSoftFocusWidget::~KelvToolSoftFocusWidget() = default;
