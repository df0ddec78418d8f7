/*
 * Tests how hot keys travel from an XML file to slots called by name. The manager loads the file,
 * is told its main window and the objects that may receive calls, and then creates one shortcut
 * for each entry; a shortcut that fires leads to a call on the registered object. The tests follow
 * that order and check what was read, which calls get through, how bad files are reported and when
 * the demo key is added by default. The last one holds the shipped file against the allowed slots.
 * The action list is shared by all tests, while every test builds its own manager.
 */
#include "KelvActionManager.h"
#include "KelvHotkeyManager.h"
#include "KelvMessageRecorder.h"
#include "KelvTestDir.h"

#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Stands for one of the well-known objects: records the slots that reach it.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Names are appended in call order, so one comparison covers which slots ran, how often and in
    // what order.
    QStringList calls;

public slots:
    void first() { calls << QStringLiteral("first"); }
    void second() { calls << QStringLiteral("second"); }
};

// Each entry serves a case: Ctrl+J appears twice to test duplicates, the ignored element must be
// skipped, and the object name repeats to show that equal names are not merged. F12 names a real
// slot that is not allowed, Shift+F12 one that does not exist, and F11 belongs to an object that
// is never registered.
const char kHotkeys[] = R"xml(<?xml version="1.0"?>
<hotkeys>
  <object name="Main Window">
    <hotkey key="F9" action="first" value="v"/>
    <hotkey key="Ctrl+J" action="first"/>
    <hotkey key="Ctrl+J" action="second"/>
    <ignored key="F8" action="first"/>
  </object>
  <object name="Main Window">
    <hotkey key="F12" action="deleteLater"/>
    <hotkey key="Shift+F12" action="noSuchSlot"/>
  </object>
  <object name="Nobody">
    <hotkey key="F11" action="first"/>
  </object>
</hotkeys>
)xml";

} // namespace

class TestKelvHotkeys : public QObject
{
    Q_OBJECT

private:
    // Holds the action list for the whole run, because initTestCase() loads it once and later
    // tests ask for the same manager without a path.
    KelvTestDir m_actions;

    // The manager over the fixture with a shown window and the receiver as "Main Window".
    struct Setup {
        // The order of the members matters: the manager takes the window's address, so the window
        // is built first, and the manager is destroyed before the receiver and the window.
        QWidget window;
        Receiver receiver;
        KelvHotkeyManager manager{&window};
    };

    // Builds everything in the order the manager needs: load the file, set the window, register
    // the receiver, then create the shortcuts. Returns null if the file does not load, so callers
    // check the result first. The setup lives on the heap because its members cannot be copied or
    // moved and the manager keeps pointing at the window.
    static std::unique_ptr<Setup> makeSetup(const KelvTestDir &dir)
    {
        auto setup = std::make_unique<Setup>();
        if (!setup->manager.load(dir.filePath(QStringLiteral("hotkey.xml"))))
            return nullptr;
        setup->manager.setMainWindow(&setup->window);
        // These two names are the only slots the file may call on the receiver, whatever other
        // slots the object has.
        setup->manager.registerObject(QStringLiteral("Main Window"), &setup->receiver,
                                      {QStringLiteral("first"), QStringLiteral("second")});
        setup->manager.registerShortcuts();
        setup->window.resize(200, 100);
        setup->window.show();
        setup->window.activateWindow();
        return setup;
    }

    static QShortcut *shortcut(KelvHotkeyManager &manager, const QString &key)
    {
        for (QShortcut *s : manager.shortcuts()) {
            // Comparing key sequences instead of their text makes the order of modifiers
            // irrelevant: Shift+Ctrl+Alt+D finds a shortcut on Ctrl+Alt+Shift+D.
            if (s->key() == QKeySequence(key))
                return s;
        }
        return nullptr;
    }

private slots:
    // An action list of one action, whose key a test may set.
    void initTestCase()
    {
        // Has to happen before any other use of the action manager here, since demoKeyByDefault()
        // fetches it without a path and expects to find this action.
        QVERIFY(m_actions.write(QStringLiteral("actions.xml"), "<Actions><Action name=\"Held\" guid=\"G-HELD\"/></Actions>"));
        QVERIFY(KelvActionManager::getInstance(m_actions.filePath(QStringLiteral("actions.xml")))
                    ->getActionByName(QStringLiteral("Held")));
    }

    // Objects in file order, each with its own keys; the later duplicate of a key wins;
    // one window-wide shortcut per hot key carries the slot and the object.
    void readsTheFile()
    {
        KelvTestDir dir;
        QVERIFY(dir.write(QStringLiteral("hotkey.xml"), kHotkeys));
        auto setup = makeSetup(dir);
        QVERIFY(setup);
        const QList<KelvHotkeyManager::HotkeyObject> objects = setup->manager.objects();
        // Two of the three share a name, so the entries of the second one are kept apart instead
        // of being added to the first.
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects[0].name, QStringLiteral("Main Window"));
        // The keys come back sorted, so Ctrl+J stands before F9 although the file has them the
        // other way round. F8 is absent because its element is not a hotkey.
        QCOMPARE(objects[0].hotkeys.keys(), QStringList({"Ctrl+J", "F9"}));
        QCOMPARE(objects[0].hotkeys.value("Ctrl+J").action, QStringLiteral("second"));
        QCOMPARE(objects[0].hotkeys.value("F9").value, QStringLiteral("v"));
        QCOMPARE(objects[0].hotkeys.value("F9").objectName, QStringLiteral("Main Window"));
        // Loading keeps entries whose slot is forbidden or missing; they are turned away only when
        // the key fires.
        QCOMPARE(objects[1].hotkeys.size(), 2);
        QCOMPARE(objects[2].name, QStringLiteral("Nobody"));

