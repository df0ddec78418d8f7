/*
 * Tests the channel mixer: how its four mixers and monochrome flag are stored, sent to the shader,
 * rendered and edited in the panel. A mixer holds the weights of red, green and blue and a
 * constant; mixers 0 to 2 make the output channels, and mixer 3 makes all of them in monochrome.
 * Tests either feed parameter bytes to the tool or work the panel, then read back mixers, bytes,
 * uniforms or pixels. Whether the flag is written depends on a global batch-file version, so the
 * tests set and restore that shared setting with care.
 */
#include "KelvBatchActionRecord.h"
#include "KelvColorToolFixture.h"
#include "KelvGlobalSettings.h"
#include "KelvToolChannelMixer.h"
#include "SliderAndSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <array>
#include <memory>

using KelvColorTools::streamed;
using Mixers = std::array<QVector4D, 4>;

// The tool with its program in reach, for its uniforms.
class ChannelMixerProbe : public KelvToolChannelMixer
{
public:
    using KelvToolChannelMixer::KelvToolChannelMixer;
    // Has the tool pass its current parameters to the program first and then reads the uniform, so
    // the result reflects the mixers as they are now, without a render.
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
};

// The channel mixer: its mixers and flag, the bytes with and without the flag, the
// uniforms, the render against the mixing rule on the CPU and the panel.
class TestKelvToolChannelMixer : public KelvPanelToolTestCase<ChannelMixerProbe>
{
    Q_OBJECT

private:
    // The first three mixers copy each channel to itself. The gray one weighs red, green and blue
    // with 0.4, 0.4 and 0.2, which add up to 1, so white stays white.
    static const Mixers &defaults()
    {
        static const Mixers mixers{QVector4D(1, 0, 0, 0), QVector4D(0, 1, 0, 0), QVector4D(0, 0, 1, 0),
                                   QVector4D(0.4f, 0.4f, 0.2f, 0)};
        return mixers;
    }
    // Bytes of four mixers, then the flag unless it is absent (-1).
    static QByteArray stepBytes(const Mixers &mixers, int flag)
    {
        // Flag -1 leaves out the last byte altogether, which is different from storing false.
        return streamed([&](QDataStream &stream) {
            for (const QVector4D &m : mixers)
                stream << m;
            if (flag >= 0)
                stream << bool(flag);
        });
    }
    static QComboBox *selector() { return tool()->getWidget()->findChild<QComboBox *>("channelSelector"); }
    static QCheckBox *monochrome() { return tool()->getWidget()->findChild<QCheckBox *>("checkBox"); }
    static QDoubleSpinBox *spin(const char *name)
    {
        // The slider is a composite widget; its value is read and typed through the spin box
        // inside it. The panel has to exist already.
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name))->findChild<QDoubleSpinBox *>();
    }
    static QStringList items()
    {
        QStringList texts;
        for (int i = 0; i < selector()->count(); ++i)
            texts << selector()->itemText(i);
        return texts;
    }
    // The red, green, blue and constant controls.
    static QVector4D shown()
    {
        // The controls show percent, so a weight of 1 reads as 100.
        return QVector4D(float(spin("redSlider")->value()), float(spin("greenSlider")->value()),
                         float(spin("blueSlider")->value()), float(spin("constantSlider")->value()));
    }
    static QString total() { return tool()->getWidget()->findChild<QLabel *>("totalLabel")->text(); }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        // This version is global and flagReadWhenTheBytesHoldIt() leaves other values in it, so
        // each test starts from the same one.
        KelvGlobalSettings::getInstance()->setKbaDocVersion(20111231);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    // An index out of range means mixer 0, for reading and for writing: -1, 7 and 9 all end there.
    // It is not moved to the nearest valid one, as the unchanged mixer 3 shows after the write to
    // 9.
    void mixersByIndex()
    {
        tool()->readParamBytes(stepBytes(defaults(), 0));
        const QVector4D m(0.5f, -1, 2, 0.25f);
        tool()->setChannelMixer(-1, m);
        QCOMPARE(tool()->getChannelMixer(0), m);
        QCOMPARE(tool()->getChannelMixer(7), m);
        tool()->setChannelMixer(9, defaults()[0]);
        tool()->setChannelMixer(2, m);
        QCOMPARE(tool()->getChannelMixer(2), m);
        QCOMPARE(tool()->getChannelMixer(0), defaults()[0]);
        QCOMPARE(tool()->getChannelMixer(3), defaults()[3]);
    }

    // 129 bytes: the four mixers as doubles and the flag, bit for bit both ways.
    void bytesRoundTrip()
    {
        const Mixers mixers{QVector4D(0.37f, -1.5f, 0, 0.01f), QVector4D(0, 1.1f, 0.3f, 0),
                            QVector4D(-0.2f, 0, 2, -0.5f), QVector4D(0.3f, 0.59f, 0.11f, 0)};
        for (int flag : {0, 1}) {
            const QByteArray bytes = stepBytes(mixers, flag);
            // Four mixers of four doubles make 4 * 4 * 8 = 128 bytes, and the flag adds one.
            QCOMPARE(bytes.size(), 129);
            tool()->readParamBytes(bytes);
            QCOMPARE(tool()->isGray(), bool(flag));
            QCOMPARE(tool()->getChannelMixer(1), mixers[1]);
            QCOMPARE(tool()->paramBytes(), bytes);
        }
        // A writer of the old batch-file version leaves the flag out.
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // The version being written is a global setting. It is put back before the comparison,
        // because a failing QCOMPARE leaves the function at once and later tests would then write
        // the old format.
        const int version = settings->getKbaVersion();
        settings->setKbaVersion(20101116);
        const QByteArray old = tool()->paramBytes();
        settings->setKbaVersion(version);
        QCOMPARE(old, stepBytes(mixers, -1));
    }

    // Steps of old batch files hold no flag (128 bytes), presets and undo steps hold it:
    // both read right before and after a batch file of the old version was read.
    void flagReadWhenTheBytesHoldIt_data()
    {
        QTest::addColumn<int>("lastBatchFile");
        QTest::newRow("no batch file read") << 0;
        QTest::newRow("after a batch file of today's version") << 20111231;
        QTest::newRow("after a batch file of 20101116") << 20101116;
        QTest::newRow("after an older one") << 20100101;
    }
    void flagReadWhenTheBytesHoldIt()
    {
        QFETCH(int, lastBatchFile);
        if (lastBatchFile) { // an empty batch file of that version
            // Two 32-bit numbers, the version and a zero, are all an empty batch file needs here.
            // Loading it leaves its version in the global settings, where the check below finds
            // it.
            const QByteArray file = streamed([lastBatchFile](QDataStream &out) { out << qint32(lastBatchFile) << 0; });
            QDataStream in(file);
            QVERIFY(KelvBatchActionRecord().load(in));
            QCOMPARE(KelvGlobalSettings::getInstance()->getKbaDocVersion(), lastBatchFile);
        }
        // Differs from the default, so the checks below can tell that the mixers were really read.
        Mixers mixers = defaults();
        mixers[0] = QVector4D(0.5f, 0.5f, 0, 0);
        // The flag is tried from both earlier states, so a stored flag cannot seem to be read just
        // because the tool already had that value.
        for (bool was : {false, true}) {
            for (bool stored : {false, true}) {
                tool()->setGray(was);
                tool()->readParamBytes(stepBytes(mixers, stored));
                QCOMPARE(tool()->isGray(), stored);
                QCOMPARE(tool()->getChannelMixer(0), mixers[0]);
            }
            tool()->setGray(was);
            // Without a stored flag the tool keeps the one it had, while the mixers are still
            // read.
            tool()->readParamBytes(stepBytes(mixers, -1));
            QCOMPARE(tool()->isGray(), was);
            QCOMPARE(tool()->getChannelMixer(0), mixers[0]);
        }
    }

    // Rows with the default mixers have to leave the pixels exactly as they were; the others
    // follow the mixing rule. The channel bits are 1 for red, 2 for green and 4 for blue, and a
    // selected width of 0 means no selection.
    void rendersLikeTheMixingRule_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<QVector4D>("red");
        QTest::addColumn<QVector4D>("gray");
        QTest::addColumn<bool>("monochrome");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        const QVector4D same(1, 0, 0, 0), swapped(0.2f, 0.5f, 0.6f, -0.1f), gray(0.4f, 0.4f, 0.2f, 0);
        QTest::newRow("8-bit, the defaults") << 4 << same << gray << false << 7 << 0;
        QTest::newRow("16-bit, the defaults") << 8 << same << gray << false << 7 << 0;
        QTest::newRow("8-bit, red mixed") << 4 << swapped << gray << false << 7 << 0;
        QTest::newRow("16-bit, red mixed") << 8 << swapped << gray << false << 7 << 0;
        QTest::newRow("8-bit, monochrome") << 4 << swapped << gray << true << 7 << 0;
        // The weights and the constant add up to 1 + 1 - 0.5 + 0.2 = 1.7 on white, so this row
        // also drives the result beyond the top of the range.
        QTest::newRow("16-bit, monochrome, bright") << 8 << same << QVector4D(1, 1, -0.5f, 0.2f) << true << 7 << 0;
        QTest::newRow("monochrome, blue only") << 4 << same << gray << true << 4 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << swapped << gray << false << 7 << 9;
    }
    void rendersLikeTheMixingRule()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(QVector4D, red);
        QFETCH(QVector4D, gray);
        QFETCH(bool, monochrome);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        Mixers mixers = defaults();
        mixers[0] = red;
        // Green is mixed too, so that an exchange of the red and green mixers would show. In the
        // monochrome rows it must have no effect at all.
        mixers[1] = QVector4D(0.1f, 0.8f, 0.3f, 0.05f);
        mixers[3] = gray;
        // The rows named after the defaults need green unmixed as well, or the exact comparison
        // below would not apply to them.
        if (red == defaults()[0] && !monochrome)
            mixers[1] = defaults()[1];
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(mixers, monochrome));
        if (mixers == defaults() && !monochrome)
            QCOMPARE(after, before);
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            // Each output is a weighted sum of the source pixel plus the constant. For a pixel of
            // 0.5, 0.4, 0.2, the mixer (0.2, 0.5, 0.6, -0.1) gives 0.1 + 0.2 + 0.12 - 0.1 = 0.32.
            // The sums all read the source, never a channel that is already mixed.
            const auto mixed = [c](const QVector4D &m) {
                return double(m.x()) * c.r + double(m.y()) * c.g + double(m.z()) * c.b + double(m.w());
            };
            // In monochrome the three outputs share mixer 3, which makes them equal and therefore
            // gray.
            return KelvColorTools::Rgb{mixed(mixers[monochrome ? 3 : 0]), mixed(mixers[monochrome ? 3 : 1]),
                                       mixed(mixers[monochrome ? 3 : 2])};
        }));
    }

    // Monochrome swaps the selector's items for "Gray", shows the gray mixer and sends it
    // as all three mixers; turning it off brings red, green and blue back.
    void monochromeSwapsTheItems()
    {
        QVERIFY(activate());
        QCOMPARE(items(), (QStringList{"Red", "Green", "Blue"}));
        QCOMPARE(selector()->currentText(), QString("Red"));
        QCOMPARE(shown(), QVector4D(100, 0, 0, 0));
        QCOMPARE(total(), QString("100 %"));
        QCOMPARE(tool()->uniform("redMixer"), QVector4D(1, 0, 0, 0));
        QCOMPARE(tool()->uniform("blueMixer"), QVector4D(0, 0, 1, 0));

        monochrome()->click();
        QVERIFY(tool()->isGray());
        QCOMPARE(items(), QStringList{"Gray"});
        // "Gray" is the selector's only item and so has index 0, yet it stands for mixer 3: the
        // selector's index is not always the mixer's.
        QCOMPARE(tool()->panel()->editedMixer(), 3);
        QCOMPARE(shown(), QVector4D(40, 40, 20, 0));
        QCOMPARE(total(), QString("100 %"));
        for (const char *name : {"redMixer", "greenMixer", "blueMixer"})
            QCOMPARE(tool()->uniform(name), QVector4D(0.4f, 0.4f, 0.2f, 0));
        // An edit in monochrome goes to the gray mixer: -30 is stored as -0.3, and the total
        // becomes 40 + 40 - 30 = 50.
        KelvColorTools::type(spin("blueSlider"), "-30");
        QCOMPARE(tool()->getChannelMixer(3), QVector4D(0.4f, 0.4f, -0.3f, 0));
        QCOMPARE(total(), QString("50 %"));

        monochrome()->click();
        QVERIFY(!tool()->isGray());
        QCOMPARE(items(), (QStringList{"Red", "Green", "Blue"}));
        QCOMPARE(selector()->currentText(), QString("Red"));
        QCOMPARE(tool()->panel()->editedMixer(), 0);
        // The controls have to load the red mixer again; the gray values just typed must not be
        // left in them.
        QCOMPARE(shown(), QVector4D(100, 0, 0, 0));
        QCOMPARE(tool()->uniform("greenMixer"), QVector4D(0, 1, 0, 0));
        tool()->cancel();
    }

    // The total is the sum of the three source weights in percent and may be negative: -200 + 15 +
    // 0 = -185. In float, 0.5 + 0.29 lands just below 0.79, so a total cut off instead of rounded
    // could show 78.
    void totalOfTheSources_data()
    {
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("133") << "50" << "50" << "33" << "133 %";
        QTest::newRow("79") << "50" << "29" << "0" << "79 %";
        QTest::newRow("below zero") << "-200" << "15" << "0" << "-185 %";
    }
    void totalOfTheSources()
    {
        QFETCH(QString, red);
        QFETCH(QString, green);
        QFETCH(QString, blue);
        QFETCH(QString, expected);
        QVERIFY(activate());
        // Chosen before typing, because the controls edit the mixer of the selected channel. The
        // last checks make sure that mixer 0 was left alone.
        selector()->setCurrentIndex(1); // Green
        KelvColorTools::type(spin("redSlider"), red);
        KelvColorTools::type(spin("greenSlider"), green);
        KelvColorTools::type(spin("blueSlider"), blue);
        // The constant is stored in the mixer but does not count in the total: 50 + 50 + 33 stays
        // 133 with a constant of 12.
        KelvColorTools::type(spin("constantSlider"), "12");
        QCOMPARE(total(), expected);
        const QVector4D mixer = tool()->getChannelMixer(1);
        QCOMPARE(mixer.w(), 0.12f);
        QCOMPARE(mixer.x(), float(red.toDouble() / 100));
        QCOMPARE(tool()->uniform("greenMixer"), mixer);
        QCOMPARE(tool()->getChannelMixer(0), defaults()[0]);
        tool()->cancel();
    }

    // In every language of the plug-in the selector finds the channel by its translated
    // text: the form's texts and the panel's must agree.
    void translatedSelectorFindsTheChannel_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
            QTest::newRow(language) << language;
    }
    void translatedSelectorFindsTheChannel()
    {
        QFETCH(QString, language);
        QLibrary plugin(QStringLiteral(KELV_COLORS_PLUGIN));
        // The function is looked up by name in the plug-in and comes back null if it is not
        // exported, so it is checked before the call.
        auto install = reinterpret_cast<KelvSetInternationalFunction>(plugin.resolve("setInternational"));
        QVERIFY(install);
        // The test owns the translator. Deleting it at the end of each row also removes it from
        // the application, so the next language and the tests after this one start without it.
        std::unique_ptr<QTranslator> translator(install(language));
        QVERIFY(translator);
        // A tool of its own, created after the translator, so that its panel is built with the
        // translated texts. Being declared later, it is also destroyed before the translator.
        ChannelMixerProbe translated(nullptr);
        translated.active(m_fixture->document());
        QVERIFY(translated.isActive());
        auto *panel = translated.panel();
        auto *selector = panel->findChild<QComboBox *>("channelSelector");
        // If the text were still "Red", no translation would be in effect and the checks below
        // would prove nothing.
        QVERIFY(selector->currentText() != QString("Red"));
        selector->setCurrentIndex(2);
        QCOMPARE(panel->editedMixer(), 2);
        // Monochrome exchanges the items, and turning it off has to restore all three in a form
        // the lookup by text still recognises.
        panel->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(selector->count(), 1);
        QCOMPARE(panel->editedMixer(), 3);
        panel->findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(selector->count(), 3);
        selector->setCurrentIndex(1);
        QCOMPARE(panel->editedMixer(), 1);
        translated.cancel();
    }

    // A new activation resets the mixers but keeps the channel chosen before; with
    // monochrome on, it returns to red, green and blue on Red.
    void reactivationKeepsTheChannel()
    {
        QVERIFY(activate());
        selector()->setCurrentIndex(2); // Blue
        // Typed and then given up with Cancel: the next activation shows Blue at its default of
        // 100, not at 60.
        KelvColorTools::type(spin("blueSlider"), "60");
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(activate());
        QCOMPARE(selector()->currentText(), QString("Blue"));
        QCOMPARE(shown(), QVector4D(0, 0, 100, 0));
        QCOMPARE(tool()->getChannelMixer(2), defaults()[2]);
        // Monochrome is confirmed with OK here, so the next activation begins with "Gray" as the
        // only item. It has to clear the flag and rebuild the list, and so cannot keep the earlier
        // channel.
        monochrome()->click();
        tool()->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(activate());
        QVERIFY(!monochrome()->isChecked());
        QVERIFY(!tool()->isGray());
        QCOMPARE(items(), (QStringList{"Red", "Green", "Blue"}));
        QCOMPARE(selector()->currentText(), QString("Red"));
        QCOMPARE(tool()->panel()->editedMixer(), 0);

        QWidget *window = tool()->getWidget()->window();
        // The slider's width is only meaningful once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Channel Mixer Settings"));
        QVERIFY(tool()->getWidget()->findChild<QWidget *>("redSlider")->width() >= 260);
        QCOMPARE(tool()->getWidget()->findChild<SliderAndSpinBox *>("redSlider")->color(), QString("red"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "channel-mixer"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolChannelMixer)
#include "tst_kelvtoolchannelmixer.moc"
