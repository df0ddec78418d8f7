/*
 * Builds the defog panel from its generated form and gives each of the three sliders its range.
 */
#include "KelvToolDefogWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolDefogWidget.h"

KelvToolDefogWidget::KelvToolDefogWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolDefogWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0, 0.5, 2, 0.01}.applyTo(m_ui->thresholdSlider);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->strengthSlider);
    KelvControlRange{0.5, 2, 2, 0.01}.applyTo(m_ui->brightnessSlider);
}

// Defined here, where the form class is complete, because unique_ptr needs that to delete it.
KelvToolDefogWidget::~KelvToolDefogWidget() = default;
