/*
 * Exercises the exposure tool from three directions: direct setter and byte calls, the panel's
 * scale functions, and whole renders. For a render, a parameter triple is packed as a stored step
 * and applied to a test layer, and the pixels before and after are compared with the same curve
 * computed in doubles. The panel test types text into the value boxes and reads the result back
 * from the tool, the sliders and the stored bytes. Tests reach the tool through one static
 * accessor, so the panel test activates it first and cancels it at the end.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolExposure.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

// Exposure: the clamps and bytes of its three parameters, the sliders' scales, the
// render against the formula on the CPU and the panel.
class TestKelvToolExposure : public KelvPanelToolTestCase<KelvToolExposure>
{
    Q_OBJECT

private:
    // The order of the three doubles is the stored format; swapping two would still give bytes of
    // the right length but with the wrong meaning.
    static QByteArray stepBytes(double exposure, double offset, double gamma)
    {
        return KelvColorTools::doubleBytes({exposure, offset, gamma});
    }
    // Looks a control up by its object name inside the panel. The result goes straight into
    // another findChild in spin() and slider(), so the name has to exist in the panel.
    static SliderAndSpinBox *control(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }
    static QDoubleSpinBox *spin(const char *name) { return control(name)->findChild<QDoubleSpinBox *>(); }
    static QSlider *slider(const char *name) { return control(name)->findChild<QSlider *>(); }

private slots:
    // Qt Test calls this before each test function and each data row, so a row starts on a freshly
    // opened layer. It hides the base class's init(), which therefore has to be called by name,
    // before m_fixture is used.
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void settersClampBytesDoNot()
    {
        // Exposure passes through at 35, beyond the 20 used as the slider's top below. Offset is
        // held to -0.5 to 0.5 and gamma to 0.01 to 10.
        tool()->setExposure(35);
        tool()->setOffset(0.7f);
        tool()->setGamma(0.001f);
        QCOMPARE(tool()->getExposure(), 35.0f);
        QCOMPARE(tool()->getOffset(), 0.5f);
        QCOMPARE(tool()->getGamma(), 0.01f);
        tool()->setOffset(-0.9f);
        tool()->setGamma(12);
        QCOMPARE(tool()->getOffset(), -0.5f);
        QCOMPARE(tool()->getGamma(), 10.0f);
        // Three doubles in the order exposure, offset, gamma; floats come back bit for bit.
        tool()->setExposure(-1.37f);
        tool()->setOffset(0.123f);
        tool()->setGamma(2.2f);
        // The expected values are widened from floats because the tool keeps floats:
        // double(-1.37f) is not the double -1.37, and the byte comparison is exact.
        const QByteArray bytes = stepBytes(double(-1.37f), double(0.123f), double(2.2f));
        QCOMPARE(tool()->paramBytes(), bytes);
        // Offset 0.9 would be cut to 0.5 by the setter; read from bytes it stays 0.9, so a stored
        // step is taken as written.
        tool()->readParamBytes(stepBytes(0, 0.9, 0.001));
        QCOMPARE(tool()->getOffset(), 0.9f);
        tool()->readParamBytes(bytes);
        QCOMPARE(tool()->paramBytes(), bytes);
    }

    void sliderScales_data()
    {
        QTest::addColumn<double>("exposure");
        QTest::addColumn<double>("position");
        // The positions follow 20 times the fourth root of the exposure's size, with its sign. For
        // 1.25 that root is about 1.0574, giving 21.1474. Since 20 is 16 times 1.25 and the fourth
        // root of 16 is 2, 1.25 lies at exactly half of the top position.
        QTest::newRow("one stop") << 1.0 << 20.0;
        QTest::newRow("halfway") << 1.25 << 21.1474;
        QTest::newRow("top") << 20.0 << 42.2949;
        QTest::newRow("bottom") << -20.0 << -42.2949;
        QTest::newRow("a little under") << -0.01 << -6.3246;
        QTest::newRow("none") << 0.0 << 0.0;
    }
    void sliderScales()
    {
        QFETCH(double, exposure);
        QFETCH(double, position);
        QVERIFY(std::abs(KelvToolExposureWidget::exposureToScale(exposure) - position) < 1e-4);
        // The two functions have to be inverses, or a value would drift each time it went to the
        // slider and back.
        QVERIFY(std::abs(KelvToolExposureWidget::scaleToExposure(KelvToolExposureWidget::exposureToScale(exposure)) -
                         exposure) < 1e-12);
        // Gamma positions are ten times the base-10 logarithm: 1 gives 0, 0.1 gives -10 and 2
        // gives 3.0103.
        const std::pair<double, double> gammas[] = {{1, 0}, {10, 10}, {0.1, -10}, {2, 3.0103}};
        for (auto [gamma, at] : gammas) {
            QVERIFY(std::abs(KelvToolExposureWidget::gammaToScale(gamma) - at) < 1e-4);
            QVERIFY(std::abs(KelvToolExposureWidget::scaleToGamma(at) - gamma) < 1e-4);
        }
    }

    void rendersLikeTheFormula_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("exposure");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // The last two columns are the channel mask and the selected width. Mask 7 is all three
        // colours and 3 is red and green; width 0 leaves the whole layer selected.
        QTest::newRow("8-bit, the defaults") << 4 << 0.0 << 0.0 << 1.0 << 7 << 0;
        QTest::newRow("16-bit, the defaults") << 8 << 0.0 << 0.0 << 1.0 << 7 << 0;
        QTest::newRow("8-bit, a stop up, lifted") << 4 << 1.0 << 0.05 << 1.0 << 7 << 0;
        QTest::newRow("16-bit, down, gamma 2.2") << 8 << -0.7 << 0.0 << 2.2 << 7 << 0;
        QTest::newRow("8-bit, darkened, gamma 0.5") << 4 << 0.3 << -0.2 << 0.5 << 7 << 0;
        QTest::newRow("red and green only") << 4 << 0.5 << 0.0 << 1.4 << 3 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << -1.5 << 0.1 << 0.8 << 7 << 20;
    }
    void rendersLikeTheFormula()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, exposure);
        QFETCH(double, offset);
        QFETCH(double, gamma);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(exposure, offset, gamma));
        // At exposure 0, offset 0 and gamma 1 the curve is the identity, so the bytes must match
        // exactly, which is stricter than the tolerance used below.
        if (exposure == 0 && offset == 0 && gamma == 1)
            QCOMPARE(after, before);
        const auto curve = [=](double v) {
            // The floor at 0 comes before the power. With exposure 0.3 and offset -0.2, an input
            // of 0.1 becomes about -0.077; gamma 0.5 squares it, which would turn a black pixel
            // slightly bright, and a fractional exponent would give NaN.
            return std::pow(std::max(v * std::exp2(exposure) + offset, 0.0), 1 / gamma);
        };
        // Near black a gamma above 1 is steep enough that half an input level moves the
        // result by many levels.
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after,
            [curve](KelvColorTools::Rgb c) {
                return KelvColorTools::Rgb{curve(c.r), curve(c.g), curve(c.b)};
            },
            2, gamma > 1 ? 1 : 0));
    }

    // Every activation shows the defaults; the sliders sit on their scales.
    void panelShowsTheScales()
    {
        QVERIFY(activate());
        QCOMPARE(spin("exposureSlider")->text(), QString("0.00"));
        QCOMPARE(spin("offsetSlider")->text(), QString("0.0000"));
        QCOMPARE(spin("gammaSlider")->text(), QString("1.00"));
        // Gamma 1 in the middle of the gamma slider, 10 at its left end: it is drawn
        // inverted.
        QCOMPARE(slider("gammaSlider")->value(), 0);
        QVERIFY(slider("gammaSlider")->invertedAppearance());
        KelvColorTools::type(spin("gammaSlider"), "10");
        QCOMPARE(tool()->getGamma(), 10.0f);
        QCOMPARE(slider("gammaSlider")->value(), slider("gammaSlider")->maximum());
        // Exposure 1.25 halfway along the positive half, 1 at a position of 20.
        KelvColorTools::type(spin("exposureSlider"), "1.25");
        QCOMPARE(tool()->getExposure(), 1.25f);
        // One step of slack covers the rounding of the position and the integer halving of the
        // maximum.
        QVERIFY(std::abs(slider("exposureSlider")->value() - slider("exposureSlider")->maximum() / 2) <= 1);
        KelvColorTools::type(spin("exposureSlider"), "1");
        // Position 20 appears as 2000, so the integer slider counts hundredths of the scale.
        QCOMPARE(slider("exposureSlider")->value(), 2000);
        KelvColorTools::type(spin("offsetSlider"), "-0.25");
        QCOMPARE(tool()->getOffset(), -0.25f);
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        // Cancelling left exposure at 1 and offset at -0.25; the new activation has to reset the
        // sliders and the tool's own fields, which the bytes confirm.
        QVERIFY(activate());
        QCOMPARE(spin("exposureSlider")->value(), 0.0);
        QCOMPARE(spin("offsetSlider")->value(), 0.0);
        QCOMPARE(spin("gammaSlider")->value(), 1.0);
        QCOMPARE(tool()->paramBytes(), stepBytes(0, 0, 1));

        // The three value boxes share one width, the widest size hint plus 8.
        int widest = 0;
        // The first pass finds the widest hint and the second compares against it, since no box's
        // width can be judged before all three are measured.
        for (const char *name : {"exposureSlider", "offsetSlider", "gammaSlider"})
            widest = std::max(widest, control(name)->spinBoxSizeHint().width());
        for (const char *name : {"exposureSlider", "offsetSlider", "gammaSlider"})
            QCOMPARE(spin(name)->minimumWidth(), widest + 8);

        QWidget *window = tool()->getWidget()->window();
        // The window has to be on screen before the screenshot is taken.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Exposure Settings"));
        QStringList labels;
        for (const char *name : {"label", "label_2", "label_3"})
            labels << window->findChild<QLabel *>(name)->text();
        QCOMPARE(labels, (QStringList{"Exposure:", "Offset:", "Gamma:"}));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "exposure"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolExposure)
#include "tst_kelvtoolexposure.moc"
