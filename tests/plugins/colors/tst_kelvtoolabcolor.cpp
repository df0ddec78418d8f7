/*
 * Tests a tool with a single parameter, alpha, which mixes green into blue. Alpha reaches the tool
 * through its setter, through stored bytes or through the panel's spin box, where 80 stands for
 * 0.8, and the tests cover each way. Rendering is checked by applying a step made from bytes and
 * comparing the pixels with the same formula on the CPU. Each test first sets the alpha it needs,
 * or activates the tool to get the default.
 */
#include "KelvColorToolFixture.h"
#include "KelvToolABColor.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

// ABColor: the strength's clamp, its bytes, the icon preview, the render against the
// blend on the CPU and the panel.
class TestKelvToolABColor : public KelvPanelToolTestCase<KelvToolABColor>
{
    Q_OBJECT

private:
    // Found by type, not by name, so it returns the panel's first double spin box. The panel must
    // exist, hence activate() comes first.
    static QDoubleSpinBox *strength() { return tool()->getWidget()->findChild<QDoubleSpinBox *>(); }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void setterClampsBytesDoNot()
    {
        // The last case has to stay last: the byte check after the loop expects the tool still to
        // hold 0.37f, widened to double, which is not the same number as the double 0.37.
        const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.37f, 0.37f}};
        for (auto [given, kept] : cases) {
            tool()->setAlpha(given);
            QCOMPARE(tool()->getAlpha(), kept);
        }
        // One double; a float comes back bit for bit, and stored bytes are taken as they are.
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({double(0.37f)}));
        // The setter would have turned this into 1.0. Clamping here as well would alter a step's
        // bytes merely by passing them through the tool.
        tool()->readParamBytes(KelvColorTools::doubleBytes({1.5}));
        QCOMPARE(tool()->getAlpha(), 1.5f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({1.5}));
    }

    // The icon shows blue taken from green, whatever the strength; the source stays.
    void previewTakesBlueFromGreen()
    {
        QImage source(256, 2, QImage::Format_ARGB32);
        // Row 0 is opaque; row 1 lets alpha run from 0 to 255, so the check that the icon keeps
        // the source's alpha includes fully transparent pixels.
        for (int x = 0; x < 256; ++x) {
            source.setPixel(x, 0, qRgba(30, x, 255 - x, 255));
            source.setPixel(x, 1, qRgba(x, 255 - x, x / 2, x));
        }
        source.setPixel(0, 0, qRgba(30, 200, 10, 255)); // blue 10, green 200, red 30
        const QImage original = source.copy();
        // At this strength the blend would give the first pixel a blue of 0.2 * 200 + 0.8 * 10 =
        // 48. The icon must show 200 instead.
        tool()->setAlpha(0.2f);
        // The caller owns the returned image, so it goes straight into a unique_ptr.
        std::unique_ptr<QImage> icon(tool()->getPreview(&source));
        QVERIFY(icon);
        QCOMPARE(icon->size(), source.size());
        QCOMPARE(icon->format(), source.format());
        QCOMPARE(icon->pixel(0, 0), qRgba(30, 200, 200, 255));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 256; ++x) {
                const QRgb in = source.pixel(x, y), out = icon->pixel(x, y);
                QCOMPARE(out, qRgba(qRed(in), qGreen(in), qGreen(in), qAlpha(in)));
            }
        }
        QCOMPARE(source, original);
        QImage null;
        QCOMPARE(tool()->getPreview(&null), nullptr);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    // OK renders blue = alpha G + (1 - alpha) B within 2 levels; elsewhere, and at
    // alpha 0, the layer stays as it was.
    void rendersLikeTheBlend_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // channels is a bit mask: 7 edits red, green and blue, and 3 leaves blue out. A
        // selectedWidth of 0 means no selection.
        QTest::newRow("8-bit, the default") << 4 << 0.5 << 7 << 0;
        QTest::newRow("16-bit, strong") << 8 << 0.85 << 7 << 0;
        QTest::newRow("8-bit, none") << 4 << 0.0 << 7 << 0;
        QTest::newRow("16-bit, none") << 8 << 0.0 << 7 << 0;
        QTest::newRow("blue not edited") << 4 << 1.0 << 3 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 1.0 << 7 << 12;
    }
    void rendersLikeTheBlend()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, alpha);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({alpha}));
        // The blend is the identity here, so the pixels must match exactly; the tolerance of the
        // check below would let small changes through.
        if (alpha == 0)
            QCOMPARE(after, before);
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [alpha](KelvColorTools::Rgb c) {
            // With alpha 0.85, a green of 200 and a blue of 10 give 170 + 1.5 = 171.5. Red and
            // green pass unchanged.
            c.b = alpha * c.g + (1 - alpha) * c.b;
            return c;
        }));
    }

    // Every activation starts at 50; the panel has OK and Cancel only.
    void panelStartsAtTheDefault()
    {
        QVERIFY(activate());
        QCOMPARE(strength()->value(), 50.0);
        KelvColorTools::type(strength(), "80");
        QCOMPARE(tool()->getAlpha(), 0.8f);
        // The typed 80 is there to be thrown away: if the tool remembered it after Cancel, the
        // second activation would not show 50.
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(activate());
        QCOMPARE(strength()->value(), 50.0);
        QCOMPARE(tool()->getAlpha(), 0.5f);

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("ABColor Settings"));
        QCOMPARE(window->findChild<QLabel *>("label")->text(), QString("Strength:"));
        QStringList buttons;
        for (QPushButton *button : tool()->getWidget()->findChildren<QPushButton *>())
            buttons << button->text();
        // Comparing whole lists fixes the number and order of the buttons, so an additional one
        // fails too.
        QCOMPARE(buttons, (QStringList{"Ok", "Cancel"}));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "abcolor"));
        tool()->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool()->isActive());
        // OK on an untouched panel must still leave a step to undo, made with the default 0.5.
        QVERIFY(m_fixture->document()->getHistory()->isUndoAble());
    }
};

QTEST_MAIN(TestKelvToolABColor)
#include "tst_kelvtoolabcolor.moc"
