/*
 * Copies the built plug-in into a test directory and reaches it in two ways: through the tool
 * manager, and through QLibrary with its entry points resolved by name. initTestCase sets up both,
 * and the tests then call the resolved functions directly, using the manager to confirm that it
 * knows the same tools by type and GUID. The translation test also installs a translator on the
 * application, which it has to take out again.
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

// The transform plug-in as the tool manager loads it from plugin/transform, and its three
// entry points.
class TestKelvToolTransformPlugin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvToolManager> m_manager;
    QLibrary m_library;
    // Valid only while m_library stays loaded.
    KelvSetInternationalFunction m_setInternational = nullptr;
    KelvGetInstanceNamesFunction m_getInstanceNames = nullptr;
    KelvGetInstanceFunction m_getInstance = nullptr;

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<KelvTestDir>();
        // This relative path and the absolute one below must name the same folder, so the test
        // directory has to exist and be the current directory first.
        QVERIFY(QDir().mkpath("plugin/transform"));
        const QString plugin = m_dir->filePath("plugin/transform/KelvToolTransform.kt");
        QVERIFY(QFile::copy(QStringLiteral(KELV_TRANSFORM_PLUGIN), plugin));
        m_manager = std::make_unique<KelvToolManager>();
        m_manager->setToolsPath(QStringLiteral("./plugin"));
        m_manager->loadTools();
        m_library.setFileName(plugin);
        QVERIFY(m_library.load());
        // resolve() returns null for a symbol that is not exported under this plain name; the
        // check below catches that before any test calls through it.
        m_setInternational = reinterpret_cast<KelvSetInternationalFunction>(m_library.resolve("setInternational"));
        m_getInstanceNames = reinterpret_cast<KelvGetInstanceNamesFunction>(m_library.resolve("getInstanceNames"));
        m_getInstance = reinterpret_cast<KelvGetInstanceFunction>(m_library.resolve("getInstance"));
        QVERIFY(m_setInternational && m_getInstanceNames && m_getInstance);
    }
    void cleanupTestCase()
    {
        // Translators still attached to the application go first, then the manager, and last the
        // directory it loaded the plug-in from.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        m_manager.reset();
        m_dir.reset();
    }

    // The list belongs to the plug-in: the same pointer comes back each time, and its contents are
    // reset on the call, so a caller's additions do not last.
    void namesInOrder()
    {
        const QStringList names{"Free Transform Tool", "Rotate"};
        QStringList *first = m_getInstanceNames();
        QCOMPARE(*first, names);
        first->append("scribbled on by a caller");
        QCOMPARE(m_getInstanceNames(), first);
        QCOMPARE(*first, names);
    }

    // The GUIDs are plain text: the free transform's holds an X.
    void tools_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::newRow("free transform") << "Free Transform Tool" << "95EDCB73-6A06-4479-BC81-89339527X534";
        QTest::newRow("rotate") << "Rotate" << "95EDCB73-6A06-4479-BC81-893395271984";
        // Names match by exact case. An empty GUID marks the rows where no tool may be returned.
        QTest::newRow("other letter case") << "rotate" << "";
        QTest::newRow("unknown") << "Skew" << "";
    }
    void tools()
    {
        QFETCH(QString, name);
        QFETCH(QString, guid);
        // Owns the tool created below and deletes it when the test returns.
        QObject parent;
        IKelvTool *tool = m_getInstance(&parent, name);
        QCOMPARE(bool(tool), !guid.isEmpty());
        if (!tool)
            return;
        QCOMPARE(tool->parent(), &parent);
        QCOMPARE(tool->getName(), name);
        QCOMPARE(tool->getGUID(), guid);
        QCOMPARE(tool->getToolType(), QStringLiteral("Transform"));
        QCOMPARE(tool->getVersion(), QStringLiteral("1.0"));
        QCOMPARE(tool->getInfo(), QStringLiteral("This tool is to rotate the layer"));
        QVERIFY(tool->eventRegistered(QStringLiteral("ESC")));
        QVERIFY(tool->eventRegistered(QStringLiteral("DOUBLE_CLICK")));
        QVERIFY(tool->getWidget() && !tool->getWidget()->isVisible());
        IKelvTool *loaded = m_manager->getTool(QStringLiteral("Transform"), guid);
        QVERIFY(loaded);
        QCOMPARE(loaded->getName(), name);
    }

    // An unknown language gives null. The listed ones must exist as resources, which are available
    // because the library is loaded.
    void translations()
    {
        QVERIFY(!m_setInternational(QStringLiteral("xx_XX")));
        for (const char *language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
            const QString file = QStringLiteral(":/Resources/kelvtooltransform_%1.qm").arg(QLatin1String(language));
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
        QTranslator *german = m_setInternational(QStringLiteral("de_DE"));
        QVERIFY(german);
        // Created after the translator, so that its widget's texts come out in German. Without a
        // parent, the caller owns it.
        std::unique_ptr<IKelvTool> rotate(m_getInstance(nullptr, QStringLiteral("Rotate")));
        QCOMPARE(rotate->getWidget()->findChild<QLabel *>("label")->text(), QStringLiteral("Winkel:"));
        QCOMPARE(rotate->getWidget()->findChild<QAbstractButton *>("cancelBtn")->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(rotate->getInfo(), QStringLiteral("This tool is to rotate the layer")); // not translated
        // Taken out and deleted here, so that no later tool gets German texts.
        QCoreApplication::removeTranslator(german);
        delete german;
    }
};

QTEST_MAIN(TestKelvToolTransformPlugin)
#include "tst_kelvtooltransformplugin.moc"
