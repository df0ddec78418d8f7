#include "KelvBatchDock.h"

KelvBatchDock::KelvBatchDock(QWidget *parent)
    : QWidget(parent)
{
}
