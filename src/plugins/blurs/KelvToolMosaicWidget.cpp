/*
 * Builds the mosaic panel and limits its cell size to whole pixels; the tool's parameter binding
 * carries the value, so no slot is needed.
 */
#include "KelvToolMosaicWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolMosaicWidget.h"

KelvToolMosaicWidget::KelvToolMosaicWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMosaicWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 0, 1}.applyTo(m_ui->radius);
}

KelvToolMosaicWidget::~KelvToolMosaicWidget() = default;
