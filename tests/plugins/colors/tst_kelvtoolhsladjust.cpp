/*
 * Tests a hue, saturation and lightness tool whose state is seven gains and one overlap offset. A
 * gain is a vector of hue in turns, saturation and lightness; index 0 acts on all colours and 1 to
 * 6 on the ranges from red to magenta. The Gains array is the common currency: stepBytes turns it
 * into the tool's stored form, and adjusted computes from it the colour the render must match. The
 * panel test works in whole degrees and percent, and checks how these convert to gains and slider
 * pointers.
 */
#include "KelvColorSliderWidget.h"
#include "KelvColorToolFixture.h"
#include "KelvToolHslAdjust.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

using KelvColorTools::streamed;
using Gains = std::array<QVector3D, 7>; // all colours, then the six ranges

// The tool with its program in reach, for its uniforms.
class HslProbe : public KelvToolHslAdjust
{
public:
    using KelvToolHslAdjust::KelvToolHslAdjust;
    // The lambda passes the tool's current parameters to the program, so a test can set a value
    // and read its uniform without rendering.
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
};

// Hue, saturation and lightness: clamps, bytes and uniforms, the render against the
// range weighting on the CPU, and the panel's targets, spin boxes and pointers.
class TestKelvToolHslAdjust : public KelvPanelToolTestCase<HslProbe>
{
    Q_OBJECT

private:
    // The order is fixed: all colours, the six ranges, then the offset, which the tool stores once
    // for all targets.
    static QByteArray stepBytes(const Gains &gains, double offset)
    {
        return streamed([&](QDataStream &stream) {
            for (const QVector3D &gain : gains)
                stream << gain;
            stream << offset;
        });
    }
    template <class Control>
    static Control *control(const char *name)
    {
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    static QSpinBox *spin(const char *name) { return control<QSpinBox>(name); }
    static QComboBox *target() { return control<QComboBox>("comboBox"); }
    // The panel's own units, degrees for hue and percent for the other two, not the tool's gains.
    static QVector3D shown()
    {
        return QVector3D(float(spin("hSpin")->value()), float(spin("sSpin")->value()), float(spin("lSpin")->value()));
    }

    // Reference for one pixel with channels from 0 to 1: convert to HSL, add up the gains that
    // apply, adjust, and convert back.
    static KelvColorTools::Rgb adjusted(KelvColorTools::Rgb c, const Gains &gains, double offset)
    {
        const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), chroma = high - low;
        double l = (high + low) / 2, s = 0, h = 0;
        if (chroma > 0) {
            // A chroma above 0 keeps l strictly between 0 and 1, so the divisor cannot be 0; greys
            // keep s = 0 and h = 0.
            s = chroma / (1 - std::abs(2 * l - 1));
            h = high == c.r ? (c.g - c.b) / chroma : high == c.g ? (c.b - c.r) / chroma + 2 : (c.r - c.g) / chroma + 4;
            // Turns sixths into a full turn and wraps negatives: a red with more blue than green
            // may give -0.5, which becomes 0.9167.
            h = h / 6 - std::floor(h / 6);
        }
        // Greys get this gain alone, since without a hue they belong to no range.
        QVector3D gain = gains[0];
        if (chroma > 0) {
            // Computed in float first, like the overlap uniform. The lower bound keeps the
            // division below valid when the offset is 0, leaving an almost hard edge between
            // ranges.
            const double ramp = std::max(double(float(offset) * 0.083333336f), 0.0001);
            for (int i = 0; i < 6; ++i) {
                // Hue is a circle, so the shorter way round counts: 0.95 is 0.05 from red, not
                // 0.95.
                double d = std::abs(h - i / 6.0);
                d = std::min(d, 1 - d);
                // Ranges are centred a sixth of a turn apart and meet a twelfth from each centre.
                // With offset 0.5 the ramp is 1/24: the weight is 1 up to d = 1/24, 0.5 at 1/12
                // and 0 from 1/8. At a border both neighbours weigh 0.5, so their weights add up
                // to 1.
                gain += gains[size_t(i + 1)] * float(std::clamp((1.0 / 12 + ramp - d) / (2 * ramp), 0.0, 1.0));
            }
        }
        h += double(gain.x());
        h -= std::floor(h);
        s = std::clamp(s * (1 + double(gain.y())), 0.0, 1.0);
        // A positive gain goes towards white and a negative one towards black: l = 0.5 becomes
        // 0.625 for 0.25 and 0.25 for -0.5.
        const double z = double(gain.z());
        l = std::clamp(z >= 0 ? l + (1 - l) * z : l * (1 + z), 0.0, 1.0);
        return KelvColorTools::fromHsl(h, s, l);
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void clampsBytesAndUniforms()
    {
        QCOMPARE(tool()->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4632001"));
        tool()->initParams();
        const QByteArray defaults = stepBytes(Gains{}, 0.5);
        // Seven vectors of three doubles and the offset: 7 * 24 + 8 = 176.
        QCOMPARE(defaults.size(), 176);
        QCOMPARE(tool()->paramBytes(), defaults);
        QCOMPARE(defaults.right(8), KelvColorTools::doubleBytes({0.5}));
        tool()->setHue(0.7f, 0);
        tool()->setSaturation(-3, 4);
        tool()->setLightness(1.5f, 6);
        tool()->setOffset(-0.2f);
        tool()->setHue(0.3f, 7); // no such target
        QCOMPARE(tool()->getGain(0), QVector3D(0.5f, 0, 0));
        QCOMPARE(tool()->getGain(4), QVector3D(0, -1, 0));
        QCOMPARE(tool()->getGain(6), QVector3D(0, 0, 1));
        QCOMPARE(tool()->getOffset(), 0.0f);

        Gains gains{};
        gains[0] = QVector3D(0.1234f, -0.5f, 0.25f);
        gains[3] = QVector3D(-0.3f, 0.77f, -0.01f);
        // The offset is the widened float 0.29f because the tool keeps a float; a double 0.29
        // would not come back byte for byte.
        const QByteArray bytes = stepBytes(gains, double(0.29f));
        tool()->readParamBytes(bytes);
        QCOMPARE(tool()->getGain(3), gains[3]);
        QCOMPARE(tool()->paramBytes(), bytes);

        QVERIFY(activate());
        // Activation has put the offset back to 0.5, and 0.5 / 12 is this value, so the bytes must
        // be read again before the other uniforms are checked.
        QCOMPARE(tool()->uniform("overlap").x(), 0.041666668f);
        tool()->readParamBytes(bytes);
        QCOMPARE(tool()->uniform("allGain").toVector3D(), gains[0]);
        // The program counts the six ranges from 0 and keeps the all-colours gain apart, so
        // gains[3] is Gain[2].
        QCOMPARE(tool()->uniform("Gain[2]").toVector3D(), gains[3]);
        QCOMPARE(tool()->uniform("Gain[5]").toVector3D(), QVector3D());
        QCOMPARE(tool()->uniform("overlap").x(), 0.29f * 0.083333336f);
        tool()->cancel();
    }

    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<QVector3D>("all");
        QTest::addColumn<int>("range");
        QTest::addColumn<QVector3D>("gain");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        const QVector3D none, turn(0.25f, 0.3f, -0.2f), paler(-0.1f, -0.6f, 0.4f), strong(0.5f, 1, -0.7f);
        QTest::newRow("8-bit, the defaults") << 4 << none << 1 << none << 0.5 << 7 << 0;
        QTest::newRow("16-bit, the defaults") << 8 << none << 1 << none << 0.5 << 7 << 0;
        QTest::newRow("8-bit, all colours") << 4 << turn << 1 << none << 0.5 << 7 << 0;
        QTest::newRow("16-bit, all colours paler") << 8 << paler << 1 << none << 0.5 << 7 << 0;
        QTest::newRow("8-bit, reds, no overlap") << 4 << none << 1 << strong << 0.0 << 7 << 0;
        QTest::newRow("8-bit, greens, full overlap") << 4 << none << 3 << turn << 1.0 << 7 << 0;
        QTest::newRow("16-bit, blues and all") << 8 << paler << 5 << strong << 0.3 << 7 << 0;
        QTest::newRow("8-bit, magentas") << 4 << none << 6 << paler << 0.7 << 7 << 0;
        // The name refers to the channel mask 1; the range edited here is 2, the yellows.
        QTest::newRow("red only") << 4 << turn << 2 << strong << 0.5 << 1 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << turn << 4 << paler << 0.5 << 7 << 9;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(QVector3D, all);
        QFETCH(int, range);
        QFETCH(QVector3D, gain);
        QFETCH(double, offset);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        Gains gains{};
        gains[0] = all;
        // The range must be 1 to 6, as 0 would overwrite the all-colours gain set above.
        gains[size_t(range)] = gain;
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(gains, offset));
        // With no gains the trip through HSL must not change a single byte, at either depth.
        if (gains == Gains{})
            QCOMPARE(after, before);
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            return adjusted(c, gains, offset);
        }));
    }

    // Each target keeps its values; switching shows them and writes nothing back.
    void targetsKeepTheirValues()
    {
        QVERIFY(activate());
        QCOMPARE(target()->currentIndex(), 0);
        QCOMPARE(shown(), QVector3D());
        QCOMPARE(spin("oSpin")->value(), 50);
        target()->setCurrentIndex(1); // Red
        KelvColorTools::type(spin("sSpin"), "40");
        QCOMPARE(tool()->getGain(1), QVector3D(0, 0.4f, 0));
        // The pointer runs from 0 to 1 over -100 to 100 percent, so 40 sits at (0.4 + 1) / 2 =
        // 0.7.
        QCOMPARE(control<KelvColorSliderWidget>("sSlider")->getValue(0), 0.7f);
        KelvColorTools::type(spin("oSpin"), "29");
        QCOMPARE(control<QSlider>("oSlider")->value(), 29);
        target()->setCurrentIndex(5); // Blue
        QCOMPARE(shown(), QVector3D());
        target()->setCurrentIndex(1);
        QCOMPARE(shown(), QVector3D(0, 40, 0));
        // The offset was typed while Red was the target and survives the switches, as it belongs
        // to no single target.
        QCOMPARE(spin("oSpin")->value(), 29);
        QCOMPARE(tool()->getOffset(), 0.29f);

        // Hue spin box ends: -180 is half a turn back with the pointer at 0, 180 at 1.
        const std::pair<const char *, float> ends[] = {{"-180", 0.0f}, {"180", 1.0f}, {"45", 0.625f}};
        // The pointer is degrees / 360 + 0.5, so 45 gives 0.125 + 0.5 = 0.625.
        for (auto [text, pointer] : ends) {
            KelvColorTools::type(spin("hSpin"), text);
            QCOMPARE(tool()->getGain(1).x(), float(QByteArray(text).toInt() / 360.0));
            QCOMPARE(control<KelvColorSliderWidget>("hSlider")->getValue(0), pointer);
        }
        // A dragged pointer gives whole degrees, truncated, and snaps to them.
        emit control<KelvColorSliderWidget>("hSlider")->valueChanged(0, 0.999f);
        // (0.999 - 0.5) * 360 is 179.64, cut to 179.
        QCOMPARE(spin("hSpin")->value(), 179);
        QCOMPARE(tool()->getGain(1).x(), float(179 / 360.0));
        QCOMPARE(control<KelvColorSliderWidget>("hSlider")->getValue(0), float(179 / 360.0 + 0.5));
        emit control<KelvColorSliderWidget>("lSlider")->valueChanged(0, 0.25f);
        // The middle of the slider is 0 percent, so 0.25 means 2 * 0.25 - 1 = -0.5.
        QCOMPARE(spin("lSpin")->value(), -50);

        // Stored values between whole degrees survive showing them; the panel rounds
        // halves away from zero.
        Gains gains{};
        // 0.1234 of a turn is 44.4 degrees, shown as 44. The eighths are exact in binary, so 12.5
        // percent is a true half and shows as 13, or -13 when negative.
        gains[2] = QVector3D(0.1234f, -0.125f, 0.125f);
        tool()->readParamBytes(stepBytes(gains, 0.125));
        tool()->panel()->updateWidget();
        QCOMPARE(spin("oSpin")->value(), 13);
        target()->setCurrentIndex(2); // Yellow
        QCOMPARE(shown(), QVector3D(44, -13, 13));
        target()->setCurrentIndex(0);
        QCOMPARE(tool()->paramBytes(), stepBytes(gains, 0.125));

        // The changed gain belongs to Yellow while all colours are shown, so Reset has to clear
        // hidden targets too.
        control<QPushButton>("resetBtn")->click();
        QCOMPARE(target()->currentIndex(), 0);
        QCOMPARE(tool()->paramBytes(), stepBytes(Gains{}, 0.5));

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("HSL Settings"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "hsl"));
        target()->setCurrentIndex(1);
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "hsl-red"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolHslAdjust)
#include "tst_kelvtoolhsladjust.moc"
