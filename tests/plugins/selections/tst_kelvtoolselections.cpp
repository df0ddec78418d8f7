/*
 * Loads the built selection plug-in from a copy in a test directory, once through the tool manager
 * and once through QLibrary, so that its exported functions can also be called directly.
 * initTestCase prepares the directory, the manager and the three function pointers, and the tests
 * depend on all of them. The tests then compare what the manager registered with what the
 * functions return: names, new or shared instances, and translators. Ownership differs by tool,
 * because "Color Range" is one object kept by the plug-in while the others belong to whoever asked
 * for them.
 */
#include "IKelvTool.h"
#include "KelvTestDir.h"
#include "KelvToolManager.h"
#include "KelvToolPlugin.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The order counts, since the lists are compared entry by entry. Being named here does not put a
// tool among the manager's selection tools: there are eight names but six such tools, and "Move
// Selection" has the type "Undefined".
const QStringList kNames{"Rectangular Marquee Tool", "Polygonal Lasso Tool", "Lasso Tool",
                         "Move Selection",           "Color Range",          "Magic Select Tool",
                         "Ellipse Select Tool",      "Quick Select Tool"};

const QStringList kLanguages{"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

} // namespace

// The selection plug-in as the tool manager loads it from plugin/selections, and its
// three entry points.
class TestKelvToolSelections : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvToolManager> m_manager;
    QLibrary m_original;
    QLibrary m_library;
    // Null until initTestCase resolves them from m_library.
    KelvSetInternationalFunction m_setInternational = nullptr;
    KelvGetInstanceNamesFunction m_getInstanceNames = nullptr;
    KelvGetInstanceFunction m_getInstance = nullptr;

    // The caller owns the result, which is empty for an unknown name. Do not ask for "Color Range"
    // this way: the pointer would delete the instance the plug-in goes on handing out.
    std::unique_ptr<IKelvTool> instance(const QString &name)
    {
        return std::unique_ptr<IKelvTool>(m_getInstance(nullptr, name));
    }

