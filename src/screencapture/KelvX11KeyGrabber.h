#ifndef KELVX11KEYGRABBER_H
#define KELVX11KEYGRABBER_H

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QKeySequence>

#include <xcb/xcb.h>

class KelvGlobalShortcut;

// The X11 side of the global shortcuts: passive key grabs on the root windows and the
// native event filter that turns a grabbed key press into the owner's activated(). It
// exists while at least one shortcut holds a key.
class KelvX11KeyGrabber : public QAbstractNativeEventFilter
{
public:
    // Grabs the key for the owner; false when it cannot be had (see KelvGlobalShortcut).
    static bool grab(KelvGlobalShortcut *owner, const QKeySequence &shortcut);
    static void release(KelvGlobalShortcut *owner);

    explicit KelvX11KeyGrabber(xcb_connection_t *connection);
    ~KelvX11KeyGrabber() override;
    KelvX11KeyGrabber(const KelvX11KeyGrabber &) = delete;
    KelvX11KeyGrabber &operator=(const KelvX11KeyGrabber &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A key code and its modifier mask, without the lock modifiers.
    using KeyChord = quint32;

    bool grabChord(KeyChord chord);
    void ungrabChord(KeyChord chord);
    KeyChord chordOf(const QKeySequence &shortcut) const;

    xcb_connection_t *m_connection;
    QHash<KeyChord, KelvGlobalShortcut *> m_owners;
};

#endif // KELVX11KEYGRABBER_H
