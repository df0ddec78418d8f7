/*
 * An empty widget that only hands its parent to QWidget.
 */
#include "KelvBatchInputWidget.h"

KelvBatchInputWidget::KelvBatchInputWidget(QWidget *parent)
    : QWidget(parent)
{
}
