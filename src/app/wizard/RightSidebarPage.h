#ifndef RIGHTSIDEBARPAGE_H
#define RIGHTSIDEBARPAGE_H

#include "KelvWizardPracticePage.h"

// The wizard page that completes when the tab of the right side bar was changed.
class RightSidebarPage : public KelvWizardPracticePage
{
    Q_OBJECT

public:
    explicit RightSidebarPage(QWidget *parent = nullptr);

    int nextId() const override { return 6; }
};

#endif // RIGHTSIDEBARPAGE_H
