/*
 * Checks the distortion plug-in through its loaded library: the list of names it reports, the tool
 * it makes for each name, and the texts its translator supplies. The slots share one plug-in
 * object, loaded before the first of them runs, while the tool manager test loads a copy of the
 * library by its own route. The table-driven slots read their rows from the matching _data slot,
 * where an expected text also decides which outcome is asserted.
 */
#include "KelvPluginEntryPoints.h"
#include "KelvTestDir.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <memory>

// The distortion plug-in's entry points: the instance names, the tools they make and
// the translator, directly and through the tool manager.
class TestKelvToolDistorts : public QObject
{
    Q_OBJECT

private:
    // Shared by the slots, so a list or translator obtained through it in one slot comes from the
    // same loaded library as in the next.
    KelvPluginEntryPoints m_plugin{QStringLiteral(KELV_DISTORTS_PLUGIN)};

    // Written in mixed case and used twice, as the identity expected of the Lens tool and as the
    // key for the manager's look-up. Perspective's identifier differs from it in the last digit
    // only (62 against 63).
    static constexpr const char *kLensGuid = "B3334804-2704-4bb1-96FF-3A812CE9EE62";

private slots:
    // A failure here makes Qt Test skip the remaining slots, so they can use the entry points
    // without checking the library again.
    void initTestCase() { QVERIFY2(m_plugin.load(), qPrintable(m_plugin.library.errorString())); }

    void namesAreRefilledNotAppended()
    {
        QStringList *first = m_plugin.names();
        // A copy of the list, not the pointer, because the second call works on the same object:
        // comparing that object with itself would pass even if it had grown.
        const QStringList names = *first;
        QCOMPARE(m_plugin.names(), first);
        // Appending would leave 30 entries here instead of 15.
        QCOMPARE(*first, names);
        // List equality depends on order, so a name that moves in the plug-in's list fails here
        // too.
        QCOMPARE(names, (QStringList{"Spherize", "Offset", "Twirl", "Pinch", "PolarToRectangular", "RectangularToPolar",
                                     "Shear", "Lens", "Glass", "Wave", "Ripple", "Water Marks", "Rain Drops",
                                     "Perspective", "Flood"}));
    }

