/*
 * Builds the panel from its form and limits the angle control to whole degrees from 0 to 160.
 */
#include "KelvToolDarkCornerWidget.h"

#include "ui_KelvToolDarkCornerWidget.h"

KelvToolDarkCornerWidget::KelvToolDarkCornerWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolDarkCornerWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->fov->setRange(0, 160);
    m_ui->fov->setDecimals(0);
    m_ui->fov->setSingleStep(1);
}

// Defined here, where the form class is complete, because the unique_ptr has to delete it.
KelvToolDarkCornerWidget::~KelvToolDarkCornerWidget() = default;
