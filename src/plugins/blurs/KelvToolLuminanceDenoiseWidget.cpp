/*
 * Builds the luminance panel with its ranges, unit suffix and equal spin box widths. The tool's
 * bindings carry the values.
 */
#include "KelvToolLuminanceDenoiseWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolLuminanceDenoiseWidget.h"

KelvToolLuminanceDenoiseWidget::KelvToolLuminanceDenoiseWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLuminanceDenoiseWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    // The limits match the tool's doubled whole numbers: 0.5 is a stored 1 and 10 is a stored 20.
    KelvControlRange{0.5, 10, 1, 0.1}.applyTo(m_ui->radius);
    m_ui->radius->setSuffix(tr("Pixels"));
    KelvControlRange{0.5, 100, 1, 0.1}.applyTo(m_ui->edge);
    KelvControlRange::alignSpinBoxes({m_ui->radius, m_ui->edge}, {m_ui->radius, m_ui->edge}, 8);
}

KelvToolLuminanceDenoiseWidget::~KelvToolLuminanceDenoiseWidget() = default;
