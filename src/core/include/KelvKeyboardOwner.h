#ifndef KELVKEYBOARDOWNER_H
#define KELVKEYBOARDOWNER_H

#include "KelvCoreGlobal.h"

#include <QtGlobal>

class QWidget;
struct xcb_connection_t;

// Where the keyboard goes when a window of the program that had it has gone. A window
// manager hands it to the window below; without one the window system hands it to no
// window, and the main window's keys stay dead until it is clicked.
class KELVCORE_EXPORT KelvKeyboardOwner
{
public:
    // The window that owner belongs to (the main window's when owner is null) takes the
    // keyboard, unless another shown window of the program has it or another window's
    // modal run goes on; the toolkit counts it active also where the X server gave it the
    // keys unnoticed.
    static void takeBack(QWidget *owner = nullptr);
    // The shown window takes the keyboard now, though a modal run goes on (its own): asked
    // of the X server too, at the server's current time, as a window of the program that
    // had the keyboard may just have gone.
    static void give(QWidget *window);
    // That window: owner's, else the main window's; null when there is none.
    static QWidget *windowOf(QWidget *owner);
    // The window a box or dialog asked without an owner belongs to: the shown window that
    // has the keyboard as it is asked (a tool's panel, say), which it is placed over and
    // hands the keyboard back to; else the main window. Null when there is none.
    static QWidget *askingWindow();
    // Sends the X server's FocusIn (else FocusOut) of the window, as the server sends it,
    // to the client that made the window; false when the server refused it.
    static bool sendFocusEvent(xcb_connection_t *connection, quint32 window, bool focusIn);
};

#endif // KELVKEYBOARDOWNER_H
