/*
 * Builds the panel with its single strength slider, whose range is applied once setupUi has
 * created it.
 */
#include "KelvToolHDRBlowWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolHDRBlowWidget.h"

KelvToolHDRBlowWidget::KelvToolHDRBlowWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolHDRBlowWidgetClass>())
{
    m_ui->setupUi(this);
    KelvControlRange{0, 100, 0, 1}.applyTo(m_ui->strengthSlider);
}

KelvToolHDRBlowWidget::~KelvToolHDRBlowWidget() = default;
