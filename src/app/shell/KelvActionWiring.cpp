/*
 * Turns tables of text into live connections: wire() looks up each row's action, sets its state,
 * connects its trigger and hands any extra key to createKeys(), which also serves the fixed keys.
 * Slots are found by signature through Qt's meta-object system at run time, so a renamed slot
 * still compiles and shows up only as a log line and a dead action or key. Actions need their
 * shortcuts before keys are created, because createKeys() compares against those present at that
 * moment.
 */
#include "KelvActionWiring.h"

#include "KelvActionManager.h"
#include "KelvGlobalShortcut.h"
#include "KelvLog.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>
#include <QMetaMethod>
#include <QShortcut>
#include <QWidget>

namespace {

// Normalising drops needless spaces, since the lookup compares text exactly. Inherited methods are
// found too, but a method not declared as a slot is not; the result is -1 when nothing matches.
int methodIndex(const QObject *object, const char *signature, bool signal)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const QMetaObject *meta = object->metaObject();
    return signal ? meta->indexOfSignal(normalized.constData()) : meta->indexOfSlot(normalized.constData());
}

} // namespace

const QList<KelvActionWiring::Row> &KelvActionWiring::mainWindowRows()
{
    // The last two columns are independent of the action's slot: the F1 row runs help() either
    // way, while in the F2 row the action runs canvasOnly() and the key fullScreen(). A KeepState
    // row, such as undo(), leaves the action enabled or disabled as wire() finds it.
    static const QList<Row> rows{
        {"AEF8BDE8-BB8C-49ed-97D8-9F881EAE77EF", false, Enable, "open()", Window, {}, nullptr},
        {"78FA90D6-64AA-4FDD-8840-D5C8B463D839", false, Enable, "show()", SettingsFrame, {}, nullptr},
        {"3C79F33D-3AB8-44e4-9019-5652FC4613F1", false, Disable, "reload()", Window, {}, nullptr},
        {"31760769-DE2A-49CC-B15E-0F564F72538D", false, Enable, "onWizard()", Window, {}, nullptr},
        {"C362A911-76BF-44c6-9D2B-1350EDCE19D8", false, Enable, "help()", Window, "F1", "help()"},
        {"C362A911-76BF-44c6-9D2B-1350EDCE19X6", false, Enable, "canvasOnly()", Window, "F2", "fullScreen()"},
        {"CCA830B4-B10D-41d3-AD85-C05B7A57F5B8", false, Enable, "checkUpdate()", Window, {}, nullptr},
        {"9DBF573C-3AA6-4687-8E17-9B5C02E6E94E", false, Enable, "exit()", Window, {}, nullptr},
        {"9F57487C-C58D-4c58-851F-63A1D142818E", false, Enable, "batch()", Window, {}, nullptr},
        {"9F57487C-C58D-4c58-851F-63A1D142819F", false, Disable, "closeCurrent()", Window, {}, nullptr},
        {"0FF5F210-8068-468a-819B-DEBD576EB1B8", false, KeepState, "redo()", Window, {}, nullptr},
        {"04B3C1FD-4688-46a1-98D2-16506D887B55", false, KeepState, "undo()", Window, {}, nullptr},
        {"4X0CF246-9686-4d15-9918-59DDD9943502", false, Enable, "toolRedo()", Window, "Alt+Y", "toolRedo()"},
        {"4X0CF246-9686-4d15-9918-59DDD9943501", false, Enable, "toolUndo()", Window, "Alt+Z", "toolUndo()"},
        {"F2E8B044-0994-4d70-9EC7-5967FC397508", false, Enable, "showMenu()", Window, "F6", "showMenu()"},
        {"3A1AC53B-679F-4cdd-9A76-D94AAE3619BD", false, EnableWithTick, "showPreviewWall()", Window, {}, nullptr},
        {"3A1AC53B-679F-4cdd-9A76-D94AAE3619X0", false, EnableWithTick, "switchMosaic()", Window, {}, nullptr},
        {"Benchmark", true, Enable, "benchmark()", Window, {}, nullptr},
        {"5A1A887C-063C-4F74-B184-D39540D56290", false, Enable, "showTipsWidget()", Window, {}, nullptr},
        {"E12DB610-B0C0-48e2-BC2B-1F63D4B9490B", false, Enable, "onCeckedForum()", Window, {}, nullptr},
        {"SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ", false, Enable, "onEnterOrExitSelectionEditingMode()", Window, {},
         nullptr},
        {"7D3CF246-9686-4d15-9918-DKAIEJF89AD3", false, Enable, "callLastFilter()", Window, {}, nullptr},
    };
    return rows;
}

// The real-time demo starts on a key of the hot-key file (Ctrl+Alt+Shift+D by default):
// its old fixed Ctrl+Shift+D is Select > Feather's.
const QList<KelvActionWiring::FixedKey> &KelvActionWiring::mainWindowKeys()
{
    // Both SystemWide keys run the same slot. Slots here are looked up on the window given to
    // createKeys(), so each signature has to name one of its slots.
    static const QList<FixedKey> keys{
        {"Ctrl+Shift+Alt+S", WindowWide, "saveCurrentLayerForTesting()"},
        {"Escape", ApplicationWide, "onEsc()"},
        {"Ctrl+Shift+X", SystemWide, "onScreenCut()"},
        {"Ctrl+Alt+X", SystemWide, "onScreenCut()"},
        {"Ctrl+Shift+Q", ApplicationWide, "quitRealProcDemo()"},
    };
    return keys;
}

