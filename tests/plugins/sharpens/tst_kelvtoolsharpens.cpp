/*
 * Runs a sharpen plug-in library through its exported calls and compares each result with fixed
 * tables. The library is loaded once, before the other tests, and the shared m_plugin then serves
 * the name list, the tools and the translators. Two data tables feed their test functions row by
 * row: one maps instance names to tool identities, the other maps languages to translated texts.
 * The tool manager test takes its own route, copying the library file into a plug-in folder and
 * letting the manager find it there.
 */
#include "KelvPluginEntryPoints.h"
#include "KelvTestDir.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QFile>
#include <QTest>
#include <QTranslator>

#include <memory>

// The sharpen plug-in's entry points: the instance names, the tools they make and the
// translator, directly and through the tool manager.
class TestKelvToolSharpens : public QObject
{
    Q_OBJECT

private:
    // Holds only the library path until initTestCase() loads it. The macro must expand to a string
    // literal, since QStringLiteral accepts nothing else.
    KelvPluginEntryPoints m_plugin{QStringLiteral(KELV_SHARPENS_PLUGIN)};

    // The list is compared element by element, so the order counts as much as the spelling. These
    // are the names instance() accepts, and they are not always what getName() returns: "Defog"
    // makes a tool called "Advanced Defog".
    static QStringList instanceNames()
    {
        return {"USM Sharpen", "High pass", "Soft Focus", "Movie", "TS lens", "Background Blur lens", "Blur",
                "Gaussian Blur", "Sharpen", "Soften Skin", "Isolated Point Noise Reduction",
                "Remove Purple Fringing", "Color Denoising", "Defog"};
    }

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so they can use
    // m_plugin without checking that it is loaded.
    void initTestCase() { QVERIFY2(m_plugin.load(), qPrintable(m_plugin.library.errorString())); }

    // Calls names() twice and expects the same list object with the same content. Appending would
    // leave 28 entries after the second call instead of 14.
    void namesAreRefilledNotAppended()
    {
        QStringList *first = m_plugin.names();
        QCOMPARE(*first, instanceNames());
        // This comparison makes the second call; the check after it depends on that having
        // happened.
        QCOMPARE(m_plugin.names(), first);
        QCOMPARE(*first, instanceNames());
    }

