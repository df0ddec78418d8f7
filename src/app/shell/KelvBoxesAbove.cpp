#include "KelvBoxesAbove.h"

#include "KelvServerFocus.h"
#include "KelvXcb.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QRect>
#include <QSocketNotifier>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Made when the server has none yet: the box names the state before anyone else may have.
xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    return KelvXcb::atom(connection, name, false);
}

// How deep in a window manager's frame the window it holds may lie.
constexpr int kFrameDepth = 2;

// Rounds of looking at the stack for one piece of news, so that two programs that both
// want to be on top never pass it back and forth for good.
constexpr int kRounds = 8;

// Whether the event tells of a window of the screen mapped or moved in the stack.
bool isRestacking(const xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    return type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY;
}

xcb_window_t rootOf(xcb_connection_t *connection, int screen)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    return screens.data->root;
}

QRect geometryOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply = KelvXcb::own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply)
        return {};
    const int border = reply->border_width;
    return QRect(reply->x, reply->y, reply->width + 2 * border, reply->height + 2 * border);
}

} // namespace

KelvBoxesAbove::KelvBoxesAbove(qint64 runningCopy)
    : m_runningCopy(runningCopy)
{
    if (qApp && QThread::currentThread() == qApp->thread())
        qApp->installEventFilter(this);
}

KelvBoxesAbove::~KelvBoxesAbove()
{
    m_heard.reset();
    if (m_watch)
        xcb_disconnect(m_watch);
}

bool KelvBoxesAbove::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && box->isWindow()) {
            m_box = box;
            askToStayOnTop(xcb_window_t(box->winId()));
            watchTheScreen();
        }
    }
    if (event->type() == QEvent::WindowDeactivate && watched == m_box)
        keepKeyboard();
    return QObject::eventFilter(watched, event);
}

void KelvBoxesAbove::askToStayOnTop(std::uint32_t window) const
{
    // The box is made but not mapped yet. Its window state is asked for on the toolkit's
    // own connection, which adds the states it asks for itself to those there as it maps
    // the box: the window manager (or a box of another start) reads them from then on.
    // The toolkit's own hint would have it make the window anew, which leaves the widget
    // naming the window it had.
    xcb_connection_t *connection = KelvServerFocus::connection();
    if (!connection)
        return;
    const xcb_atom_t states[] = {atomNamed(connection, "_NET_WM_STATE_ABOVE"),
                                 atomNamed(connection, "_NET_WM_STATE_STAYS_ON_TOP")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atomNamed(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
}

void KelvBoxesAbove::watchTheScreen()
{
    if (m_watch || !KelvServerFocus::connection())
        return;
    int screen = 0;
    m_watch = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(m_watch)) {
        xcb_disconnect(m_watch);
        m_watch = nullptr;
        return;
    }
    m_root = rootOf(m_watch, screen);
    m_state = atomNamed(m_watch, "_NET_WM_STATE");
    m_above = atomNamed(m_watch, "_NET_WM_STATE_ABOVE");
    m_pid = atomNamed(m_watch, "_NET_WM_PID");
    // Windows of the screen mapped and restacked, the box's own among them.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_watch, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_watch);
    m_heard = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_watch), QSocketNotifier::Read);
    connect(m_heard.get(), &QSocketNotifier::activated, this, [this] { heard(); });
}

void KelvBoxesAbove::heard()
{
    bool restacked = false;
    for (xcb_generic_event_t *event = xcb_poll_for_event(m_watch); event; event = xcb_poll_for_queued_event(m_watch)) {
        restacked = restacked || isRestacking(event);
        std::free(event);
    }
    // A look at the stack waits for replies, with which news of another restacking may
    // come and stay queued: it is heard out (a few rounds at most) before the socket is
    // waited on again.
    for (int round = 0; restacked && round < kRounds; ++round) {
        keepAbove();
        restacked = false;
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_watch)) {
            restacked = restacked || isRestacking(event);
            std::free(event);
        }
    }
    if (xcb_connection_has_error(m_watch))
        m_heard->setEnabled(false);
}

