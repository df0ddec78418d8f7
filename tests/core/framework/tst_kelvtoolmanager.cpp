/*
 * Runs KelvToolManager against built plug-in libraries. For each test a fresh folder is made,
 * plug-ins are copied below it, and the manager is pointed at a relative path inside it and told
 * to load. The plug-ins report what is called on them in a journal kept as a property of the
 * application object, which both sides can reach without sharing code. Tests empty that journal
 * just before the step they study, so a comparison covers only the calls made since. Lookup,
 * replacement, translation and the order of activation are checked this way.
 */
#include "IKelvTool.h"
#include "IKelvUIManager.h"
#include "IKelvWidgetRegisterAble.h"
#include "KelvContext.h"
#include "KelvTestDir.h"
#include "KelvTestTool.h"
#include "KelvToolManager.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Where a test puts which built plug-in (by target name) below its folder.
struct Placement {
    // Left empty, it makes place() write a file that is not a library instead of copying one.
    QString plugin;
    QString path;
};

QString builtPlugin(const QString &name)
{
    // The macro has to expand to a string literal, because it is joined to "/" by literal
    // concatenation.
    return QStringLiteral(KELV_TEST_PLUGIN_DIR "/") + name + QStringLiteral(".kt");
}

// Builds the GUIDs a test plug-in gives its tools: "KelvTestTools" and "plain" become
// "KelvTestTools-plain". The target name in front keeps the same tool apart when two plug-ins
// offer it.
QStringList guidsOf(const QString &plugin, const QStringList &tools)
{
    QStringList guids;
    for (const QString &tool : tools)
        guids << plugin + QLatin1Char('-') + tool;
    return guids;
}

const QStringList kOfferedTools{"plain", "filter", "inside", "second", "shy"};

// Reads and empties the journal in one step. A call whose result is dropped serves to discard
// lines from loading or from an earlier step.
QStringList takeJournal()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QStringList lines = app->property("kelvTestJournal").toStringList();
    app->setProperty("kelvTestJournal", QStringList());
    return lines;
}

// Gathers GUIDs through the type lists rather than by direct lookup, so a tool filed under two
// types would show up twice. Sorting makes the result independent of the order in which types and
// tools are returned.
QStringList allGuids(const KelvToolManager &manager)
{
    QStringList guids;
    for (const QString &type : manager.getToolTypes()) {
        for (IKelvTool *tool : manager.getTools(type))
            guids << tool->getGUID();
    }
    guids.sort();
    return guids;
}

// One object plays both main window roles and is passed to activeTool() twice, once for each
// interface. Its methods answer with null, false or nothing, so a tool under test can be handed
// the services but gets no canvas or pictures from them.
class FakeMainWindow : public IKelvUIManager, public IKelvWidgetRegisterAble
{
public:
    QWidget *createCanvas() override { return nullptr; }
    KelvCanvas *getCanvas() override { return nullptr; }
    QStringList getSelectedPictureNameList() override { return {}; }
    QString getPictureWallDir() override { return {}; }
    void reserved1(QString, QString) override {}
    void reserved2() override {}
    void newDocument() override {}
    bool connectHistogram() override { return false; }
    void registerWidget(QWidget *) override {}
};

} // namespace

// Lets the test table store placements in a QVariant for addColumn and QFETCH. It has to stay at
// global scope, after the definition of Placement.
Q_DECLARE_METATYPE(QList<Placement>)

class TestKelvToolManager : public QObject
{
    Q_OBJECT

private:
    // Call this before loadedManager(), since the language has to be in the settings file by the
    // time the plug-ins are loaded.
    void setLanguage(const QString &language)
    {
        QVERIFY(m_dir->write("settings/config.ini", "[General]\nlanguage=" + language.toUtf8() + "\n"));
    }
    void place(const QList<Placement> &placements)
    {
        for (const Placement &p : placements) {
            const QString target = m_dir->filePath(p.path);
            // QFile::copy does not create missing folders, so the target's folder has to exist
            // first.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (p.plugin.isEmpty())
                QVERIFY(m_dir->write(p.path, "not a library"));
            else
                QVERIFY2(QFile::copy(builtPlugin(p.plugin), target), qPrintable(target));
        }
    }
    // Keeps the order loading depends on: files in place, then the path set, then loadTools(). The
    // caller owns the manager, and ending its life is itself part of some tests, as with the core
    // translator.
    std::unique_ptr<KelvToolManager> loadedManager(const QList<Placement> &placements,
                                                   const QString &toolsPath = QStringLiteral("./plugin"))
    {
        place(placements);
        auto manager = std::make_unique<KelvToolManager>();
        manager->setToolsPath(toolsPath);
        manager->loadTools();
        return manager;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        // Loading leaves setInternational lines that many tests do not read; they must not turn up
        // in the next test's comparison.
        takeJournal();
    }
    // Runs after each test row. Deleting a QTranslator also removes it from the application, so
    // German texts from one row cannot appear in the next.
    void cleanup()
    {
        // Translators the plug-ins installed belong to the application.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        // The test function has returned by now and its local manager is already destroyed, so the
        // folder object goes after the manager that loaded from it.
        m_dir.reset();
    }

