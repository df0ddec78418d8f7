/*
 * Checks the paint plug-in from outside, through its exported C-style entry points and through a
 * tool manager that loads a copy of it. One QLibrary, loaded in initTestCase(), serves the tests
 * that resolve getInstanceNames, getInstance and setInternational by name. The data-driven tests
 * then feed keys or language codes to those functions and compare what comes back. Installed
 * translators are shared by the whole process, so the test that creates them directly also removes
 * them.
 */
#include "IKelvTool.h"
#include "KelvTestDir.h"
#include "KelvToolManager.h"
#include "KelvToolPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Order matters: keys() compares the whole list, so a moved key fails like a missing one.
const QStringList kKeys{"Brush Tool",         "Eraser Tool",          "Red Eye Tool",
                        "Pencil Tool",        "Dodge Tool",           "Burn Tool",
                        "Blur Brush Tool",    "Sharpen Brush Tool",   "Bucket Tool",
                        "Gradient Tool",      "Clone Stamp",          "Repair Tool",
                        "Beauty Tool",        "Liquify Tool",         "Mosaic Brush Tool",
                        "Background Blur Tool", "Background Mono Tool", "Exif Text Label"};

// Qt finds a translation by context and source text together, so both strings must match the
// plug-in's catalogues letter for letter.
const char kContext[] = "KelvToolPaintBase";
const char kInfo[] = "Shift + Wheel to change brush radius.";

} // namespace

// The plug-in as the tool manager meets it: found in its folder, its translator
// installed, its keys listed and its tools asked for by key.
class TestKelvToolPaintPlugin : public QObject
{
    Q_OBJECT

private:
    QLibrary m_library{QStringLiteral(KELV_PAINT_PLUGIN)};

    template <class Function>
    Function entry(const char *name)
    {
        // A symbol that isn't exported resolves to null and stays null through the cast, so
        // callers check the pointer before calling it. The cast checks no signature: Function has
        // to match the exported one.
        return reinterpret_cast<Function>(m_library.resolve(name));
    }

private slots:
    void initTestCase() { QVERIFY2(m_library.load(), qPrintable(m_library.errorString())); }

    // The background blur brush's program comes with the plug-in; the background mono
    // brush's stays in the colour tools' plug-in.
    void carriesTheBlurProgram()
    {
        // Resources compiled into a library join the process-wide ":/" tree when it is loaded, so
        // this relies on initTestCase() having run.
        QVERIFY(QFile::exists(QStringLiteral(":/Resources/blur.glsl_")));
        QVERIFY(!QFile::exists(QStringLiteral(":/Resources/monochrome.glsl_")));
    }

    // The manager loads plugin/paint/KelvToolPaint.kt and installs the plug-in's
    // translator for the configured language.
    void loadedByTheToolManager()
    {
        KelvTestDir dir;
        QVERIFY(dir.write("settings/config.ini", "language=de_DE\n"));
        // QFile::copy() creates no folders, so the target folder has to exist first.
        QVERIFY(QDir().mkpath(dir.filePath("plugin/paint")));
        QVERIFY(QFile::copy(QStringLiteral(KELV_PAINT_PLUGIN), dir.filePath("plugin/paint/KelvToolPaint.kt")));
        // With no translator for this context, Qt hands back the source text. Checking that first
        // shows that the German text below comes from loadTools().
        QCOMPARE(QCoreApplication::translate(kContext, kInfo), QString(kInfo));
        KelvToolManager manager;
        // The path given is the parent of "paint", so the plug-in is found only if the manager
        // looks into subfolders.
        manager.setToolsPath(dir.filePath("plugin"));
        manager.loadTools();
        QCOMPARE(QCoreApplication::translate(kContext, kInfo),
                 QString::fromUtf8("Umschalt + Mausrad ändert den Pinselradius."));
    }

    // The eighteen keys in their order; the list is refilled, not extended, per call.
    void keys()
    {
        auto names = entry<KelvGetInstanceNamesFunction>("getInstanceNames");
        QVERIFY(names);
        QCOMPARE(*names(), kKeys);
        // A list extended on each call would hold 36 keys here instead of 18.
        QCOMPARE(*names(), kKeys);
    }

