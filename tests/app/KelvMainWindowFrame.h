#ifndef KELVMAINWINDOWFRAME_H
#define KELVMAINWINDOWFRAME_H

#include "KelvTitleWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

// Shows the main window in its outer frame, as the program does at start-up. Like the
// main window, the frame lives until the process ends.
inline KelvWidget *kelvShowMainWindowFrame()
{
    KelvUI *window = KelvUI::getInstance();
    auto *frame = new KelvWidget(window, window->mainMenuBar(), KelvTitleWidget::TitleButtonFlag(15));
    frame->resize(1280, 800);
    frame->show();
    return frame;
}

#endif // KELVMAINWINDOWFRAME_H
