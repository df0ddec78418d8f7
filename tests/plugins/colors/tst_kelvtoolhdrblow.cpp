/*
 * Tests the HDR/Blow tool from three sides: the numbers typed in its panel, the parameter bytes it
 * stores and the pixels it renders. Before each test init opens a 60x44 pattern, the size
 * strengthScaleAndSize then expects in the uniforms. The render test describes its own 40x30 layer
 * instead. There applyStep takes the strength as bytes and returns the pixels before and after,
 * and the expected result is worked out from the earlier pixels alone, value by value.
 */
#include "KelvColorToolProbe.h"
#include "KelvToolHDRBlow.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QPushButton>

#include <cmath>

using HDRBlowProbe = KelvColorToolProbe<KelvToolHDRBlow>;

// HDR/BLOW: the strength scale and bytes, the picture's size in the program, the render
// against its neighbourhood formula on the CPU, the unchanged icon and the panel.
class TestKelvToolHDRBlow : public KelvPanelToolTestCase<HDRBlowProbe>
{
    Q_OBJECT

private:
    static QDoubleSpinBox *spin()
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>("strengthSlider")->findChild<QDoubleSpinBox *>();
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(60, 44));
    }

    void strengthScaleAndSize()
    {
        QVERIFY(activate());
        QCOMPARE(spin()->value(), 0.0);
        QCOMPARE(tool()->uniform("k").x(), 0.5f);
        QCOMPARE(tool()->uniform("width").x(), 60.0f);
        QCOMPARE(tool()->uniform("height").x(), 44.0f);
        // A typed strength s becomes k = 0.5 + 1.5 * s / 100, so 20 gives 0.5 + 0.3 = 0.8. The box
        // starts at 0, so 100 comes first and each entry is a real change.
        const std::pair<const char *, double> steps[] = {{"100", 2.0}, {"50", 1.25}, {"0", 0.5}, {"20", 0.8}};
        for (auto [typed, k] : steps) {
            KelvColorTools::type(spin(), typed);
            QCOMPARE(tool()->getK(), float(k));
            QCOMPARE(tool()->uniform("k").x(), float(k));
            // The tool keeps k as a float, so the stored double is the widened float: for 0.8 that
            // differs from the double 0.8.
            QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({double(float(k))}));
        }
        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("HDR/Blow Setting"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "hdrblow"));
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }

    void previewIsTheSamePicture()
    {
        QImage picture = KelvColorTools::translucentPattern(9, 7);
        std::unique_ptr<QImage> preview(tool()->getPreview(&picture));
        QVERIFY(preview);
        QCOMPARE(*preview, picture);
        QImage none;
        QCOMPARE(tool()->getPreview(&none), nullptr);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    void rendersLikeTheFormula_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, weakest") << 4 << 0.5 << 7 << 0;
        QTest::newRow("8-bit, strongest") << 4 << 2.0 << 7 << 0;
        QTest::newRow("16-bit, middle") << 8 << 1.25 << 7 << 0;
        // The channels column is a bit mask: 1 is red, 2 green and 4 blue, so 7 edits all three.
        QTest::newRow("blue only") << 4 << 1.7 << 4 << 0;
        QTest::newRow("left part selected") << 4 << 1.0 << 7 << 13;
    }
    void rendersLikeTheFormula()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, k);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({k}));
        const double top = layer.maximum();
        // Coordinates outside the layer take the nearest edge pixel, so border pixels still have
        // eight neighbours.
        const auto at = [&](int x, int y, int channel) {
            x = std::clamp(x, 0, layer.width - 1);
            y = std::clamp(y, 0, layer.height - 1);
            return layer.value(before, (y * layer.width + x) * 4 + channel) / top;
        };
        for (int i = 0; i < layer.values(); ++i) {
            const int channel = i % 4, x = (i / 4) % layer.width, y = i / 4 / layer.width;
            if (!layer.edited(i)) {
                QCOMPARE(layer.value(after, i), layer.value(before, i));
                continue;
            }
            // Sums the eight neighbours two pixels away, not the adjacent ones; the centre adds 0,
            // hence the division by 8 below.
            double around = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    around += dx || dy ? at(x + 2 * dx, y + 2 * dy, channel) : 0;
            // The pixel moves away from its neighbours' mean, then part of the way to white. With
            // c = 0.5, a mean of 0.4 and k = 2, detailed is 0.7 and the result 0.7 + 0.3 * 1.5 / 6
            // = 0.775. At k = 0.5 the second step adds nothing.
            const double c = at(x, y, channel), detailed = c + k * (c - around / 8);
            const double expected = std::clamp(detailed + (1 - detailed) * (k - 0.5) / 6, 0.0, 1.0) * top;
            QVERIFY2(std::abs(layer.value(after, i) - expected) <= 2 * top / 255,
                     qPrintable(QString("value %1: %2 for %3").arg(i).arg(layer.value(after, i)).arg(expected)));
        }
    }
};

QTEST_MAIN(TestKelvToolHDRBlow)
#include "tst_kelvtoolhdrblow.moc"
