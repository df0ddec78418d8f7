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

// A started program's windows as the X server holds them, asked over connections of the
// test's own and driven through xdotool: what a user sees, whatever the program believes.

// What xdotool prints for `arguments`, trimmed.
inline QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// A window of the X server as a search sees it.
struct KelvServerWindow {
    quint32 id = 0;
    quint32 pid = 0; // _NET_WM_PID, which the toolkit sets on its top-level windows; 0 for none
    QString name;
    bool viewable = false; // mapped, and all its ancestors too
};

namespace kelvserverwindows {

inline QByteArray propertyValue(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, &error);
    std::free(error);
    QByteArray value;
    if (reply) {
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return value;
}

inline xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

struct Atoms {
    xcb_atom_t pid;
    xcb_atom_t name;
    xcb_atom_t utf8;
};

// The children of parent and all below them into found, in xdotool's order: the children
// first, then what lies below each. A window destroyed while it is asked (a program
// ending, a splash going) is left out with all below it: the server answers for it with
// an error, which ends xdotool's search with nothing found.
inline void collect(xcb_connection_t *connection, const Atoms &atoms, xcb_window_t parent,
                    QList<KelvServerWindow> &found)
{
    xcb_generic_error_t *error = nullptr;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), &error);
    std::free(error);
    if (!tree)
        return;
    const QList<xcb_window_t> children(xcb_query_tree_children(tree),
                                       xcb_query_tree_children(tree) + xcb_query_tree_children_length(tree));
    std::free(tree);
    // Asked all at once, answered in one round trip.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t pid, netName, name;
    };
    QList<Asked> asked;
    for (const xcb_window_t child : children) {
        asked << Asked{xcb_get_window_attributes(connection, child),
                       xcb_get_property(connection, 0, child, atoms.pid, XCB_ATOM_CARDINAL, 0, 1),
                       xcb_get_property(connection, 0, child, atoms.name, atoms.utf8, 0, 1024),
                       xcb_get_property(connection, 0, child, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024)};
    }
    QList<xcb_window_t> present;
    for (int i = 0; i < children.size(); ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(connection, asked[i].attributes, &error);
        std::free(error);
        const QByteArray pid = propertyValue(connection, asked[i].pid);
        const QByteArray netName = propertyValue(connection, asked[i].netName);
        const QByteArray name = propertyValue(connection, asked[i].name);
        if (!attributes)
            continue; // gone
        KelvServerWindow window;
        window.id = children[i];
        window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (pid.size() == 4)
            window.pid = *reinterpret_cast<const quint32 *>(pid.constData());
        window.name = QString::fromUtf8(netName.isEmpty() ? name : netName);
        found << window;
        present << children[i];
    }
    for (const xcb_window_t child : present)
        collect(connection, atoms, child, found);
}

} // namespace kelvserverwindows

// All windows of the X server, asked over a connection of the test's own.
inline QList<KelvServerWindow> kelvServerWindows()
{
    QList<KelvServerWindow> found;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        using namespace kelvserverwindows;
        const Atoms atoms{atomNamed(connection, "_NET_WM_PID"), atomNamed(connection, "_NET_WM_NAME"),
                          atomNamed(connection, "UTF8_STRING")};
        collect(connection, atoms, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, found);
    }
    xcb_disconnect(connection);
    return found;
}

// The ids of the process's windows the X server shows, by the process id the toolkit
// sets on each; those whose names start with prefix when one is given. A process that
// is not running (id 0) has none.
inline QStringList visibleWindows(qint64 pid, const QString &prefix = QString())
{
    if (pid <= 0)
        return {};
    QStringList ids;
    for (const KelvServerWindow &window : kelvServerWindows()) {
        if (window.viewable && window.pid == pid && window.name.startsWith(prefix))
            ids << QString::number(window.id);
    }
    return ids;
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
    QStringList lines;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    for (const KelvServerWindow &window : kelvServerWindows()) {
        if (window.pid != pid)
            continue;
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window.id), nullptr);
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window.id), nullptr);
        lines << QStringLiteral("%1 \"%2\" map %3 %4x%5+%6+%7")
                     .arg(window.id)
                     .arg(window.name)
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

// Gives the X server's keyboard to the process's window and waits until it has it. No id
// is no window: xdotool would hand the keyboard to none.
inline bool focusWindow(const QString &window)
{
    const quint32 id = window.toUInt();
    if (id == 0)
        return false;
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

// Starts the window manager KELV_TEST_WINDOW_MANAGER names, if any, and waits until the
// X server has it; true as well when none is named.
inline bool startNamedWindowManager(QProcess &manager)
{
    const QString name = qEnvironmentVariable("KELV_TEST_WINDOW_MANAGER");
    if (name.isEmpty())
        return true;
    manager.start(name, {});
    return manager.waitForStarted() && QTest::qWaitFor(kelvServerHasWindowManager, 20000);
}

#endif // KELVSERVERWINDOWS_H
