/*
 * Grabs hot keys on the X server and reports their presses to the owning shortcuts. grab() turns a
 * key sequence into a keysym, then a key code, then a chord, which is both what the server is
 * asked for and the key in m_owners. nativeEventFilter() packs each incoming key press the same
 * way and looks up its owner. The single shared instance is created by the first grab and
 * destroyed when the last owner is released, which also removes the event filter.
 */
#include "KelvX11KeyGrabber.h"

#include "KelvGlobalShortcut.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVector>
#include <memory>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

namespace {

// Cannot clash with a real chord: X key codes start at 8 and fill the bits from 16 up.
constexpr quint32 kNoChord = 0;
constexpr uint16_t kChordModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// Caps Lock and Num Lock must not stop a hot key, so each chord is grabbed with each of
// their combinations.
constexpr uint16_t kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                      XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Owns the one grabber; callers get a reference to the pointer so that they can create and reset
// it.
std::unique_ptr<KelvX11KeyGrabber> &grabberInstance()
{
    static std::unique_ptr<KelvX11KeyGrabber> instance;
    return instance;
}

xcb_connection_t *x11Connection()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Null on other platforms, such as Wayland, and without a GUI application; grab() then fails.
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_keysym_t keysymOf(int key)
{
    // Both function key ranges run without gaps, so an offset is enough: F5 gives XK_F1 + 4, which
    // is XK_F5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    // Must precede the ASCII range below, which also contains A to Z and would return the capital
    // keysyms instead.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    // Qt's printable ASCII keys share their codes with the Latin-1 keysyms.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return xcb_keysym_t(key);
    switch (key) {
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Delete: return XK_Delete;
    case Qt::Key_Pause: return XK_Pause;
    case Qt::Key_Print: return XK_Print;
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_PageUp: return XK_Page_Up;
    case Qt::Key_PageDown: return XK_Page_Down;
    default: return XCB_NO_SYMBOL;
    }
}

uint16_t modifierMaskOf(Qt::KeyboardModifiers modifiers)
{
    uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

quint32 makeChord(xcb_keycode_t keycode, uint16_t modifiers)
{
    // Key code above, modifiers in the low 16 bits: code 38 (0x26) with Ctrl (4) and Shift (1)
    // gives 0x260005. The mask drops lock and mouse button bits, so a chord is the same whatever
    // their state.
    return quint32(keycode) << 16 | (modifiers & kChordModifiers);
}

xcb_keycode_t keycodeOf(quint32 chord)
{
    return xcb_keycode_t(chord >> 16);
}

uint16_t modifiersOf(quint32 chord)
{
    return uint16_t(chord & 0xffff);
}

QVector<xcb_window_t> rootWindows(xcb_connection_t *connection)
{
    QVector<xcb_window_t> roots;
    // An X server can have several screens, each with its own root window, and a grab on one does
    // not cover the others.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        roots << it.data->root;
    return roots;
}

} // namespace

bool KelvX11KeyGrabber::grab(KelvGlobalShortcut *owner, const QKeySequence &shortcut)
{
    std::unique_ptr<KelvX11KeyGrabber> &grabber = grabberInstance();
    if (!grabber) {
        xcb_connection_t *connection = x11Connection();
        if (!connection)
            return false;
        grabber = std::make_unique<KelvX11KeyGrabber>(connection);
    }
    const KeyChord chord = grabber->chordOf(shortcut);
    // The order matters: X reports no error when a client grabs its own key again, so a key held
    // by another shortcut of this program has to be found in m_owners before asking the server.
    const bool grabbed =
        chord != kNoChord && !grabber->m_owners.contains(chord) && grabber->grabChord(chord);
    // Only a granted chord gets an owner. After a failure, a grabber that serves nobody is dropped
    // again, along with its event filter.
    if (grabbed)
        grabber->m_owners.insert(chord, owner);
    else if (grabber->m_owners.isEmpty())
        grabber.reset();
    return grabbed;
}

void KelvX11KeyGrabber::release(KelvGlobalShortcut *owner)
{
    std::unique_ptr<KelvX11KeyGrabber> &grabber = grabberInstance();
    if (!grabber)
        return;
    // A search by value, as the table is keyed by chord; an owner that holds no key yields
    // kNoChord and nothing happens.
    const KeyChord chord = grabber->m_owners.key(owner, kNoChord);
    if (chord == kNoChord)
        return;
    grabber->ungrabChord(chord);
    grabber->m_owners.remove(chord);
    if (grabber->m_owners.isEmpty())
        grabber.reset();
}

KelvX11KeyGrabber::KelvX11KeyGrabber(xcb_connection_t *connection)
    : m_connection(connection)
{
    // Grabbed presses arrive as native events of the whole application, not of one window, hence
    // the filter on the application object.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KelvX11KeyGrabber::~KelvX11KeyGrabber()
{
    // The static pointer may outlive the application object at exit, when there is no filter list
    // left to leave.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

KelvX11KeyGrabber::KeyChord KelvX11KeyGrabber::chordOf(const QKeySequence &shortcut) const
{
    // A sequence can hold up to four key strokes, but a grab covers one: "Ctrl+K, Ctrl+C" has a
    // count of 2 and is refused, as is an empty sequence.
    if (shortcut.count() != 1)
        return kNoChord;
    const QKeyCombination combination = shortcut[0];
    const xcb_keysym_t keysym = keysymOf(combination.key());
    if (keysym == XCB_NO_SYMBOL)
        return kNoChord;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    if (!symbols)
        return kNoChord;
    xcb_keycode_t *keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    // The list is null when no key produces the keysym; otherwise the first key code is used, even
    // if several keys would do. The list is allocated by the library and freed here.
    const xcb_keycode_t keycode = keycodes ? keycodes[0] : XCB_NO_SYMBOL;
    free(keycodes);
    xcb_key_symbols_free(symbols);
    if (keycode == XCB_NO_SYMBOL)
        return kNoChord;
    return makeChord(keycode, modifierMaskOf(combination.keyboardModifiers()));
}

// Checked requests: BadAccess means another client holds the key.
bool KelvX11KeyGrabber::grabChord(KeyChord chord)
{
    // All requests are sent before the first answer is awaited, which spares a round trip for each
    // one.
    QVector<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : rootWindows(m_connection)) {
        for (uint16_t locks : kLockVariants) {
            cookies << xcb_grab_key_checked(m_connection, 1, root, modifiersOf(chord) | locks,
                                            keycodeOf(chord), XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC);
        }
    }
    bool granted = true;
    // Every cookie is checked even after a failure, so that no error is left over for the event
    // queue.
    for (const xcb_void_cookie_t &cookie : cookies) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            granted = false;
            free(error);
        }
    }
    // Some lock variants may have been granted while others were refused; these are given back, so
    // a chord is held completely or not at all.
    if (!granted)
        ungrabChord(chord);
    return granted;
}

// Releases only this client's grabs; another program's grab of the same key stays.
void KelvX11KeyGrabber::ungrabChord(KeyChord chord)
{
    for (xcb_window_t root : rootWindows(m_connection)) {
        for (uint16_t locks : kLockVariants)
            xcb_ungrab_key(m_connection, keycodeOf(chord), root, modifiersOf(chord) | locks);
    }
    // Ungrab requests wait in the client's buffer; without the flush the key could stay blocked
    // for other programs until later traffic.
    xcb_flush(m_connection);
}

bool KelvX11KeyGrabber::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by a client, so it is cleared before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
    // makeChord() strips the lock bits: Ctrl with Num Lock arrives as state 0x14 and is looked up
    // as 0x04, the form grab() stored.
    KelvGlobalShortcut *owner = m_owners.value(makeChord(press->detail, press->state), nullptr);
    if (!owner)
        return false;
    // Queued: a hot key's slot typically runs a modal dialog, which must not nest inside
    // the toolkit's native event handling.
    QMetaObject::invokeMethod(owner, &KelvGlobalShortcut::activated, Qt::QueuedConnection);
    // True consumes the press, so the toolkit does not deliver it to a widget as well.
    return true;
}
