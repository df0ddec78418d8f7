/*
 * Checks the built blur plug-in from outside, through the entry points that m_plugin resolves and
 * then through a KelvToolManager reading a copy of the library from disk. The library is loaded
 * once, before the first test, and the tests that call the entry points share that one handle. The
 * table-driven tests take their expectations from rows in which an empty class name, or the
 * untranslated info text, stands for a null result. A tool is known by its instance name, its own
 * name and its GUID, and the first two differ for some tools, so each test must compare the right
 * one.
 */
#include "KelvPluginEntryPoints.h"
#include "KelvTestDir.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QFile>
#include <QTest>
#include <QTranslator>

#include <memory>

// The blur plug-in's entry points: the instance names, the tools they make and the
// translator, directly and through the tool manager.
class TestKelvToolBlurs : public QObject
{
    Q_OBJECT

private:
    // QStringLiteral needs KELV_BLURS_PLUGIN to expand to a string literal, which the build has to
    // define. The tool manager test copies the library from the same path.
    KelvPluginEntryPoints m_plugin{QStringLiteral(KELV_BLURS_PLUGIN)};

    // Shared by the instance table and the tool manager look-up, so both expect the same identity
    // for this tool.
    static constexpr const char *kMotionBlurGuid = "F97DC592-67AF-4fba-842C-906561989632";

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so no test calls an
    // entry point that was not resolved.
    void initTestCase() { QVERIFY2(m_plugin.load(), qPrintable(m_plugin.library.errorString())); }

    void namesAreRefilledNotAppended()
    {
        QStringList *first = m_plugin.names();
        // A copy is needed because the second call hands back the same list object: comparing
        // *first with itself would pass even if the names had been appended twice.
        const QStringList names = *first;
        QCOMPARE(m_plugin.names(), first);
        QCOMPARE(*first, names);
        // The order counts here, unlike in the tool manager test, which sorts. The extra
        // parentheses keep the commas of the braced list from being read as macro arguments.
        QCOMPARE(names, (QStringList{"MotionBlur", "RadialBlur", "SurfaceBlur", "Emboss", "Detect edge", "Diffuse",
                                     "Mosaic", "KNN Denoising", "NLM Denoising", "Luminance Denoising", "Add Noise",
                                     "Median", "Oil Painting", "Classical Picture Frame", "Texture Picture Frame",
                                     "Stained Glass"}));
    }