        const QList<QShortcut *> shortcuts = setup->manager.shortcuts();
        // Two keys from the first object, two from the second and one from the third. The
        // unregistered object gets its shortcut as well.
        QCOMPARE(shortcuts.size(), 5);
        for (QShortcut *s : shortcuts) {
            QCOMPARE(s->parent(), &setup->window);
            // A window shortcut fires only while its window is active, which is why dispatches()
            // waits for activation before pressing keys.
            QCOMPARE(s->context(), Qt::WindowShortcut);
        }
        QShortcut *j = shortcut(setup->manager, QStringLiteral("Ctrl+J"));
        QVERIFY(j);
        QCOMPARE(j->whatsThis(), QStringLiteral("second"));
        QCOMPARE(j->property("object").toString(), QStringLiteral("Main Window"));
    }

    // A key press calls the named slot directly; names outside the allowed slots, unknown
    // objects and a held mouse button call nothing.
    void dispatches()
    {
        KelvTestDir dir;
        QVERIFY(dir.write(QStringLiteral("hotkey.xml"), kHotkeys));
        auto setup = makeSetup(dir);
        QVERIFY(setup);
        QVERIFY(QTest::qWaitForWindowActive(&setup->window));
        Receiver &receiver = setup->receiver;

        QTest::keyClick(&setup->window, Qt::Key_F9);
        QCOMPARE(receiver.calls, QStringList({"first"}));
        QTest::keyClick(&setup->window, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(receiver.calls, QStringList({"first", "second"}));

        receiver.calls.clear();
        // Turns null if the receiver is destroyed, which is how a call to deleteLater would show
        // up.
        QPointer<Receiver> alive(&receiver);
        // Emitting the signal goes straight to the manager's handling, so a missing call comes
        // from its refusal and not from a key press that got lost.
        for (const char *key : {"F12", "Shift+F12", "F11"})
            emit shortcut(setup->manager, QString::fromLatin1(key))->activated();
        // deleteLater only posts an event. Without delivering it here, the check on the next line
        // would pass even if the slot had been called.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
        QVERIFY(receiver.calls.isEmpty());

        // The press goes to the native window because that route updates
        // QGuiApplication::mouseButtons(), which the check below relies on. The handle exists only
        // once the window has been shown.
        QWindow *frame = setup->window.windowHandle();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        emit shortcut(setup->manager, QStringLiteral("F9"))->activated();
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(receiver.calls.isEmpty());
        // The same key works again after the release, so the held button was the reason for the
        // refusal.
        emit shortcut(setup->manager, QStringLiteral("F9"))->activated();
        QCOMPARE(receiver.calls, QStringList({"first"}));
    }

    // A missing or malformed file gives the critical box and no hot keys; a root without
    // objects loads silently.
    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("message");
        // A null array means that no file is written at all, which differs from writing an empty
        // one.
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("Cannot open file %1");
        QTest::newRow("malformed") << QByteArray("<hotkeys><object") << false
                                   << QStringLiteral("Parsing error for file %1");
        QTest::newRow("no objects") << QByteArray("<hotkeys><other/></hotkeys>") << true << QString();
    }
    void loadFailures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, loads);
        QFETCH(QString, message);
        KelvTestDir dir;
        const QString path = dir.filePath(QStringLiteral("hotkey.xml"));
        if (!contents.isNull())
            QVERIFY(dir.write(QStringLiteral("hotkey.xml"), contents));
        // Created before the load so that it catches the box the load may raise.
        KelvMessageRecorder recorder;
        QWidget window;
        KelvHotkeyManager manager(&window);
        QCOMPARE(manager.load(path), loads);
        manager.setMainWindow(&window);
        // Registering after a failed load must be harmless and yield nothing. The demo key does
        // not appear either, as addMissingDefaults() is not called here.
        manager.registerShortcuts();
        QVERIFY(manager.shortcuts().isEmpty());
        if (message.isEmpty()) {
            QVERIFY(recorder.messages.isEmpty());
        } else {
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages[0].kind, KelvMessageSink::Critical);
            QCOMPARE(recorder.messages[0].title, QStringLiteral("Critical Error"));
            QCOMPARE(recorder.messages[0].text, message.arg(path));
        }
    }

    // A file written before the demo had a key still gets Ctrl+Alt+Shift+D on the main
    // window's demo slot, next to all its own entries; not where the file names the demo
    // itself or holds the key (written in any order of modifiers) for something else, nor
    // where an action carries the key. Without a file the key is there too.
    void demoKeyByDefault_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("actionHoldsKey");
        QTest::addColumn<QString>("demoKeySlot"); // empty: no shortcut on the key
        // Counts all shortcuts, so a row also fails if the default is added beside an entry that
        // should have prevented it.
        QTest::addColumn<int>("shortcuts");
        const QByteArray older = "<hotkeys><object name=\"Main Window\"><hotkey key=\"Ctrl+I\" action=\"first\"/>"
                                 "</object></hotkeys>";
        QTest::newRow("older file") << older << false << QStringLiteral("startRealProcDemo") << 2;
        QTest::newRow("no file") << QByteArray() << false << QStringLiteral("startRealProcDemo") << 1;
        // The file already gives the demo F7, so that stays the only shortcut and the default key
        // is left free.
        QTest::newRow("demo on another key")
            << QByteArray("<hotkeys><object name=\"Main Window\"><hotkey key=\"F7\" action=\"startRealProcDemo\"/>"
                          "</object></hotkeys>")
            << false << QString() << 1;
        // The same key in another modifier order and on another object. A plain text comparison
        // would miss it and add a second shortcut, and Qt treats two on one key as ambiguous.
        QTest::newRow("key taken")
            << QByteArray("<hotkeys><object name=\"Canvas\"><hotkey key=\"Shift+Ctrl+Alt+D\" action=\"zoomIn\"/>"
                          "</object></hotkeys>")
            << false << QStringLiteral("zoomIn") << 1;
        QTest::newRow("action's key") << older << true << QString() << 1;
    }
    void demoKeyByDefault()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, actionHoldsKey);
        QFETCH(QString, demoKeySlot);
        QFETCH(int, shortcuts);
        KelvTestDir dir;
        QWidget window;
        KelvHotkeyManager manager(&window);
        if (!contents.isNull()) {
            QVERIFY(dir.write(QStringLiteral("hotkey.xml"), contents));
            QVERIFY(manager.load(dir.filePath(QStringLiteral("hotkey.xml"))));
        }
        QAction *action = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Held"));
        QVERIFY(action);
        // The action outlives each row, so the key is cleared explicitly where it is not wanted;
        // otherwise a row could inherit it from an earlier one.
        action->setShortcut(actionHoldsKey ? QKeySequence(QStringLiteral("Ctrl+Alt+Shift+D")) : QKeySequence());
        manager.setMainWindow(&window);
        // Belongs after the load and after the action has its key, since both decide whether the
        // default is added, and before the shortcuts are created from the entries.
        manager.addMissingDefaults();
        manager.registerShortcuts();
        QCOMPARE(manager.shortcuts().size(), shortcuts);
        QShortcut *demoKey = shortcut(manager, QStringLiteral("Ctrl+Alt+Shift+D"));
        QCOMPARE(demoKey ? demoKey->whatsThis() : QString(), demoKeySlot);
        if (demoKey && demoKeySlot == QLatin1String("startRealProcDemo"))
            QCOMPARE(demoKey->property("object").toString(), QStringLiteral("Main Window"));
        if (contents.contains("Ctrl+I"))
            QCOMPARE(shortcut(manager, QStringLiteral("Ctrl+I"))->whatsThis(), QStringLiteral("first"));
    }

    // The shipped file reaches only allowed slots of the main window.
    void shippedFile()
    {
        // No window is needed because this test only reads the entries and never creates
        // shortcuts.
        KelvHotkeyManager manager(nullptr);
        QVERIFY(manager.load(QStringLiteral(KELV_SOURCE_DIR "/resources/app/settings/hotkey.xml")));
        QCOMPARE(manager.objects().size(), 1);
        const auto hotkeys = manager.objects()[0].hotkeys;
        QCOMPARE(hotkeys.value("Delete").action, QStringLiteral("onDelete"));
        QCOMPARE(hotkeys.value("Ctrl+I").action, QStringLiteral("onInvert"));
        QCOMPARE(hotkeys.value("X").action, QStringLiteral("exchangeFgBgColor"));
        // The real-time demo's key, which no action holds.
        QCOMPARE(hotkeys.value("Ctrl+Alt+Shift+D").action, QStringLiteral("startRealProcDemo"));
        const QStringList allowed = KelvHotkeyManager::allowedSlots(manager.objects()[0].name);
        // A shipped entry outside the list would load without complaint and then do nothing when
        // its key is pressed, so it has to be caught here.
        for (const auto &entry : hotkeys)
            QVERIFY2(allowed.contains(entry.action), qPrintable(entry.action));
        for (const char *name : {"Main Window", "Layers Widget", "Color Picker", "Canvas"}) {
            const QStringList allowedHere = KelvHotkeyManager::allowedSlots(QString::fromLatin1(name));
            QVERIFY(!allowedHere.isEmpty());
            // Every QObject has deleteLater and every widget has close, so a list containing
            // either would let a hot key file destroy or shut its target.
            QVERIFY(!allowedHere.contains(QStringLiteral("deleteLater")));
            QVERIFY(!allowedHere.contains(QStringLiteral("close")));
        }
    }
};

QTEST_MAIN(TestKelvHotkeys)
#include "tst_kelvhotkeys.moc"
