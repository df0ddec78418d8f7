/*
 * Runs a colour tool twice over the same translucent picture and demands identical pixels: once
 * through its panel, then from the step's parameter bytes on a new instance. The table in uses()
 * pairs a tool name with the actions that set it up and finish it, and the data function crosses
 * its rows with two pixel depths. The document held by m_fixture is shared by both runs. The order
 * is therefore fixed: activate, use, keep the pixels and bytes, undo, replay. Without the undo the
 * replay would work on pixels that had already been changed.
 */
#include "KelvColorToolFixture.h"
#include "KelvHistory.h"
#include "KelvParamMemo.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <memory>

// The undo history, batch processing and "Repeat last filter" re-apply a stored step on
// a tool that may never have been activated and whose panel may show anything: the
// step's bytes alone, read by deserializeParams and rendered by applyEntire, must give
// what OK gave. Every colour tool has its use in the table below.
class TestKelvColorReplay : public KelvFilterTestCase
{
    Q_OBJECT

private:
    using Use = void (*)(KelvToolBase *tool);
    // A tool name may stand in more than one entry, as "Channel Mixer" does, so an entry is
    // identified by its index in the table and not by its name.
    struct ToolUse {
        const char *tool;
        Use use; // as a user would: activate, set values in the panel, OK
    };

    // Finds a widget of the panel by object name. If that widget is itself a Control it is
    // returned; otherwise the first Control inside it is taken. The tool must already have its
    // panel and the name must exist there, which is why the test calls active() before the entry's
    // function.
    template <class Control = QAbstractSpinBox>
    static Control *control(KelvToolBase *tool, const char *name)
    {
        QWidget *found = tool->getWidget()->findChild<QWidget *>(QLatin1String(name));
        auto *direct = qobject_cast<Control *>(found);
        return direct ? direct : found->findChild<Control *>(); // slider-with-spin-box controls
    }
    // QAbstractSpinBox, the default Control, is the common base of QSpinBox and QDoubleSpinBox, so
    // one helper serves whole numbers such as 80 and fractions such as 1.7.
    static void type(KelvToolBase *tool, const char *name, const char *text)
    {
        KelvColorTools::type(control(tool, name), QString::fromLatin1(text));
    }
    // Serves the panels whose button is named okBtn. Curves and New Highlight/Shadow name theirs
    // okButton, so their entries click it directly.
    static void clickOk(KelvToolBase *tool) { control<QPushButton>(tool, "okBtn")->click(); }

