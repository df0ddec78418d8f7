/*
 * Tests a tool that adjusts the inks of one colour range, the target, out of nine. Adjustments are
 * kept for all nine targets, but only those of the current one reach the program, together with
 * its index and the relative flag. stepBytes writes the whole stored form, membership gives the
 * weight of a colour in a target, and the render test joins both to predict the pixels. The panel
 * tests then switch targets to show that each keeps its own values and that OK applies just the
 * selected one.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolSelectiveColor.h"
#include "SliderAndSpinBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>

using KelvColorTools::streamed;
using Targets = std::array<QVector4D, 9>;

// The tool with its program in reach, for its uniforms.
class SelectiveColorProbe : public KelvToolSelectiveColor
{
public:
    using KelvToolSelectiveColor::KelvToolSelectiveColor;
    // Sends the tool's present parameters before reading, so a test sees the effect of its last
    // change. Scalars such as "color" come back in x.
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
};

// Selective colour: its bytes (also damaged ones), the uniforms of the current target,
// the render against the target weights on the CPU, and the panel.
class TestKelvToolSelectiveColor : public KelvPanelToolTestCase<SelectiveColorProbe>
{
    Q_OBJECT

private:
    // Field order is part of the stored format, with the target number last, so a step cut short
    // loses the target first. The two vectors and two doubles between the adjustments and the flag
    // are written as constants here.
    static QByteArray stepBytes(const Targets &targets, bool relative, int target)
    {
        return streamed([&](QDataStream &stream) {
            for (const QVector4D &t : targets)
                stream << t;
            stream << QVector3D(0, 0, 0) << QVector3D(1, 1, 1) << 0.0 << 1.0 << relative << qint32(target);
        });
    }
    // The control's class is a template argument because the panel mixes sliders, radio buttons, a
    // combo box and push buttons.
    template <class Control>
    static Control *control(const char *name)
    {
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    static void type(const char *slider, const char *text)
    {
        // Goes through the spin box inside the slider, so the change takes the same route as user
        // input.
        KelvColorTools::type(control<SliderAndSpinBox>(slider)->findChild<QDoubleSpinBox *>(), QString(text));
    }
    static QVector4D shown()
    {
        QVector4D values;
        const char *const names[] = {"cyanSlider", "magentaSlider", "yellowSlider", "blackSlider"};
        for (int i = 0; i < 4; ++i)
            values[i] = float(control<SliderAndSpinBox>(names[i])->value());
        return values;
    }
    static bool near(const QVector4D &a, const QVector4D &b) { return (a - b).length() < 1e-6f; }

    // How much a colour belongs to target `target`, as the program weighs it.
    static double membership(KelvColorTools::Rgb c, int target)
    {
        const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        switch (target) {
        // For the primaries, the lead over the next strongest channel counts: (0.8, 0.3, 0.5)
        // belongs to red by 0.3, and grey by 0.
        case 0: return c.r - std::max(c.g, c.b);
        case 1: return c.g - std::max(c.r, c.b);
        case 2: return c.b - std::max(c.r, c.g);
        // For the secondaries, the weaker of the two channels is measured against the third: (0.2,
        // 0.7, 0.6) belongs to cyan by 0.4.
        case 3: return std::min(c.g, c.b) - c.r;
        case 4: return std::min(c.r, c.b) - c.g;
        case 5: return std::min(c.r, c.g) - c.b;
        // Whites start where the darkest channel passes one half, so a lowest value of 0.75 gives
        // 0.5.
        case 6: return 2 * low - 1;
        // Middle tones peak where highest and lowest sum to 1 and fall to 0 at pure black and pure
        // white.
        case 7: return 1 - std::abs(high + low - 1);
        // Stands for target 8, the blacks: a highest channel of 0.1 gives 0.8, and from one half
        // upwards nothing is left.
        default: return 1 - 2 * high;
        }
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void bytesInTheirOrder()
    {
        QCOMPARE(tool()->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4632057"));
        tool()->initParams();
        const QByteArray defaults = stepBytes(Targets{}, true, 0);
        // Nine vectors of four doubles make 288 bytes, two of three make 48, two doubles 16, the
        // flag 1 and the target 4: 357 in all.
        QCOMPARE(defaults.size(), 357);
        QCOMPARE(tool()->paramBytes(), defaults);
        Targets targets{};
        // Only targets 4 and 8 are filled, with 8 current, so a mix-up of slots would show in
        // getParams or in the saved bytes.
        targets[4] = QVector4D(0.2f, -0.35f, 1.5f, -0.01f); // not clamped
        targets[8] = QVector4D(-1, 0, 0.5f, 0.25f);
        const QByteArray bytes = stepBytes(targets, false, 8);
        tool()->readParamBytes(bytes);
        QCOMPARE(tool()->currentColor(), 8);
        QVERIFY(!tool()->isRelative());
        QCOMPARE(tool()->getParams(), targets[8]);
        QCOMPARE(tool()->paramBytes(), bytes);
    }

    // A target outside 0 to 8 is taken as red; a short step does not crash either.
    void damagedSteps()
    {
        // 9 is the first number past the end and -1 the last before the start, the two nearest
        // misses for an array of nine.
        for (int target : {99, -1, 9}) {
            tool()->readParamBytes(stepBytes(Targets{}, true, target));
            QCOMPARE(tool()->currentColor(), 0);
        }
        const QByteArray whole = stepBytes(Targets{{QVector4D(0.5f, 0, 0, 0)}}, false, 3);
        // The cuts leave nothing, less than one double, a break inside the fourth vector, and a
        // target number lacking its last byte.
        for (int length : {0, 7, 100, 356}) {
            tool()->readParamBytes(whole.left(length));
            QVERIFY(tool()->currentColor() >= 0 && tool()->currentColor() < 9);
            // Reads and writes the slot of the current target, so an index left out of range by
            // the short step would be used here.
            tool()->setParams(tool()->getParams());
        }
        QVERIFY(activate());
        tool()->readParamBytes(stepBytes(Targets{}, true, 99));
        // Applying after a bad target takes the restored index through the render path as well.
        tool()->apply();
        tool()->cancel();
    }

    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QVector4D>("params");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        const QVector4D mix(-0.6f, 0.4f, 0.8f, 0.1f), strong(1, -1, 0.5f, -0.3f);
        // Target 0 gets zeros while the other eight are filled, so this row also shows that their
        // values have no effect.
        QTest::newRow("8-bit, nothing") << 4 << 0 << true << QVector4D() << 7 << 0;
        QTest::newRow("8-bit, reds, relative") << 4 << 0 << true << mix << 7 << 0;
        QTest::newRow("16-bit, reds, absolute") << 8 << 0 << false << mix << 7 << 0;
        QTest::newRow("8-bit, greens, absolute") << 4 << 1 << false << strong << 7 << 0;
        QTest::newRow("16-bit, blues, relative") << 8 << 2 << true << strong << 7 << 0;
        QTest::newRow("8-bit, cyans, absolute") << 4 << 3 << false << mix << 7 << 0;
        QTest::newRow("8-bit, magentas, relative") << 4 << 4 << true << strong << 7 << 0;
        QTest::newRow("16-bit, yellows, absolute") << 8 << 5 << false << strong << 7 << 0;
        QTest::newRow("8-bit, whites, absolute") << 4 << 6 << false << strong << 7 << 0;
        QTest::newRow("16-bit, middle tones, relative") << 8 << 7 << true << mix << 7 << 0;
        QTest::newRow("8-bit, blacks, absolute") << 4 << 8 << false << mix << 7 << 0;
        QTest::newRow("red and blue only") << 4 << 7 << false << strong << 5 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 7 << true << strong << 7 << 11;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, target);
        QFETCH(bool, relative);
        QFETCH(QVector4D, params);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        // Another target's values are stored too, but only the current one's apply.
        Targets targets{};
        // A large value in the unused slots makes any use of the wrong one plain in the pixels.
        targets.fill(QVector4D(0.9f, 0.9f, 0.9f, 0.9f));
        targets[size_t(target)] = params;
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(targets, relative, target));
        if (params == QVector4D())
            QCOMPARE(after, before);
        // Black is added to each ink amount, as in the uniform the program receives.
        const double k[] = {double(params.x() + params.w()), double(params.y() + params.w()),
                            double(params.z() + params.w())};
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            const double weight = std::clamp(membership(c, target), 0.0, 1.0);
            const double in[] = {c.r, c.g, c.b};
            double out[3];
            for (int i = 0; i < 3; ++i) {
                const double ink = 1 - in[i];
                // Take red 0.8 in (0.8, 0.3, 0.3) with k -0.5: the weight is 0.5 and the ink 0.2.
                // Relative mode gives 0.2 - 0.25 * 0.2 = 0.15, so 0.85; absolute mode gives 0.2 -
                // 0.25, clamped to 0, so 1.
                out[i] = 1 - std::clamp(ink + k[i] * weight * (relative ? ink : 1), 0.0, 1.0);
            }
            return KelvColorTools::Rgb{out[0], out[1], out[2]};
        }));
    }

    // The panel starts cleared of its updating flag; each activation shows red, zeros
    // and relative mode; the program gets the current target's values only.
    void panelAndUniforms()
    {
        KelvToolSelectiveColorWidget fresh;
        QVERIFY(!fresh.isUpdating());
        QVERIFY(activate());
        QVERIFY(tool()->panel()->isUpdating());
        QCOMPARE(control<QComboBox>("colorSelect")->currentIndex(), 0);
        // The list position is the target number that is stored and sent, so the order of the
        // items must match the cases in membership.
        QCOMPARE(control<QComboBox>("colorSelect")->itemText(7), QString("Middle Tone"));
        QCOMPARE(shown(), QVector4D());
        QVERIFY(control<QRadioButton>("relativeRadio")->isChecked());
        QCOMPARE(control<QRadioButton>("relativeRadio")->text(), QString(" Relative"));

        type("cyanSlider", "20");
        type("blackSlider", "10");
        // Cyan 0.2 and black 0.1 arrive as 0.3, and the untouched magenta and yellow still receive
        // the black.
        QVERIFY(near(tool()->uniform("params"), QVector4D(0.3f, 0.1f, 0.1f, 0)));
        QCOMPARE(tool()->uniform("color").x(), 0.0f);
        QCOMPARE(tool()->uniform("isRelative").x(), 1.0f);
        control<QRadioButton>("absoluteRadio")->click();
        QVERIFY(!tool()->isRelative());
        QCOMPARE(tool()->uniform("isRelative").x(), 0.0f);
        control<QRadioButton>("relativeRadio")->click();
        QCOMPARE(tool()->uniform("isRelative").x(), 1.0f);

        // Blue has not been adjusted, so the sliders must drop to zero and not carry over red's
        // values.
        control<QComboBox>("colorSelect")->setCurrentIndex(2); // Blue
        QCOMPARE(shown(), QVector4D());
        QCOMPARE(tool()->uniform("params"), QVector4D());
        QCOMPARE(tool()->uniform("color").x(), 2.0f);
        type("magentaSlider", "-45");
        // Going back and forth shows that both targets keep their own amounts while the other is
        // on display.
        control<QComboBox>("colorSelect")->setCurrentIndex(0);
        QCOMPARE(shown(), QVector4D(20, 0, 0, 10));
        control<QComboBox>("colorSelect")->setCurrentIndex(2);
        QCOMPARE(shown(), QVector4D(0, -45, 0, 0));
        // Pressed while blue is shown, yet red's values must go too; the byte comparison below
        // covers all nine slots.
        control<QPushButton>("resetBtn")->click();
        QCOMPARE(control<QComboBox>("colorSelect")->currentIndex(), 0);
        QCOMPARE(shown(), QVector4D());
        QCOMPARE(tool()->paramBytes(), stepBytes(Targets{}, true, 0));

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Selective Color"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "selective-color"));
        tool()->cancel();
    }

    // Red adjusted, then the target moved to green: OK applies green's zero adjustment.
    void okAppliesTheCurrentTargetOnly()
    {
        // Replaces the picture opened by init with a translucent one, so the exact comparison at
        // the end also covers pixels that are not opaque.
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        // A strong change to red makes it visible in the pixels if OK applied anything but the
        // current target.
        type("cyanSlider", "-80");
        control<QComboBox>("colorSelect")->setCurrentIndex(1);
        control<QPushButton>("okBtn")->click();
        QVERIFY(!tool()->isActive());
        QCOMPARE(m_fixture->pixels(), before);
    }
};

QTEST_MAIN(TestKelvToolSelectiveColor)
#include "tst_kelvtoolselectivecolor.moc"
