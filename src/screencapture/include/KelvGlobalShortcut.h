#ifndef KELVGLOBALSHORTCUT_H
#define KELVGLOBALSHORTCUT_H

#include "KelvScreenCutterGlobal.h"

#include <QKeySequence>
#include <QObject>

// A system-wide hot key: activated() fires whichever program is active. It grabs the key
// on the X server; elsewhere registering fails and the shortcut never fires.
class KELVSCREENCUTTER_EXPORT KelvGlobalShortcut : public QObject
{
    Q_OBJECT

public:
    explicit KelvGlobalShortcut(QObject *parent = nullptr);
    // Registers the key at once; isRegistered() tells whether that worked.
    explicit KelvGlobalShortcut(const QKeySequence &shortcut, QObject *parent = nullptr);
    ~KelvGlobalShortcut() override;

    QKeySequence shortcut() const { return m_shortcut; }
    // Releases the key held so far and grabs this one, a single key with modifiers. False
    // without an X server, for a key this keyboard lacks, or when another program (or
    // another shortcut) already holds it; the shortcut then holds no key.
    bool setShortcut(const QKeySequence &shortcut);
    bool isRegistered() const { return m_registered; }

signals:
    void activated();

private:
    QKeySequence m_shortcut;
    bool m_registered = false;
};

#endif // KELVGLOBALSHORTCUT_H
