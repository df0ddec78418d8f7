#ifndef RIGHTMOUSEBUTTONPAGE_H
#define RIGHTMOUSEBUTTONPAGE_H

#include "KelvWizardPracticePage.h"

// The wizard page that completes when the canvas view was dragged.
class RightMouseButtonPage : public KelvWizardPracticePage
{
    Q_OBJECT

public:
    explicit RightMouseButtonPage(QWidget *parent = nullptr);

    int nextId() const override { return 4; }
};

#endif // RIGHTMOUSEBUTTONPAGE_H