    void instancesByExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className"); // empty: no tool
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("info");
        QTest::newRow("motion blur") << "MotionBlur" << "KelvToolMotionBlur" << kMotionBlurGuid << "MotionBlur style";
        QTest::newRow("mosaic") << "Mosaic" << "KelvToolMosaic" << "8C90753A-1851-4829-991C-08DE29F38C44"
                                << "Mosaic style";
        QTest::newRow("emboss") << "Emboss" << "KelvToolEmboss" << "8C90753A-1851-4829-991C-08DE29F38C42"
                                << "Emboss style";
        QTest::newRow("diffuse") << "Diffuse" << "KelvToolDiffuse" << "8C90753A-1851-4829-991C-08DE29F38C46"
                                 << "Diffuse style";
        QTest::newRow("stained glass") << "Stained Glass" << "KelvToolStainedGlass"
                                       << "753A8C90-1851-4829-991C-38C4508DE290" << "Stained Glass style";
        // The class name can't be derived from the instance name, as here with KelvToolSobel, so
        // each row spells out both.
        QTest::newRow("detect edge") << "Detect edge" << "KelvToolSobel" << "8C90753A-1851-4829-991C-08DE29F38C43"
                                     << "Detect edge";
        QTest::newRow("add noise") << "Add Noise" << "KelvToolAddNoise" << "F97DC592-67AF-4fba-842C-9065619896A0"
                                   << "Add gaussian or white noise to a layer";
        QTest::newRow("median") << "Median" << "KelvToolMedian" << "F97DC592-67AF-4fba-842C-90656198963e"
                                << "Median filter";
        QTest::newRow("luminance denoising") << "Luminance Denoising" << "KelvToolLuminanceDenoise"
                                             << "F97DC592-67AF-4fba-842C-906561989638" << "Luminance Denoising";
        QTest::newRow("oil painting") << "Oil Painting" << "KelvToolPainting" << "753A8C90-1851-4829-991C-38C4408DE29F"
                                      << "Oil Painting style";
        // Listed under instance names unlike the tools' own names.
        QTest::newRow("KNN denoising") << "KNN Denoising" << "KelvToolKNN" << "F97DC592-67AF-4fba-842C-906561989636"
                                       << "Apply K-Nearet Neibors denoisng";
        QTest::newRow("NLM denoising") << "NLM Denoising" << "KelvToolNLM" << "F97DC592-67AF-4fba-842C-906561989637"
                                       << "Apply Non-Local Mean denoisng";
        QTest::newRow("radial blur") << "RadialBlur" << "KelvToolRadialBlur" << "F97DC592-67AF-4fba-842C-906561989634"
                                     << "Zoom blur/Spin blur style, drag the graph in the box to move the blur center";
        QTest::newRow("surface blur") << "SurfaceBlur" << "KelvToolSurfaceBlur"
                                      << "F97DC592-67AF-4fba-842C-906561989633" << "Surface Blur";
        QTest::newRow("classical picture frame") << "Classical Picture Frame" << "KelvToolPictureFrame"
                                                 << "753A8C90-1851-4829-991C-49C4508D3FA3"
                                                 << "Classical Picture Frame style";
        QTest::newRow("texture picture frame") << "Texture Picture Frame" << "KelvToolTexturePictureFrame"
                                               << "753A8C90-1851-4829-991C-49C4508D3FQ4" << "Textured Picture Frame";
        // The tools' own names are no instance names.
        QTest::newRow("the KNN tool's own name") << "KNN Denoisng" << "" << "" << "";
        QTest::newRow("the frame tool's own name") << "Textured Picture Frame" << "" << "" << "";
        QTest::newRow("mosaic in lower case") << "mosaic" << "" << "" << "";
        // Differs from the listed "Detect edge" in one capital only, so a look-up that ignored
        // case would fail here.
        QTest::newRow("detect edge with a capital") << "Detect Edge" << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void instancesByExactName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, guid);
        QFETCH(QString, info);
        QObject parent;
        IKelvTool *tool = m_plugin.instance(&parent, name);
        // Checks both directions: a row with a class name must give a tool, and one without must
        // give null. The early return then ends the null rows, which have no identity to compare.
        QCOMPARE(tool != nullptr, !className.isEmpty());
        if (!tool)
            return;
        // Maps the instance name to the name the tool reports. Three differ, for example "Texture
        // Picture Frame" gives "Textured Picture Frame"; the others pass through unchanged.
        const QString own = name == "KNN Denoising"           ? "KNN Denoisng"
                             : name == "NLM Denoising"         ? "NLM Denoisng"
                             : name == "Texture Picture Frame" ? "Textured Picture Frame"
                                                               : name;
        // An empty result means that everything matched; otherwise the text becomes the failure
        // message. The last argument is false for "Detect edge" alone.
        const QString fault = kelvFilterIdentityFault(tool, &parent, className, own, guid, info,
                                                      name != "Detect edge");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void loadedByTheToolManager()
    {
        KelvTestDir dir;
        QVERIFY(QDir().mkpath("plugin/blurs"));
        // QFile::copy doesn't overwrite and returns false if the target exists, so this relies on
        // a fresh directory. The copy must be in place before loadTools() runs.
        QVERIFY(QFile::copy(KELV_BLURS_PLUGIN, "plugin/blurs/KelvToolBlurs.kt"));
        KelvToolManager manager;
        manager.setToolsPath("./plugin");
        manager.loadTools();
        QStringList names;
        for (IKelvTool *tool : manager.getTools("Filter"))
            names << tool->getName();
        // Sorting makes the check independent of the order in which the manager returns the tools.
        // These are the tools' own names, and a new one must go into the expected list at its
        // sorted place.
        names.sort();
        QCOMPARE(names, (QStringList{"Add Noise", "Classical Picture Frame", "Detect edge", "Diffuse", "Emboss",
                                     "KNN Denoisng", "Luminance Denoising", "Median", "Mosaic", "MotionBlur",
                                     "NLM Denoisng", "Oil Painting", "RadialBlur", "Stained Glass", "SurfaceBlur",
                                     "Textured Picture Frame"}));
        QVERIFY(manager.getTool("Filter", kMotionBlurGuid));
    }

    // Simplified Chinese lies under ":/Resources/", the other languages at the root only;
    // the look-up finds each, and a language without a file gives no translator.
    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("info");
        QTest::newRow("Simplified Chinese") << "zh_CN" << "马赛克";
        QTest::newRow("Traditional Chinese") << "zh_TW" << "馬賽克";
        QTest::newRow("German") << "de_DE" << "Mosaik";
        QTest::newRow("Spanish") << "es_ES" << "Mosaico";
        QTest::newRow("French") << "fr_FR" << "Mosaïque";
        QTest::newRow("Japanese") << "ja_JP" << "モザイク";
        QTest::newRow("Korean") << "ko_KR" << "모자이크";
        QTest::newRow("unknown") << "xx_XX" << "Mosaic style";
        QTest::newRow("none") << "" << "Mosaic style";
    }
    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, info);
        // Derived from the expected text: the untranslated "Mosaic style" marks a language without
        // a file. For de_DE the info is "Mosaik", so known is true, the file is expected at the
        // root and a translator must come back.
        const bool known = info != "Mosaic style";
        QCOMPARE(QFile::exists(":/Resources/kelvtoolblurs_" + language + ".qm"), language == "zh_CN");
        QCOMPARE(QFile::exists(":/kelvtoolblurs_" + language + ".qm"), known && language != "zh_CN");
        // Must come before the tool is made and asked for its info, as the test installs no
        // translator itself. Owning it here destroys it at the end of the row, and a destroyed
        // QTranslator no longer translates, so the later rows that expect English aren't affected
        // by earlier languages.
        std::unique_ptr<QTranslator> translator(m_plugin.setInternational(language));
        QCOMPARE(translator != nullptr, known);
        // Made without a parent, so the unique_ptr is what deletes it. Being declared after the
        // translator, it is destroyed first.
        std::unique_ptr<IKelvTool> tool(m_plugin.instance(nullptr, "Mosaic"));
        QCOMPARE(tool->getInfo(), info);
    }
};

// Creates the application object before the test object. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKelvToolBlurs)
#include "tst_kelvtoolblurs.moc"
