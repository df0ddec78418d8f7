/*
 * Checks the monochrome tool at three levels: its stored parameters, its rendered pixels and its
 * panel. A probe subclass opens the tool's shader inputs to the tests and counts calls to apply(),
 * and the test base hands out that probe through tool(). Rendering is judged by replaying a step
 * from three doubles, in the order hue, saturation, lightness gain, and comparing the result with
 * a formula computed here. The panel test is one long sequence in which each part starts from the
 * values the previous part left.
 */
#include "KelvColorToolFixture.h"
#include "KelvMessageSink.h"
#include "KelvToolMonochrome.h"
#include "SliderAndSpinBox.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>

// The tool with its program in reach and its previews counted.
class MonochromeProbe : public KelvToolMonochrome
{
public:
    using KelvToolMonochrome::KelvToolMonochrome;
    float uniform(const char *name)
    {
        // Runs passParamsToShader() through the helper and reads the named uniform afterwards, so
        // the result reflects the tool's present values and not those of the last preview. The
        // uniforms read here are scalars, hence x().
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); }).x();
    }
    void apply() override
    {
        ++applies;
        // Forwards to the real tool after counting, so previews still render and the probe behaves
        // like the tool itself.
        KelvToolMonochrome::apply();
    }
    // This is never reset, so a test compares it with a copy taken earlier and not with a fixed
    // number.
    int applies = 0;
};