bool KelvActionWiring::hasSlot(const QObject *receiver, const char *slot)
{
    // Null is an ordinary answer of "no" here, which lets wire() pass a receiver its list lacks or
    // a row's null extraSlot.
    return receiver && slot && methodIndex(receiver, slot, false) >= 0;
}

bool KelvActionWiring::connectToSlot(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!sender || !hasSlot(receiver, slot)) {
        KelvLog::Instance()->Log("Action wiring: no slot %s\n", slot ? slot : "");
        return false;
    }
    // "triggered()" is found although QAction declares triggered(bool checked = false): Qt also
    // registers the form without the default argument. The slots are therefore called without the
    // checked state.
    const int signalIndex = methodIndex(sender, signal, true);
    if (signalIndex < 0)
        return false;
    const QMetaMethod to = receiver->metaObject()->method(methodIndex(receiver, slot, false));
    // Connections are not unique: wiring the same row twice makes its slot run twice for one
    // trigger. Qt refuses a slot whose arguments do not fit the signal, and the result is then
    // false.
    return bool(QObject::connect(sender, sender->metaObject()->method(signalIndex), receiver, to));
}

QAction *KelvActionWiring::actionOf(const Row &row)
{
    KelvActionManager *manager = KelvActionManager::getInstance();
    return row.byName ? manager->getActionByName(row.key) : manager->getAction(row.key);
}

void KelvActionWiring::applyState(QAction *action, StateChange state, const QIcon &tick)
{
    // Has to return before setEnabled(), where any state other than Disable, KeepState included,
    // would enable the action.
    if (state == KeepState)
        return;
    action->setEnabled(state != Disable);
    if (state == EnableWithTick)
        action->setIcon(tick);
}

int KelvActionWiring::wire(const QList<Row> &rows, const QList<QObject *> &receivers, const QIcon &tick)
{
    // value() gives null for an index beyond the list, and without a window the extra keys are
    // left out while actions for other receivers are still wired.
    auto *window = qobject_cast<QWidget *>(receivers.value(Window));
    int wired = 0;
    for (const Row &row : rows) {
        QAction *action = actionOf(row);
        if (!action)
            continue;
        // Counts actions found, not connections made: a row whose slot is missing is still counted
        // and has its state applied.
        ++wired;
        applyState(action, row.state, tick);
        connectToSlot(action, "triggered()", receivers.value(row.receiver), row.slot);
        // Going through createKeys() gives the extra key the same check as a fixed one: if an
        // action already carries F1, no second F1 is made.
        if (window && !row.extraKey.isEmpty() && hasSlot(window, row.extraSlot))
            createKeys({{row.extraKey, WindowWide, row.extraSlot}}, window);
    }
    return wired;
}

bool KelvActionWiring::isActionKey(const QKeySequence &sequence)
{
    // Searches the manager's children at every depth, so an action parented elsewhere goes unseen.
    // Sequences must be equal as a whole: "Ctrl+K, Ctrl+X" does not count as "Ctrl+X".
    const QList<QAction *> actions = KelvActionManager::getInstance()->findChildren<QAction *>();
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&](const QAction *action) { return action->shortcuts().contains(sequence); });
}

void KelvActionWiring::createKeys(const QList<FixedKey> &keys, QWidget *window)
{
    for (const FixedKey &key : keys) {
        if (!hasSlot(window, key.slot)) {
            // The temporary from toLatin1() lives until the end of the whole statement, so the
            // pointer stays valid during the call; kept in a variable beyond it, it would dangle.
            KelvLog::Instance()->Log("Action wiring: no key %s without slot %s\n", key.key.toLatin1().constData(),
                                     key.slot);
            continue;
        }
        const QKeySequence sequence(key.key);
        // SystemWide keys skip this test, so one is created even when an action has the same key.
        if (key.scope != SystemWide && isActionKey(sequence)) {
            KelvLog::Instance()->Log("Action wiring: key %s belongs to an action\n", key.key.toLatin1().constData());
            continue;
        }
        if (key.scope == SystemWide) {
            // Another program may hold the key: the hot key then stays silent.
            auto *shortcut = new KelvGlobalShortcut(sequence, window);
            connectToSlot(shortcut, "activated()", window, key.slot);
            continue;
        }
        // The window owns the shortcut and deletes it with itself, so nothing is kept here. A
        // second call with the same table would add a second shortcut, and Qt then reports the key
        // as ambiguous instead of sending activated().
        auto *shortcut = new QShortcut(sequence, window);
        // WindowWide keys work while this window is the active one; ApplicationWide ones, such as
        // Escape, also work from the program's other windows.
        shortcut->setContext(key.scope == WindowWide ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        connectToSlot(shortcut, "activated()", window, key.slot);
    }
}
