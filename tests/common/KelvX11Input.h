#ifndef KELVX11INPUT_H
#define KELVX11INPUT_H

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <xcb/xcb.h>

// Input as the X server delivers it to a user's windows, with the server's own time
// stamps, through xdotool: a test's QTest events go straight to the toolkit and never
// reach the server, so the server's keyboard focus may differ from the toolkit's.

// Presses keys (xdotool's names, "ctrl+i") on the X server, to its focus window.
inline bool kelvServerKeys(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// Moves the pointer to the point of the widget and clicks the left button there.
inline bool kelvServerClick(const QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                              QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

// The window to which the X server sends the next key press, asked over a connection of
// its own; 0 when the server cannot be asked.
inline quint32 kelvServerInputFocus()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    quint32 focus = 0;
    if (!xcb_connection_has_error(connection)) {
        if (xcb_get_input_focus_reply_t *reply =
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)) {
            focus = reply->focus;
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return focus;
}

#endif // KELVX11INPUT_H
