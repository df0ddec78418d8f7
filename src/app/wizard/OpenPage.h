#ifndef OPENPAGE_H
#define OPENPAGE_H

#include "KelvWizardPracticePage.h"

// The wizard page that completes when the main window has opened a file.
class OpenPage : public KelvWizardPracticePage
{
    Q_OBJECT

public:
    explicit OpenPage(QWidget *parent = nullptr);

    int nextId() const override { return 2; }
};

#endif // OPENPAGE_H
