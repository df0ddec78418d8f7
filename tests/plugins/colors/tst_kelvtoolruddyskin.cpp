/*
 * Tests a skin tone tool that scales the ink, meaning one minus the colour value, of each channel.
 * Four amounts are stored, but the program gets three, because black is added to the others before
 * sending. The probe opens the uniform to the tests, stepBytes builds the stored form and shown
 * reads the panel back in the same order as the stored amounts. Stored amounts are fractions,
 * while the panel shows percent.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolRuddySkin.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// The tool with its program in reach, for its uniform.
class RuddySkinProbe : public KelvToolRuddySkin
{
public:
    using KelvToolRuddySkin::KelvToolRuddySkin;
    // Runs passParamsToShader through uniformAfter, so the value read is the one the tool sends
    // for its present amounts. The fourth component is dropped, as black has already been added to
    // the other three.
    QVector3D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); }).toVector3D();
    }
};

// Ruddy skin: its identity, bytes and uniform, the render against the ink formula on the
// CPU, and the panel whose red, green and blue sliders are cyan, magenta and yellow.
class TestKelvToolRuddySkin : public KelvPanelToolTestCase<RuddySkinProbe>
{
    Q_OBJECT

private:
    static QByteArray stepBytes(const QVector4D &params)
    {
        return KelvColorTools::streamed([&](QDataStream &stream) { stream << params; });
    }
    static SliderAndSpinBox *control(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }
    // The order has to match the stored vector: red, green, blue, black in x, y, z, w.
    static QVector4D shown()
    {
        return QVector4D(float(control("redSlider")->value()), float(control("greenSlider")->value()),
                         float(control("blueSlider")->value()), float(control("blackSlider")->value()));
    }
    // The uniform holds sums of floats, such as -0.5f + 0.2f, which need not equal the rounded
    // literal -0.3f, so a small distance is allowed.
    static bool near(const QVector3D &a, const QVector3D &b) { return (a - b).length() < 1e-6f; }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void identityAndBytes()
    {
        QCOMPARE(tool()->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B46320X9"));
        QCOMPARE(tool()->getName(), QString("Ruddy Skin Effect"));
        tool()->initParams();
        // The defaults rounded to single precision, as four doubles; nothing clamps.
        const QByteArray defaults = KelvColorTools::doubleBytes({double(-0.5f), double(0.11f), double(-0.3f), 0});
        // Four components at eight bytes each. QDataStream writes floats as doubles by default,
        // which is why the expected values pass through float first: double(0.11f) and 0.11 differ
        // in their last bytes.
        QCOMPARE(defaults.size(), 32);
        QCOMPARE(tool()->paramBytes(), defaults);
        // Amounts beyond -1 and 1 must survive reading and saving unchanged.
        const QVector4D odd(1.7f, -2.5f, 0.123f, -0.001f);
        tool()->readParamBytes(stepBytes(odd));
        QCOMPARE(tool()->getParams(), odd);
        QCOMPARE(tool()->paramBytes(), stepBytes(odd));
        tool()->readParamBytes(defaults);
        QCOMPARE(tool()->paramBytes(), defaults);
    }

    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<QVector4D>("params");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // The second mix reaches the clamp: its yellow 0.9 plus black 0.3 makes 1.2, so an ink of
        // 0.5 becomes 0.5 * 2.2 = 1.1 and is cut to 1.
        const QVector4D defaults(-0.5f, 0.11f, -0.3f, 0), inked(0.4f, -0.2f, 0.9f, 0.3f);
        QTest::newRow("8-bit, the defaults") << 4 << defaults << 7 << 0;
        QTest::newRow("16-bit, the defaults") << 8 << defaults << 7 << 0;
        QTest::newRow("8-bit, none") << 4 << QVector4D() << 7 << 0;
        QTest::newRow("16-bit, more ink and black") << 8 << inked << 7 << 0;
        QTest::newRow("green only") << 4 << inked << 2 << 0;
        QTest::newRow("8-bit, left part selected") << 4 << defaults << 7 << 13;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(QVector4D, params);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(params));
        // Zero amounts must leave the pixels identical to the byte, a stricter check than the
        // comparison with the formula below.
        if (params == QVector4D())
            QCOMPARE(after, before);
        // Black strengthens all three inks alike, so it joins each amount before the formula is
        // applied.
        const double k[] = {double(params.x() + params.w()), double(params.y() + params.w()),
                            double(params.z() + params.w())};
        // With the default red amount of -0.5, a red of 0.6 has ink 0.4, which halves to 0.2 and
        // gives 0.8. White has no ink, so no amount can change it.
        const auto inked = [](double v, double amount) { return 1 - std::clamp((1 - v) * (1 + amount), 0.0, 1.0); };
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [&](KelvColorTools::Rgb c) {
            return KelvColorTools::Rgb{inked(c.r, k[0]), inked(c.g, k[1]), inked(c.b, k[2])};
        }));
    }

    // Each activation shows the default mix; black is added to the three colours.
    void panelAndUniform()
    {
        QVERIFY(activate());
        QCOMPARE(shown(), QVector4D(-50, 11, -30, 0));
        QVERIFY(near(tool()->uniform("params"), QVector3D(-0.5f, 0.11f, -0.3f)));
        // Typing 20 percent black raises each of the three sent amounts by 0.2, for example 0.11
        // to 0.31, while the colour sliders keep their own values.
        KelvColorTools::type(control("blackSlider")->findChild<QDoubleSpinBox *>(), "20");
        QVERIFY(near(tool()->uniform("params"), QVector3D(-0.3f, 0.31f, -0.1f)));
        // The end of the range is checked both as the stored -1 and as the text shown, percent
        // sign included.
        KelvColorTools::type(control("redSlider")->findChild<QDoubleSpinBox *>(), "-100");
        QCOMPARE(tool()->getParams().x(), -1.0f);
        QCOMPARE(control("redSlider")->findChild<QDoubleSpinBox *>()->text(), QString("-100%"));
        // Bytes read back show in the panel through the preset list's refresh.
        tool()->readParamBytes(stepBytes(QVector4D(0.25f, 0, -0.75f, 0.5f)));
        // Reading bytes is followed by an explicit refresh, and only then are the sliders
        // compared. The amounts chosen are exact in binary, so 0.25 has to show as exactly 25.
        tool()->panel()->updateWidget();
        QCOMPARE(shown(), QVector4D(25, 0, -75, 50));
        tool()->getWidget()->findChild<QPushButton *>("resetBtn")->click();
        QCOMPARE(shown(), QVector4D(-50, 11, -30, 0));

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Ruddy Skin Effect"));
        QStringList labels;
        // The labels carry the ink names while the sliders beside them keep colour names, so
        // redSlider is the one the user sees as Cyan.
        for (const char *name : {"label_1", "label_2", "label_3", "label_4"})
            labels << window->findChild<QLabel *>(name)->text();
        QCOMPARE(labels, (QStringList{"Cyan", "Magenta", "Yellow", "Black"}));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "ruddy-skin"));
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }
};

QTEST_MAIN(TestKelvToolRuddySkin)
#include "tst_kelvtoolruddyskin.moc"
