/*
 * Builds menu bars from XML files through KelvMenuBuilder and checks the titles, order, shortcuts
 * and recent files of the result. initTestCase() writes a small action list and menu file and
 * loads the list first, because menu items name their actions by GUID. Most checks then go through
 * build(), which sets the recent files and builds that small file. The actions belong to one
 * shared manager, not to a menu bar, so a text or key set by one build outlives that bar. The last
 * test skips the builder and compares the shipped menu files with the shipped action list and with
 * each other.
 */
#include "KelvActionManager.h"
#include "KelvGlobalSettings.h"
#include "KelvMenuBar.h"
#include "KelvMenuBuilder.h"
#include "KelvMessageRecorder.h"
#include "KelvTestDir.h"
#include "KelvUI.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// "g-vignetting" is in small letters on purpose: the menu file also asks for "G-VIGNETTING", and
// that item must not find this action. The last entry has a GUID of the shipped menu file, because
// shippedFileAndFallback() reads its text after building that file against this list.
const char kActions[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Open" guid="G-OPEN"/>
  <Action name="Invert" guid="G-INVERT"/>
  <Action name="Curves" guid="G-CURVES"/>
  <Action name="Vignetting" guid="g-vignetting"/>
  <Action name="Shear" guid="G-SHEAR"/>
  <Action name="Posterize" guid="G-POSTERIZE"/>
  <Action name="Rectangular to Polar" guid="204ED03B-FD14-498D-B8E5-7254A9A49B12"/>
</Actions>
)xml";

// Two top-level menus, a submenu with an icon, an item whose action the list lacks, one
// action placed twice, the recent files and keys in every form.
const char kMenus[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Menus>
  <Menu name="&amp;File" shortcutkey="F" id="1">
    <Item name="Open..." guid="G-OPEN" shortcutkey="Ctrl+O"/>
    <Item name="Missing" guid="G-MISSING" shortcutkey="Ctrl+E"/>
    <RecentFiles/>
    <Separator/>
  </Menu>
  <!-- a comment between menus -->
  <Menu name="&amp;Adjust">
    <Item name="Invert" guid="G-INVERT" shortcutkey="Ctrl+I" ignoreHotkey="true"/>
    <Item name="Curves" guid="G-CURVES" shortcutkey="Ctrl+M"/>
    <Item name="Posterize" guid="G-POSTERIZE" shortcutkey="Ctrl++Alt+P"/>
    <Item name="Vignetting (Dark Corner)" guid="g-vignetting" shortcutkey="Ctrl+Alt+O"/>
    <Menu name="Distorts" icon="missing-icon.png" guid="ignored">
      <Item name="Vignetting again" guid="g-vignetting" shortcutkey="NULL"/>
      <Item name="Shear" guid="G-SHEAR" shortcutkey="Ctrl+H"/>
      <Item name="Shear" guid="G-SHEAR"/>
      <Item name="Vignetting case" guid="G-VIGNETTING" shortcutkey=""/>
    </Menu>
  </Menu>
</Menus>
)xml";

// Writes a separator as "-", so that one list comparison checks the titles, their order and the
// places of the separators together.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Asks the manager without a path, so it relies on initTestCase() having created it with the
// test's action list. The same QAction comes back in each test.
QAction *action(const char *guid)
{
    return KelvActionManager::getInstance()->getAction(QString::fromLatin1(guid));
}

// The GUIDs of the elements of that name anywhere in a shipped XML resource.
QSet<QString> shippedGuids(const QString &path, const char *element)
{
    QFile file(path);
    QDomDocument document;
    // An unreadable or malformed file gives an empty set, not a failure of its own, so a caller
    // has to notice that case itself.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QSet<QString> guids;
    const QDomNodeList nodes = document.elementsByTagName(QString::fromLatin1(element));
    for (int i = 0; i < nodes.size(); ++i)
        guids << nodes.at(i).toElement().attribute(QStringLiteral("guid"));
    return guids;
}

