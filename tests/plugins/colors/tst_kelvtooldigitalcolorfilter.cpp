/*
 * Checks the digital colour filter from its stored presets to the pixels it leaves on a layer,
 * comparing a GPU program with a CPU model of the same rule. Expected parameters start as a Model,
 * become step bytes and go to the tool; the rendered layer is then held against filterPixel. Tests
 * of the panel, the uniforms and the render share the tool that tool() returns, while those of
 * identities, presets, icons and bytes build probes of their own. Each test starts on a freshly
 * opened picture and ends with the dialog handler removed, so no test relies on what another left
 * behind.
 */
#include "KelvColorToolFixture.h"
#include "KelvMessageSink.h"
#include "KelvToolDigitalColorFilter.h"
#include "SliderAndSpinBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <memory>

using Model = KelvToolDigitalColorFilter::Model;

// The tool with its program in reach, for its uniforms.
class ColorFilterProbe : public KelvToolDigitalColorFilter
{
public:
    // With no preset name the probe is the plain filter; with a name it takes that preset's
    // identity and values.
    explicit ColorFilterProbe(QObject *parent, const QString &preset = QString())
        : KelvToolDigitalColorFilter(parent, preset)
    {
    }
    // Parameters are sent again before the value is read, so the result reflects the tool's
    // present state and not its last render. Scalars come back in x.
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
};

