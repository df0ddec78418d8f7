#ifndef ZOOMPAGE_H
#define ZOOMPAGE_H

#include "KelvWizardPracticePage.h"

// The wizard page that completes when the mouse wheel was turned over the canvas view.
class ZoomPage : public KelvWizardPracticePage
{
    Q_OBJECT

public:
    explicit ZoomPage(QWidget *parent = nullptr);

    int nextId() const override { return 3; }
};

#endif // ZOOMPAGE_H
