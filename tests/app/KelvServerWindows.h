#ifndef KELVSERVERWINDOWS_H
#define KELVSERVERWINDOWS_H

#include "KelvX11Input.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <xcb/xcb.h>

// A started program's windows as the X server holds them, found through xdotool and asked
// over connections of the test's own: what a user sees, whatever the program believes.

// What xdotool prints for `arguments`, trimmed; whether it met an X error in `failed`.
inline QString xdotool(const QStringList &arguments, bool *failed = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    if (failed)
        *failed = tool.exitStatus() != QProcess::NormalExit || tool.readAllStandardError().contains("X Error");
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The ids of the process's windows the X server shows, by the process id the toolkit
// sets on each; those whose names start with prefix when one is given. A process that
// is not running (id 0) has none.
inline QStringList visibleWindows(qint64 pid, const QString &prefix = QString())
{
    if (pid <= 0)
        return {};
    // Both conditions: xdotool takes either by default.
    QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(pid)};
    if (!prefix.isEmpty())
        arguments << QStringLiteral("--name") << QLatin1Char('^') + QRegularExpression::escape(prefix);
    // A search that meets a window going away as it walks the tree (a program closing
    // its windows) ends with an X error and names none, which would pass for no window
    // left: it is asked again.
    constexpr int kSearches = 50;
    QString found;
    bool failed = true;
    for (int search = 0; failed && search < kSearches; ++search)
        found = xdotool(arguments, &failed);
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QString windowName(const QString &window)
{
    return xdotool({QStringLiteral("getwindowname"), window});
}

// The window's place and size on the screen, asked over a connection of its own; empty
// when the server does not know it.
inline QRect serverGeometry(const QString &window)
{
    QRect rect;
    const std::optional<QPoint> position = kelvServerPosition(window.toUInt());
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (position && !xcb_connection_has_error(connection)) {
        if (xcb_get_geometry_reply_t *geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window.toUInt()), nullptr)) {
            rect = QRect(*position, QSize(geometry->width, geometry->height));
            std::free(geometry);
        }
    }
    xcb_disconnect(connection);
    return rect;
}

// The top-level window of the screen that holds the window (the window manager's frame
// around it, or the window itself without one).
inline xcb_window_t topLevelOf(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
}

// Whether the X server stacks the window (or its frame) above the other one, as a user sees them.
inline bool stackedAbove(const QString &upper, const QString &lower)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool above = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_window_t up = topLevelOf(connection, upper.toUInt());
        const xcb_window_t down = topLevelOf(connection, lower.toUInt());
        if (xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
            // Children come bottom first.
            const xcb_window_t *children = xcb_query_tree_children(tree);
            int upIndex = -1, downIndex = -1;
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                if (children[i] == up)
                    upIndex = i;
                if (children[i] == down)
                    downIndex = i;
            }
            above = upIndex >= 0 && downIndex >= 0 && upIndex > downIndex;
            std::free(tree);
        }
    }
    xcb_disconnect(connection);
    return above;
}

// What the X server holds of the process's windows, for a failure's message: each
// window's name, map state and place, and the window with the keyboard.
inline QString describeWindows(qint64 pid)
{
    const QStringList windows =
        xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList lines;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    for (const QString &window : windows) {
        const xcb_window_t id = window.toUInt();
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        lines << QStringLiteral("%1 \"%2\" map %3 %4x%5+%6+%7")
                     .arg(window, windowName(window))
                     .arg(attributes ? int(attributes->map_state) : -1)
                     .arg(geometry ? geometry->width : 0)
                     .arg(geometry ? geometry->height : 0)
                     .arg(geometry ? geometry->x : 0)
                     .arg(geometry ? geometry->y : 0);
        std::free(attributes);
        std::free(geometry);
    }
    xcb_disconnect(connection);
    lines << QStringLiteral("focus %1").arg(kelvServerInputFocus());
    return lines.join(QLatin1String("; "));
}

// The name of the process's first shown window whose name starts so, within the
// time-out; empty when none.
inline QString waitForWindow(const QProcess &process, const QString &prefix, int timeout = 30000)
{
    QString name;
    (void)QTest::qWaitFor(
        [&] {
            const QStringList windows = visibleWindows(process.processId(), prefix);
            name = windows.isEmpty() ? QString() : windowName(windows.first());
            return !name.isEmpty() || process.state() != QProcess::Running;
        },
        timeout);
    return name;
}

// Gives the X server's keyboard to the process's window and waits until it has it.
inline bool focusWindow(const QString &window)
{
    const quint32 id = window.toUInt();
    return QTest::qWaitFor(
        [&] {
            if (kelvServerInputFocus() == id)
                return true;
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window});
            QTest::qWait(100);
            return kelvServerInputFocus() == id;
        },
        20000);
}

#endif // KELVSERVERWINDOWS_H