// The digital colour filter: its preset resource, the identities of its nine instances,
// the icon model, the uniforms and bytes, the render against the model on the CPU, the
// panel with its colour dialogs and the preset instances' own presets.
class TestKelvToolDigitalColorFilter : public KelvPanelToolTestCase<ColorFilterProbe>
{
    Q_OBJECT

private:
    // The lookup goes by object name and yields null for a name the panel lacks, so renaming a
    // widget there means renaming it here.
    static QComboBox *combo(const char *name) { return tool()->getWidget()->findChild<QComboBox *>(name); }
    static QPushButton *button(const char *name) { return tool()->getWidget()->findChild<QPushButton *>(name); }
    static QDoubleSpinBox *transparency()
    {
        // The named control is a slider and spin box in one; the unnamed inner search takes the
        // spin box inside it, which holds the number.
        return tool()->getWidget()->findChild<SliderAndSpinBox *>("transparentSlider")->findChild<QDoubleSpinBox *>();
    }
    static QByteArray stepBytes(const Model &model)
    {
        // The order and widths are the stored format, written here independently of the tool so
        // that a change in its own writer shows up. The casts fix the widths whatever types the
        // Model uses.
        return KelvColorTools::streamed([&](QDataStream &stream) {
            stream << double(model.transparent) << model.mono << qint32(model.method) << qint32(model.type)
                   << model.dark << model.middle << model.bright;
        });
    }
    // One pixel is enough because the icon tests give one source colour and one expected colour
    // per row.
    static QRgb iconPixel(KelvToolBase *filter, QRgb source)
    {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, source);
        // The caller owns the image that getPreview returns.
        std::unique_ptr<QImage> icon(filter->getPreview(&picture));
        // Zero is transparent black, which no row expects, since every expected colour has a
        // nonzero alpha; a null icon therefore fails the comparison instead of crashing.
        return icon ? icon->pixel(0, 0) : 0;
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls only the most derived slot of this name, so the base setup runs only
        // through this call.
        KelvFilterTestCase::initTestCase();
        // A failure in initTestCase skips all the tests, so a plug-in without its instance
        // function is reported once, here.
        QVERIFY(KelvColorTools::instanceFunction());
    }
    void init()
    {
        // Qt Test runs init before every data row as well as every plain test, so each row gets an
        // unchanged 40 x 30 picture.
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        // The sink is shared by all tests and a handler may hold references to a test's local
        // variables. Clearing it here also covers a test that returned early on a failed check.
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvFilterTestCase::cleanup();
    }

    // The stored resource: escaped section names and CRLF line ends.
    void resourceAsStored()
    {
        QFile file(":/Resources/digital_color_filter.ini");
        // Opened without the Text flag, as that would turn CRLF into LF and hide the line ends
        // under test.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("[Simulated%20hackers]\r\nTransparent=30\r\nMethod=2\r\nType=2\r\nMono=false\r\n"
                                 "c1=#003540\r\nc2=#00ecff\r\nc3=#b3e8ff\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // One section for each of the eight presets.
        QCOMPARE(bytes.count('['), 8);
    }

    void presetsParse_data()
    {
        // The colours are c1, c2 and c3 in that order. A colour that the type does not use is
        // stored as black: c2 for the two-colour type 1, c2 and c3 for the one-colour type 0.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transparent");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mono");
        QTest::addColumn<QStringList>("colours");
        // The section is stored with %20, so finding this name with a space also proves the
        // unescaping.
        QTest::newRow("1") << "Simulated hackers" << 30 << 2 << 2 << false
                           << QStringList{"#003540", "#00ecff", "#b3e8ff"};
        QTest::newRow("2") << "Old photograph" << 53 << 0 << 1 << true << QStringList{"#004040", "#000000", "#f2f260"};
        QTest::newRow("3") << "Old portrait" << 50 << 0 << 1 << false << QStringList{"#004040", "#000000", "#ffff80"};
        QTest::newRow("4") << "Green strengthen" << 85 << 0 << 1 << false
                           << QStringList{"#008040", "#000000", "#408080"};
        QTest::newRow("5") << "Buff filter" << 50 << 2 << 0 << false << QStringList{"#ffff80", "#000000", "#000000"};
        QTest::newRow("6") << "Salmon pink" << 50 << 0 << 1 << false << QStringList{"#ff8080", "#000000", "#ffba75"};
        QTest::newRow("7") << "Yellow green" << 85 << 1 << 1 << false << QStringList{"#00bf00", "#000000", "#ffb0ff"};
        QTest::newRow("8") << "Blue outline" << 85 << 1 << 1 << false << QStringList{"#030dbc", "#000000", "#e6e6e6"};
    }
    void presetsParse()
    {
        QFETCH(QString, name);
        QFETCH(int, transparent);
        QFETCH(int, method);
        QFETCH(int, type);
        QFETCH(bool, mono);
        QFETCH(QStringList, colours);
        QCOMPARE(tool()->presets().size(), 8);
        // This probe is never activated: a preset must be readable straight after construction.
        const ColorFilterProbe named(nullptr, name);
        const ColorFilterPreset *preset = named.ownPreset();
        QVERIFY(preset);
        QCOMPARE(preset->name, name);
        QCOMPARE(preset->transparent, transparent);
        QCOMPARE(preset->method, method);
        QCOMPARE(preset->type, type);
        QCOMPARE(preset->mono, mono);
        // The outer parentheses keep the commas in the braces from splitting the macro's
        // arguments. QColor::name() gives lower-case hex, so the expected strings are lower case
        // too.
        QCOMPARE((QStringList{preset->c1.name(), preset->c2.name(), preset->c3.name()}), colours);
    }

    // The nine identities; a name that no instance has gets the plain filter's.
    void identities_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("name");
        // GUIDs are compared as plain strings, so their mixed letter case has to stay exactly as
        // written.
        QTest::newRow("plain") << "" << "42DE8C84-4877-4d44-A45A-4221366981CA" << "Digital Color Filter";
        QTest::newRow("hackers") << "Simulated hackers" << "FDBA0BB2-A6E0-480d-8E74-5EEB3B0B50CE"
                                 << "Digital Color Filter:Simulated hackers";
        QTest::newRow("photograph") << "Old photograph" << "317E1B50-D0ED-4378-9CB2-DE1F709365E6"
                                    << "Digital Color Filter:Old photograph";
        QTest::newRow("portrait") << "Old portrait" << "85554430-12E9-46f4-AB7D-EFDE215DE910"
                                  << "Digital Color Filter:Old portrait";
        QTest::newRow("green") << "Green strengthen" << "2436C8CE-3090-4f7d-829E-06FBCE1B4DD4"
                               << "Digital Color Filter:Green strengthen";
        QTest::newRow("buff") << "Buff filter" << "1A8188B9-A8C2-4203-9C08-1FB65B4408B2"
                              << "Digital Color Filter:Buff filter";
        QTest::newRow("salmon") << "Salmon pink" << "0B4C3D1D-3AD5-4e65-9E5B-93AF0FF5A4C0"
                                << "Digital Color Filter:Salmon pink";
        QTest::newRow("yellow green") << "Yellow green" << "7B96E08B-AACE-4b2c-8998-32C6D0F1F44D"
                                      << "Digital Color Filter:Yellow green";
        QTest::newRow("blue") << "Blue outline" << "E6F206E8-C896-4c51-B556-CB6A14A84463"
                              << "Digital Color Filter:Blue outline";
        // Only the identity falls back: presetName() still returns "Sepia", while ownPreset() is
        // null.
        QTest::newRow("unknown") << "Sepia" << "42DE8C84-4877-4d44-A45A-4221366981CA" << "Digital Color Filter";
    }
    void identities()
    {
        QFETCH(QString, preset);
        QFETCH(QString, guid);
        QFETCH(QString, name);
        // The plug-in is asked by full name, so for the unknown preset this makes the plain
        // filter, whose GUID that row expects.
        std::unique_ptr<KelvToolBase> filter(KelvColorTools::newTool(name));
        ColorFilterProbe named(nullptr, preset);
        QCOMPARE(named.getGUID(), guid);
        QCOMPARE(named.getName(), name);
        QCOMPARE(named.getInfo(), QString("Digital color filter, select a filter or configure an custom filter"));
        QCOMPARE(named.presetName(), preset);
        // A colon appears only in the names of preset instances, so it tells whether a preset of
        // its own is expected.
        QCOMPARE(named.ownPreset() != nullptr, name.contains(':'));
        // The plug-in's instance of that name is the same filter.
        QVERIFY(filter);
        QCOMPARE(filter->getGUID(), guid);
    }

    // The icon model: the preset's colours in 1/255, the defaults without a preset.
    void iconPreview_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<QRgb>("expected");
        // At a transparency of 50 the result lies half-way between source and coloured value: red
        // (128 + 64) / 2 = 96, blue (128 + 32) / 2 = 80. Blue gets half as much colour because c1
        // is #ffff80.
        QTest::newRow("buff, grey") << "Buff filter" << qRgb(128, 128, 128) << qRgb(96, 96, 80);
        QTest::newRow("buff, orange") << "Buff filter" << qRgb(200, 100, 50) << qRgb(148, 74, 31);
        QTest::newRow("old photograph") << "Old photograph" << qRgb(200, 100, 50) << qRgb(112, 131, 98);
        // The same colours as for the opaque grey: alpha is passed through and must not weigh on
        // the result.
        QTest::newRow("alpha kept") << "Buff filter" << qRgba(128, 128, 128, 17) << qRgba(96, 96, 80, 17);
        // The defaults: bicolor overlay of #ff8080 and #ffba75 at half weight.
        QTest::newRow("unknown preset") << "Sepia" << qRgb(0, 0, 0) << qRgb(0, 0, 0);
        // Overlay leaves white as it is, whatever the colour.
        QTest::newRow("plain, white") << "" << qRgb(255, 255, 255) << qRgb(255, 255, 255);
        // Overlay with #ff8080 gives red 2 * 51 * 255 / 255 = 102, and half-way to the source 51
        // is 76.5, kept as 76. Green gives 2 * 51 * 128 / 255 = 51.2, which ends at 51.
        QTest::newRow("plain, dark grey") << "" << qRgb(51, 51, 51) << qRgb(76, 51, 51);
    }
    void iconPreview()
    {
        QFETCH(QString, preset);
        QFETCH(QRgb, source);
        QFETCH(QRgb, expected);
        ColorFilterProbe named(nullptr, preset);
        const QRgb got = iconPixel(&named, source);
        QVERIFY2(got == expected, qPrintable(QString::number(got, 16)));
        QCOMPARE(named.getPreview(nullptr), nullptr);
    }

    // Colours reach the program in 1/256 of their components; the scalars as they are.
    void uniforms()
    {
        // The uniforms are read from the tool's program, so the tool is activated first.
        QVERIFY(activate());
        tool()->setDarkColor(QColor("#ff8080"));
        tool()->setMiddleColor(QColor(0, 64, 255));
        tool()->setBrightColor(QColor());
        tool()->setTransparent(53);
        tool()->setMono(true);
        tool()->setMethod(2);
        tool()->setType(0);
        // 255 / 256 = 0.99609375 and 128 / 256 = 0.5, both exact in a float. Division by 255 would
        // give 1 and about 0.502.
        QCOMPARE(tool()->uniform("darkcolor"), QVector4D(0.99609375f, 0.5f, 0.5f, 0));
        QCOMPARE(tool()->uniform("middlecolor"), QVector4D(0, 0.25f, 0.99609375f, 0));
        QCOMPARE(tool()->uniform("brightcolor"), QVector4D(0, 0, 0, 0)); // not valid: black
        // The percentage is sent as a fraction, 53 becoming 0.53.
        QCOMPARE(tool()->uniform("transparent").x(), 0.53f);
        QCOMPARE(tool()->uniform("mono").x(), 1.0f);
        QCOMPARE(tool()->uniform("method").x(), 2.0f);
        QCOMPARE(tool()->uniform("type").x(), 0.0f);
        tool()->cancel();
    }

    // 50 bytes: the transparency as a double, mono, method, type, three colour records.
    void bytesRoundTrip()
    {
        Model model;
        model.transparent = 37;
        model.mono = true;
        model.method = 2;
        model.type = 0;
        model.dark = QColor(1, 2, 3);
        model.middle = QColor(250, 128, 9);
        model.bright = QColor();
        const QByteArray bytes = stepBytes(model);
        // 8 for the double, 1 for mono, 4 each for method and type, and 11 for each of the three
        // colours: 17 + 33 = 50.
        QCOMPARE(bytes.size(), 50);
        // A fresh probe has none of these values beforehand, so whatever it returns came from the
        // bytes.
        ColorFilterProbe reader(nullptr);
        reader.readParamBytes(bytes);
        QCOMPARE(reader.paramBytes(), bytes);
        QCOMPARE(reader.getTransparent(), 37.0f);
        QVERIFY(reader.isMono());
        QCOMPARE(reader.getMethod(), 2);
        QCOMPARE(reader.getType(), 0);
        QCOMPARE(reader.getMiddleColor(), QColor(250, 128, 9));
        // An unset colour stays unset through the bytes, although the program is sent black for
        // it.
        QVERIFY(!reader.getBrightColor().isValid());
    }

    // The render against the model with the program's colours (1/256), for every type
    // and method, mono, 16 bits, the edited channels and the selection.
    void rendersLikeTheModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("mono");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // Nine rows pair each type with each method on plain terms: no mono, 8 bits, all three
        // channels and no selection. In the channel mask 1 is red, 2 green and 4 blue, so 7 edits
        // them all.
        for (int type = 0; type < 3; ++type) {
            for (int method = 0; method < 3; ++method)
                QTest::addRow("type %d, method %d", type, method) << type << method << false << 4 << 7 << 0;
        }
        // These rows vary what the loop holds fixed: mono, 16-bit pixels, a mask of 6 that leaves
        // red alone, and a selection 11 pixels wide.
        QTest::newRow("mono overlay, 16-bit") << 1 << 0 << true << 8 << 7 << 0;
        QTest::newRow("tricolor, green and blue") << 2 << 0 << false << 4 << 6 << 0;
        QTest::newRow("16-bit, left part selected") << 2 << 2 << true << 8 << 7 << 11;
    }
    void rendersLikeTheModel()
    {
        QFETCH(int, type);
        QFETCH(int, method);
        QFETCH(bool, mono);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        Model model;
        model.transparent = 70;
        model.mono = mono;
        model.method = method;
        model.type = type;
        // Three clearly different colours, so that a mixed-up pair or band moves the result far
        // beyond the tolerance.
        model.dark = QColor(20, 60, 200);
        model.middle = QColor(240, 40, 90);
        model.bright = QColor(255, 250, 128);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        // The tolerance below is two 8-bit levels at either depth: 2 on an 8-bit layer and 2 * 257
        // = 514 on a 16-bit one, as 65535 / 255 = 257.
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(model));
        // Near the bands' edges the program's rounding of the luminance may pick the
        // neighbouring band: a level of slack covers it.
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after,
            [&model](KelvColorTools::Rgb c) {
                double rgb[3] = {c.r, c.g, c.b};
                // The pixel is changed in place. The 256 makes the model scale its colours as the
                // program does; the icon uses 255, so that value here would test against the wrong
                // rule.
                KelvToolDigitalColorFilter::filterPixel(model, 256, rgb);
                return KelvColorTools::Rgb{rgb[0], rgb[1], rgb[2]};
            },
            layer.wide() ? 2 * 257 : 2, 1));
    }

    // The plain filter opens as the reset sets it; the colour pairs follow the type.
    void panelShowsTheTypesPairs()
    {
        QVERIFY(activate());
        // The combo indexes are the type and method numbers themselves, so reordering the entries
        // would change what stored steps and presets mean in the panel.
        QCOMPARE(combo("filterCombo")->currentIndex(), 1);
        QCOMPARE(combo("superpositionCombo")->currentIndex(), 0);
        QVERIFY(!tool()->getWidget()->findChild<QCheckBox *>("monoCheck")->isChecked());
        QCOMPARE(button("darkBtn")->styleSheet(), QString("background:#ff8080"));
        QCOMPARE(button("brightBtn")->styleSheet(), QString("background:#ffba75"));
        QCOMPARE(button("darkBtn")->property("class").toString(), QString("no_image"));
        QCOMPARE(tool()->getDarkColor(), QColor(255, 128, 128));
        QCOMPARE(tool()->getType(), 1);
        // The smallest choice is 1, so the panel cannot set the filter to no effect at all.
        QCOMPARE(qMakePair(transparency()->minimum(), transparency()->maximum()), qMakePair(1.0, 100.0));
        QWidget *window = tool()->getWidget()->window();
        // A child widget counts as visible only once its window is shown, and the screenshot needs
        // it on screen too.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QLabel *dark = tool()->getWidget()->findChild<QLabel *>("darkLabel");

        // The expected panel for one type; middle and bright tell whether those colour buttons are
        // shown. The dark button is visible for all three types.
        struct Shown {
            int type;
            const char *darkText;
            bool middle;
            bool bright;
        };
        // Type 1 comes last because the panel opens on it: setting a combo to its current index
        // emits no signal, so starting there would test nothing.
        const Shown cases[] = {{0, "Color:", false, false}, {2, "Dark color:", true, true}, {1, "Dark color:", false, true}};
        for (const Shown &shown : cases) {
            combo("filterCombo")->setCurrentIndex(shown.type);
            QCOMPARE(tool()->getType(), shown.type);
            QCOMPARE(dark->text(), QString(shown.darkText));
            QVERIFY(button("darkBtn")->isVisible());
            QCOMPARE(button("middleBtn")->isVisible(), shown.middle);
            QCOMPARE(tool()->getWidget()->findChild<QLabel *>("middleLabel")->isVisible(), shown.middle);
            QCOMPARE(button("brightBtn")->isVisible(), shown.bright);
            // Type 2 is the one that shows all three colour pairs.
            if (shown.type == 2)
                QVERIFY(KelvColorTools::saveScreenshot(tool(), "digital-color-filter"));
        }
        combo("superpositionCombo")->setCurrentIndex(2);
        QCOMPARE(tool()->getMethod(), 2);
        KelvColorTools::type(transparency(), "80");
        QCOMPARE(tool()->getTransparent(), 80.0f);
        tool()->getWidget()->findChild<QCheckBox *>("monoCheck")->click();
        QVERIFY(tool()->isMono());
        button("cancelBtn")->click();
        QVERIFY(!tool()->isActive());

        // The next activation resets all but the transparency and the middle colour.
        QVERIFY(activate());
        // The method was 2 and mono was on when the panel was cancelled, so these checks see a
        // real reset and not values left alone.
        QCOMPARE(tool()->getMethod(), 0);
        QVERIFY(!tool()->isMono());
        QCOMPARE(tool()->getTransparent(), 80.0f);
        tool()->cancel();
    }

    // Moving through a dialog previews each colour; cancelling restores the colour
    // held before, and the preview follows; accepting keeps the choice.
    void colorDialogs()
    {
        QVERIFY(activate());
        // Taken with the tool already active and before any dialog, to be compared after the final
        // cancel.
        const QByteArray before = m_fixture->pixels();
        QColor seen;
        // The handler runs in place of the user while the button's click is still in progress, and
        // its return value is the dialog's result.
        KelvMessageSink::getInstance()->setDialogHandler([&seen](QDialog *dialog) {
            auto *chooser = qobject_cast<QColorDialog *>(dialog);
            chooser->setCurrentColor(QColor(0, 0, 255));
            // Read while the dialog is still open, which proves that the tool follows the chooser
            // before anything is accepted.
            seen = tool()->getDarkColor();
            // A second move before rejecting makes sure that the colour from before the dialog
            // returns, and not the previous preview.
            chooser->setCurrentColor(QColor(0, 255, 0));
            return int(QDialog::Rejected);
        });
        button("darkBtn")->click();
        QCOMPARE(seen, QColor(0, 0, 255));
        QCOMPARE(tool()->getDarkColor(), QColor(255, 128, 128));
        QCOMPARE(button("darkBtn")->styleSheet(), QString("background:#ff8080"));
        // The restored colour must reach the program as well, or the picture would go on showing
        // green.
        QCOMPARE(tool()->uniform("darkcolor"), QVector4D(0.99609375f, 0.5f, 0.5f, 0));

        // The first colour is only passed through; the second is the accepted one and must be the
        // one kept.
        KelvColorTools::answerColorDialog({QColor(9, 9, 9)}, QColor(16, 32, 64));
        button("brightBtn")->click();
        QCOMPARE(tool()->getBrightColor(), QColor(16, 32, 64));
        // 16, 32 and 64 are 10, 20 and 40 in hex.
        QCOMPARE(button("brightBtn")->styleSheet(), QString("background:#102040"));
        tool()->cancel();
        // Cancelling the tool drops even an accepted colour: the dialog settles the parameter, not
        // the layer.
        QCOMPARE(m_fixture->pixels(), before);
    }

    // A preset instance opens with its preset, previews and applies it: the layer ends
    // as its icon shows the picture.
    void presetInstanceAppliesItsIcon_data()
    {
        // The row is named after its preset, so a failure shows which one broke.
        QTest::addColumn<QString>("preset");
        for (const char *preset : {"Simulated hackers", "Old photograph", "Old portrait", "Green strengthen",
                                   "Buff filter", "Salmon pink", "Yellow green", "Blue outline"})
            QTest::newRow(preset) << preset;
    }
    void presetInstanceAppliesItsIcon()
    {
        QFETCH(QString, preset);
        ColorFilterProbe named(nullptr, preset);
        const ColorFilterPreset *own = named.ownPreset();
        QVERIFY(own);
        // Kept apart from the document, because the icon is made after the layer has been changed
        // and still needs the untouched source.
        const QImage picture = KelvGLTest::patternImage(40, 30);
        m_fixture->open(picture);
        // This probe is not the one behind tool(), so it is activated on the document directly.
        named.active(m_fixture->document());
        QVERIFY(named.isActive());
        auto *panel = named.panel();
        QCOMPARE(panel->findChild<QComboBox *>("filterCombo")->currentIndex(), own->type);
        QCOMPARE(panel->findChild<QComboBox *>("superpositionCombo")->currentIndex(), own->method);
        QCOMPARE(panel->findChild<QCheckBox *>("monoCheck")->isChecked(), own->mono);
        // c1 is the dark colour of the panel.
        QCOMPARE(panel->color(KelvToolDigitalColorFilterWidget::Dark), own->c1);
        QCOMPARE(panel->findChild<QPushButton *>("darkBtn")->styleSheet(), "background:" + own->c1.name());
        QCOMPARE(named.getTransparent(), float(own->transparent));
        // Applied without touching a control, so the result comes from the preset alone.
        named.ok();
        // The cast is needed only because getPreview takes a non-const pointer; the icon is a
        // separate image.
        std::unique_ptr<QImage> icon(named.getPreview(const_cast<QImage *>(&picture)));
        const QByteArray after = m_fixture->pixels(); // blue, green, red, alpha
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QRgb shown = icon->pixel(x, y);
                // Four bytes per pixel in rows of 40: pixel (3, 2) starts at (2 * 40 + 3) * 4 =
                // 332.
                const char *pixel = after.constData() + (y * 40 + x) * 4;
                // Reordered to red, green, blue to match the icon. Without uchar a signed char
                // would turn 200 into -56.
                const int got[] = {uchar(pixel[2]), uchar(pixel[1]), uchar(pixel[0])};
                const int expected[] = {qRed(shown), qGreen(shown), qBlue(shown)};
                for (int c = 0; c < 3; ++c) {
                    // Two levels of slack, since the icon scales colours by 1/255 and the program
                    // by 1/256, and each rounds in its own way.
                    if (std::abs(got[c] - expected[c]) > 2)
                        QFAIL(qPrintable(QString("(%1, %2) channel %3: %4 for %5")
                                             .arg(x).arg(y).arg(c).arg(got[c]).arg(expected[c])));
                }
            }
        }
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKelvToolDigitalColorFilter)
#include "tst_kelvtooldigitalcolorfilter.moc"