    void loadsOnlyPluginsOneFolderDown_data()
    {
        QTest::addColumn<QList<Placement>>("placements");
        QTest::addColumn<QString>("toolsPath");
        QTest::addColumn<QStringList>("expected");

        const QStringList tools = guidsOf("KelvTestTools", kOfferedTools);
        QTest::newRow("no subfolders") << QList<Placement>{} << "./plugin" << QStringList();
        QTest::newRow("missing folder") << QList<Placement>{} << "./nowhere" << QStringList();
        QTest::newRow("subfolder") << QList<Placement>{{"KelvTestTools", "plugin/tools/KelvTestTools.kt"}}
                                   << "./plugin" << tools;
        // The suffix is matched without regard to case, even where the file system distinguishes
        // it.
        QTest::newRow("suffix in capitals")
            << QList<Placement>{{"KelvTestTools", "plugin/tools/KelvTestTools.KT"}} << "./plugin" << tools;
        QTest::newRow("directly in the tools folder")
            << QList<Placement>{{"KelvTestTools", "plugin/KelvTestTools.kt"}} << "./plugin" << QStringList();
        QTest::newRow("two folders down")
            << QList<Placement>{{"KelvTestTools", "plugin/a/b/KelvTestTools.kt"}} << "./plugin" << QStringList();
        QTest::newRow("other suffix")
            << QList<Placement>{{"KelvTestTools", "plugin/tools/KelvTestTools.so"}} << "./plugin" << QStringList();
        // The good library lies in the folder that is last by name, so in that order it is reached
        // only if the three before it do not stop the loading.
        QTest::newRow("broken and foreign libraries beside a good one")
            << QList<Placement>{{"", "plugin/a/junk.kt"},
                                {"KelvTestBare", "plugin/b/KelvTestBare.kt"},
                                {"KelvTestNoInstance", "plugin/c/KelvTestNoInstance.kt"},
                                {"KelvTestTools", "plugin/d/KelvTestTools.kt"}}
            << "./plugin" << tools;
        // Each would end the program if it were called unguarded; the plug-ins after them load.
        QTest::newRow("a missing function and throwing entry points beside a good one")
            << QList<Placement>{{"KelvTestCallsMissing", "plugin/a/KelvTestCallsMissing.kt"},
                                {"KelvTestThrowsInInternational", "plugin/b/KelvTestThrowsInInternational.kt"},
                                {"KelvTestThrowsInNames", "plugin/c/KelvTestThrowsInNames.kt"},
                                {"KelvTestThrowsInFactory", "plugin/d/KelvTestThrowsInFactory.kt"},
                                {"KelvTestTools", "plugin/e/KelvTestTools.kt"}}
            << "./plugin" << tools;
        // The setInternational entry point is optional: a plug-in lacking it still has its tools
        // registered.
        QTest::newRow("without setInternational")
            << QList<Placement>{{"KelvTestNoInternational", "plugin/x/KelvTestNoInternational.kt"}} << "./plugin"
            << guidsOf("KelvTestNoInternational", kOfferedTools);
    }
    void loadsOnlyPluginsOneFolderDown()
    {
        QFETCH(QList<Placement>, placements);
        QFETCH(QString, toolsPath);
        QFETCH(QStringList, expected);
        auto manager = loadedManager(placements, toolsPath);
        // allGuids() returns a sorted list, so the expected one must be sorted too: plain, filter,
        // inside, second, shy becomes filter, inside, plain, second, shy.
        expected.sort();
        QCOMPARE(allGuids(*manager), expected);
    }

