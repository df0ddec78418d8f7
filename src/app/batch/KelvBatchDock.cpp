/*
 * Stacks the batch dialog above its progress panel in one widget, hands the start of batch mode on
 * to the dialog and takes its size hint from the dialog's minimum size.
 */
#include "KelvBatchDock.h"

#include "KelvBatchDialog.h"
#include "KelvBatchInfoWidget.h"
#include "KelvToolManager.h"

#include <QVBoxLayout>

KelvBatchDock::KelvBatchDock(QWidget *parent)
    : KelvBatchPanel(parent)
    , m_dialog(new KelvBatchDialog(this))
{
    setObjectName(QStringLiteral("KelvBatchDockClass"));
    m_dialog->setToolManager(KelvToolManager::getInstance());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_dialog);
    layout->addStretch();
    // The layout gives the panel a parent, so the dialog's destructor leaves it alone.
    layout->addWidget(m_dialog->getInfoWidget());
    layout->addStretch();
}

void KelvBatchDock::startBatch()
{
    m_dialog->startBatch();
}

QSize KelvBatchDock::sizeHint() const
{
    return m_dialog->minimumSize();
}