// Monochrome: clamps and bytes, the render against the HSL formula on the CPU (a plain
// grey with all three inputs at zero, as the background mono brush runs it), and the
// panel with its colour button and dialog.
class TestKelvToolMonochrome : public KelvPanelToolTestCase<MonochromeProbe>
{
    Q_OBJECT

private:
    static SliderAndSpinBox *control(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }
    static QPushButton *colorButton() { return tool()->getWidget()->findChild<QPushButton *>("colorBtn"); }
    static KelvColorTools::Rgb toned(KelvColorTools::Rgb c, double hue, double saturation, double gain)
    {
        double l = (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
        // A positive gain moves the lightness towards 1 and a negative one towards 0, so the
        // result stays within 0 to 1 for gains from -1 to 1. From a lightness of 0.5, a gain of
        // 0.4 gives 0.5 + 0.5 * 0.4 = 0.7 and a gain of -0.6 gives 0.5 * 0.4 = 0.2.
        l = gain >= 0 ? l + (1 - l) * gain : l * (1 + gain);
        return KelvColorTools::fromHsl(hue, saturation, l);
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        // Clears the dialog handler of the shared sink, so that one set during a test cannot
        // answer a dialog in the next.
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvFilterTestCase::cleanup();
    }

    void clampsAndBytes()
    {
        QCOMPARE(tool()->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4632006"));
        tool()->initParams();
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({0.5, 0.5, 0}));
        // Each setter is given a value outside its range: hue and saturation are held to 0 to 1
        // and the gain to -1 to 1, with both ends of the gain tried.
        tool()->setHue(1.2f);
        tool()->setSaturation(-0.1f);
        tool()->setLightnessGain(-2);
        QCOMPARE(tool()->getHue(), 1.0f);
        QCOMPARE(tool()->getSaturation(), 0.0f);
        QCOMPARE(tool()->getLightnessGain(), -1.0f);
        tool()->setLightnessGain(1.2f);
        QCOMPARE(tool()->getLightnessGain(), 1.0f);
        // The tool's values are floats but are stored as doubles. Widening float literals gives
        // doubles that survive the round trip exactly; a plain 0.123 would come back as slightly
        // different bytes.
        const QByteArray bytes = KelvColorTools::doubleBytes({double(0.123f), double(0.9f), double(-0.37f)});
        QCOMPARE(bytes.size(), 24);
        tool()->readParamBytes(bytes);
        QCOMPARE(tool()->getSaturation(), 0.9f);
        QCOMPARE(tool()->paramBytes(), bytes);
    }

    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, unset inputs: grey") << 4 << 0.0 << 0.0 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, unset inputs: grey") << 8 << 0.0 << 0.0 << 0.0 << 7 << 0;
        QTest::newRow("8-bit, the defaults") << 4 << 0.5 << 0.5 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, warm, lighter") << 8 << 0.08 << 0.7 << 0.4 << 7 << 0;
        QTest::newRow("8-bit, violet, darker") << 4 << 0.8 << 1.0 << -0.6 << 7 << 0;
        // The mask 6 is green (2) plus blue (4), so red has to keep its old values in this row.
        QTest::newRow("green and blue only") << 4 << 0.3 << 0.6 << 0.1 << 6 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 0.6 << 0.3 << -0.2 << 7 << 21;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, hue);
        QFETCH(double, saturation);
        QFETCH(double, gain);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer,
                                                               KelvColorTools::doubleBytes({hue, saturation, gain}));
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            return toned(c, hue, saturation, gain);
        }));
        // The stricter check below applies to the rows with zero inputs and all three channels
        // edited. Zero saturation must give a true grey, so blue, green and red have to be equal
        // in each pixel; the other rows are finished here.
        if (hue != 0 || saturation != 0 || gain != 0 || channels != 7)
            return;
        for (int pixel = 0; pixel < layer.width * layer.height; ++pixel) {
            const int blue = layer.value(after, pixel * 4);
            QCOMPARE(layer.value(after, pixel * 4 + 1), blue);
            QCOMPARE(layer.value(after, pixel * 4 + 2), blue);
        }
    }

    void panelAndColorDialog()
    {
        QVERIFY(activate());
        // The sliders show degrees and percent while the tool holds fractions: hue 0.5 * 360 = 180
        // and saturation 0.5 * 100 = 50.
        QCOMPARE(control("hSlider")->value(), 180.0);
        QCOMPARE(control("sSlider")->value(), 50.0);
        QCOMPARE(control("lSlider")->value(), 0.0);
        QCOMPARE(colorButton()->property("class").toString(), QString("no_image"));
        QCOMPARE(colorButton()->styleSheet(), "background:" + QColor::fromHslF(0.5f, 0.5f, 0.5f).name());
        KelvColorTools::type(control("lSlider")->findChild<QDoubleSpinBox *>(), "-35");
        QCOMPARE(tool()->getLightnessGain(), -0.35f);
        QCOMPARE(tool()->uniform("lGain"), -0.35f);
        QCOMPARE(tool()->uniform("hue"), 0.5f);

        struct Choice {
            QColor colour;
            double hue, saturation;
        };
        // The grey has no hue of its own in QColor, and 0 is expected for it. The last colour's
        // saturation of 128 out of 255 is about 50.2 percent, and the panel is expected to take it
        // as a whole 50.
        const Choice choices[] = {{Qt::red, 0, 100}, {QColor(90, 90, 90), 0, 0}, {QColor::fromHsl(90, 128, 100), 90, 50}};
        for (const Choice &choice : choices) {
            // The answer is arranged before the click, because click() runs the button's handler
            // before it returns.
            KelvColorTools::answerColorDialog({}, choice.colour);
            colorButton()->click();
            QCOMPARE(control("hSlider")->value(), choice.hue);
            QCOMPARE(control("sSlider")->value(), choice.saturation);
            QCOMPARE(tool()->getHue(), float(choice.hue / 360));
            QCOMPARE(tool()->getSaturation(), float(choice.saturation / 100));
        }
        // The button shows hue and saturation at a fixed lightness of 0.5, even though the gain is
        // still -0.35 from the typing above.
        QCOMPARE(colorButton()->styleSheet(), "background:" + QColor::fromHslF(0.25f, 0.5f, 0.5f).name());
        // Cancelled: nothing changes and nothing is previewed.
        const QByteArray bytes = tool()->paramBytes();
        const int applies = tool()->applies;
        // An invalid colour is what QColorDialog returns when it is cancelled.
        KelvColorTools::answerColorDialog({}, QColor());
        colorButton()->click();
        QCOMPARE(tool()->applies, applies);
        QCOMPARE(tool()->paramBytes(), bytes);
        QCOMPARE(control("hSlider")->value(), 90.0);

        tool()->getWidget()->findChild<QPushButton *>("resetBtn")->click();
        // Hue stood at 0.25 and the gain at -0.35 before the click, so matching bytes show that
        // reset restores the values themselves and not just the sliders.
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({0.5, 0.5, 0}));
        QCOMPARE(control("hSlider")->value(), 180.0);
        QCOMPARE(tool()->getWidget()->findChild<QPushButton *>("resetBtn")->text(), QString("Default"));

        QWidget *window = tool()->getWidget()->window();
        // The window has to be exposed before the picture of the panel is taken below.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Monochrome Settings"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "monochrome"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolMonochrome)
#include "tst_kelvtoolmonochrome.moc"
