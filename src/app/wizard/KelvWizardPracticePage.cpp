/*
 * Latches the page as complete and has the wizard re-query isComplete().
 */
#include "KelvWizardPracticePage.h"

KelvWizardPracticePage::KelvWizardPracticePage(QWidget *parent)
    : KelvWizardPageBase(parent)
{
}

void KelvWizardPracticePage::setComplete()
{
    m_completed = true;
    emit completeChanged();
}
