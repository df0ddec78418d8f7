/*
 * Limits the contrast control to -50 to 50, so the panel reaches contrasts of -0.5 to 0.5.
 */
#include "KelvToolBWWidget.h"

#include "ui_KelvToolBWWidget.h"

KelvToolBWWidget::KelvToolBWWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBWWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->contrast->setRange(-50, 50);
    m_ui->contrast->setDecimals(0);
    m_ui->contrast->setSingleStep(1);
}

KelvToolBWWidget::~KelvToolBWWidget() = default;
