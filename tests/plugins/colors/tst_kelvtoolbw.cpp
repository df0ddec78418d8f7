/*
 * Tests the black and white tool at four points: the contrast value and its bytes, the small
 * preview image, the rendered layer and the panel. The contrast is the tool's one parameter, and
 * it reaches the tool through the setter, the parameter bytes or the spin box, each with its own
 * limits. The render tests apply a step from bytes and compare it with a grey computed on the CPU.
 * The tool keeps its contrast between these calls, so the tests set it or activate the tool before
 * relying on it.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolBW.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

// Black and white: the contrast's clamp and bytes, the icon preview, the render against
// the grey on the CPU and the panel.
class TestKelvToolBW : public KelvPanelToolTestCase<KelvToolBW>
{
    Q_OBJECT

private:
    // Found by type alone, without a name, and only once an activation has made the panel.
    static QDoubleSpinBox *contrast() { return tool()->getWidget()->findChild<QDoubleSpinBox *>(); }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    // The setter limits the contrast to -1 to 1, so 1.5 becomes 1. Parameter bytes are taken as
    // they are: a stored 3 stays 3 and is written out again as 3.
    void setterClampsBytesDoNot()
    {
        const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-2.0f, -1.0f}, {-0.33f, -0.33f}};
        for (auto [given, kept] : cases) {
            tool()->setContrast(given);
            QCOMPARE(tool()->getContrast(), kept);
        }
        // The contrast is held as a float and written as a double, so the expected bytes widen
        // -0.33f; the double -0.33 has other bits.
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({double(-0.33f)}));
        tool()->readParamBytes(KelvColorTools::doubleBytes({3}));
        QCOMPARE(tool()->getContrast(), 3.0f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({3}));
    }

    // The icon is the plain grey, int(0.299 R + 0.587 G + 0.114 B), whatever the contrast;
    // alpha and the source stay.
    void previewIsThePlainGrey()
    {
        // This format does not premultiply the colours, so they stay exact even at alpha 7 and 0.
        QImage source(4, 1, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgba(255, 0, 0, 255));
        source.setPixel(1, 0, qRgba(0, 255, 0, 128));
        source.setPixel(2, 0, qRgba(0, 0, 255, 7));
        source.setPixel(3, 0, qRgba(255, 255, 255, 0));
        const QImage original = source.copy();
        tool()->setContrast(0.9f);
        // The caller owns the returned image.
        std::unique_ptr<QImage> icon(tool()->getPreview(&source));
        QVERIFY(icon);
        // The grey is cut off, not rounded: green gives 0.587 * 255 = 149.685 and so 149, where
        // rounding would give 150.
        const QRgb expected[] = {qRgba(76, 76, 76, 255), qRgba(149, 149, 149, 128), qRgba(29, 29, 29, 7),
                                 qRgba(255, 255, 255, 0)};
        for (int x = 0; x < 4; ++x)
            QCOMPARE(icon->pixel(x, 0), expected[x]);
        QCOMPARE(source, original);
        // An image without pixels and a missing image both give null instead of an icon.
        QImage null;
        QCOMPARE(tool()->getPreview(&null), nullptr);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    void rendersLikeTheGrey_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("contrast");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, plain grey") << 4 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, plain grey") << 8 << 0.0 << 7 << 0;
        QTest::newRow("8-bit, steeper") << 4 << 0.5 << 7 << 0;
        // Contrast -1 makes the factor 1 + contrast zero, so each edited pixel becomes the middle
        // grey, 0.5.
        QTest::newRow("16-bit, flat") << 8 << -1.0 << 7 << 0;
        // Channel bit 2 is green: red and blue have to keep their old values.
        QTest::newRow("green only") << 4 << 0.3 << 2 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << -0.4 << 7 << 25;
    }
    void rendersLikeTheGrey()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, contrast);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({contrast}));
        // The grey is stretched around 0.5. With contrast 0.5, a grey of 0.6 becomes 0.1 * 1.5 +
        // 0.5 = 0.65.
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [contrast](KelvColorTools::Rgb c) {
            const double grey = (0.299 * c.r + 0.587 * c.g + 0.114 * c.b - 0.5) * (1 + contrast) + 0.5;
            return KelvColorTools::Rgb{grey, grey, grey};
        }));
    }

    // The control shows the contrast times 100; every activation starts at 0.
    void panelDrivesTheContrast()
    {
        QVERIFY(activate());
        QCOMPARE(contrast()->value(), 0.0);
        KelvColorTools::type(contrast(), "-35");
        QCOMPARE(tool()->getContrast(), -0.35f);
        // The panel keeps the contrast within -0.5 to 0.5.
        QCOMPARE(qMakePair(contrast()->minimum(), contrast()->maximum()), qMakePair(-50.0, 50.0));
        tool()->getWidget()->findChild<QPushButton *>("resetBtn")->click();
        QCOMPARE(contrast()->value(), 0.0);
        QCOMPARE(tool()->getContrast(), 0.0f);
        KelvColorTools::type(contrast(), "20");
        // The 20 typed before Cancel must not survive into the next activation, either in the
        // control or in the tool.
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(activate());
        QCOMPARE(contrast()->value(), 0.0);
        QCOMPARE(tool()->getContrast(), 0.0f);

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("BW Settings"));
        QCOMPARE(window->findChild<QLabel *>("label")->text(), QString("Contrast:"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "black-and-white"));
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolBW)
#include "tst_kelvtoolbw.moc"
