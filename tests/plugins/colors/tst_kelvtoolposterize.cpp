/*
 * Tests a posterizing tool whose slider position grows with the square root of the level. The
 * level lives in two forms: the stored integer, which keeps what was read, and the uniform, which
 * is held within 2 to 255. The tests cover the conversion between position and level, the storing
 * and sending of a level, the rendered bands and the panel. stepBytes builds the stored form that
 * the other tests feed to the tool.
 */
#include "KelvColorToolProbe.h"
#include "KelvToolPosterize.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

using PosterizeProbe = KelvColorToolProbe<KelvToolPosterize>;

// Posterize: the square-root slider, the level's bytes and the level the program gets,
// the render against the bands on the CPU and the panel.
class TestKelvToolPosterize : public KelvPanelToolTestCase<PosterizeProbe>
{
    Q_OBJECT

private:
    static SliderAndSpinBox *control()
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QStringLiteral("levelSlider"));
    }
    // The cast fixes the width at four bytes, whatever int is on the platform.
    static QByteArray stepBytes(int level)
    {
        return KelvColorTools::streamed([level](QDataStream &stream) { stream << qint32(level); });
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void converters()
    {
        // The pairs fit position = sqrt(level * 64009), and 64009 is 253 squared, so position =
        // 253 * sqrt(level). Level 2 gives 253 * 1.41421 = 357.796, and at 64009 the position
        // equals the level.
        const std::pair<double, double> points[] = {{2, 357.796}, {10, 800.0562}, {255, 4040.086}, {64009, 64009}};
        for (auto [level, position] : points) {
            // Both directions are checked with a tolerance, as the listed positions are rounded to
            // a few decimals.
            QVERIFY(std::abs(KelvToolPosterizeWidget::levelToSliderPosition(level) - position) < 1e-3);
            QVERIFY(std::abs(KelvToolPosterizeWidget::sliderPositionToLevel(position) - level) < 1e-3);
        }
    }

    // The bytes hold the level as read; the program gets it within 2 to 255.
    void bytesAndLevelSent_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("sent");
        QTest::newRow("ten") << 10 << 10;
        QTest::newRow("none") << 0 << 2;
        QTest::newRow("negative") << -7 << 2;
        QTest::newRow("too many") << 300 << 255;
        QTest::newRow("top") << 255 << 255;
    }
    void bytesAndLevelSent()
    {
        QFETCH(int, stored);
        QFETCH(int, sent);
        // The tool is activated before the bytes are read, so the uniform is checked on a running
        // tool.
        QVERIFY(activate());
        tool()->readParamBytes(stepBytes(stored));
        // A stored 300 must still read and save as 300 although the program receives 255, so
        // saving a step again does not alter it.
        QCOMPARE(tool()->getLevel(), stored);
        QCOMPARE(tool()->paramBytes(), stepBytes(stored));
        QCOMPARE(tool()->uniform("level").x(), float(sent));
        tool()->cancel();
        // Pins the byte order: four bytes with the highest first, so 10 ends in 0a.
        QCOMPARE(stepBytes(10).toHex(), QByteArray("0000000a"));
    }

    void rendersLikeTheBands_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, two") << 4 << 2 << 7 << 0;
        QTest::newRow("8-bit, ten") << 4 << 10 << 7 << 0;
        QTest::newRow("16-bit, seven") << 8 << 7 << 7 << 0;
        // With 255 bands, an 8-bit value n / 255 times 255 lands on the whole number n, which is a
        // band's edge, so rounding alone decides the band here.
        QTest::newRow("8-bit, all levels") << 4 << 255 << 7 << 0;
        QTest::newRow("red only, four") << 4 << 4 << 1 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 3 << 7 << 11;
        QTest::newRow("stored zero as two") << 4 << 0 << 7 << 0;
    }
    void rendersLikeTheBands()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, level);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(level));
        // The same limits as for the level sent. They also keep bands - 1 at 1 or more, so the
        // division in band cannot be by zero.
        const double bands = std::clamp(level, 2, 255);
        // With 4 bands, 0.6 gives floor(2.4) = 2 and so 2 / 3. A value of 1 gives floor(4) = 4,
        // one band too many, and the minimum brings it back to 3 / 3 = 1.
        const auto band = [bands](double v) { return std::min(std::floor(v * bands), bands - 1) / (bands - 1); };
        // A value on a band's edge may fall either way in the program's arithmetic.
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after,
            [band](KelvColorTools::Rgb c) {
                return KelvColorTools::Rgb{band(c.r), band(c.g), band(c.b)};
            },
            1, 1));
    }

    void panelOnASquareRootScale()
    {
        // A level other than 10 is stored first, so that finding 10 after activation shows the
        // tool was reset and did not merely keep its value.
        tool()->readParamBytes(stepBytes(40));
        const int applies = tool()->applies;
        QVERIFY(activate());
        // Every activation shows and sends 10, with one preview requested.
        QCOMPARE(tool()->getLevel(), 10);
        QCOMPARE(tool()->applies, applies + 1);
        QCOMPARE(tool()->uniform("level").x(), 10.0f);
        auto *slider = control()->findChild<QSlider *>();
        // The limits are the end positions rounded outwards: 357.796 down to 357 and 4040.086 up
        // to 4041.
        QCOMPARE(slider->minimum(), 357);
        QCOMPARE(slider->maximum(), 4041);
        QCOMPARE(slider->value(), 800);
        // Position 357 works back to 357 * 357 / 64009 = 1.99, yet the level must be a whole 2;
        // likewise 4041 works back to 255.1 and must give 255.
        slider->setValue(slider->minimum());
        QCOMPARE(tool()->getLevel(), 2);
        slider->setValue(slider->maximum());
        QCOMPARE(tool()->getLevel(), 255);
        // Typing goes the other way, from level to slider: 253 * sqrt(16) = 1012.
        KelvColorTools::type(control()->findChild<QDoubleSpinBox *>(), "16");
        QCOMPARE(tool()->getLevel(), 16);
        QCOMPARE(slider->value(), 1012);

        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("Posterize Settings"));
        QCOMPARE(panel->findChild<QPushButton *>("resetBtn")->text(), QString("Default"));
        QCOMPARE(panel->findChild<QLabel *>("label")->text(), QString("Levels:"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "posterize"));
        // The level is 16 at this point, so the return to 10 comes from the button.
        panel->findChild<QPushButton *>("resetBtn")->click();
        QCOMPARE(tool()->getLevel(), 10);
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }
};

QTEST_MAIN(TestKelvToolPosterize)
#include "tst_kelvtoolposterize.moc"
