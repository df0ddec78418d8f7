/*
 * Drives a colour balance tool through its parameter bytes, its indexed setter and its panel, and
 * checks that these agree with the uniforms and pixels that result. stepBytes() builds the
 * parameters of a step, which go straight into the tool or through applyStep() to a rendered
 * layer; balanced() recomputes that layer on the CPU, pixel by pixel. The panel tests call
 * activate() before control() or shown(), since both look inside the tool's widget. init() opens a
 * fresh picture before each test and each data row.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolColorBalance.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <array>

using KelvColorTools::streamed;
using Ranges = std::array<QVector3D, 3>;

// The tool with its program in reach, for its uniforms.
class ColorBalanceProbe : public KelvToolColorBalance
{
public:
    using KelvToolColorBalance::KelvToolColorBalance;
    QVector3D uniform(const char *name)
    {
        // The lambda hands the tool's current parameters to the program, so that the uniform
        // reflects them even if nothing was drawn since the last change.
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); }).toVector3D();
    }
};

// Colour balance: its ranges, bytes and per-axis uniforms, the render against its tonal
// weighting on the CPU and the panel with its radios, sliders and spin boxes.
class TestKelvToolColorBalance : public KelvPanelToolTestCase<ColorBalanceProbe>
{
    Q_OBJECT

private:
    static QByteArray stepBytes(const Ranges &ranges, bool preserve)
    {
        return streamed([&](QDataStream &stream) {
            // The order is shadows, midtones, highlights, then the flag. Each component takes 8
            // bytes as a double and the flag one, so a step has 3 x 3 x 8 + 1 = 73 bytes.
            for (const QVector3D &r : ranges)
                stream << r;
            stream << preserve;
        });
    }
    template <class Control>
    static Control *control(const char *name)
    {
        // The lookup goes by object name as well as type and gives null when nothing matches, so a
        // control renamed in the form must be renamed here too.
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    // The red, green and blue sliders.
    static QVector3D shown()
    {
        return QVector3D(float(control<QSlider>("redSlider")->value()), float(control<QSlider>("greenSlider")->value()),
                         float(control<QSlider>("blueSlider")->value()));
    }

    // What the program makes of one pixel.
    static KelvColorTools::Rgb balanced(KelvColorTools::Rgb c, const Ranges &ranges, bool preserve)
    {
        const auto smoothstep = [](double low, double high, double x) {
            const double t = std::clamp((x - low) / (high - low), 0.0, 1.0);
            return t * t * (3 - 2 * t);
        };
        const double lightness = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        // The weights add up to 1 at any lightness. At 0.25 shadows and midtones get 0.5 each, at
        // 0.5 the midtones get everything, at 0.75 midtones and highlights share equally. The two
        // curves meet at 0.5 without overlapping, which keeps the midtone weight from going below
        // 0.
        const double shadows = 1 - smoothstep(0, 0.5, lightness), highlights = smoothstep(0.5, 1, lightness);
        const double weights[] = {shadows, 1 - shadows - highlights, highlights};
        double shift[3] = {};
        // Each colour axis gets the weighted mean of its three range values, so equal values in
        // all ranges shift a pixel by that amount whatever its lightness.
        for (int axis = 0; axis < 3; ++axis) {
            for (int range = 0; range < 3; ++range)
                shift[axis] += weights[range] * double(ranges[size_t(range)][axis]);
        }
        // Taking the luma of the shift off each channel leaves the pixel's luma as it was, because
        // the three factors add up to 1. A shift of (0.390625, 0, 0) has luma 0.1168 and becomes
        // about (0.2738, -0.1168, -0.1168).
        const double luma = preserve ? 0.299 * shift[0] + 0.587 * shift[1] + 0.114 * shift[2] : 0;
        return {c.r + shift[0] - luma, c.g + shift[1] - luma, c.b + shift[2] - luma};
    }

private slots:
    void init()
    {
        // This slot takes the place of the inherited init(), so the shared setup runs only because
        // it is called here, ahead of the use of m_fixture.
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void rangesByIndexAndBytes()
    {
        // Exact comparison works after the round trip: a float widened to a double and narrowed
        // again comes back unchanged, even 0.1f, which has no exact binary form.
        const Ranges ranges{QVector3D(0.1f, -0.2f, 0.3f), QVector3D(-100 / 256.0f, 0, 1 / 256.0f),
                            QVector3D(0.37f, 0.5f, -0.01f)};
        for (bool preserve : {false, true}) {
            const QByteArray bytes = stepBytes(ranges, preserve);
            QCOMPARE(bytes.size(), 73);
            tool()->readParamBytes(bytes);
            QCOMPARE(tool()->isPreserveLuminsity(), preserve);
            QCOMPARE(tool()->getParams(1), ranges[1]);
            QCOMPARE(tool()->paramBytes(), bytes);
        }
        // An index outside 0 to 2 stands for range 0, in reading and writing alike: setParams(7)
        // changes the shadows and leaves range 2 alone.
        QCOMPARE(tool()->getParams(5), ranges[0]);
        QCOMPARE(tool()->getParams(-1), ranges[0]);
        tool()->setParams(7, QVector3D(1, 2, 3));
        QCOMPARE(tool()->getParams(0), QVector3D(1, 2, 3));
        QCOMPARE(tool()->getParams(2), ranges[2]);
    }

    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<QVector3D>("shadows");
        QTest::addColumn<QVector3D>("midtones");
        QTest::addColumn<QVector3D>("highlights");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // A default QVector3D is zero, so none leaves its range neutral. 0.390625 is 100 / 256,
        // what the red slider gives at 100.
        const QVector3D none, warm(0.390625f, 0, -0.2f), cool(-0.1f, 0.05f, 0.3f), green(0, 0.25f, 0);
        QTest::newRow("8-bit, the defaults") << 4 << none << none << none << true << 7 << 0;
        QTest::newRow("16-bit, the defaults") << 8 << none << none << none << true << 7 << 0;
        QTest::newRow("16-bit, neutral, not preserving") << 8 << none << none << none << false << 7 << 0;
        QTest::newRow("8-bit, warm shadows") << 4 << warm << none << none << false << 7 << 0;
        QTest::newRow("8-bit, every range, preserving") << 4 << warm << green << cool << true << 7 << 0;
        QTest::newRow("16-bit, cool highlights") << 8 << none << none << cool << false << 7 << 0;
        QTest::newRow("16-bit, every range, preserving") << 8 << cool << warm << green << true << 7 << 0;
        // The channels are a bit mask: 5 is binary 101, which leaves out green in the middle,
        // while the 7 of the other rows takes all three.
        QTest::newRow("red and blue only") << 4 << warm << warm << warm << true << 5 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << green << cool << warm << false << 7 << 17;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(QVector3D, shadows);
        QFETCH(QVector3D, midtones);
        QFETCH(QVector3D, highlights);
        QFETCH(bool, preserve);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const Ranges ranges{shadows, midtones, highlights};
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(ranges, preserve));
        // With every shift at zero the step must return the very same picture, which is checked
        // exactly and apart from the comparison with the reference.
        if (ranges == Ranges{})
            QCOMPARE(after, before);
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            return balanced(c, ranges, preserve);
        }));
    }

    // The sliders edit the range of the radio that is on; the program gets the ranges
    // by colour axis.
    void slidersEditTheSelectedRange()
    {
        QVERIFY(activate());
        QVERIFY(control<QRadioButton>("midtonesRadio")->isChecked());
        QCOMPARE(tool()->panel()->editedRange(), 1);
        control<QRadioButton>("shadowsRadio")->click();
        QCOMPARE(tool()->panel()->editedRange(), 0);
        control<QSlider>("redSlider")->setValue(100);
        QCOMPARE(control<QSpinBox>("redSpin")->value(), 100);
        // One slider step is 1/256, so 100 becomes 100 / 256 = 0.390625.
        QCOMPARE(tool()->getParams(0), QVector3D(0.390625f, 0, 0));
        QCOMPARE(tool()->uniform("redParams"), QVector3D(0.390625f, 0, 0));
        QCOMPARE(tool()->uniform("greenParams"), QVector3D());
        control<QRadioButton>("midtonesRadio")->click();
        QCOMPARE(tool()->panel()->editedRange(), 1);
        // Changing the radio loads the sliders from the newly chosen range; the 100 set for the
        // shadows must neither stay on show nor end up in the midtones.
        QCOMPARE(shown(), QVector3D(0, 0, 0));
        // Typed into a spin box, the value moves its slider.
        KelvColorTools::type(control<QSpinBox>("greenSpin"), "-40");
        QCOMPARE(control<QSlider>("greenSlider")->value(), -40);
        QCOMPARE(tool()->getParams(1), QVector3D(0, -0.15625f, 0));
        control<QRadioButton>("highlightsRadio")->click();
        control<QSlider>("blueSlider")->setValue(-7);
        // The green midtone value is still there after the sliders were reloaded for the
        // highlights, so loading them for another range writes nothing back.
        QCOMPARE(tool()->uniform("greenParams"), QVector3D(0, -0.15625f, 0));
        QCOMPARE(tool()->uniform("blueParams"), QVector3D(0, 0, -7 / 256.0f));
        QCOMPARE(tool()->uniform("redParams"), QVector3D(0.390625f, 0, 0));
        control<QRadioButton>("shadowsRadio")->click();
        QCOMPARE(shown(), QVector3D(100, 0, 0));

        QCOMPARE(tool()->uniform("preserveLuminsity").x(), 1.0f);
        control<QCheckBox>("luminsityCheckbox")->click();
        QVERIFY(!tool()->isPreserveLuminsity());
        QCOMPARE(tool()->uniform("preserveLuminsity").x(), 0.0f);
        tool()->cancel();
    }

    // Reset and every activation zero the ranges and turn the box on again; the radio
    // chosen before stays.
    void resetKeepsTheRadio()
    {
        QVERIFY(activate());
        control<QRadioButton>("highlightsRadio")->click();
        control<QSlider>("redSlider")->setValue(-60);
        control<QCheckBox>("luminsityCheckbox")->click();
        control<QPushButton>("resetBtn")->click();
        QVERIFY(control<QRadioButton>("highlightsRadio")->isChecked());
        QCOMPARE(tool()->panel()->editedRange(), 2);
        QCOMPARE(shown(), QVector3D(0, 0, 0));
        QVERIFY(control<QCheckBox>("luminsityCheckbox")->isChecked());
        QCOMPARE(tool()->paramBytes(), stepBytes(Ranges{}, true));
        // This value has to be set before the cancel: without it, the zeros found after the next
        // activation would prove nothing.
        control<QSlider>("greenSlider")->setValue(30);
        control<QPushButton>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(activate());
        QVERIFY(control<QRadioButton>("highlightsRadio")->isChecked());
        QCOMPARE(shown(), QVector3D(0, 0, 0));
        QCOMPARE(tool()->paramBytes(), stepBytes(Ranges{}, true));

        QWidget *window = tool()->getWidget()->window();
        // The window has to be on screen before its picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Color Balance Settings"));
        QCOMPARE(control<QCheckBox>("luminsityCheckbox")->text(), QString("Preseve Luminsity"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "color-balance"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolColorBalance)
#include "tst_kelvtoolcolorbalance.moc"
