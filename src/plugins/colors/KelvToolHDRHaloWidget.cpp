/*
 * Builds the panel with its single strength slider, whose range is applied once setupUi has
 * created it.
 */
#include "KelvToolHDRHaloWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolHDRHaloWidget.h"

KelvToolHDRHaloWidget::KelvToolHDRHaloWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolHDRHaloWidgetClass>())
{
    m_ui->setupUi(this);
    KelvControlRange{0, 100, 0, 1}.applyTo(m_ui->strengthSlider);
}

KelvToolHDRHaloWidget::~KelvToolHDRHaloWidget() = default;
