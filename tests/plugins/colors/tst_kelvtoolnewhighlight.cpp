/*
 * Tests a shadow and highlight tool through its setters and stored bytes, its rendered output and
 * its panel. Each test starts on a freshly opened 40 by 30 pattern. The render test sends the
 * amounts as step bytes and compares the pixels before and after with a formula worked out in
 * double precision. The panel test moves the spin boxes and reads the uniforms back, which ties
 * slider, stored value and shader input together.
 */
#include "KelvColorToolProbe.h"
#include "KelvToolNewHighLight.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QPushButton>

using NewHighLightProbe = KelvColorToolProbe<KelvToolNewHighLight>;

// New Highlight/Shadow: unclamped setters, the uniforms "shader" and "highLight", the
// render against its luminance curve on the CPU and the panel with its own button names.
class TestKelvToolNewHighLight : public KelvPanelToolTestCase<NewHighLightProbe>
{
    Q_OBJECT

private:
    // The name must belong to a SliderAndSpinBox in the panel, because the first lookup is
    // dereferenced at once to reach the spin box inside it.
    static QDoubleSpinBox *spin(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name))->findChild<QDoubleSpinBox *>();
    }

private slots:
    // QtTest runs this before each test function and data row, so no row sees pixels changed by an
    // earlier one. The base version has to be called by hand, since this one takes its place.
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void settersKeepWhatTheyGet()
    {
        tool()->setShadow(1.5f);
        tool()->setHighLight(-0.5f);
        QCOMPARE(tool()->getShadow(), 1.5f);
        QCOMPARE(tool()->getHighLight(), -0.5f);
        // Both amounts are exact in binary, so float to double conversion cannot disturb the byte
        // comparison.
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({1.5, -0.5}));
    }

    void rendersLikeTheCurve_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("shadow");
        QTest::addColumn<double>("highLight");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // Channels is a bit mask in which 2 is green and 7 is all three; a selected width of 0
        // goes with the rows that have no selection.
        QTest::newRow("8-bit, the defaults") << 4 << 0.5 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, both full") << 8 << 1.0 << 1.0 << 7 << 0;
        QTest::newRow("green only") << 4 << 0.9 << 0.2 << 2 << 0;
        QTest::newRow("left part selected") << 4 << 0.3 << 0.8 << 7 << 9;
    }
    void rendersLikeTheCurve()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, shadow);
        QFETCH(double, highLight);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({shadow, highLight}));
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [=](KelvColorTools::Rgb c) {
            const double y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            // Black has no luminance to divide by, so it stays as it is.
            if (y <= 0)
                return c;
            // One gain for all three channels keeps their ratios. With y 0.5, shadow 0.5 and
            // highLight 0, the new luminance is 0.5 + 0.5 * 0.5 * 0.25 = 0.5625, a gain of 1.125.
            const double gain = (y + shadow * y * (1 - y) * (1 - y) - highLight * y * y * (1 - y)) / y;
            return KelvColorTools::Rgb{c.r * gain, c.g * gain, c.b * gain};
        }));
    }

    void panelWithItsOwnButtons()
    {
        QVERIFY(activate());
        QCOMPARE(spin("highSlider")->value(), 0.0);
        QCOMPARE(spin("lowSlider")->value(), 50.0);
        QCOMPARE(tool()->uniform("shader").x(), 0.5f);
        QCOMPARE(tool()->uniform("highLight").x(), 0.0f);
        // The boxes count in percent, so 20 reaches the program as 0.2; lowSlider feeds "shader"
        // and highSlider feeds "highLight".
        spin("lowSlider")->setValue(20);
        spin("highSlider")->setValue(70);
        QCOMPARE(tool()->uniform("shader").x(), 0.2f);
        QCOMPARE(tool()->uniform("highLight").x(), 0.7f);
        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("HightLight and Shadow"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "newhighlight"));
        panel->findChild<QPushButton *>("resetButton")->click();
        QCOMPARE(tool()->getShadow(), 0.5f);
        QCOMPARE(tool()->getHighLight(), 0.0f);
        panel->findChild<QPushButton *>("cancelButton")->click();
        QVERIFY(!tool()->isActive());
        // Read between Cancel and the next activation, so the comparison after OK starts from the
        // picture without the step. The default shadow of 0.5 is enough to change it.
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        panel->findChild<QPushButton *>("okButton")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and has no header for moc to process.
QTEST_MAIN(TestKelvToolNewHighLight)
#include "tst_kelvtoolnewhighlight.moc"