// GUID to the key attribute of its last item ("NULL" items keep the earlier key; a
// missing attribute reads as empty).
QMap<QString, QString> itemKeys(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QMap<QString, QString> keys;
    const QDomNodeList items = document.elementsByTagName(QStringLiteral("Item"));
    // The node list is in document order, submenus included, so a later item overwrites an earlier
    // one with the same GUID.
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement item = items.at(i).toElement();
        const QString key = item.attribute(QStringLiteral("shortcutkey"));
        const QString guid = item.attribute(QStringLiteral("guid"));
        // Items with the keys "Ctrl+Alt+O" and then "NULL" leave "Ctrl+Alt+O". A "NULL" on the
        // first item of a GUID is stored as it is, so that the GUID still counts as present. An
        // empty key on a later item does overwrite.
        if (key != QLatin1String("NULL") || !keys.contains(guid))
            keys[guid] = key;
    }
    return keys;
}

} // namespace

class TestKelvMenus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvMenuBar> build(const QStringList &recentFiles)
    {
        // The list is set before the build because the recent files menu is filled from the global
        // settings. Those settings are shared by the whole program, so each caller passes its own
        // list, even an empty one, and does not inherit that of the test before.
        KelvGlobalSettings::getInstance()->setRecentFiles(recentFiles);
        KelvMenuBuilder builder;
        // The bar comes without a parent, so the caller must own it. The builder is gone when this
        // returns, and the bar has to work without it.
        return std::unique_ptr<KelvMenuBar>(builder.buildMenuBar(m_dir->filePath(QStringLiteral("menus.xml"))));
    }
    static QMenu *recentMenu(KelvMenuBar *bar)
    {
        // Place 0 is the File menu. Inside it the recent files menu is at place 1, not 2, because
        // the item with the unknown GUID G-MISSING leaves no entry.
        QMenu *file = bar->actions().at(0)->menu();
        return file->actions().at(1)->menu();
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        QVERIFY(m_dir->write(QStringLiteral("menus.xml"), kMenus));
        // This first call carries the path of the action list and must come before a menu is built
        // or action() is used; later calls give no path.
        KelvActionManager::getInstance(m_dir->filePath(QStringLiteral("actions.xml")));
    }

    // Menus in file order with a separator after each; unknown actions are skipped; the
    // later placement of an action sets its text, "NULL" keeps its key, empty clears it,
    // and key texts are taken as they stand.
    void buildsTheMenus()
    {
        auto bar = build({});
        QVERIFY(bar);
        QVERIFY(!bar->parent());
        QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(bar->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        // The separators take places of their own, so the second menu is at index 2, not 1.
        QCOMPARE(texts(bar->actions()), QStringList({"&File", "-", "&Adjust", "-"}));
        QMenu *file = bar->actions().at(0)->menu();
        QCOMPARE(texts(file->actions()), QStringList({"Open...", "Open Recent Files", "-"}));
        QMenu *adjust = bar->actions().at(2)->menu();
        // The item here is named "Vignetting (Dark Corner)", but the submenu places the same
        // action later under another text. Both menus share one QAction, so both show the later
        // text.
        QCOMPARE(texts(adjust->actions()),
                 QStringList({"Invert", "Curves", "Posterize", "Vignetting again", "Distorts"}));
        QMenu *distorts = adjust->actions().at(4)->menu();
        // A menu holds an action once, however often the file places it there.
        QCOMPARE(texts(distorts->actions()), QStringList({"Vignetting again", "Shear"}));

        QCOMPARE(action("G-OPEN")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(action("g-vignetting")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+O")));
        // The first Shear item sets Ctrl+H and the second has no key attribute, which reads as
        // empty and clears the key again.
        QVERIFY(action("G-SHEAR")->shortcut().isEmpty());
        // Both sides parse the same unusual text, so the test holds whatever key Qt makes of it,
        // as long as the builder does not rewrite the text.
        QCOMPARE(action("G-POSTERIZE")->shortcut(), QKeySequence(QStringLiteral("Ctrl++Alt+P")));
        QCOMPARE(action("G-CURVES")->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(action("G-INVERT")->shortcutContext(), Qt::WidgetShortcut);
    }

    // The recent files, oldest at the top; each opens through the menu bar.
    void recentFiles_data()
    {
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QStringList() << QStringList();
        // The settings hold the newest file first, and the menu turns the list round: /a.jpg is
        // first in the settings and last in the menu.
        QTest::newRow("newest first") << QStringList({"/a.jpg", "/b.jpg", "/c.jpg"})
                                      << QStringList({"/c.jpg", "/b.jpg", "/a.jpg"});
    }
    void recentFiles()
    {
        QFETCH(QStringList, recent);
        QFETCH(QStringList, shown);
        auto bar = build(recent);
        QVERIFY(bar);
        QMenu *menu = recentMenu(bar.get());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Open Recent Files"));
        QCOMPARE(texts(menu->actions()), shown);
        // With the menu as their parent the entries are deleted together with it, so they do not
        // pile up when a bar is built again.
        for (QAction *entry : menu->actions())
            QCOMPARE(entry->parent(), menu);
    }

    // Invert shows its key in the menu, yet the key does not trigger it in the window;
    // an ordinary item's key does.
    void ignoredHotkey()
    {
        auto bar = build({});
        QVERIFY(bar);
        QMainWindow window;
        // QMainWindow takes ownership of its menu bar, so the unique_ptr must let go or the bar
        // would be deleted twice.
        window.setMenuBar(bar.release());
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        // Qt matches shortcuts against the active window. Without this wait the Ctrl+M check could
        // fail although the menu is right.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy inverted(action("G-INVERT"), &QAction::triggered);
        QSignalSpy curves(action("G-CURVES"), &QAction::triggered);
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(inverted.size(), 0);
        QCOMPARE(curves.size(), 1);
        // Shows that Invert stayed silent because of its shortcut context and not because it had
        // lost its key.
        QCOMPARE(action("G-INVERT")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    }

    // A missing or malformed file gives the critical box and no menu bar.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        // A null array means that no file is written at all; an empty but non-null one would
        // create an empty file.
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Cannot open file %1");
        QTest::newRow("malformed") << QByteArray("<Menus><Menu name=") << QStringLiteral("Parsing error for file %1");
    }
    void failures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        const QString path = m_dir->filePath(QStringLiteral("broken.xml"));
        // Both rows use the same path, so a file left by another row has to go before the missing
        // case can be tested.
        QFile::remove(path);
        if (!contents.isNull())
            QVERIFY(m_dir->write(QStringLiteral("broken.xml"), contents));
        // Must exist before the build, since it collects the messages raised while it lives.
        KelvMessageRecorder recorder;
        KelvMenuBuilder builder;
        QVERIFY(!builder.buildMenuBar(path));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Critical Error"));
        QCOMPARE(recorder.messages[0].text, message.arg(path));
    }

    // A language without its own copy of the menu file falls back to the English one,
    // which builds all ten menus.
    void shippedFileAndFallback()
    {
        const QString english = QStringLiteral(":/KelvUI/Resources/menu_design.xml");
        for (const char *language : {"", "en", "xx_XX"})
            QCOMPARE(KelvUI::resourcePath(QStringLiteral("menu_design.xml"), QString::fromLatin1(language)), english);
        QCOMPARE(KelvUI::resourcePath(QStringLiteral("menu_design.xml"), QStringLiteral("de_DE")),
                 QStringLiteral(":/KelvUI/Resources/de_DE/menu_design.xml"));
        KelvMessageRecorder recorder;
        KelvMenuBuilder builder;
        // The small action list is still the loaded one, so items with a GUID it lacks are
        // skipped. All ten menus must appear even so, and the skipping must raise no message.
        std::unique_ptr<KelvMenuBar> bar(builder.buildMenuBar(english));
        QVERIFY(bar);
        QVERIFY(recorder.messages.isEmpty());
        QStringList titles;
        for (QAction *menu : bar->actions()) {
            if (!menu->isSeparator())
                titles << menu->text();
        }
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Image", "&Select", "&Adjust", "&Mask", "Fil&ters",
                                      "Tool&", "&View", "&Help"}));
        // The distortion's item reads as the tool is named elsewhere.
        QCOMPARE(action("204ED03B-FD14-498D-B8E5-7254A9A49B12")->text(), QStringLiteral("Rectangular to Polar"));
    }

    // Every shipped menu file, English and each language copy, and the tool bar file
    // place only actions of the shipped action list; the menu files have ten menus; the copies hold the English items under the same
    // keys, German without Update.
    void shippedCopiesMatchTheActionList()
    {
        const QSet<QString> guids = shippedGuids(QStringLiteral(":/KelvUI/Resources/action_design.xml"), "Action");
        // shippedGuids() returns an empty set when it cannot read the file; this minimum makes
        // such a failure show here and not as a missing GUID further down.
        QVERIFY(guids.size() > 150);
        for (const QString &guid : shippedGuids(QStringLiteral(":/KelvUI/Resources/tools_bar.xml"), "Action"))
            QVERIFY2(guids.contains(guid), qPrintable(QStringLiteral("tools_bar.xml ") + guid));
        const QMap<QString, QString> englishKeys = itemKeys(QStringLiteral(":/KelvUI/Resources/menu_design.xml"));
        // This GUID is singled out for German below. If the English file lacked it, the loop would
        // never reach that case and the check would pass unnoticed.
        QVERIFY(englishKeys.contains(QStringLiteral("CCA830B4-B10D-41d3-AD85-C05B7A57F5B8")));
        const QStringList languages{"", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};
        for (const QString &language : languages) {
            const QString path = language.isEmpty() ? QStringLiteral(":/KelvUI/Resources/menu_design.xml")
                                                    : QStringLiteral(":/KelvUI/Resources/%1/menu_design.xml").arg(language);
            const QSet<QString> placed = shippedGuids(path, "Item");
            for (const QString &guid : placed)
                QVERIFY2(guids.contains(guid), qPrintable(path + QLatin1Char(' ') + guid));
            QDomDocument document;
            QFile file(path);
            // The file is read once more so that an unreadable path fails the test; the helpers
            // would only hand back empty results.
            QVERIFY(file.open(QIODevice::ReadOnly) && document.setContent(&file));
            int topLevel = 0;
            // Steps through the direct children of the root, so submenus are not counted.
            for (QDomElement menu = document.documentElement().firstChildElement(QStringLiteral("Menu")); !menu.isNull();
                 menu = menu.nextSiblingElement(QStringLiteral("Menu")))
                ++topLevel;
            QCOMPARE(topLevel, 10);
            const QMap<QString, QString> keys = itemKeys(path);
            for (auto it = englishKeys.cbegin(); it != englishKeys.cend(); ++it) {
                const bool update = it.key() == QLatin1String("CCA830B4-B10D-41d3-AD85-C05B7A57F5B8");
                // In the copies other than German the item with this GUID must read as having no
                // key, whatever key the English file gives it.
                const bool del = it.key() == QLatin1String("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1987");
                if (language == QLatin1String("de_DE") && update) {
                    QVERIFY(!keys.contains(it.key()));
                } else if (!language.isEmpty() && language != QLatin1String("de_DE") && del) {
                    QCOMPARE(keys.value(it.key()), QString());
                } else {
                    // Presence is checked on its own because value() gives an empty string for an
                    // absent item too, which would match an English item without a key.
                    QVERIFY2(keys.contains(it.key()), qPrintable(path + QLatin1Char(' ') + it.key()));
                    QCOMPARE(keys.value(it.key()), it.value());
                }
            }
        }
    }

private:
    // Lives as long as the test object, because build() reads menus.xml from it in several tests.
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_MAIN(TestKelvMenus)
#include "tst_kelvmenus.moc"