    void unknownKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("unknown") << "Spray Tool";
        QTest::newRow("lower case") << "brush tool";
        QTest::newRow("empty") << "";
        QTest::newRow("trailing space") << "Brush Tool ";
    }
    void unknownKeys()
    {
        QFETCH(QString, key);
        auto create = entry<KelvGetInstanceFunction>("getInstance");
        QVERIFY(create);
        // Keys match exactly, with case and spaces counting; an unmatched key gives null.
        QCOMPARE(create(nullptr, key), nullptr);
    }

    // The keys of the tools the plug-in carries give tools of their identity.
    void tools_data()
    {
        QTest::addColumn<QString>("key");
        // Kept apart from the key because the two can differ: "Beauty Tool" creates a tool named
        // "Beauty Brush Tool", and "Liquify Tool" one named "Liquify Brush Tool".
        QTest::addColumn<QString>("name");
        // Compared with case, so the lower-case letters in some rows matter. Eraser Tool, Bucket
        // Tool, Clone Stamp and Exif Text Label are in kKeys but have no row here.
        QTest::addColumn<QString>("guid");
        QTest::newRow("brush") << "Brush Tool" << "Brush Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630101";
        QTest::newRow("pencil") << "Pencil Tool" << "Pencil Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630103";
        QTest::newRow("blur") << "Blur Brush Tool" << "Blur Brush Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630111";
        QTest::newRow("sharpen") << "Sharpen Brush Tool" << "Sharpen Brush Tool"
                                 << "78FA90D6-64AA-4FDD-8840-D5C8B4630112";
        QTest::newRow("gradient") << "Gradient Tool" << "Gradient Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B463N9A";
        QTest::newRow("beauty") << "Beauty Tool" << "Beauty Brush Tool" << "F3E8A5E7-3784-4113-94BF-802601078BA9";
        QTest::newRow("red eye") << "Red Eye Tool" << "Red Eye Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630106";
        QTest::newRow("dodge") << "Dodge Tool" << "Dodge Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630107";
        QTest::newRow("burn") << "Burn Tool" << "Burn Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630108";
        QTest::newRow("repair") << "Repair Tool" << "Repair Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630132";
        QTest::newRow("mosaic") << "Mosaic Brush Tool" << "Mosaic Brush Tool" << "D7B7B819-D140-4dc0-A831-AAC4FB75D6AC";
        QTest::newRow("liquify") << "Liquify Tool" << "Liquify Brush Tool" << "3112F478-741C-4c3e-8A7D-A24E30154231";
        QTest::newRow("background mono") << "Background Mono Tool" << "Background Mono Tool"
                                         << "48241BB6-E52B-421a-9487-D15F77A80C8B";
        QTest::newRow("background blur") << "Background Blur Tool" << "Background Blur Tool"
                                         << "F9165A14-0A60-4734-B265-02AEBC647BB8";
    }
    void tools()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        auto create = entry<KelvGetInstanceFunction>("getInstance");
        QVERIFY(create);
        // The caller owns the created tool; the smart pointer frees it even when a failed check
        // returns early.
        std::unique_ptr<IKelvTool> tool(create(nullptr, key));
        QVERIFY(tool);
        QCOMPARE(tool->getName(), name);
        QCOMPARE(tool->getGUID(), guid);
        QCOMPARE(tool->getToolType(), QString("Tools"));
        QVERIFY(tool->getWidget());
    }

    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::newRow("German") << "de_DE" << "Fehler";
        QTest::newRow("Spanish") << "es_ES" << "Error";
        QTest::newRow("French") << "fr_FR" << "Erreur";
        QTest::newRow("Japanese") << "ja_JP" << QString::fromUtf8("エラー");
        QTest::newRow("Korean") << "ko_KR" << QString::fromUtf8("오류");
        QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("错误");
        QTest::newRow("Traditional Chinese") << "zh_TW" << QString::fromUtf8("錯誤");
    }
    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        auto setInternational = entry<KelvSetInternationalFunction>("setInternational");
        QVERIFY(setInternational);
        QTranslator *translator = setInternational(language);
        QVERIFY(translator);
        // Asking the translator itself gives a null string for a missing entry, with no fallback
        // to the source text. The Spanish row, where "Error" stays "Error", therefore still proves
        // that an entry exists.
        QCOMPARE(translator->translate(kContext, "Error"), error);
        QVERIFY(!translator->translate(kContext, kInfo).isEmpty());
        QVERIFY(!translator->translate(kContext, "This tool doesn't support text layer, please choose an image "
                                                 "layer on the layer manager.")
                     .isEmpty());
        // Taken out before the next row, so languages don't pile up in the application.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    void missingLanguage()
    {
        auto setInternational = entry<KelvSetInternationalFunction>("setInternational");
        // A language without a translation yields null, so callers must check before using the
        // result.
        QCOMPARE(setInternational(QStringLiteral("xx_XX")), nullptr);
    }
};

// In a build with Qt Widgets this creates a QApplication, which must exist before tools() can
// create any widget.
QTEST_MAIN(TestKelvToolPaintPlugin)
#include "tst_kelvtoolpaintplugin.moc"
