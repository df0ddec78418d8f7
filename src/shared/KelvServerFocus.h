#ifndef KELVSERVERFOCUS_H
#define KELVSERVERFOCUS_H

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

// Gives a window of the program the X server's keyboard. The toolkit asks for it with the
// time of the last event it saw, which the server ignores when the keyboard moved since
// (another program took it, or a window of this one that had it went); with no window
// manager nobody else hands it over. The server's own current time is given instead.
// Header only: the core library and the updater, which links none of the system's
// libraries, both use it.
class KelvServerFocus
{
public:
    static void give(QWidget *window)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection || !window)
            return;
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
};

#endif // KELVSERVERFOCUS_H
