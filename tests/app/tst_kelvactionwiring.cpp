#include "KelvActionManager.h"
#include "KelvActionWiring.h"
#include "KelvGlobalShortcut.h"
#include "KelvTestDir.h"

#include <QAction>
#include <QPixmap>
#include <QShortcut>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

const char kActions[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Alpha" guid="G-ALPHA"/>
  <Action name="Beta" guid="G-BETA"/>
  <Action name="Gamma" guid="G-GAMMA"/>
  <Action name="Named" guid="G-NAMED"/>
  <Action name="Frame" guid="G-FRAME"/>
  <Action name="Unwired" guid="G-UNWIRED"/>
  <Action name="Case" guid="g-case"/>
</Actions>
)xml";

using Wiring = KelvActionWiring;

// A window whose slots note their calls.
class Receiver : public QWidget
{
    Q_OBJECT

public:
    QStringList calls;

public slots:
    void first() { calls << QStringLiteral("first"); }
    void second() { calls << QStringLiteral("second"); }
    void third() { calls << QStringLiteral("third"); }
};

QAction *action(const char *guid)
{
    return KelvActionManager::getInstance()->getAction(QString::fromLatin1(guid));
}

QStringList keysOf(const QWidget &window)
{
    QStringList keys;
    for (const QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys << shortcut->key().toString();
    return keys;
}

QIcon tickIcon()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::green);
    return QIcon(pixmap);
}

} // namespace

// The table wiring of the main window's own actions and of its keys without an action,
// on a fixture action list and a recording window.
class TestKelvActionWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        KelvActionManager::getInstance(m_dir->filePath(QStringLiteral("actions.xml")));
    }

    // Each row whose action exists gets its state and reaches its slot; a row without
    // its action is skipped with its key; a slot the receiver lacks connects nothing and
    // creates no key; GUIDs match in their exact letter case.
    void rowsReachTheirSlots()
    {
        Receiver window;
        QWidget frame;
        action("G-GAMMA")->setEnabled(false);
        const QList<Wiring::Row> rows{
            {"G-ALPHA", false, Wiring::Disable, "first()", Wiring::Window, "F9", "first()"},
            {"G-BETA", false, Wiring::Enable, "second()", Wiring::Window, {}, nullptr},
            {"G-GAMMA", false, Wiring::KeepState, "third()", Wiring::Window, {}, nullptr},
            {"Named", true, Wiring::EnableWithTick, "second()", Wiring::Window, {}, nullptr},
            {"G-FRAME", false, Wiring::Enable, "show()", Wiring::SettingsFrame, {}, nullptr},
            {"G-ABSENT", false, Wiring::Enable, "first()", Wiring::Window, "F2", "first()"},
            {"G-UNWIRED", false, Wiring::Enable, "missing()", Wiring::Window, "F8", "missing()"},
            {"G-CASE", false, Wiring::Enable, "third()", Wiring::Window, "F7", "third()"},
        };
        const QIcon tick = tickIcon();
        QCOMPARE(Wiring::wire(rows, {&window, &frame}, tick), 6);

        QVERIFY(!action("G-ALPHA")->isEnabled());
        QVERIFY(action("G-BETA")->isEnabled());
        QVERIFY(!action("G-GAMMA")->isEnabled());
        QCOMPARE(action("G-NAMED")->icon().cacheKey(), tick.cacheKey());
        QVERIFY(action("G-BETA")->icon().isNull());
        QCOMPARE(keysOf(window), QStringList({"F9"}));

        for (const char *guid : {"G-ALPHA", "G-GAMMA"})
            action(guid)->setEnabled(true);
        for (const char *guid : {"G-ALPHA", "G-BETA", "G-GAMMA", "G-NAMED", "G-UNWIRED", "g-case"})
            action(guid)->trigger();
        QCOMPARE(window.calls, QStringList({"first", "second", "third", "second"}));
        QVERIFY(frame.isHidden());
        action("G-FRAME")->trigger();
        QVERIFY(frame.isVisible());
    }

    // The extra key of a row is window-wide and calls its slot.
    void extraKeyFires()
    {
        Receiver window;
        Wiring::wire({{"G-BETA", false, Wiring::Enable, "third()", Wiring::Window, "F9", "second()"}}, {&window}, {});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(window.calls, QStringList({"second"}));
    }

    // Keys without an action: window-wide ones fire only in the window, application-wide
    // ones in any window of the program; a system-wide one is a hot key held by the
    // window; a key whose slot is missing is not created, nor one an action carries.
    void fixedKeys()
    {
        Receiver window;
        action("g-case")->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
        Wiring::createKeys({{"F11", Wiring::WindowWide, "first()"},
                            {"F12", Wiring::ApplicationWide, "second()"},
                            {"Ctrl+Shift+F8", Wiring::SystemWide, "third()"},
                            {"F10", Wiring::WindowWide, "missing()"},
                            {"Ctrl+Shift+F9", Wiring::ApplicationWide, "third()"}},
                           &window);
        action("g-case")->setShortcut(QKeySequence());
        QCOMPARE(keysOf(window), QStringList({"F11", "F12"}));
        const QList<QShortcut *> shortcuts = window.findChildren<QShortcut *>();
        QCOMPARE(shortcuts.at(0)->context(), Qt::WindowShortcut);
        QCOMPARE(shortcuts.at(1)->context(), Qt::ApplicationShortcut);
        const QList<KelvGlobalShortcut *> hotKeys = window.findChildren<KelvGlobalShortcut *>();
        QCOMPARE(hotKeys.size(), 1);
        QCOMPARE(hotKeys.first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F8")));

        window.show();
        QWidget other;
        other.move(window.geometry().right() + 20, 0);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_F11);
        QTest::keyClick(&other, Qt::Key_F12);
        QCOMPARE(window.calls, QStringList({"second"}));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F11);
        QCOMPARE(window.calls, QStringList({"second", "first"}));
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_MAIN(TestKelvActionWiring)

#include "tst_kelvactionwiring.moc"
