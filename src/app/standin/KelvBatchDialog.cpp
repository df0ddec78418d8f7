/*
 * Builds its three parts as children, relays showInfo from two of them and leaves the image work
 * to the step.
 */
#include "KelvBatchDialog.h"

#include "KelvBatchControl.h"
#include "KelvBatchImageStep.h"
#include "KelvBatchInputWidget.h"

// Members initialise in declaration order: m_control must stay declared before m_step, which
// receives it.
KelvBatchDialog::KelvBatchDialog(QWidget *parent)
    : QWidget(parent)
    , m_input(new KelvBatchInputWidget(this))
    , m_control(new KelvBatchControl(this))
    , m_step(new KelvBatchImageStep(m_control, this))
{
    connect(m_control, &KelvBatchControl::showInfo, this, &KelvBatchDialog::showInfo);
    connect(m_step, &KelvBatchImageStep::showInfo, this, &KelvBatchDialog::showInfo);
}

void KelvBatchDialog::processImage(QString input, QString output, QList<KelvBatchAction *> *actions)
{
    m_step->processImage(input, output, actions);
}

qint64 KelvBatchDialog::getReadWriteMs() const
{
    return m_step->getReadWriteMs();
}
