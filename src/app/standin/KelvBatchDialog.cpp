#include "KelvBatchDialog.h"

#include "KelvBatchInputWidget.h"

KelvBatchDialog::KelvBatchDialog(QWidget *parent)
    : QWidget(parent)
    , m_input(new KelvBatchInputWidget(this))
{
}
