#ifndef KELVHOTKEYMANAGER_H
#define KELVHOTKEYMANAGER_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QDomElement;
class QKeySequence;
class QShortcut;
class QWidget;

// The user's hot keys from ./settings/hotkey.xml: each names a well-known object ("Main
// Window", "Layers Widget", "Color Picker", "Canvas") and a slot of it without arguments.
// One window-wide shortcut per hot key on the main window calls that slot directly.
//
// Only the slots each object allows may be called: the file is user-editable, and a name
// such as "deleteLater" or "close" must not reach the receiver.
class KelvHotkeyManager : public QObject
{
    Q_OBJECT

public:
    struct HotkeyEntry {
        QString key;        // portable key text, e.g. "Ctrl+I"
        QString action;     // the slot's name, without parentheses
        QString value;      // kept, not used
        QString objectName;
    };
    struct HotkeyObject {
        QString name;
        QMap<QString, HotkeyEntry> hotkeys; // key text to entry; a later duplicate wins
    };

    explicit KelvHotkeyManager(QObject *parent);

    // Reads the file; a missing or malformed file gives the critical box and false.
    bool load(const QString &path);
    // Stores the main window (parent of the shortcuts) and registers the four objects it
    // knows (registerObjects); a window that is not the main window registers nothing.
    void setMainWindow(QWidget *mainWindow);
    // Makes the receiver reachable under the name through the allowed slots only.
    void registerObject(const QString &name, QObject *receiver, const QStringList &allowedSlots);
    // The program's own hot keys that the file does not settle, for files written before
    // those keys came (the file beside the program is never replaced): each default is
    // added to "Main Window" unless an entry there already names its slot, or a hot key or
    // an action already holds its key. The file's entries all stay. Call before
    // registerShortcuts().
    void addMissingDefaults();
    // One window-wide shortcut per hot key, parented to the main window.
    void registerShortcuts();

    QList<HotkeyObject> objects() const { return m_objects; }
    QList<QShortcut *> shortcuts() const;

    // The slots each well-known object allows.
    static QStringList allowedSlots(const QString &objectName);
    // The hot keys the program has where the file says nothing of them.
    static QList<HotkeyEntry> defaultHotkeys();

public slots:
    // Calls the slot the activated shortcut names, unless a mouse button is held down.
    void hotkeyDispatch();

private:
    struct Receiver {
        QPointer<QObject> object;
        QSet<QString> allowed;
    };

    void registerObjects();
    void readHotkeys(HotkeyObject &object, const QDomElement &element);
    bool namesSlot(const QString &objectName, const QString &slot) const;
    bool holdsKey(const QKeySequence &key) const;

    QPointer<QWidget> m_mainWindow;
    QList<HotkeyObject> m_objects;
    QHash<QString, Receiver> m_receivers;
    QList<QPointer<QShortcut>> m_shortcuts;
};

#endif // KELVHOTKEYMANAGER_H
