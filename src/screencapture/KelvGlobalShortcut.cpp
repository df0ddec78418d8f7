/*
 * Keeps one key grab per object by passing registration to KelvX11KeyGrabber, with m_registered
 * recording whether a grab is held and must be released.
 */
#include "KelvGlobalShortcut.h"

#include "KelvX11KeyGrabber.h"

KelvGlobalShortcut::KelvGlobalShortcut(QObject *parent)
    : QObject(parent)
{
}

KelvGlobalShortcut::KelvGlobalShortcut(const QKeySequence &shortcut, QObject *parent)
    : QObject(parent)
{
    setShortcut(shortcut);
}

KelvGlobalShortcut::~KelvGlobalShortcut()
{
    if (m_registered)
        KelvX11KeyGrabber::release(this);
}

bool KelvGlobalShortcut::setShortcut(const QKeySequence &shortcut)
{
    // The old key goes first, so setting the same key again does not collide with this object's
    // own grab.
    if (m_registered)
        KelvX11KeyGrabber::release(this);
    m_shortcut = shortcut;
    m_registered = KelvX11KeyGrabber::grab(this, shortcut);
    return m_registered;
}
