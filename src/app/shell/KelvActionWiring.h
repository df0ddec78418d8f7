#ifndef KELVACTIONWIRING_H
#define KELVACTIONWIRING_H

#include <QIcon>
#include <QList>
#include <QString>

class QAction;
class QKeySequence;
class QObject;
class QWidget;

// Connects actions of the action list and fixed keys to slots named by their signatures.
// A row whose action the list lacks is skipped whole, its extra key included; a slot the
// receiver does not have is logged and left unconnected, and a key whose slot is missing
// is not created, so that it takes no key press away from anyone. Nor is a key of the
// window that an action of the list already carries: two shortcuts of one key silence
// each other, and the action's key is the one its menu shows.
class KelvActionWiring
{
public:
    enum StateChange { KeepState, Enable, Disable, EnableWithTick };
    // Who receives a row's action.
    enum Receiver { Window, SettingsFrame, ReceiverCount };

    struct Row {
        QString key;              // the action's GUID, or its name when byName
        bool byName;
        StateChange state;
        const char *slot;         // signature on the receiver, e.g. "open()"
        Receiver receiver;
        QString extraKey;         // a window-wide key of the window, empty for none
        const char *extraSlot;    // its slot on the window
    };

    enum KeyScope { WindowWide, ApplicationWide, SystemWide };
    struct FixedKey {
        QString key;
        KeyScope scope;
        const char *slot;         // on the window
    };

    // The main window's actions and its keys that belong to no action.
    static const QList<Row> &mainWindowRows();
    static const QList<FixedKey> &mainWindowKeys();

    // receivers[Window] must be a widget: it parents the keys. Returns the rows whose
    // action exists.
    static int wire(const QList<Row> &rows, const QList<QObject *> &receivers, const QIcon &tick);
    static void createKeys(const QList<FixedKey> &keys, QWidget *window);

    // Connects the signal of the sender (a signature such as "triggered()") to the slot
    // of the receiver; false, and logged, when either is missing.
    static bool connectToSlot(QObject *sender, const char *signal, QObject *receiver, const char *slot);
    static bool hasSlot(const QObject *receiver, const char *slot);
    // Whether an action of the list carries the key.
    static bool isActionKey(const QKeySequence &sequence);

private:
    static QAction *actionOf(const Row &row);
    static void applyState(QAction *action, StateChange state, const QIcon &tick);
};

#endif // KELVACTIONWIRING_H
