/*
 * Follows one number, the blur radius, from where it is set to the choice of blur levels it leads
 * to. A choice is a lower level, an upper level and a weight, read from the tool through
 * chooseLevels(). The radius arrives by slider, by setter or by stored bytes, and the tests check
 * the choice after each. The last test renders a uniform layer, where blurring changes nothing, so
 * the expected colour can be computed from the pixel alone. The vendor override is state outside
 * the tool and is put back after every test.
 */
#include "KelvColorToolProbe.h"
#include "KelvGpuManager.h"
#include "KelvToolFillLight.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QPushButton>

using FillLightProbe = KelvColorToolProbe<KelvToolFillLight>;

// Fill light: the blur radius the levels are chosen by, on every path that changes it;
// the bytes; the render of a flat colour (its own blur) against the CPU; the panel.
class TestKelvToolFillLight : public KelvPanelToolTestCase<FillLightProbe>
{
    Q_OBJECT

private:
    static QDoubleSpinBox *spin(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name))->findChild<QDoubleSpinBox *>();
    }
    // The weight is compared with a margin of 0.001 because the expected values are written to
    // three decimals; the levels must match exactly.
    static void compareChoice(int lower, int upper, double weight)
    {
        const KelvToolGaussianBlurBased::LevelChoice choice = tool()->chooseLevels();
        QCOMPARE(choice.lower, lower);
        QCOMPARE(choice.upper, upper);
        QVERIFY2(std::abs(choice.weight - weight) < 1e-3, qPrintable(QString::number(choice.weight)));
    }

private slots:
    // Runs after a test even when a check in it failed and returned early, so a vendor set by one
    // test cannot change the working scale in the next.
    void cleanup()
    {
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        KelvFilterTestCase::cleanup();
    }

    void radiusReachesTheNextRender()
    {
        m_fixture->open(KelvGLTest::patternImage(1000, 40));
        QVERIFY(activate());
        QCOMPARE(spin("highSlider")->value(), 0.0);
        QCOMPARE(spin("lowSlider")->value(), 50.0);
        QCOMPARE(spin("radiusSlider")->text(), QString("30.0"));
        QCOMPARE(tool()->uniform("high").x(), 0.0f);
        QCOMPARE(tool()->uniform("low").x(), 0.5f);
        QCOMPARE(tool()->getBlurRadius(), 30.0f);
        compareChoice(2, 3, 0.096);
        // The bytes hold low, high, radius, while the panel check above reads high first. Low is
        // 0.5 for a slider at 50.
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({0.5, 0.0, 30.0}));
        // The slider stores the radius; the next render chooses by it.
        spin("radiusSlider")->setValue(60);
        // Renders at once instead of waiting for the slider's change to reach the screen, so the
        // radius can be read on the next line.
        tool()->actuallyApply();
        QCOMPARE(tool()->getBlurRadius(), 60.0f);
        compareChoice(2, 3, 0.727);
        QCOMPARE(tool()->uniform("distToBlurImage0").x(), tool()->chooseLevels().weight);
        // Radius 0 gives levels 0 and 1 with a weight of -1, a value outside the 0 to 1 range of
        // an ordinary blend.
        tool()->setRadius(0);
        compareChoice(0, 1, -1);
        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("Fill Light"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "filllight"));
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }

    // Only the longer side sets the working scale: a thin strip stands for 4000 x 3000.
    void fastVendorsWorkLarger()
    {
        // Set before the layer is opened and the tool activated, so both happen under the chosen
        // vendor.
        KelvGpuManager::getInstance()->setVendorOverride(QStringLiteral("NVIDIA Corporation"));
        m_fixture->open(KelvGLTest::patternImage(4000, 30));
        QVERIFY(activate());
        tool()->setRadius(100);
        // 0.512 of the 4000-pixel side is 2048 pixels.
        QVERIFY(std::abs(tool()->getWorkingScale() - 0.512f) < 1e-6);
        compareChoice(2, 3, 0.582);
        tool()->cancel();
    }

    // A batch step: the radius read from its bytes chooses the levels of that apply.
    void storedRadiusUsedByTheSameApply()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        // A different radius is stored first: if the apply kept using 30, the 12.5 read from the
        // bytes would not show up in the choice.
        tool()->setRadius(30);
        tool()->readParamBytes(KelvColorTools::doubleBytes({0.5, 0.2, 12.5}));
        QCOMPARE(tool()->getBlurRadius(), 12.5f);
        const QByteArray before = m_fixture->pixels();
        tool()->applyEntire(true);
        QCOMPARE(tool()->getBlurRadius(), 12.5f);
        compareChoice(1, 2, 0.299);
        QVERIFY(m_fixture->pixels() != before);
    }

    void flatColourLikeTheFormula_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // Mask 6 is green and blue, and a selected width of 0 means the whole layer.
        QTest::newRow("the defaults") << 0.5 << 0.0 << 30.0 << 7 << 0;
        QTest::newRow("both full") << 1.0 << 1.0 << 8.0 << 7 << 0;
        QTest::newRow("radius 0") << 0.7 << 0.4 << 0.0 << 7 << 0;
        QTest::newRow("green and blue") << 1.0 << 0.5 << 20.0 << 6 << 0;
        QTest::newRow("left part selected") << 0.8 << 0.6 << 5.0 << 7 << 15;
    }
    void flatColourLikeTheFormula()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, radius);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, 4, channels, selectedWidth};
        QImage flat(40, 30, QImage::Format_ARGB32);
        flat.fill(qRgba(70, 150, 30, 140));
        layer.open(*m_fixture, flat);
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        tool()->readParamBytes(KelvColorTools::doubleBytes({low, high, radius}));
        tool()->ok();
        QVERIFY(KelvColorTools::rendersLike(layer, before, m_fixture->pixels(), [=](KelvColorTools::Rgb c) {
            const double b = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            const auto fill = [=](double v) {
                // The low term lifts dark areas and the high term pulls bright ones down, both
                // weighted by the blurred brightness b. For this colour b is 112.4 / 255, about
                // 0.441. With low 0.5 and high 0, green at 150 gains 0.313 * 0.242, about 0.076,
                // and ends near 169. The lift is zero at v = 0 and v = 1, so black and white are
                // not moved by it.
                return v + 2 * low * (1 - b) * (1 - b) * (1 - v) * v - high * b * b * v * v;
            };
            return KelvColorTools::Rgb{fill(c.r), fill(c.g), fill(c.b)};
        }));
    }
};

QTEST_MAIN(TestKelvToolFillLight)
#include "tst_kelvtoolfilllight.moc"
