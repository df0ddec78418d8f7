/*
 * Sets up the pinch panel's one control in percent and shows the tool's amount on a refresh.
 */
#include "KelvToolPinchWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolPinch.h"
#include "ui_KelvToolPinchWidget.h"

KelvToolPinchWidget::KelvToolPinchWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolPinchWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-100, 100, 0, 1, "%"}.applyTo(m_ui->amount);
}

KelvToolPinchWidget::~KelvToolPinchWidget() = default;

void KelvToolPinchWidget::updateWidget()
{
    // The tool keeps a fraction, so -0.25 shows as -25; without params the control keeps its
    // value.
    if (params())
        m_ui->amount->setValue(static_cast<KelvToolPinch *>(params()->tool())->amount() * 100.0);
}
