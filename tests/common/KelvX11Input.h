#ifndef KELVX11INPUT_H
#define KELVX11INPUT_H

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

// Input as the X server delivers it to a user's windows, with the server's own time
// stamps, through xdotool: a test's QTest events go straight to the toolkit and never
// reach the server, so the server's keyboard focus may differ from the toolkit's.

// Presses keys (xdotool's names, "ctrl+i") on the X server, to its focus window.
inline bool kelvServerKeys(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// Holds a key (xdotool's name, "ctrl") down on the X server, alone and with the pointer
// still, until it is let go.
inline bool kelvServerKeyDown(const QString &key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key}) == 0;
}

inline bool kelvServerKeyUp(const QString &key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key}) == 0;
}

// Moves the pointer to the point of the screen and clicks the left button there, twice
// for a double click.
inline bool kelvServerClickAt(QPoint global, int times = 1)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                              QString::number(global.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                              QString::number(times), QStringLiteral("1")})
           == 0;
}

// The same at the point of the widget, where the toolkit has it on the screen.
inline bool kelvServerClick(const QWidget *widget, QPoint at, int times = 1)
{
    return kelvServerClickAt(widget->mapToGlobal(at), times);
}

// Moves the pointer to the point of the screen, as a user moves the mouse out of the way.
inline bool kelvServerPointTo(QPoint global)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                         QString::number(global.x()), QString::number(global.y())})
           == 0;
}

// Drags with the left button held from the point of the screen by the offset, as a user
// drags a window by its title bar.
inline bool kelvServerDrag(QPoint from, QPoint by)
{
    const QPoint to = from + by;
    const QPoint halfWay = from + by / 2;
    const auto at = [](QPoint point) { return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                          QString::number(point.x()), QString::number(point.y())}; };
    return QProcess::execute(QStringLiteral("xdotool"), at(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")}
                                                            + at(halfWay) + at(to)
                                                            + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")})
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

// Whether the toolkit sees the widget's window, or a window inside it, holding the
// keyboard. Not its "active" state: a dialog counts as active while its parent holds the
// keyboard.
inline bool kelvHoldsKeyboard(const QWidget *widget)
{
    const QWindow *window = widget->window()->windowHandle();
    const QWindow *focus = QGuiApplication::focusWindow();
    return window && focus && (focus == window || window->isAncestorOf(focus));
}

// Gives the widget's window the keyboard as a click on it would, until a deadline: the
// toolkit asks with the time of the last event it saw, which the X server ignores when
// the focus changed later (a dialog of the program that closed, under load), so the
// focus is also set at the server's current time. True once the toolkit sees it holding
// the keyboard.
inline bool kelvActivate(QWidget *window)
{
    const auto holds = [window] { return kelvHoldsKeyboard(window); };
    for (int round = 0; round < 10; ++round) {
        window->activateWindow();
        if (QTest::qWaitFor(holds, 500))
            return true;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection)) {
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
            xcb_flush(connection);
        }
        xcb_disconnect(connection);
        if (QTest::qWaitFor(holds, 500))
            return true;
    }
    return false;
}

// Chooses an item of a menu of the bar as a user does: a click on the menu's title, then
// on the item. False when no menu of the bar holds it.
inline bool kelvChooseFromMenu(QMenuBar *bar, QAction *item)
{
    const QList<QMenu *> menus = bar->findChildren<QMenu *>();
    const auto holder = std::find_if(menus.cbegin(), menus.cend(), [&](const QMenu *menu) {
        return menu->actions().contains(item) && bar->actions().contains(menu->menuAction());
    });
    if (holder == menus.cend())
        return false;
    QMenu *menu = *holder;
    if (!kelvServerClick(bar, bar->actionGeometry(menu->menuAction()).center())
        || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100); // a slow click, not a double one
    return kelvServerClick(menu, menu->actionGeometry(item).center());
}

// Where the X server shows the window's top-left corner on the screen, asked over a
// connection of its own: the toolkit's idea of it may be stale. None when it cannot be asked.
inline std::optional<QPoint> kelvServerPosition(quint32 window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    std::optional<QPoint> position;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        if (xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr)) {
            position = QPoint(reply->dst_x, reply->dst_y);
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return position;
}

// Whether a window manager runs on the X server: one names its check window on the root.
inline bool kelvServerHasWindowManager()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool managed = false;
    if (!xcb_connection_has_error(connection)) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            xcb_get_property_reply_t *check = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            managed = check && xcb_get_property_value_length(check) > 0;
            std::free(check);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return managed;
}

#endif // KELVX11INPUT_H
