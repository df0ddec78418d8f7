/*
 * Loads the built colour plug-in as a shared library and tests it from outside, through the three
 * functions it exports. initTestCase() loads the library and fills the function pointers that the
 * other slots call, so it has to succeed first. The tests then follow a key from the list of names
 * to the tool made for it, compare that tool with tables of expected values and let a tool manager
 * load a copy of the same binary. The translation check gathers its texts from the plug-in's
 * source folder at run time and looks each one up in the translator the plug-in returns.
 */
#include "KelvTestDir.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"
#include "KelvToolPlugin.h"

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QLibrary>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

// The colour plug-in's entry points: the instance names, the tools they make and the
// translator, directly and through the tool manager.
class TestKelvToolColors : public QObject
{
    Q_OBJECT

private:
    // The path is a macro set by the build. A QLibrary that goes away doesn't unload its library,
    // so the code behind the tools and function pointers stays in place.
    QLibrary m_library{QStringLiteral(KELV_COLORS_PLUGIN)};
    // These three are null until initTestCase() has resolved them.
    KelvSetInternationalFunction m_setInternational = nullptr;
    KelvGetInstanceNamesFunction m_names = nullptr;
    KelvGetInstanceFunction m_instance = nullptr;

    // The GUID of "Bright Contrast", used for the tool made directly and for the one the manager
    // finds.
    static constexpr const char *kGuid = "78FA90D6-64AA-4FDD-8840-D5C8B4632004";

    // A text the user sees, in its translation context.
    struct SourceText
    {
        // Both are kept as UTF-8 bytes, since QTranslator::translate() takes context and source as
        // C strings.
        QByteArray context;
        QByteArray source;
    };

    // Only texts with a letter need a translation: "100 %" and " %" stand as they are.
    static bool wordy(const QString &text) { return text.contains(QRegularExpression("\\p{L}")); }

