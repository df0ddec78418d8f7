/*
 * Sets up a panel with one angle control, whose range reaches almost three turns either way (999 /
 * 360 is about 2.8).
 */
#include "KelvToolTwirlWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolTwirlWidget.h"

KelvToolTwirlWidget::KelvToolTwirlWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTwirlWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{-999, 999, 0, 1}.applyTo(m_ui->angle);
    m_ui->angle->setSuffix(tr("dg"));
}

// Defaulted here because unique_ptr needs the complete Ui class to delete it.
KelvToolTwirlWidget::~KelvToolTwirlWidget() = default;
