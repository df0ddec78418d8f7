/*
 * Builds the emboss panel by giving its three controls their ranges and lining them up. It has no
 * slots, because the tool's parameter bindings carry the values.
 */
#include "KelvToolEmbossWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolEmbossWidget.h"

KelvToolEmbossWidget::KelvToolEmbossWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolEmbossWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-180, 180, 0, 1}.applyTo(m_ui->angle);
    // Percent in tenths: the tool's binding scales by 100, so a stored 0.25 shows as 25.
    KelvControlRange{0, 100, 1, 0.1}.applyTo(m_ui->amount);
    KelvControlRange{1, 10, 0, 1}.applyTo(m_ui->distance);
    m_ui->distance->setValue(1);
    // One width for the three spin boxes, so that the sliders line up.
    const auto controls = {m_ui->angle, m_ui->amount, m_ui->distance};
    KelvControlRange::alignSpinBoxes(controls, controls, 8);
}

KelvToolEmbossWidget::~KelvToolEmbossWidget() = default;
