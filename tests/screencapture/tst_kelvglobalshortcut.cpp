#include "KelvGlobalShortcut.h"
#include "KelvX11Input.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include <xcb/xcb.h>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Another X client: it holds a grab of every key with any modifiers, so any other
// client's grab fails while it does, and succeeds only when no other client holds a key.
class OtherProgram
{
public:
    OtherProgram()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~OtherProgram() { xcb_disconnect(m_connection); }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool grabEveryKey()
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_generic_error_t *error = xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, 1, root, XCB_MOD_MASK_ANY, XCB_GRAB_ANY,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        free(error);
        return !error;
    }

private:
    xcb_connection_t *m_connection;
};

// Presses a key of its own and waits for it: the server delivers key events in order, so
// every key pressed before has then been handled.
bool settle()
{
    KelvGlobalShortcut marker(QKeySequence("F8"));
    QSignalSpy reached(&marker, &KelvGlobalShortcut::activated);
    return marker.isRegistered() && kelvServerKeys("F8") && reached.wait(5000);
}

} // namespace

class TestKelvGlobalShortcut : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!onX11() && QString(QTest::currentTestFunction()) != "registeringFailsWithoutX11")
            QSKIP("needs an X server");
    }

    void firesOnItsKeyFromAnyProgram_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Ctrl+Shift+X") << "Ctrl+Shift+X" << "ctrl+shift+x";
        QTest::newRow("Ctrl+Alt+X") << "Ctrl+Alt+X" << "ctrl+alt+x";
        QTest::newRow("F7") << "F7" << "F7";
        QTest::newRow("Shift+Page Down") << "Shift+PgDown" << "shift+Next";
        QTest::newRow("Ctrl+]") << "Ctrl+]" << "ctrl+bracketright";
    }
    void firesOnItsKeyFromAnyProgram()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, keys);
        KelvGlobalShortcut hotKey{QKeySequence(shortcut)};
        QVERIFY(hotKey.isRegistered());
        QCOMPARE(hotKey.shortcut(), QKeySequence(shortcut));
        QSignalSpy activated(&hotKey, &KelvGlobalShortcut::activated);
        QVERIFY(kelvServerKeys(keys));
        QVERIFY(activated.wait(5000));
        QCOMPARE(activated.size(), 1);
    }

    // Other chords of the same key do not fire; Caps Lock and Num Lock do not matter.
    void firesOnItsChordAlone()
    {
        KelvGlobalShortcut hotKey(QKeySequence("Ctrl+Shift+X"));
        QSignalSpy activated(&hotKey, &KelvGlobalShortcut::activated);
        QVERIFY(kelvServerKeys("ctrl+alt+x"));
        QVERIFY(kelvServerKeys("shift+x"));
        QVERIFY(kelvServerKeys("Caps_Lock"));
        QVERIFY(kelvServerKeys("ctrl+shift+x"));
        QVERIFY(kelvServerKeys("Caps_Lock"));
        QVERIFY(kelvServerKeys("Num_Lock"));
        QVERIFY(kelvServerKeys("ctrl+shift+x"));
        QVERIFY(kelvServerKeys("Num_Lock"));
        QVERIFY(settle());
        QCOMPARE(activated.size(), 2);
    }

    void changingTheKeyReleasesTheOldOne()
    {
        KelvGlobalShortcut hotKey(QKeySequence("Ctrl+Shift+X"));
        QSignalSpy activated(&hotKey, &KelvGlobalShortcut::activated);
        QVERIFY(hotKey.setShortcut(QKeySequence("Ctrl+Shift+Y")));
        QVERIFY(kelvServerKeys("ctrl+shift+x"));
        QVERIFY(kelvServerKeys("ctrl+shift+y"));
        QVERIFY(settle());
        QCOMPARE(activated.size(), 1);
        // The old key is free again: another shortcut may take it.
        KelvGlobalShortcut other(QKeySequence("Ctrl+Shift+X"));
        QVERIFY(other.isRegistered());
    }

    // Registering fails without a message when another program holds the key; the
    // shortcut then holds nothing and can be registered again later.
    void keyHeldByAnotherProgram()
    {
        auto other = std::make_unique<OtherProgram>();
        QVERIFY(other->grabEveryKey());
        KelvGlobalShortcut hotKey;
        QVERIFY(!hotKey.setShortcut(QKeySequence("Ctrl+Shift+X")));
        QVERIFY(!hotKey.isRegistered());
        other.reset();
        QVERIFY(hotKey.setShortcut(QKeySequence("Ctrl+Shift+X")));
    }

    // One key belongs to one shortcut; destroying it gives the key back to the server.
    void destroyingReleasesTheKey()
    {
        auto first = std::make_unique<KelvGlobalShortcut>(QKeySequence("Ctrl+Alt+K"));
        QVERIFY(first->isRegistered());
        KelvGlobalShortcut second;
        QVERIFY(!second.setShortcut(QKeySequence("Ctrl+Alt+K")));
        first.reset();
        OtherProgram other;
        QVERIFY(other.grabEveryKey());
    }

    void keysThatCannotBeGrabbed_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("none") << QKeySequence();
        QTest::newRow("two chords") << QKeySequence("Ctrl+X, Ctrl+Y");
        QTest::newRow("key without a keysym") << QKeySequence(Qt::CTRL | Qt::Key_LaunchMail);
    }
    void keysThatCannotBeGrabbed()
    {
        QFETCH(QKeySequence, shortcut);
        KelvGlobalShortcut hotKey;
        QVERIFY(!hotKey.setShortcut(shortcut));
        QVERIFY(!hotKey.isRegistered());
    }

    void registeringFailsWithoutX11()
    {
        if (onX11())
            QSKIP("runs on a platform without X11");
        KelvGlobalShortcut hotKey;
        QVERIFY(!hotKey.setShortcut(QKeySequence("Ctrl+Shift+X")));
        QVERIFY(!hotKey.isRegistered());
    }
};

QTEST_MAIN(TestKelvGlobalShortcut)
#include "tst_kelvglobalshortcut.moc"
