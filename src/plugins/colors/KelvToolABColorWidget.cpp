/*
 * Sets up the strength control in whole steps from 0 to 100, starting at 50 to match the tool's
 * default of 0.5.
 */
#include "KelvToolABColorWidget.h"

#include "ui_KelvToolABColorWidget.h"

KelvToolABColorWidget::KelvToolABColorWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolABColorWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->alpha->setRange(0, 100);
    m_ui->alpha->setDecimals(0);
    m_ui->alpha->setSingleStep(1);
    m_ui->alpha->setValue(50);
}

KelvToolABColorWidget::~KelvToolABColorWidget() = default;
