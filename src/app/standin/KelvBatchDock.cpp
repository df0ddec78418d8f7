/*
 * Creates the batch dialog as a child, deleted with the dock.
 */
#include "KelvBatchDock.h"

#include "KelvBatchDialog.h"

KelvBatchDock::KelvBatchDock(QWidget *parent)
    : QWidget(parent)
    , m_dialog(new KelvBatchDialog(this))
{
}
