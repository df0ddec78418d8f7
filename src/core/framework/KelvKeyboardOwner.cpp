#include "KelvKeyboardOwner.h"

#include "KelvGlobalSettings.h"
#include "KelvServerFocus.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <cstdlib>
#include <xcb/xcb.h>

QWidget *KelvKeyboardOwner::windowOf(QWidget *owner)
{
    if (!owner)
        owner = KelvGlobalSettings::getInstance()->getUI();
    return owner ? owner->window() : nullptr;
}

QWidget *KelvKeyboardOwner::askingWindow()
{
    QWidget *main = KelvGlobalSettings::getInstance()->getUI();
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible() && (!main || active != main->window()))
        return active;
    return main;
}

namespace {

// A window that went just now may still be handed the keyboard by the window system
// (asked for when it was mapped), which then falls to no window once it is unmapped.
constexpr int kLateFocusMs = 150;
// How long after a box went the window manager's own hand-over to its fallback is undone.
constexpr int kFallbackWatchMs = 1500;

// Where a window manager puts the keyboard once a box goes: back to the window it was
// asked from, or, for a tool's panel it does not hand the keyboard to (openbox passes
// over utility windows), to the main window.
bool isFallback(const QWidget *active)
{
    const QWidget *main = KelvGlobalSettings::getInstance()->getUI();
    return main && active == main->window();
}

bool mayTake(const QWidget *window)
{
    // A modal window takes it back from a box shown over it; no other window takes it
    // from a modal one.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!window->isVisible() || (modal && modal != window))
        return false;
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window || !active->isVisible() || isFallback(active);
}

// The X server sends no FocusIn to a window that has its keyboard already, so asking for
// the keyboard changes nothing when the toolkit missed the one it had: the toolkit hands a
// FocusIn of a window under a modal one on to the modal window, and a modal window that
// went before it was mapped (the busy indicator of a quick save) never takes it. The
// window then gets the keys while the toolkit counts no window active, and its shortcuts
// are dead until a click. The toolkit is told what the server would have said.
void reportKeyboard(QWidget *window)
{
    if (QApplication::activeWindow() != window && KelvServerFocus::holds(window))
        KelvKeyboardOwner::sendFocusEvent(KelvServerFocus::connection(), quint32(window->winId()), true);
}

void giveKeyboard(QWidget *window)
{
    window->activateWindow();
    reportKeyboard(window);
}

// Takes the keyboard back where the window system left it on no window, or moved it to its
// fallback on its own: with a mouse button held, a click chose that window.
void retake(QWidget *window)
{
    const QWidget *active = QApplication::activeWindow();
    const bool strayed = !active
                         || (active != window && isFallback(active) && QGuiApplication::mouseButtons() == Qt::NoButton);
    if (strayed && mayTake(window)) {
        giveKeyboard(window);
        KelvServerFocus::give(window);
    }
}

} // namespace

bool KelvKeyboardOwner::sendFocusEvent(xcb_connection_t *connection, quint32 window, bool focusIn)
{
    // Focus events in and out share their layout; the server sends 32 bytes of any event.
    union {
        xcb_focus_in_event_t focus;
        char bytes[32];
    } event {};
    event.focus.response_type = focusIn ? XCB_FOCUS_IN : XCB_FOCUS_OUT;
    event.focus.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.focus.event = window;
    event.focus.mode = XCB_NOTIFY_MODE_NORMAL;
    // No event mask: the event goes to the window's maker alone.
    xcb_generic_error_t *error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, event.bytes));
    const bool sent = !error;
    std::free(error);
    return sent;
}

void KelvKeyboardOwner::takeBack(QWidget *owner)
{
    QWidget *window = windowOf(owner);
    if (!window || !mayTake(window))
        return;
    giveKeyboard(window);
    QTimer::singleShot(kLateFocusMs, window, [window] { retake(window); });
    // The window manager may hand the keyboard to its fallback later still, on a busy
    // machine: that is undone once while the watch lasts.
    auto *watch = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [window, watch](QWindow *focus) {
        const QWidget *main = KelvGlobalSettings::getInstance()->getUI();
        if (!focus || !main || main->window() == window || focus != main->window()->windowHandle())
            return;
        watch->deleteLater();
        QTimer::singleShot(kLateFocusMs, window, [window] { retake(window); });
    });
    QTimer::singleShot(kFallbackWatchMs, watch, &QObject::deleteLater);
}

void KelvKeyboardOwner::give(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    KelvServerFocus::give(window);
}
