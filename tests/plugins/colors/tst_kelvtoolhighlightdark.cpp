/*
 * Tests the Highlight/Shadow tool by comparing its setters, stored bytes, uniforms and rendered
 * pixels with the same two numbers, low for shadows and high for highlights. The bytes hold low
 * first and high second, and the tests that build or check them rely on that order. The render
 * test passes such bytes to applyStep and checks the result against a curve computed here. The
 * panel test instead follows the values from activation through an edit and Reset to Cancel.
 */
#include "KelvColorToolProbe.h"
#include "KelvToolHighlightdark.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

using HighlightdarkProbe = KelvColorToolProbe<KelvToolHighlightdark>;

// Highlight/Shadow: unclamped setters, bytes, uniforms, the render against its curve on
// the CPU and the panel.
class TestKelvToolHighlightdark : public KelvPanelToolTestCase<HighlightdarkProbe>
{
    Q_OBJECT

private:
    static SliderAndSpinBox *control(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void settersKeepWhatTheyGet()
    {
        // Both numbers lie outside 0 to 1 and are exact in binary, so the floats widen to the same
        // doubles in the byte check below.
        tool()->setHigh(1.5f);
        tool()->setLow(-0.25f);
        QCOMPARE(tool()->getHigh(), 1.5f);
        QCOMPARE(tool()->getLow(), -0.25f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({-0.25, 1.5}));
    }

    void rendersLikeTheCurve_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, the defaults") << 4 << 0.5 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, both full") << 8 << 1.0 << 1.0 << 7 << 0;
        QTest::newRow("8-bit, highlights") << 4 << 0.0 << 0.7 << 7 << 0;
        QTest::newRow("red only") << 4 << 0.8 << 0.3 << 1 << 0;
        QTest::newRow("left part selected") << 4 << 0.4 << 0.6 << 7 << 21;
        // The curve below uses 1.5 and -0.5 as they are, so the render must not clamp stored
        // values; a negative high brightens.
        QTest::newRow("stored out of range") << 4 << 1.5 << -0.5 << 7 << 0;
    }
    void rendersLikeTheCurve()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({low, high}));
        // Shadows are lifted first and the highlight step works on the lifted value, so the order
        // matters. With low = 0.5 and high = 0, c = 0.25 gives 0.25 + 0.25 * 0.5625 = 0.390625.
        // Black and white stay fixed, as both added terms are 0 there.
        const auto curve = [=](double c) {
            const double lifted = c + 2 * low * c * (1 - c) * (1 - c);
            return lifted - 2 * high * lifted * lifted * (1 - lifted);
        };
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [curve](KelvColorTools::Rgb c) {
            return KelvColorTools::Rgb{curve(c.r), curve(c.g), curve(c.b)};
        }));
    }

    void panelShowsTheDefaults()
    {
        // Values unlike the defaults are stored first, so the checks below show that activation
        // replaces them.
        tool()->readParamBytes(KelvColorTools::doubleBytes({0.1, 0.9}));
        // Counted after the bytes are read, so only activation and the later edit are measured:
        // one apply each.
        const int applies = tool()->applies;
        QVERIFY(activate());
        QCOMPARE(tool()->applies, applies + 1);
        QCOMPARE(control("highSlider")->findChild<QDoubleSpinBox *>()->value(), 0.0);
        // The boxes show percent: a low of 0.5 reads 50, and the 30 entered below becomes 0.3.
        QCOMPARE(control("lowSlider")->findChild<QDoubleSpinBox *>()->value(), 50.0);
        QCOMPARE(tool()->uniform("high").x(), 0.0f);
        QCOMPARE(tool()->uniform("low").x(), 0.5f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({0.5, 0.0}));
        control("highSlider")->findChild<QDoubleSpinBox *>()->setValue(30);
        QCOMPARE(tool()->uniform("high").x(), 0.3f);
        QCOMPARE(tool()->applies, applies + 2);
        // One width for both value boxes: the wider size hint plus 6.
        const int widest = std::max(control("highSlider")->spinBoxSizeHint().width(),
                                    control("lowSlider")->spinBoxSizeHint().width());
        QCOMPARE(control("lowSlider")->findChild<QDoubleSpinBox *>()->minimumWidth(), widest + 6);

        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("Highlight/Shadow Settings"));
        QCOMPARE(panel->findChild<QLabel *>("label")->text(), QString("Highlight Details:"));
        QCOMPARE(panel->findChild<QLabel *>("label_2")->text(), QString("Shadow Details:"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "highlightdark"));
        // High is 0.3 at this point, so the 0 below comes from Reset.
        panel->findChild<QPushButton *>("resetBtn")->click();
        QCOMPARE(tool()->getHigh(), 0.0f);
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }
};

QTEST_MAIN(TestKelvToolHighlightdark)
#include "tst_kelvtoolhighlightdark.moc"