    // The table is built on the first call and then kept, so the index stored by the data function
    // refers to the same entry in the test. The lambdas capture nothing; a capture would stop them
    // from converting to the plain function pointer Use. The settings in an entry have to change
    // the test picture, because the test rejects a use that leaves the pixels as they were.
    static const QVector<ToolUse> &uses()
    {
        static const QVector<ToolUse> all{
            {"Bright Contrast",
             [](KelvToolBase *tool) {
                 type(tool, "brightness", "-35");
                 type(tool, "contrast", "80");
                 clickOk(tool);
             }},
            {"Invert", [](KelvToolBase *) {}}, // the activation applied it
            {"Curves",
             [](KelvToolBase *tool) {
                 control<QComboBox>(tool, "selectChannel")->setCurrentIndex(0); // RGB
                 QWidget *editor = tool->getWidget()->findChild<QWidget *>(QStringLiteral("curveDisplay"));
                 // Widget rows count downwards, so row y stands for level 255 - y. The press at y
                 // 127 is level 128, on the diagonal at input 128, and the release at y 80 leaves
                 // the point at 255 - 80 = 175.
                 KelvColorTools::drag(editor, {QPoint(128, 127), QPoint(128, 80)}); // (128, 175)
                 control<QComboBox>(tool, "selectChannel")->setCurrentIndex(3);      // Blue
                 // The press is again on the diagonal, 255 - 195 = 60, and the release is at 255 -
                 // 230 = 25. Blue is bent down while RGB was bent up, so the stored step has to
                 // carry two different curves.
                 KelvColorTools::drag(editor, {QPoint(60, 195), QPoint(60, 230)});   // (60, 25)
                 control<QPushButton>(tool, "okButton")->click();
             }},
            {"Auto Contrast", [](KelvToolBase *) {}}, // the activation applied it
            {"Defog Filter", [](KelvToolBase *) {}},  // the activation applied it
            {"Auto White Balance", [](KelvToolBase *) {}}, // the activation applied it
            {"Adobe RGB to standard RGB", [](KelvToolBase *) {}}, // the activation applied it
            {"Levels",
             [](KelvToolBase *tool) {
                 // The channel is chosen before its values are typed: 40 and 1.7 go to Green, 210
                 // and 230 to RGB. A step that stored just the channel shown last would render
                 // differently on replay.
                 control<QComboBox>(tool, "channelCBox")->setCurrentIndex(1); // Green
                 type(tool, "inputLowSpin", "40");
                 type(tool, "inputMidSpin", "1.7");
                 control<QComboBox>(tool, "channelCBox")->setCurrentIndex(3); // RGB
                 type(tool, "outputHighSpin", "210");
                 type(tool, "inputHighSpin", "230");
                 clickOk(tool);
             }},
            {"ABColor",
             [](KelvToolBase *tool) {
                 type(tool, "alpha", "70");
                 clickOk(tool);
             }},
            {"Black and White",
             [](KelvToolBase *tool) {
                 type(tool, "contrast", "25");
                 clickOk(tool);
             }},
            {"Exposure",
             [](KelvToolBase *tool) {
                 type(tool, "exposureSlider", "0.8");
                 type(tool, "offsetSlider", "0.02");
                 type(tool, "gammaSlider", "1.6");
                 clickOk(tool);
             }},
            {"Channel Mixer",
             [](KelvToolBase *tool) {
                 control<QComboBox>(tool, "channelSelector")->setCurrentIndex(1); // Green
                 type(tool, "redSlider", "30");
                 type(tool, "constantSlider", "-10");
                 clickOk(tool);
             }},
            {"Channel Mixer",
             [](KelvToolBase *tool) {
                 // A second entry for this tool, so that the replay covers the monochrome state as
                 // well as the edit of a single output channel above.
                 control<QCheckBox>(tool, "checkBox")->click(); // monochrome
                 type(tool, "blueSlider", "45");
                 clickOk(tool);
             }},
            {"Color Balance",
             [](KelvToolBase *tool) {
                 // Shadows and highlights get one value each, so the bytes must hold more than the
                 // range selected when OK is clicked.
                 control<QRadioButton>(tool, "shadowsRadio")->click();
                 type(tool, "redSpin", "60");
                 control<QRadioButton>(tool, "highlightsRadio")->click();
                 type(tool, "greenSpin", "-25");
                 // A click toggles the box, so the step is stored with the opposite of the state
                 // the panel opened with.
                 control<QCheckBox>(tool, "luminsityCheckbox")->click();
                 clickOk(tool);
             }},
            {"HSL",
             [](KelvToolBase *tool) {
                 // Typed before the combo box changes, so the hue belongs to the entry the panel
                 // opens with, while the next three values belong to Green.
                 type(tool, "hSpin", "30");
                 control<QComboBox>(tool, "comboBox")->setCurrentIndex(3); // Green
                 type(tool, "sSpin", "-60");
                 type(tool, "lSpin", "20");
                 type(tool, "oSpin", "80");
                 clickOk(tool);
             }},
            {"Selective Color",
             [](KelvToolBase *tool) {
                 control<QComboBox>(tool, "colorSelect")->setCurrentIndex(7); // Middle Tone
                 type(tool, "cyanSlider", "-40");
                 type(tool, "yellowSlider", "35");
                 control<QRadioButton>(tool, "absoluteRadio")->click();
                 clickOk(tool);
             }},
            {"Monochrome",
             [](KelvToolBase *tool) {
                 type(tool, "hSlider", "40");
                 type(tool, "lSlider", "-25");
                 clickOk(tool);
             }},
            {"Ruddy Skin Effect",
             [](KelvToolBase *tool) {
                 type(tool, "blackSlider", "15");
                 clickOk(tool);
             }},
            {"Digital Color Filter",
             [](KelvToolBase *tool) {
                 control<QComboBox>(tool, "filterCombo")->setCurrentIndex(2);         // Tricolor
                 control<QComboBox>(tool, "superpositionCombo")->setCurrentIndex(2); // Filter colors
                 type(tool, "transparentSlider", "70");
                 clickOk(tool);
             }},
            {"Digital Color Filter:Old photograph", [](KelvToolBase *tool) { clickOk(tool); }},
            {"White Balance",
             [](KelvToolBase *tool) {
                 type(tool, "tempSpin", "4300");
                 // The slider itself is wanted here, so the template argument replaces the default
                 // spin box lookup.
                 control<QSlider>(tool, "tintSlider")->setValue(30);
                 clickOk(tool);
             }},
            {"Dark Corner",
             [](KelvToolBase *tool) {
                 type(tool, "fov", "100");
                 control<QCheckBox>(tool, "invert")->click();
                 clickOk(tool);
             }},
            {"Highlight/Shadow",
             [](KelvToolBase *tool) {
                 type(tool, "highSlider", "40");
                 type(tool, "lowSlider", "80");
                 clickOk(tool);
             }},
            {"New Highlight/Shadow",
             [](KelvToolBase *tool) {
                 type(tool, "highSlider", "60");
                 control<QPushButton>(tool, "okButton")->click();
             }},
            {"Shadow/Highlight",
             [](KelvToolBase *tool) {
                 type(tool, "shadow", "45");
                 type(tool, "highlight", "30");
                 clickOk(tool);
             }},
            {"Fill Color",
             [](KelvToolBase *tool) {
                 type(tool, "lowSlider", "90");
                 type(tool, "radiusSlider", "4.5");
                 clickOk(tool);
             }},
            {"Posterize",
             [](KelvToolBase *tool) {
                 type(tool, "levelSlider", "5");
                 clickOk(tool);
             }},
            {"HDR/BLOW",
             [](KelvToolBase *tool) {
                 type(tool, "strengthSlider", "70");
                 clickOk(tool);
             }},
            {"HDR/HALO",
             [](KelvToolBase *tool) {
                 type(tool, "strengthSlider", "70");
                 clickOk(tool);
             }},
            {"Negative",
             [](KelvToolBase *tool) {
                 type(tool, "highSlider", "80");
                 type(tool, "lowSlider", "15");
                 clickOk(tool);
             }},
            {"Reversal Film",
             [](KelvToolBase *tool) {
                 type(tool, "strengthSlider", "60");
                 clickOk(tool);
             }},
            {"Cross Processing",
             [](KelvToolBase *tool) {
                 type(tool, "greenSlider", "30");
                 type(tool, "redSlider", "55");
                 clickOk(tool);
             }},
            {"Sunset Glow",
             [](KelvToolBase *tool) {
                 type(tool, "treshold", "90");
                 type(tool, "transition", "20");
                 type(tool, "strength", "85");
                 clickOk(tool);
             }},
        };
        return all;
    }

private slots:
    // QTest calls just this init, so the base class's has to be called by hand, and before
    // m_fixture is used.
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
    }

    // Four channels take 4 bytes a pixel at 8 bits and 8 bytes at 16 bits. The index in the row
    // name keeps repeated tools apart, as in "11: Channel Mixer, 4 bytes a pixel" and "12: Channel
    // Mixer, 4 bytes a pixel".
    void replayRendersAsOk_data()
    {
        QTest::addColumn<int>("use");
        QTest::addColumn<int>("bytesPerPixel");
        for (int i = 0; i < uses().size(); ++i) {
            for (int bytesPerPixel : {4, 8})
                QTest::addRow("%d: %s, %d bytes a pixel", i, uses()[i].tool, bytesPerPixel) << i << bytesPerPixel;
        }
    }
    void replayRendersAsOk()
    {
        QFETCH(int, use);
        QFETCH(int, bytesPerPixel);
        const ToolUse &toolUse = uses()[use];
        KelvToolBase *tool = KelvColorTools::tool(QString::fromLatin1(toolUse.tool));
        QVERIFY2(tool, "the colour plug-in did not load");
        // Replaces the document from init with the same picture at the depth this row asks for.
        m_fixture->open(KelvColorTools::translucentPattern(40, 30), bytesPerPixel);
        const QByteArray before = m_fixture->pixels();
        tool->active(m_fixture->document());
        toolUse.use(tool);
        // For the entries with an empty function this shows that active() alone applied the filter
        // and finished; for the others, that OK closed the tool.
        QVERIFY(!tool->isActive());
        const QByteArray applied = m_fixture->pixels();
        // Without this check a filter that did nothing would pass, since the replay would
        // trivially match too.
        QVERIFY(applied != before);
        // The cast gives null if the last step is of another class, and QVERIFY then ends the test
        // before the pointer is used.
        auto *step = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(step);
        // Copied before the undo, so the replay does not depend on what happens to the step object
        // afterwards.
        const QByteArray bytes = *step->getParams();
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        // The test owns this instance; the unique_ptr deletes it even when a failing check returns
        // early. It is never activated, so its settings can come from the bytes alone.
        std::unique_ptr<KelvToolBase> fresh(KelvColorTools::newTool(QString::fromLatin1(toolUse.tool)));
        fresh->readParamBytes(bytes);
        fresh->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), applied);
        QVERIFY(!fresh->isActive());
        // Neither reading the bytes nor rendering may build a panel, because a replay runs with no
        // user in front of it.
        QCOMPARE(fresh->getWidget(), nullptr);
        QVERIFY(m_fixture->messages().isEmpty());
    }
};

// QTEST_MAIN sets up the application object that the widgets of the panels need.
QTEST_MAIN(TestKelvColorReplay)
#include "tst_kelvcolorreplay.moc"