void KelvBoxesAbove::keepAbove()
{
    if (!m_box || !m_box->isVisible())
        return;
    const xcb_window_t box = xcb_window_t(m_box->winId());
    // The box, or the frame a window manager put it in.
    const xcb_window_t top = topLevelOf(box);
    const auto tree = KelvXcb::own(xcb_query_tree_reply(m_watch, xcb_query_tree(m_watch, m_root), nullptr));
    if (!tree || top == XCB_WINDOW_NONE)
        return;
    // Children come bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const int index = int(std::find(children, children + count, top) - children);
    const QRect area = geometryOf(m_watch, top);
    bool covered = false;
    for (int i = index + 1; i < count && !covered; ++i) {
        const auto attributes =
            KelvXcb::own(xcb_get_window_attributes_reply(m_watch, xcb_get_window_attributes(m_watch, children[i]), nullptr));
        // Menus, tips and the like pass over everything for a moment; boxes of this or
        // another start stay where they are among each other, and other programs' windows
        // come over the box as the user brings them up.
        covered = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !attributes->override_redirect
                  && geometryOf(m_watch, children[i]).intersects(area) && !staysOnTop(children[i])
                  && isRunningCopys(children[i]);
    }
    // With no window manager nobody else restacks the windows.
    if (covered && top == box)
        raiseBox();
    keepKeyboard();
}

void KelvBoxesAbove::raiseBox()
{
    // A window manager hears this as a request.
    const uint32_t stacking = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_watch, xcb_window_t(m_box->winId()), XCB_CONFIG_WINDOW_STACK_MODE, &stacking);
    xcb_flush(m_watch);
}

void KelvBoxesAbove::keepKeyboard()
{
    if (!m_watch || !m_box || !m_box->isVisible())
        return;
    // The running program takes the keyboard as it raises its window, and one that fills
    // the screen stays above every other while it has the keyboard under some window
    // managers (openbox): its window over the box's place that does not stay on top gives
    // it back, so that the box is answered first, and the box comes over the others
    // (boxes of other starts among them) as it takes it. Its window elsewhere, another
    // box, and any window of another program keep it: the user went there.
    const xcb_window_t box = xcb_window_t(m_box->winId());
    const auto focus = KelvXcb::own(xcb_get_input_focus_reply(m_watch, xcb_get_input_focus(m_watch), nullptr));
    if (!focus || focus->focus == box)
        return;
    const xcb_window_t holder = topLevelOf(focus->focus);
    if (holder != XCB_WINDOW_NONE && isRunningCopys(holder) && !staysOnTop(holder)
        && geometryOf(m_watch, holder).intersects(geometryOf(m_watch, topLevelOf(box)))) {
        xcb_set_input_focus(m_watch, XCB_INPUT_FOCUS_PARENT, box, XCB_CURRENT_TIME);
        raiseBox();
    }
}

bool KelvBoxesAbove::staysOnTop(std::uint32_t window) const
{
    return askClient(window, [this](xcb_window_t asked) -> std::optional<bool> {
        const auto reply = KelvXcb::own(xcb_get_property_reply(
            m_watch, xcb_get_property(m_watch, 0, asked, m_state, XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) <= 0)
            return std::nullopt;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(states, states + count, m_above) != states + count;
    });
}

bool KelvBoxesAbove::isRunningCopys(std::uint32_t window) const
{
    if (m_runningCopy <= 0)
        return false;
    return askClient(window, [this](xcb_window_t asked) -> std::optional<bool> {
        const auto reply = KelvXcb::own(xcb_get_property_reply(
            m_watch, xcb_get_property(m_watch, 0, asked, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != int(sizeof(uint32_t)))
            return std::nullopt;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == m_runningCopy;
    });
}

bool KelvBoxesAbove::askClient(std::uint32_t window, const std::function<std::optional<bool>(std::uint32_t)> &ask,
                               int depth) const
{
    if (window == XCB_WINDOW_NONE || window == m_root)
        return false;
    if (const std::optional<bool> told = ask(window))
        return *told;
    // A window manager's frame: what it tells is what the window it holds tells.
    if (depth >= kFrameDepth)
        return false;
    const auto tree = KelvXcb::own(xcb_query_tree_reply(m_watch, xcb_query_tree(m_watch, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    return std::any_of(children, children + count,
                       [&](xcb_window_t child) { return askClient(child, ask, depth + 1); });
}

std::uint32_t KelvBoxesAbove::topLevelOf(std::uint32_t window) const
{
    // The keyboard may be nowhere (none) or follow the pointer (the root's children).
    if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT)
        return XCB_WINDOW_NONE;
    for (;;) {
        const auto tree = KelvXcb::own(xcb_query_tree_reply(m_watch, xcb_query_tree(m_watch, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE)
            return XCB_WINDOW_NONE;
        if (tree->parent == m_root)
            return window;
        window = tree->parent;
    }
}