    // The translatable texts of a form: the strings of its standard properties and
    // attributes (dynamic properties carry style names, not words), in the form's class.
    static QList<SourceText> formTexts(const QString &path)
    {
        QFile file(path);
        // A file that can't be read adds no texts and no failure of its own;
        // everyTextIsTranslated() guards against an empty harvest with its minimum count.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<SourceText> texts;
        QByteArray context;
        // Set by the last property or attribute opened, so it describes the element around the
        // string that follows.
        bool dynamic = false;
        QXmlStreamReader xml(&file);
        // atEnd() is also true after a parse error, so a broken form ends the loop and gives the
        // texts read so far.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            // Only the first class element names the form; custom widgets have class elements of
            // their own further down.
            if (name == u"class" && context.isEmpty()) {
                context = xml.readElementText().toUtf8();
            } else if (name == u"property" || name == u"attribute") {
                // A form marks a dynamic property with stdset="0". An element without that
                // attribute sets the flag back to false, so it doesn't leak into the next
                // property.
                dynamic = xml.attributes().value("stdset") == u"0";
            } else if (name == u"string") {
                // The attributes must be read first: readElementText() moves the reader on to the
                // end tag, where they are gone.
                const bool untranslated = xml.attributes().value("notr") == u"true";
                const QString text = xml.readElementText();
                // The code uic generates looks a form's texts up under the form's class name,
                // hence this context.
                if (!dynamic && !untranslated && wordy(text))
                    texts.append({context, text.toUtf8()});
            }
        }
        return texts;
    }

    // The tr() texts of a source file, in the class the file is named after.
    static QList<SourceText> codeTexts(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString code = QString::fromUtf8(file.readAll());
        // tr() looks a text up under its class, so this works only while a source file bears the
        // name of the class whose texts it holds: KelvToolLevels.cpp would give the context
        // KelvToolLevels.
        const QByteArray context = QFileInfo(path).completeBaseName().toUtf8();
        QList<SourceText> texts;
        // Matches tr() around one plain literal. A literal with a backslash, a text joined from
        // several literals and a call with a second argument are passed over. The word boundary
        // keeps longer names that end in tr, such as str(, from matching.
        static const QRegularExpression call("\\btr\\(\\s*\"([^\"\\\\]*)\"\\s*\\)");
        for (const QRegularExpressionMatch &match : call.globalMatch(code)) {
            if (wordy(match.captured(1)))
                texts.append({context, match.captured(1).toUtf8()});
        }
        return texts;
    }

    static QList<SourceText> pluginTexts()
    {
        QList<SourceText> texts;
        // Without the Subdirectories flag the iterator stays in the source folder itself.
        QDirIterator files(QStringLiteral(KELV_COLORS_SOURCE_DIR), {"*.ui", "*.cpp"}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            texts += path.endsWith(".ui") ? formTexts(path) : codeTexts(path);
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // When initTestCase() fails, Qt Test runs none of the test functions, so they use the
        // pointers without checking them again.
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        // resolve() looks for the plain, unmangled name and returns null if it isn't there. The
        // cast alone gives the pointer its signature; nothing checks that the plug-in agrees with
        // it.
        m_setInternational = reinterpret_cast<KelvSetInternationalFunction>(m_library.resolve("setInternational"));
        m_names = reinterpret_cast<KelvGetInstanceNamesFunction>(m_library.resolve("getInstanceNames"));
        m_instance = reinterpret_cast<KelvGetInstanceFunction>(m_library.resolve("getInstance"));
        QVERIFY(m_setInternational && m_names && m_instance);
    }

    void namesAreRefilledNotAppended()
    {
        QStringList *first = m_names();
        // The copy is needed because both calls return the same list object: comparing through the
        // two pointers would compare the list with itself.
        const QStringList names = *first;
        QCOMPARE(m_names(), first);
        // If the second call appended, the list would now hold 78 names against the 39 in the
        // copy.
        QCOMPARE(*first, names);
        QCOMPARE(names.size(), 39);
        // A set drops duplicates, so an equal size means that each name occurs once.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 39);
        QCOMPARE(names.mid(0, 5), (QStringList{"HSL", "Channel Mixer", "Color Balance", "Bright Contrast", "Exposure"}));
        // The key of a preset is the filter's name, a colon and the preset's name. Presets are
        // entries of their own, apart from the plain filter at index 24.
        QCOMPARE(names.mid(16, 1), QStringList{"Digital Color Filter:Simulated hackers"});
        QCOMPARE(names.mid(24, 3), (QStringList{"Digital Color Filter", "Adobe RGB to standard RGB", "Dark Corner"}));
        QCOMPARE(names.last(), QString("HDR/HALO"));
    }

    void instancesByExactName_data()
    {
        QTest::addColumn<QString>("name");
        // An empty GUID means that no tool may be made for the name.
        QTest::addColumn<QString>("guid");
        QTest::newRow("brightness and contrast") << "Bright Contrast" << kGuid;
        QTest::newRow("invert") << "Invert" << "78FA90D6-64AA-4FDD-8840-D5C8B4632009";
        QTest::newRow("levels") << "Levels" << "E1D804F2-06CA-4f70-93D9-9A82DED610AE";
        QTest::newRow("curves") << "Curves" << "78FA90D6-64AA-4FDD-8840-D5C8B4632010";
        QTest::newRow("auto contrast") << "Auto Contrast" << "0C8C073C-9F92-442f-A6FB-DD6ED6995807";
        QTest::newRow("channel mixer") << "Channel Mixer" << "78FA90D6-64AA-4FDD-8840-D5C8B4632002";
        QTest::newRow("colour balance") << "Color Balance" << "78FA90D6-64AA-4FDD-8840-D5C8B4632003";
        QTest::newRow("exposure") << "Exposure" << "78FA90D6-64AA-4FDD-8840-D5C8B4632005";
        QTest::newRow("abcolor") << "ABColor" << "78FA90D6-64AA-4FDD-8840-D5C8B4632008";
        QTest::newRow("black and white") << "Black and White" << "6D00AFED-1F33-47f4-BC2D-3CC5A659ACE0";
        // Keys are case-sensitive: the same words in lower case find nothing.
        QTest::newRow("lower case") << "bright contrast" << "";
        QTest::newRow("hsl") << "hsl" << "";
        QTest::newRow("hue, saturation, lightness") << "HSL" << "78FA90D6-64AA-4FDD-8840-D5C8B4632001";
        QTest::newRow("monochrome") << "Monochrome" << "78FA90D6-64AA-4FDD-8840-D5C8B4632006";
        QTest::newRow("selective colour") << "Selective Color" << "78FA90D6-64AA-4FDD-8840-D5C8B4632057";
        // GUIDs are compared as text, letter case included. Some hold letters that aren't
        // hexadecimal digits, so they couldn't be parsed and compared as UUIDs.
        QTest::newRow("ruddy skin, with its letter X") << "Ruddy Skin Effect" << "78FA90D6-64AA-4FDD-8840-D5C8B46320X9";
        QTest::newRow("dark corner") << "Dark Corner" << "78FA90D6-64AA-4FDD-8840-D5C8B4632076";
        QTest::newRow("defog") << "Defog Filter" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3637";
        QTest::newRow("adobe rgb to srgb") << "Adobe RGB to standard RGB" << "78FA90D6-64AA-4FDD-8840-D5C8B4632011";
        // "Standard" with a capital is what getName() returns, "standard" is what getInstance()
        // takes; toolIdentities() pairs the two spellings.
        QTest::newRow("the tool's name is no key") << "Adobe RGB to Standard RGB" << "";
        QTest::newRow("white balance") << "White Balance" << "CFDFF32F-8380-42b3-A87F-6A351A211283";
        QTest::newRow("auto white balance") << "Auto White Balance" << "69AE7BF2-279A-4765-9892-4CBBF4848017";
        QTest::newRow("sunset glow, whose tool name differs") << "Sunset Glow" << "78FA90D6-64AA-4FDD-8840-D5C8B4632012";
        QTest::newRow("the tool's name is no key either") << "SunsetGlow" << "";
        QTest::newRow("negative") << "Negative" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3639";
        QTest::newRow("reversal film") << "Reversal Film" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3635";
        QTest::newRow("cross processing") << "Cross Processing" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3636";
        QTest::newRow("posterize") << "Posterize" << "78FA90D6-64AA-4FDD-8840-D5C8B4632007";
        QTest::newRow("highlight/shadow") << "Highlight/Shadow" << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3641";
        QTest::newRow("new highlight/shadow, with its letter J") << "New Highlight/Shadow"
                                                                 << "7D7CFEB8-89AB-43FF-8E1D-3AA48F5D36J8";
        QTest::newRow("shadow/highlight") << "Shadow/Highlight" << "1FF6F111-4BA4-4726-AA15-62D4A325C9E2";
        QTest::newRow("fill colour, with its letter V") << "Fill Color" << "7BDE90D6-87CC-4B88-86ED-E45646VDAF65";
        QTest::newRow("hdr blow") << "HDR/BLOW" << "78FA91D6-6FAA-43DD-8f4E-D518B6639008";
        QTest::newRow("hdr halo") << "HDR/HALO" << "1D40E0D6-A322-4069-BE19-DFE126A1BE99";
        // A preset that doesn't exist gives no tool at all, rather than falling back to the plain
        // filter.
        QTest::newRow("unknown preset") << "Digital Color Filter:Sepia" << "";
        QTest::newRow("digital colour filter") << "Digital Color Filter" << "42DE8C84-4877-4d44-A45A-4221366981CA";
        // A preset has a GUID of its own, different from that of the plain filter in the row
        // above.
        QTest::newRow("a preset of it") << "Digital Color Filter:Salmon pink" << "0B4C3D1D-3AD5-4e65-9E5B-93AF0FF5A4C0";
        QTest::newRow("empty") << "" << "";
    }
    void instancesByExactName()
    {
        QFETCH(QString, name);
        QFETCH(QString, guid);
        // The parent owns the tool made below and deletes it at the end of the row, so no delete
        // is needed.
        QObject parent;
        IKelvTool *tool = m_instance(&parent, name);
        // Turning a null tool into an empty string lets one comparison serve both cases: "hsl"
        // gives null, which becomes an empty string and equals the expected "".
        QCOMPARE(tool ? tool->getGUID() : QString(), guid);
        if (tool)
            QCOMPARE(tool->parent(), &parent);
    }

    void brightnessContrastIdentity()
    {
        // Made without a parent, the tool belongs to the caller, hence the unique_ptr.
        std::unique_ptr<IKelvTool> tool(m_instance(nullptr, "Bright Contrast"));
        auto *filter = qobject_cast<KelvToolBase *>(tool.get());
        QVERIFY(filter);
        QCOMPARE(filter->getName(), QString("Bright Contrast"));
        QCOMPARE(filter->getInfo(), QString("Brightness and Contrast adjustment"));
        QCOMPARE(filter->getVersion(), QString("1.1"));
        QCOMPARE(filter->getToolType(), QString("Filter"));
        // The class name comes from the meta-object, so the concrete class can be checked without
        // including its header.
        QCOMPARE(filter->metaObject()->className(), "KelvToolBrightnessContrast");
        QImage picture(90, 108, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        // This tool has no preview to give, with a picture or without one.
        QCOMPARE(filter->getPreview(&picture), nullptr);
        QCOMPARE(filter->getPreview(nullptr), nullptr);
        // Two big-endian doubles of 16 hex digits each; 3ff0000000000000 is 1.0, so both defaults
        // are 1.
        QCOMPARE(filter->paramBytes().toHex(), QByteArray("3ff00000000000003ff0000000000000"));
    }

    // The identity of each tool and the size of its parameter bytes at its defaults.
    void toolIdentities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<bool>("wheel");
        // The size pins the layout of the stored parameters: doubles take 8 bytes, ints 4 and
        // flags 1, so a field that is added, dropped or widened shows up here.
        QTest::addColumn<int>("paramBytes");
        QTest::addColumn<bool>("preview"); // a CPU preview for the tool-tree icon
        QTest::newRow("invert") << "Invert" << "Invert the color" << QByteArray("KelvToolInvert") << false << 0
                                << false;
        QTest::newRow("levels") << "Levels" << "Levels adjustment" << QByteArray("KelvToolLevels") << true << 4196
                                << false;
        // Four two-point curves (4 + 2 x 16 bytes each), the channel and the table.
        QTest::newRow("curves") << "Curves" << "Curves adjustment" << QByteArray("KelvToolCurves") << true << 4244
                                << false;
        QTest::newRow("auto contrast") << "Auto Contrast" << "Auto Contrast" << QByteArray("KelvToolAutoContrast")
                                       << false << 0 << false;
        QTest::newRow("abcolor") << "ABColor" << "ABColor Style" << QByteArray("KelvToolABColor") << true << 8 << true;
        // Four mixers of four doubles and the monochrome flag.
        QTest::newRow("channel mixer") << "Channel Mixer" << "Channel Mixer" << QByteArray("KelvToolChannelMixer")
                                       << true << 129 << false;
        // Three ranges of three doubles and the preserve-luminosity flag.
        QTest::newRow("colour balance") << "Color Balance" << "Color Balance adjustment"
                                        << QByteArray("KelvToolColorBalance") << true << 73 << false;
        QTest::newRow("black and white") << "Black and White"
                                         << "Black and White Style, drag the silde to adjust contrast"
                                         << QByteArray("KelvToolBW") << true << 8 << true;
        QTest::newRow("exposure") << "Exposure" << "Exposure adjustment" << QByteArray("KelvToolExposure") << true
                                  << 24 << false;
        // The angle and the invert flag.
        QTest::newRow("dark corner") << "Dark Corner" << "Add a dark corner/white corner"
                                     << QByteArray("KelvToolDarkCorner") << true << 9 << false;
        // A tool without parameters can still have a preview; the two columns are independent of
        // each other.
        QTest::newRow("defog") << "Defog Filter" << "Defog Filter" << QByteArray("KelvToolDefog") << false << 0 << true;
        // The transparency, mono, method, type and three colour records.
        QTest::newRow("digital colour filter")
            << "Digital Color Filter:Old portrait" << "Digital color filter, select a filter or configure an custom filter"
            << QByteArray("KelvToolDigitalColorFilter") << true << 50 << true;
        // The temperature and the tint.
        QTest::newRow("white balance") << "White Balance" << "Temperature/Green Adjust"
                                       << QByteArray("KelvToolTemptint") << true << 16 << false;
        // The table block: its length and 4096 bytes.
        QTest::newRow("auto white balance") << "Auto White Balance" << "Auto White Balance"
                                            << QByteArray("KelvToolWhiteBalance") << false << 4100 << false;
        QTest::newRow("adobe rgb to srgb") << "Adobe RGB to standard RGB"
                                           << "transform from Adobe RGB color space to Standard RGB space"
                                           << QByteArray("KelvToolEnhanceColor") << false << 0 << false;
        QTest::newRow("posterize") << "Posterize" << "Posterize adjustment" << QByteArray("KelvToolPosterize") << true
                                   << 4 << false;
        QTest::newRow("highlight/shadow") << "Highlight/Shadow" << "Highlight/Shadow Enhancement"
                                          << QByteArray("KelvToolHighlightdark") << true << 16 << false;
        QTest::newRow("new highlight/shadow") << "New Highlight/Shadow" << "New Highlight/Shadow"
                                              << QByteArray("KelvToolNewHighLight") << true << 16 << false;
        QTest::newRow("shadow/highlight") << "Shadow/Highlight" << "Shadow/Highlight"
                                          << QByteArray("KelvToolShadowHighLight") << true << 16 << true;
        QTest::newRow("fill colour") << "Fill Color" << "Fill Color" << QByteArray("KelvToolFillLight") << true << 24
                                     << false;
        // The unchanged picture is their icon.
        QTest::newRow("hdr blow") << "HDR/BLOW" << "HDR/BLOW Style" << QByteArray("KelvToolHDRBlow") << true << 8
                                  << true;
        QTest::newRow("hdr halo") << "HDR/HALO" << "HDR/HALO Style" << QByteArray("KelvToolHDRHalo") << true << 8
                                  << true;
        // The film and style looks: their floats as doubles, and their icons.
        QTest::newRow("negative") << "Negative" << "Negative style" << QByteArray("KelvToolNegative") << true << 16
                                  << true;
        // With each float stored as a double, 8, 16 and 24 bytes stand for one, two and three
        // values.
        QTest::newRow("reversal film") << "Reversal Film" << "Reversal Film style" << QByteArray("KelvToolReversalFilm")
                                       << true << 8 << true;
        QTest::newRow("cross processing") << "Cross Processing" << "Postive Film Cross Processing Style"
                                          << QByteArray("KelvToolSlideToNegative") << true << 16 << true;
        QTest::newRow("sunset glow") << "Sunset Glow" << "Sunset glow Style" << QByteArray("KelvToolSunsetGlow") << true
                                     << 24 << true;
    }
    void toolIdentities()
    {
        QFETCH(QString, name);
        QFETCH(QString, info);
        QFETCH(QByteArray, className);
        QFETCH(bool, wheel);
        QFETCH(int, paramBytes);
        QFETCH(bool, preview);
        std::unique_ptr<IKelvTool> tool(m_instance(nullptr, name));
        auto *filter = qobject_cast<KelvToolBase *>(tool.get());
        QVERIFY(filter);
        // Two of the tools call themselves by a name other than their key. For the rest,
        // value(name, name) falls back to the key, and that includes the preset with its colon.
        const QHash<QString, QString> toolNames{{"Adobe RGB to standard RGB", "Adobe RGB to Standard RGB"},
                                               {"Sunset Glow", "SunsetGlow"}};
        QCOMPARE(filter->getName(), toolNames.value(name, name));
        QCOMPARE(filter->getInfo(), info);
        QCOMPARE(filter->getVersion(), QString(name == "Shadow/Highlight" ? "1.0" : "1.1"));
        QCOMPARE(filter->getToolType(), QString("Filter"));
        QCOMPARE(QByteArray(filter->metaObject()->className()), className);
        QCOMPARE(filter->isSupportWheel(), wheel);
        // A tool that has just been made has no panel yet.
        QCOMPARE(filter->getWidget(), nullptr);
        QImage picture(9, 8, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        // The caller takes over the returned image, which is null when the tool has no preview.
        std::unique_ptr<QImage> icon(filter->getPreview(&picture));
        QCOMPARE(bool(icon), preview);
        QCOMPARE(filter->paramBytes().size(), paramBytes);
    }

    // The plug-in exports its three entry points and no class: its defog never meets
    // the sharpen plug-in's tool of the same class name.
    void onlyTheEntryPointsAreExported()
    {
        // This name must resolve, or the failures expected below could just mean that the library
        // isn't loaded.
        QVERIFY(m_library.resolve("getInstance"));
        // These are the mangled names of a vtable, a member function and the static meta-object,
        // as the Itanium C++ ABI used by GCC and Clang spells them. On ELF platforms, two loaded
        // libraries that export the same symbol can end up sharing one definition.
        for (const char *symbol : {"_ZTV13KelvToolDefog", "_ZN13KelvToolDefog11setToolInfoEv",
                                   "_ZN13KelvToolDefog16staticMetaObjectE"})
            QVERIFY2(!m_library.resolve(symbol), symbol);
    }

    void loadedByTheToolManager()
    {
        KelvTestDir dir;
        // The plug-in goes one folder below the tools path set further down. Both paths are
        // relative, so the working directory must stay the same between the copy and the loading.
        QVERIFY(QDir().mkpath("plugin/colors"));
        QVERIFY(QFile::copy(KELV_COLORS_PLUGIN, "plugin/colors/KelvToolColors.kt"));
        KelvToolManager manager;
        // The path has to be set before loadTools(), which takes no argument of its own.
        manager.setToolsPath("./plugin");
        manager.loadTools();
        // The manager finds a tool by its type and GUID, where getInstance() goes by its key.
        IKelvTool *tool = manager.getTool("Filter", kGuid);
        QVERIFY(tool);
        QStringList names;
        for (IKelvTool *filter : manager.getTools("Filter"))
            names << filter->getName();
        // Sorting makes the check independent of the order in which the manager returns the tools.
        // QString compares by code unit, capitals before small letters, so "HSL" comes ahead of
        // "Highlight/Shadow".
        names.sort();
        // The list holds the tools' own names, one for each of the 39 keys, so "SunsetGlow" stands
        // here without the space of its key.
        QCOMPARE(names, (QStringList{"ABColor", "Adobe RGB to Standard RGB", "Auto Contrast", "Auto White Balance", "Black and White", "Bright Contrast", "Channel Mixer",
                                 "Color Balance", "Cross Processing", "Curves", "Dark Corner", "Defog Filter", "Digital Color Filter",
                                 "Digital Color Filter:Blue outline", "Digital Color Filter:Buff filter",
                                 "Digital Color Filter:Green strengthen", "Digital Color Filter:Old photograph",
                                 "Digital Color Filter:Old portrait", "Digital Color Filter:Salmon pink",
                                 "Digital Color Filter:Simulated hackers", "Digital Color Filter:Yellow green",
                                 "Exposure", "Fill Color", "HDR/BLOW", "HDR/HALO", "HSL", "Highlight/Shadow",
                                 "Invert", "Levels", "Monochrome", "Negative", "New Highlight/Shadow", "Posterize",
                                 "Reversal Film", "Ruddy Skin Effect", "Selective Color", "Shadow/Highlight",
                                 "SunsetGlow", "White Balance"}));
        // The tool reports the folder it was loaded from, not the file, and as an absolute path
        // although the tools path was relative.
        QCOMPARE(tool->getPath(), QFileInfo("plugin/colors").absoluteFilePath());
    }

    // ":/Resources/" first, then the resource root; the texts come from files the test
    // placed, the Chinese from the plug-in's own.
    void translatorLookupOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("info");
        // The two places hold different texts for this language, so the info tells which of them
        // was used.
        QTest::newRow("in both places") << "qq" << "from Resources";
        QTest::newRow("at the root only") << "rr" << "from the root only";
        // Where no translation is found, or no language is given, the source text stays as it is.
        QTest::newRow("nowhere") << "xx_XX" << "Brightness and Contrast adjustment";
        QTest::newRow("no language") << "" << "Brightness and Contrast adjustment";
        QTest::newRow("Simplified Chinese") << "zh_CN" << "亮度和对比度调整";
        QTest::newRow("German") << "de_DE" << "Helligkeits- und Kontrastanpassung";
    }
    void translatorLookupOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, info);
        // The translator belongs to the caller. A QTranslator takes itself off the application
        // when it is destroyed, so no row sees the language of the row before.
        std::unique_ptr<QTranslator> translator(m_setInternational(language));
        // An info that still equals the source text marks the rows where null is expected, which
        // saves a column of its own.
        QCOMPARE(translator != nullptr, info != "Brightness and Contrast adjustment");
        // The tool is made while the translator is alive. The test installs nothing itself, so a
        // translated info shows that setInternational() has put the translator into force.
        std::unique_ptr<IKelvTool> tool(m_instance(nullptr, "Bright Contrast"));
        QCOMPARE(tool->getInfo(), info);
    }

    // Every text of the plug-in's forms and code reaches each of its languages: a text
    // added without a translation shows as the missing ones.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // A language added to the plug-in is checked only once it is listed here too.
        for (const char *language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
            QTest::newRow(language) << language;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const QList<SourceText> texts = pluginTexts();
        // Guards against passing on nothing: with a wrong source folder the list would be empty
        // and no text could be missing from it.
        QVERIFY(texts.size() > 100);
        std::unique_ptr<QTranslator> translator(m_setInternational(language));
        QVERIFY(translator);
        QStringList missing;
        for (const SourceText &text : texts) {
            // The translator is asked directly, because tr() would fall back to the source text
            // and hide the gap, while translate() returns an empty string for a text it lacks.
            if (translator->translate(text.context, text.source).isEmpty())
                missing << QString::fromUtf8(text.context + ": \"" + text.source + '"');
        }
        // The gaps are collected before the check, so one failed run lists them together, each
        // with its context.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }
};

// QTEST_MAIN creates the application object before any slot runs; a translator can only be
// installed while there is one.
QTEST_MAIN(TestKelvToolColors)
#include "tst_kelvtoolcolors.moc"