    // A row with an empty className expects a null tool. Its remaining columns are then never
    // compared, because the test returns early.
    void instancesByExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className"); // empty: no tool
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("wheel");
        QTest::newRow("USM sharpen") << "USM Sharpen" << "KelvToolUSM" << "USM Sharpen"
                                     << "78FA90D6-64AA-4FDD-8840-D5C8B4635001" << "Unsharpen-mask Sharpen" << true;
        QTest::newRow("sharpen") << "Sharpen" << "KelvToolSharpen" << "Sharpen"
                                 << "78FA90D6-64AA-4FDD-8840-D5C8B4635002" << "Sharpen once" << false;
        QTest::newRow("gaussian blur") << "Gaussian Blur" << "KelvToolGaussianBlur" << "Gaussian Blur"
                                       << "F97DC592-67AF-4fba-842C-906561989635" << "Gaussian blur filter" << true;
        QTest::newRow("blur") << "Blur" << "KelvToolBlur" << "Blur" << "F97DC592-67AF-4fba-842C-906561989631"
                              << "Blur once" << false;
        // Its own name differs from its instance name.
        QTest::newRow("high pass") << "High pass" << "KelvToolHighPass" << "High Pass"
                                   << "BF3220BE-A497-4130-9844-6E3B6CF4A844" << "High pass filter" << true;
        QTest::newRow("soft focus") << "Soft Focus" << "KelvToolSoftFocus" << "Soft Focus"
                                    << "48E65C4B-BE26-4c91-9E1A-F687C7000762" << "Soft Focus style" << true;
        QTest::newRow("tilt-shift") << "TS lens" << "KelvToolTS" << "TS lens" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3640"
                                    << "Tilt-shift lens style" << true;
        QTest::newRow("background blur") << "Background Blur lens" << "KelvToolBackgroundBlur"
                                         << "Background Blur lens" << "3318B781-9C7E-4d10-8846-BEF8F21D9FCD"
                                         << "BackGourd Blur style" << true;
        QTest::newRow("soften skin") << "Soften Skin" << "KelvToolSoftenSkin" << "Soften Skin"
                                     << "F57A978C-1319-4ebb-BFAC-7E0D86DD3C8A"
                                     << "Soften Skin, first find a suitable radius, then adjust the strength" << true;
        QTest::newRow("colour denoising") << "Color Denoising" << "KelvToolColorDenoise" << "Color Denoising"
                                          << "F97DC592-67AF-4fba-842C-906561989639" << "Color Denoising" << true;
        QTest::newRow("movie") << "Movie" << "KelvToolMovie" << "Movie" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3638"
                               << "Moive style" << true;
        // Its own name differs from its instance name.
        QTest::newRow("defog") << "Defog" << "KelvToolDefog" << "Advanced Defog"
                               << "79155EEF-DC69-4be7-BB7D-973F4A82BCE4" << "Advanced Defog" << true;
        QTest::newRow("isolated points") << "Isolated Point Noise Reduction" << "KelvToolIsolatedNoiseReduction"
                                         << "Isolated Point Noise Reduction" << "78FA90D6-64AA-4FDD-8840-D5C8B4636588"
                                         << "Remove isolated noise points (especially useful for RAW picture denoising)"
                                         << true;
        // Its own name differs from its instance name.
        QTest::newRow("fringes") << "Remove Purple Fringing" << "KelvToolRPF" << "RPF Sharpen"
                                 << "78FA90D6-64AA-4FDD-8840-D5C8B4632077" << "Remove Purple Fringing" << true;
        // The tools' own names are no instance names, and case counts.
        QTest::newRow("the high pass tool's own name") << "High Pass" << "" << "" << "" << "" << false;
        QTest::newRow("the fringe tool's own name") << "RPF Sharpen" << "" << "" << "" << "" << false;
        QTest::newRow("the defog tool's own name") << "Advanced Defog" << "" << "" << "" << "" << false;
        QTest::newRow("blur in lower case") << "blur" << "" << "" << "" << "" << false;
        // Guards against trimming or prefix matching, either of which would find "Sharpen".
        QTest::newRow("a trailing space") << "Sharpen " << "" << "" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << "" << "" << false;
    }
    void instancesByExactName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, toolName);
        QFETCH(QString, guid);
        QFETCH(QString, info);
        QFETCH(bool, wheel);
        // The tool gets this object as its parent and the test never deletes it, unlike
        // translations(), which passes no parent and owns its tools itself.
        QObject parent;
        IKelvTool *tool = m_plugin.instance(&parent, name);
        // QCOMPARE leaves the function on a mismatch, so a missing tool in a row that names a
        // class fails here and cannot slip through the early return below.
        QCOMPARE(tool != nullptr, !className.isEmpty());
        if (!tool)
            return;
        // The helper returns a description of the first mismatch, or an empty string when all
        // fits; the text becomes the failure message.
        const QString fault = kelvFilterIdentityFault(tool, &parent, className, toolName, guid, info, wheel);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The tools that work on the colour as a whole leave the channel choice aside.
        const bool wholeColour =
            name == "Soft Focus" || name == "Soften Skin" || name == "Color Denoising" || name == "Movie"
            || name == "Remove Purple Fringing";
        // The cast is unchecked, so it relies on the tools deriving from KelvToolBase. The list
        // above uses instance names: "Movie" expects false here, "Blur" expects true.
        QCOMPARE(static_cast<KelvToolBase *>(tool)->isChannelSupported(), !wholeColour);
    }

    void loadedByTheToolManager()
    {
        // Declared before the manager and so destroyed after it. The paths below are relative to
        // the current directory.
        KelvTestDir dir;
        QVERIFY(QDir().mkpath("plugin/sharpens"));
        // QFile::copy neither creates folders nor overwrites a file, so the folder must exist
        // first and hold no file of this name.
        QVERIFY(QFile::copy(KELV_SHARPENS_PLUGIN, "plugin/sharpens/KelvToolSharpens.kt"));
        KelvToolManager manager;
        manager.setToolsPath("./plugin");
        manager.loadTools();
        QStringList names;
        for (IKelvTool *tool : manager.getTools("Filter"))
            names << tool->getName();
        // Sorting makes the check independent of load order. The comparison is case-sensitive and
        // a space sorts before letters, so "Soft Focus" precedes "Soften Skin". A missing or
        // doubled tool also fails.
        names.sort();
        QCOMPARE(names, (QStringList{"Advanced Defog", "Background Blur lens", "Blur", "Color Denoising", "Gaussian Blur",
                                     "High Pass", "Isolated Point Noise Reduction", "Movie", "RPF Sharpen", "Sharpen",
                                     "Soft Focus", "Soften Skin", "TS lens", "USM Sharpen"}));
        QVERIFY(manager.getTool("Filter", "BF3220BE-A497-4130-9844-6E3B6CF4A844"));
        // The same GUID in lower case must find nothing: the look-up is case-sensitive.
        QVERIFY(!manager.getTool("Filter", "bf3220be-a497-4130-9844-6e3b6cf4a844"));
    }

    // Simplified Chinese lies under ":/Resources/", the other languages at the root only;
    // the look-up finds each, and a language without a file gives no translator.
    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("info");
        // A tool whose texts came later than the first translations.
        QTest::addColumn<QString>("laterInfo");
        QTest::newRow("Simplified Chinese") << "zh_CN" << "高斯模糊" << "柔焦风格";
        QTest::newRow("Traditional Chinese") << "zh_TW" << "高斯模糊" << "柔焦風格";
        QTest::newRow("German") << "de_DE" << "Gaußscher Weichzeichner" << "Softfokus-Effekt";
        QTest::newRow("Spanish") << "es_ES" << "Desenfoque gaussiano" << "Estilo de enfoque suave";
        QTest::newRow("French") << "fr_FR" << "Flou gaussien" << "Style flou artistique";
        QTest::newRow("Japanese") << "ja_JP" << "ぼかし（ガウス）" << "ソフトフォーカス";
        QTest::newRow("Korean") << "ko_KR" << "가우시안 흐림 효과" << "소프트 포커스 스타일";
        // English has no translation file, so the source texts are expected unchanged, just as for
        // the empty language below.
        QTest::newRow("English") << "en" << "Gaussian blur filter" << "Soft Focus style";
        QTest::newRow("none") << "" << "Gaussian blur filter" << "Soft Focus style";
    }
    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, info);
        QFETCH(QString, laterInfo);
        // Derived from the expected text: it is false for "en" and the empty language, true for
        // the rest. A new language whose text equals the English one would be misjudged.
        const bool known = info != "Gaussian blur filter";
        // For zh_CN this expects true and the next check false; for de_DE it is the reverse; for
        // "en" both are false.
        QCOMPARE(QFile::exists(":/Resources/kelvtoolsharpens_" + language + ".qm"), language == "zh_CN");
        QCOMPARE(QFile::exists(":/kelvtoolsharpens_" + language + ".qm"), known && language != "zh_CN");
        // Held until both texts are read, since destroying a QTranslator removes it from the
        // application. That also keeps one row's language out of the next. The test installs
        // nothing itself, so the call has to put the translator into effect.
        std::unique_ptr<QTranslator> translator(m_plugin.setInternational(language));
        QCOMPARE(translator != nullptr, known);
        std::unique_ptr<IKelvTool> tool(m_plugin.instance(nullptr, "Gaussian Blur"));
        QCOMPARE(tool->getInfo(), info);
        std::unique_ptr<IKelvTool> later(m_plugin.instance(nullptr, "Soft Focus"));
        QCOMPARE(later->getInfo(), laterInfo);
    }
};

// Supplies a main() that creates the application object, which translators are installed into,
// before running the tests.
QTEST_MAIN(TestKelvToolSharpens)
#include "tst_kelvtoolsharpens.moc"
