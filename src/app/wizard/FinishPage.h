#ifndef FINISHPAGE_H
#define FINISHPAGE_H

#include "KelvWizardPageBase.h"

// The last page of the first-run wizard: the gestures to remember.
class FinishPage : public KelvWizardPageBase
{
    Q_OBJECT

public:
    explicit FinishPage(QWidget *parent = nullptr);
};

#endif // FINISHPAGE_H