    void registersEveryOfferedToolByTypeAndGuid()
    {
        place({{"KelvTestTools", "plugin/tools/KelvTestTools.kt"}});
        KelvToolManager manager;
        manager.setToolsPath("./plugin");
        // The spy must be connected before loadTools(), which emits while it loads;
        // loadedManager() would return too late for that.
        QSignalSpy loading(&manager, &KelvToolManager::loadingTool);
        manager.loadTools();

        // The name the plug-in does not know is skipped; the ones after it still come.
        QCOMPARE(loading.size(), 5);
        QCOMPARE(loading[0], QVariantList({"Plain Tool", "1.0", "plain info"}));
        QCOMPARE(loading[4][0].toString(), QString("Shy Tool"));

        QStringList types = manager.getToolTypes();
        types.sort();
        // Five tools fall into four types, because "Tools" holds two of them.
        QCOMPARE(types, QStringList({"Common", "Filter", "Tools", "inside"}));
        QCOMPARE(manager.getTools("Tools").size(), 2);
        QVERIFY(manager.getTools("Brush").isEmpty());

        IKelvTool *filter = manager.getTool("KelvTestTools-filter");
        QVERIFY(filter);
        QCOMPARE(filter->getToolType(), QString("Filter"));
        QCOMPARE(manager.getTool("Filter", "KelvTestTools-filter"), filter);
        // With a type given, both type and GUID must match; a GUID known under another type is not
        // found.
        QVERIFY(!manager.getTool("Tools", "KelvTestTools-filter"));
        QVERIFY(!manager.getTool("Filter", "no such filter"));
        QVERIFY(!manager.getTool("no such guid"));
        // The path is the absolute folder that held the library, not the library file.
        QCOMPARE(filter->getPath(), QFileInfo(m_dir->filePath("plugin/tools")).absoluteFilePath());
        QVERIFY(!filter->parent());

        QCOMPARE(manager.setCurrentTool("KelvTestTools-plain"), manager.getTool("KelvTestTools-plain"));
        QCOMPARE(manager.getCurrentTool(), manager.getTool("KelvTestTools-plain"));
        // An unknown GUID clears the current tool instead of leaving the previous one in place.
        QVERIFY(!manager.setCurrentTool("no such guid"));
        QVERIFY(!manager.getCurrentTool());
    }

