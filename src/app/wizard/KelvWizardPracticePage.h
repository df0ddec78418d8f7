#ifndef KELVWIZARDPRACTICEPAGE_H
#define KELVWIZARDPRACTICEPAGE_H

#include "KelvWizardPageBase.h"

// A wizard page that asks for a gesture in the main window: Next stays disabled until
// the host reports the gesture through setComplete(), which may come before the page shows.
class KelvWizardPracticePage : public KelvWizardPageBase
{
    Q_OBJECT

public:
    explicit KelvWizardPracticePage(QWidget *parent = nullptr);

    bool isComplete() const override { return m_completed; }

public slots:
    void setComplete();

private:
    bool m_completed = false;
};

#endif // KELVWIZARDPRACTICEPAGE_H
