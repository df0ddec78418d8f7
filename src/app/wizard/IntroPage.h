#ifndef INTROPAGE_H
#define INTROPAGE_H

#include "KelvWizardPageBase.h"

// The opening page of the first-run wizard.
class IntroPage : public KelvWizardPageBase
{
    Q_OBJECT

public:
    explicit IntroPage(QWidget *parent = nullptr);

    int nextId() const override { return 1; }
};

#endif // INTROPAGE_H
