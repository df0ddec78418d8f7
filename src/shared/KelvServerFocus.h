#ifndef KELVSERVERFOCUS_H
#define KELVSERVERFOCUS_H

#include "KelvXcb.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

// The X server's keyboard for the program's windows. The toolkit asks for it with the
// time of the last event it saw, which the server ignores when the keyboard moved since
// (another program took it, or a window of this one that had it went); with no window
// manager nobody else hands it over. The server's own current time is given instead.
// Header only: the core library and the updater, which links none of the system's
// libraries, both use it.
class KelvServerFocus
{
public:
    // The toolkit's connection to the X server; null on another window system.
    static xcb_connection_t *connection()
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }

    static void give(QWidget *window)
    {
        xcb_connection_t *x = connection();
        if (!x || !window)
            return;
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
        xcb_flush(x);
    }

    // Whether the server gives the window itself the keys now.
    static bool holds(QWidget *window)
    {
        xcb_connection_t *x = connection();
        if (!x || !window)
            return false;
        const auto focus = KelvXcb::own(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        return focus && focus->focus == xcb_window_t(window->winId());
    }
};

#endif // KELVSERVERFOCUS_H