    // A row with an empty className expects a null tool. Those rows cover a wrong case ("lens",
    // "water marks"), a name outside the list and an empty name, so a look-up that ignored case
    // would fail.
    void instancesByExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className"); // empty: no tool
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("info");
        QTest::newRow("lens") << "Lens" << "KelvToolLens" << kLensGuid << "Lens distortion adjustment";
        QTest::newRow("offset") << "Offset" << "KelvToolOffset" << "BF3220BE-A497-4130-9844-6E3B6CF4A843"
                                << "Add an Offset to the image";
        QTest::newRow("perspective") << "Perspective" << "KelvToolPerspective"
                                     << "B3334804-2704-4bb1-96FF-3A812CE9EE63" << "Perspective distortion adjustment";
        QTest::newRow("pinch") << "Pinch" << "KelvToolPinch" << "4D64E95A-5C4D-4dd4-A8C7-E860A6B5ED01"
                               << "Pinch distortion";
        QTest::newRow("polar to rectangular") << "PolarToRectangular" << "KelvToolPToR"
                                              << "4B653438-AAA4-4DAB-8749-C77BDD27C14F"
                                              << "polar coordinate system to rectangular coordinate system";
        QTest::newRow("flood") << "Flood" << "KelvToolFlood" << "8C90753A-1851-4829-991C-08DE29F38D57" << "Flood effect";
        QTest::newRow("glass") << "Glass" << "KelvToolGlass" << "8C90753A-1851-4829-991C-08DE29F38C45"
                               << "Glass distortion style";
        QTest::newRow("rectangular to polar") << "RectangularToPolar" << "KelvToolRToP"
                                              << "204ED03B-FD14-498D-B8E5-7254A9A49B12"
                                              << "rectangular coordinate system to polar coordinate system";
        QTest::newRow("raindrops") << "Rain Drops" << "KelvToolRaindrops" << "8C90753A-1851-4829-991C-08DE29F38C90"
                                   << "Add rain drops";
        QTest::newRow("ripple") << "Ripple" << "KelvToolRipple" << "D2A41ACD-82F7-48cf-8139-498B98537C1B"
                                << "Ripple distortion";
        QTest::newRow("spherize") << "Spherize" << "KelvToolSpherize" << "A3FC755E-DD6D-4ead-A674-CADEA2C63192"
                                  << "Spherize distortion";
        QTest::newRow("twirl") << "Twirl" << "KelvToolTwirl" << "F0CEBF9D-1928-4789-919B-18AC287F5AAD"
                               << "Twirl distortion";
        QTest::newRow("wave") << "Wave" << "KelvToolWave" << "8C90753A-1851-4829-991C-08DE29F38D56"
                              << "Wave distortion";
        QTest::newRow("water marks in lower case") << "water marks" << "" << "" << "";
        QTest::newRow("shear") << "Shear" << "KelvToolShear" << "F52FE9B7-E323-42FC-B508-67C3708A5F85"
                               << "Shear distortion";
        QTest::newRow("water marks") << "Water Marks" << "KelvToolWatermarks" << "8C90753A-1851-4829-991C-08DE29F38C80"
                                     << "Add Water Marks";
        QTest::newRow("lens in lower case") << "lens" << "" << "" << "";
        QTest::newRow("not listed") << "Liquify" << "" << "" << "";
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
        // Compares presence only: "Lens" needs true on both sides, "lens" false on both. A
        // mismatch ends the slot here.
        QCOMPARE(tool != nullptr, !className.isEmpty());
        // Reached with null only in rows that expect no tool; there is nothing further to inspect.
        if (!tool)
            return;
        // The last argument is false for PolarToRectangular and RectangularToPolar, the two names
        // containing "Polar", and true for the other tools. The result is a description of the
        // first mismatch, or empty if the tool fits.
        const QString fault = kelvFilterIdentityFault(tool, &parent, className, name, guid, info,
                                                      !name.contains("Polar"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void loadedByTheToolManager()
    {
        // Declared before the manager, so it is destroyed after it.
        KelvTestDir dir;
        // QFile::copy does not create directories, so both levels have to exist first. The paths
        // are relative to the current directory, as is the one given to the manager.
        QVERIFY(QDir().mkpath("plugin/distorts"));
        QVERIFY(QFile::copy(KELV_DISTORTS_PLUGIN, "plugin/distorts/KelvToolDistorts.kt"));
        KelvToolManager manager;
        manager.setToolsPath("./plugin");
        manager.loadTools();
        QStringList names;
        for (IKelvTool *tool : manager.getTools("Filter"))
            names << tool->getName();
        // Sorting makes the check independent of the manager's order, while a missing or repeated
        // tool still changes the list.
        names.sort();
        QCOMPARE(names, (QStringList{"Flood", "Glass", "Lens", "Offset", "Perspective", "Pinch", "PolarToRectangular",
                                     "Rain Drops", "RectangularToPolar", "Ripple", "Shear", "Spherize", "Twirl",
                                     "Water Marks", "Wave"}));
        QVERIFY(manager.getTool("Filter", kLensGuid));
    }

    // Simplified Chinese lies under ":/Resources/", the other languages at the root only;
    // the look-up finds each, and a language without a file gives no translator.
    void translations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("rippleInfo");
        QTest::newRow("Simplified Chinese") << "zh_CN" << "镜头畸变校正" << "波纹扭曲";
        QTest::newRow("Traditional Chinese") << "zh_TW" << "鏡頭畸變校正" << "波紋扭曲";
        QTest::newRow("German") << "de_DE" << "Korrektur der Objektivverzerrung" << "Kräuselungsverzerrung";
        QTest::newRow("Spanish") << "es_ES" << "Corrección de la distorsión de la lente" << "Distorsión de ondulación";
        QTest::newRow("French") << "fr_FR" << "Correction de la distorsion de l'objectif"
                                << "Distorsion en ondulations";
        QTest::newRow("Japanese") << "ja_JP" << "レンズのゆがみ補正" << "波紋のゆがみ";
        QTest::newRow("Korean") << "ko_KR" << "렌즈 왜곡 보정" << "물결 왜곡";
        QTest::newRow("unknown") << "xx_XX" << "Lens distortion adjustment" << "Ripple distortion";
        QTest::newRow("none") << "" << "Lens distortion adjustment" << "Ripple distortion";
    }
    void translations()
    {
        QFETCH(QString, language);
        QFETCH(QString, info);
        // The expected Lens text doubles as the flag: a row that expects the English source text
        // is one without a translation, here "xx_XX" and the empty language.
        const bool known = info != "Lens distortion adjustment";
        // Pins where each file lies before the look-up is tried. For zh_CN this is true and the
        // next check false, for de_DE the reverse, and for xx_XX both are false.
        QCOMPARE(QFile::exists(":/Resources/kelvtooldistorts_" + language + ".qm"), language == "zh_CN");
        QCOMPARE(QFile::exists(":/kelvtooldistorts_" + language + ".qm"), known && language != "zh_CN");
        // Held to the end of the slot because the texts below are looked up while it is installed.
        // Destroying a QTranslator removes it from the application, so the next row starts without
        // this language.
        std::unique_ptr<QTranslator> translator(m_plugin.setInternational(language));
        QCOMPARE(translator != nullptr, known);
        QFETCH(QString, rippleInfo);
        // Made after the translator, so the description is translated whether the tool fixes it on
        // creation or on request. With no parent, the pointer here owns the tool.
        std::unique_ptr<IKelvTool> tool(m_plugin.instance(nullptr, "Lens"));
        QCOMPARE(tool->getInfo(), info);
        std::unique_ptr<IKelvTool> ripple(m_plugin.instance(nullptr, "Ripple"));
        QCOMPARE(ripple->getInfo(), rippleInfo);
        // Every panel's texts are translated, the tools' descriptions too.
        const QList<std::pair<const char *, QStringList>> texts{
            {"KelvToolFloodWidgetClass", {"Flood Settings", "Reflection", "Diffuse Quality", "Very Low"}},
            {"KelvToolRaindropsWidgetClass", {"Raindrops Settings", "Water Amount", "Size Spread", "Thickness"}},
            {"KelvToolShearWidgetClass", {"Shear Settings", "Undefined Areas:", "Wrap Around", "Repeat Edge Pixels",
                                          "Defaults"}},
            {"KelvToolWatermarksWidgetClass", {"Watermarks Settings", "Water Amount", "Chaos", "Light System"}},
            {"KelvToolFlood", {"Flood effect"}},
            {"KelvToolRaindrops", {"Add rain drops"}},
            {"KelvToolShear", {"Shear distortion", "The shear step was not used: %1."}},
            {"KelvToolWatermarks", {"Add Water Marks"}}};
        for (const auto &[context, sources] : texts) {
            for (const QString &source : sources) {
                // Returns the source text itself when no installed translator has an entry for
                // this context, which is what the comparison below relies on.
                const QString translated = QCoreApplication::translate(context, qPrintable(source));
                // "Chaos" is exempt since a translation may be spelled the same, as in German, and
                // equality then proves nothing. Without a translator each text, "Chaos" included,
                // must come back unchanged.
                QVERIFY2(known ? translated != source || source == "Chaos" : translated == source,
                         qPrintable(QString(context) + ": " + source));
            }
        }
    }
};

// Supplies the application object that translators are installed on.
QTEST_MAIN(TestKelvToolDistorts)
#include "tst_kelvtooldistorts.moc"