private slots:
    void initTestCase()
    {
        // The plug-in where it was built finds the widget library beside it; loaded first,
        // it brings that library into the process for the copy below.
        m_original.setFileName(QStringLiteral(KELV_SELECTIONS_PLUGIN));
        QVERIFY2(m_original.load(), qPrintable(m_original.errorString()));
        // Comes before the relative paths below, which are resolved inside this directory.
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(QDir().mkpath("plugin/selections"));
        const QString plugin = m_dir->filePath("plugin/selections/KelvToolSelections.kt");
        // QFile::copy neither creates directories nor overwrites a file, so it needs the mkpath
        // above and a fresh directory.
        QVERIFY(QFile::copy(QStringLiteral(KELV_SELECTIONS_PLUGIN), plugin));
        m_manager = std::make_unique<KelvToolManager>();
        // Set before loadTools(), which then finds the plug-in one level down, in selections.
        m_manager->setToolsPath(QStringLiteral("./plugin"));
        m_manager->loadTools();

        // The manager keeps the library loaded; these resolve into the same copy.
        m_library.setFileName(plugin);
        QVERIFY(m_library.load());
        // resolve() gives an untyped pointer, null for a missing symbol. The compiler cannot check
        // these casts, so the types must match the exported functions.
        m_setInternational = reinterpret_cast<KelvSetInternationalFunction>(m_library.resolve("setInternational"));
        m_getInstanceNames = reinterpret_cast<KelvGetInstanceNamesFunction>(m_library.resolve("getInstanceNames"));
        m_getInstance = reinterpret_cast<KelvGetInstanceFunction>(m_library.resolve("getInstance"));
        QVERIFY(m_setInternational && m_getInstanceNames && m_getInstance);
    }
    void cleanupTestCase()
    {
        // Translators left on the application are its direct children and go before the manager
        // does.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        // The manager goes before the directory from which its tools were loaded.
        m_manager.reset();
        m_dir.reset();
    }

    void theManagerRegistersTheLandedTools_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("name");
        QTest::newRow("rectangle") << "95EDCB73-6A06-4479-BC81-893395270521" << "Rectangular Marquee Tool";
        QTest::newRow("ellipse") << "95EDCB73-6A06-4479-BC81-893395270535" << "Ellipse Select Tool";
        QTest::newRow("polygonal lasso") << "95EDCB73-6A06-4479-BC81-893395270523" << "Polygonal Lasso Tool";
        QTest::newRow("lasso") << "95EDCB73-6A06-4479-BC81-893395270522" << "Lasso Tool";
        QTest::newRow("magic wand") << "95EDCB73-6A06-4479-BC81-893395270524" << "Magic Select Tool";
        QTest::newRow("colour range") << "95EDCB73-6A06-4479-BC81-8933952705Q3" << "Color Range";
    }
    void theManagerRegistersTheLandedTools()
    {
        QFETCH(QString, guid);
        QFETCH(QString, name);
        IKelvTool *tool = m_manager->getTool(QStringLiteral("Selection"), guid);
        QVERIFY(tool);
        QCOMPARE(tool->getName(), name);
        QCOMPARE(tool->getVersion(), QStringLiteral("1.0"));
        // The path is the directory of the plug-in, without the file name.
        QCOMPARE(tool->getPath(), m_dir->filePath("plugin/selections"));
        // The exact number also catches a tool that is registered without having a row above.
        QCOMPARE(m_manager->getTools(QStringLiteral("Selection")).size(), 6);
    }

    void namesInTableOrder()
    {
        QStringList *first = m_getInstanceNames();
        QCOMPARE(*first, kNames);
        // The list belongs to the plug-in and is shared. It grows to nine entries here and is back
        // to eight after the next call, so a caller that wants to keep the names has to copy them.
        first->append("scribbled on by a caller");
        QStringList *second = m_getInstanceNames();
        QCOMPARE(second, first); // one list, refilled at every call
        QCOMPARE(*second, kNames);
    }

    void instances_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("made");
        QTest::newRow("rectangle") << "Rectangular Marquee Tool" << true;
        QTest::newRow("ellipse") << "Ellipse Select Tool" << true;
        QTest::newRow("polygonal lasso") << "Polygonal Lasso Tool" << true;
        QTest::newRow("lasso") << "Lasso Tool" << true;
        QTest::newRow("magic wand") << "Magic Select Tool" << true;
        // Names are matched exactly: letter case and a trailing space count, and a name that fails
        // gives null. "Color Range" has no row because its instance is shared.
        QTest::newRow("unknown") << "Pen Tool" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other letter case") << "rectangular marquee tool" << false;
        QTest::newRow("trailing space") << "Ellipse Select Tool " << false;
    }
    void instances()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        auto first = instance(name);
        QCOMPARE(bool(first), made);
        // There is no tool to look at in these rows, so the test ends before the pointer is used.
        if (!made)
            return;
        QCOMPARE(first->getName(), name);
        QCOMPARE(first->getToolType(), QStringLiteral("Selection"));
        auto second = instance(name);
        // Both tools are alive at this point, so different addresses really mean different
        // objects.
        QVERIFY(second.get() != first.get()); // a new tool each time
        QObject parent;
        // Kept as a raw pointer because the parent deletes the child at the end of the scope.
        IKelvTool *child = m_getInstance(&parent, name);
        QCOMPARE(child->parent(), &parent);
    }

    // Every request for "Color Range" gives the plug-in's one instance; the others are
    // new tools.
    void oneColorRange()
    {
        // Asked for directly and never deleted here, since the plug-in keeps this object.
        IKelvTool *first = m_getInstance(nullptr, QStringLiteral("Color Range"));
        QVERIFY(first);
        QCOMPARE(m_getInstance(nullptr, QStringLiteral("Color Range")), first);
        QCOMPARE(first->getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-8933952705Q3"));
        auto move = instance(QStringLiteral("Move Selection"));
        QCOMPARE(move->getToolType(), QStringLiteral("Undefined"));
        QVERIFY(instance(QStringLiteral("Move Selection")) != move);
    }

    void translations()
    {
        // An unknown or empty language gives null and no translator.
        QVERIFY(!m_setInternational(QStringLiteral("xx_XX")));
        QVERIFY(!m_setInternational(QString()));
        for (const QString &language : kLanguages) {
            // For de_DE this is :/Resources/kelvtoolselections_de_DE.qm, a Qt resource that can be
            // found because the plug-in is loaded.
            const QString file = QStringLiteral(":/Resources/kelvtoolselections_%1.qm").arg(language);
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
        // Comes before the tools are made, so that their panels are built with the German texts.
        QTranslator *german = m_setInternational(QStringLiteral("de_DE"));
        QVERIFY(german);
        auto tool = instance(QStringLiteral("Rectangular Marquee Tool"));
        QWidget *bar = tool->getWidget();
        QCOMPARE(bar->findChild<QAbstractButton *>("newBtn")->toolTip(), QStringLiteral("Neu"));
        QCOMPARE(bar->findChild<QAbstractButton *>("intersectBtn")->toolTip(), QStringLiteral("Schnittmenge"));
        // The class property and the OK text read the same in German; only real wording changes.
        QCOMPARE(bar->findChild<QAbstractButton *>("newBtn")->property("class").toString(), QStringLiteral("selection"));
        QCOMPARE(bar->findChild<QAbstractButton *>("okBtn")->text(), QStringLiteral("OK"));
        auto polygon = instance(QStringLiteral("Polygonal Lasso Tool"));
        QAbstractButton *undo = polygon->getWidget()->findChild<QAbstractButton *>("undoBtn");
        QCOMPARE(undo->text(), QStringLiteral("Rückgängig"));
        QVERIFY(polygon->getInfo().startsWith(QStringLiteral("Alt+Z löscht")));
        auto wand = instance(QStringLiteral("Magic Select Tool"));
        QWidget *threshold = wand->getWidget()->findChild<QWidget *>("KelvToolMagicSelectWidgetClass");
        QCOMPARE(threshold->findChild<QLabel *>("label")->text(), QStringLiteral("Schwellenwert:"));
        // The caller disposes of the translator: it is taken off the application first and then
        // deleted, so cleanupTestCase no longer finds it.
        QCoreApplication::removeTranslator(german);
        delete german;
    }
};

// The tools build widgets, so the tests need the application object that this macro creates.
QTEST_MAIN(TestKelvToolSelections)
#include "tst_kelvtoolselections.moc"