    void setInternationalRunsEvenWhenEntryPointsAreMissing()
    {
        setLanguage("fr_FR");
        auto manager = loadedManager({{"KelvTestNoInstance", "plugin/n/KelvTestNoInstance.kt"},
                                      {"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
        // The first plug-in yields no tool, yet it is told the language like the second, and in
        // the order of the folder names n and t.
        QCOMPARE(takeJournal(), QStringList({"KelvTestNoInstance:setInternational:fr_FR",
                                             "KelvTestTools:setInternational:fr_FR"}));
        QVERIFY(!manager->getTool("KelvTestNoInstance-plain"));
    }

    void laterRegistrationWins()
    {
        KelvToolManager manager;
        KelvTestTool first("Brush", "{same}", "first");
        KelvTestTool second("Brush", "{same}", "second");
        KelvTestTool other("Text", "{same}", "other");
        manager.regist(&first);
        manager.regist(&second);
        manager.regist("Text", &other);
        // A null tool is ignored, so "other" must still be found under Text below.
        manager.regist("Text", nullptr);
        // Type and GUID together form the key: "second" replaces "first" within Brush, while the
        // same GUID under Text stays a separate entry.
        QCOMPARE(manager.getTool("Brush", "{same}"), &second);
        QCOMPARE(manager.getTools("Brush"), QList<IKelvTool *>({&second}));
        QCOMPARE(manager.getTool("Text", "{same}"), &other);
        // A lookup by GUID alone may return the entry of either type, but not the replaced
        // "first".
        QVERIFY(manager.getTool("{same}") == &second || manager.getTool("{same}") == &other);
    }

    void translatesCoreAndPlugins_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("toolName");
        QTest::newRow("German") << "de_DE" << "Unbenanntes Dokument" << "Einfaches Werkzeug";
        // Core and plug-in are translated independently: here the core has Japanese texts while
        // the plug-in falls back to its source text.
        QTest::newRow("Japanese core, untranslated plug-in") << "ja_JP" << "無題のドキュメント" << "Plain Tool";
        QTest::newRow("no language") << "" << "Untitled Document" << "Plain Tool";
        QTest::newRow("language without files") << "xx_XX" << "Untitled Document" << "Plain Tool";
    }
    void translatesCoreAndPlugins()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(QString, toolName);
        setLanguage(language);
        {
            // The inner block ends the manager's life before the last comparison, which expects
            // the source text again.
            auto manager = loadedManager({{"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
            QCOMPARE(KelvContext().getFileName(), document);
            QCOMPARE(manager->getTool("KelvTestTools-plain")->getName(), toolName);
        }
        // The core translator leaves with its manager.
        QCOMPARE(KelvContext().getFileName(), QString("Untitled Document"));
    }

    void activatesByGuidInTheMainWindowsOrder()
    {
        auto manager = loadedManager({{"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
        FakeMainWindow window;
        KelvContext context;
        QSignalSpy tips(&context, &KelvContext::toolTipInfoChange);
        auto start = [&](const QString &tool) {
            return manager->activeTool("KelvTestTools-" + tool, &context, &window, &window);
        };
        // An empty string stands for no current tool, so a comparison with a name fails cleanly
        // instead of reading through null.
        auto current = [&]() { return context.getCurrentTool() ? context.getCurrentTool()->getName() : QString(); };
        // Drops the lines written during loading, so the first comparison sees only the
        // activation.
        takeJournal();

        QVERIFY(start("plain"));
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:active"}));
        QCOMPARE(current(), QString("Plain Tool"));
        QCOMPARE(tips.takeLast()[0].toString(), QString("plain info"));

        start("filter");
        // The old tool is deactivated before the new one starts, so the two are not active
        // together.
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:disActive", "KelvTestTools-filter:active"}));
        QCOMPARE(current(), QString("Filter Tool"));

        // A current filter tool is cancelled, which already deactivates it.
        start("filter");
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-filter:cancel", "KelvTestTools-filter:disActive",
                                             "KelvTestTools-filter:active"}));
        start("plain");
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-filter:cancel", "KelvTestTools-filter:disActive",
                                             "KelvTestTools-plain:active"}));
        QCOMPARE(current(), QString("Plain Tool"));

        // Starting the current tool again does not deactivate it.
        start("plain");
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:active"}));

        // An inside tool runs as a command with the main window's services.
        start("inside");
        // The plain tool gets no disActive line and stays current: an inside tool does not take
        // its place.
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-inside:active with services"}));
        QCOMPARE(current(), QString("Plain Tool"));

        start("second");
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:disActive",
                                             "KelvTestTools-second:active with registrar"}));
        QCOMPARE(current(), QString("Second Tool"));

        // A tool that does not report itself active does not become current.
        start("shy");
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-second:disActive", "KelvTestTools-shy:active"}));
        QCOMPARE(current(), QString("Second Tool"));

        // An unknown GUID yields null and leaves the running tools untouched, as the empty journal
        // shows.
        QVERIFY(!manager->activeTool("no such guid", &context));
        QVERIFY(takeJournal().isEmpty());
    }

    // A tool still marked active without being this document's tool (left on another
    // document, or restarted there by itself) is ended before it starts again.
    void aToolActiveElsewhereIsEndedBeforeItStarts()
    {
        auto manager = loadedManager({{"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
        IKelvTool *plain = manager->getTool("KelvTestTools-plain");
        KelvContext first;
        KelvContext second;
        manager->activeTool("KelvTestTools-plain", &first);
        takeJournal();
        manager->activeTool("KelvTestTools-plain", &second);
        // The journal shows one disActive, although the second document had no tool of its own to
        // end.
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:disActive", "KelvTestTools-plain:active"}));
        QCOMPARE(second.getCurrentTool(), plain);

        second.setCurrentTool(nullptr);
        manager->activeTool("KelvTestTools-plain", &second);
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:disActive", "KelvTestTools-plain:active"}));
        QCOMPARE(second.getCurrentTool(), plain);
        first.setCurrentTool(nullptr);
        second.dropCurrentTool();
        takeJournal();
    }

    void deletingTheDocumentDeactivatesItsTool()
    {
        auto manager = loadedManager({{"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
        auto context = std::make_unique<KelvContext>();
        manager->activeTool("KelvTestTools-plain", context.get());
        // Discards the loading and activation lines, so what remains can only come from deleting
        // the context.
        takeJournal();
        context.reset();
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:disActive"}));
    }

    void startsWithoutDocument()
    {
        auto manager = loadedManager({{"KelvTestTools", "plugin/t/KelvTestTools.kt"}});
        takeJournal();
        // A null context is accepted: the tool is still activated and returned, though no document
        // can record it as current.
        QVERIFY(manager->activeTool("KelvTestTools-plain", nullptr));
        QCOMPARE(takeJournal(), QStringList({"KelvTestTools-plain:active"}));
    }

private:
    // Made anew in init() and released in cleanup(); settings and plug-in copies are both placed
    // through it.
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_MAIN(TestKelvToolManager)
#include "tst_kelvtoolmanager.moc"
