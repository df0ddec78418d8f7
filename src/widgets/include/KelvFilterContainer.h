#ifndef KELVFILTERCONTAINER_H
#define KELVFILTERCONTAINER_H

#include "KelvDialog.h"
#include "KelvUILibGlobal.h"

// The dialog that holds a tool's option panel. It always belongs to the main window,
// takes exactly the size its content asks for and never maximises; with previewCheck
// its title bar carries the preview check box.
class KELVUILIB_EXPORT KelvFilterContainer : public KelvDialog
{
    Q_OBJECT

public:
    KelvFilterContainer(QWidget *content, KelvTitleWidget::TitleButtonFlag buttons, bool modal,
                        QWidget *parent, bool previewCheck);

protected:
    // Escape in a container that is not run modally: see the definition.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_closable = false;
};

#endif // KELVFILTERCONTAINER_H
