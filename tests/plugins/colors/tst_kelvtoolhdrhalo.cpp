#include "KelvColorToolProbe.h"
#include "KelvGLTexture2D.h"
#include "KelvHistory.h"
#include "KelvToolHDRHalo.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QPushButton>

using HDRHaloProbe = KelvColorToolProbe<KelvToolHDRHalo>;

// HDR/HALO: the half-size copy's life, the strength in the program, a stored step
// replayed without activation and the render of a flat colour against the CPU.
class TestKelvToolHDRHalo : public KelvPanelToolTestCase<HDRHaloProbe>
{
    Q_OBJECT

private slots:
    void halfCopyLivesWhileActive()
    {
        m_fixture->open(KelvGLTest::patternImage(1001, 667));
        QVERIFY(activate());
        KelvGLTexture2D *half = tool()->getHalfTexture();
        QVERIFY(half);
        QCOMPARE(QSize(half->getWidth(), half->getHeight()), QSize(500, 333));
        QCOMPARE(tool()->uniform("Texture1").x(), 2.0f);
        QCOMPARE(tool()->uniform("k").x(), 0.5f);
        auto *spin = tool()->getWidget()->findChild<SliderAndSpinBox *>("strengthSlider")->findChild<QDoubleSpinBox *>();
        KelvColorTools::type(spin, "100");
        QCOMPARE(tool()->uniform("k").x(), 2.0f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({2.0}));
        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->windowTitle(), QString("HDR/Halo Setting"));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "hdrhalo"));
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        QCOMPARE(tool()->getHalfTexture(), nullptr);
    }

    // A text layer is refused and gets no copy.
    void refusedActivationMakesNoCopy()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvColorTools::checkTextLayerRefused(*m_fixture, tool());
        QCOMPARE(tool()->getHalfTexture(), nullptr);
    }

    // Undo, batch and "Repeat last filter" render a stored step without activating the
    // tool: it makes its own copy, renders as OK did and keeps nothing.
    void replayWithoutActivationAsOk()
    {
        m_fixture->open(KelvColorTools::translucentPattern(61, 47));
        const QByteArray original = m_fixture->pixels();
        QVERIFY(activate());
        tool()->readParamBytes(KelvColorTools::doubleBytes({1.6}));
        tool()->ok();
        const QByteArray filtered = m_fixture->pixels();
        QVERIFY(filtered != original);
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), original);
        tool()->readParamBytes(KelvColorTools::doubleBytes({1.6}));
        tool()->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), filtered);
        QCOMPARE(tool()->getHalfTexture(), nullptr);
    }

    // A flat colour is its own halo: only the strength's S curve acts. (The fixture's
    // 16-bit pictures are not flat, and the halo term would sharpen their noise.)
    void flatColourLikeTheFormula_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, strongest") << 4 << 2.0 << 7 << 0;
        QTest::newRow("middle") << 4 << 1.25 << 7 << 0;
        QTest::newRow("red and blue") << 4 << 2.0 << 5 << 0;
        QTest::newRow("left part selected") << 4 << 1.7 << 7 << 10;
    }
    void flatColourLikeTheFormula()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, k);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        QImage flat(40, 30, QImage::Format_ARGB32);
        flat.fill(qRgba(200, 60, 140, 180));
        layer.open(*m_fixture, flat);
        const QByteArray before = m_fixture->pixels();
        QVERIFY(activate());
        tool()->readParamBytes(KelvColorTools::doubleBytes({k}));
        tool()->ok();
        const auto curve = [k](double c) { return c + (c * c * (3 - 2 * c) - c) * (k - 0.5) / 3; };
        QVERIFY(KelvColorTools::rendersLike(layer, before, m_fixture->pixels(), [curve](KelvColorTools::Rgb c) {
            return KelvColorTools::Rgb{curve(c.r), curve(c.g), curve(c.b)};
        }));
    }

    void previewIsTheSamePicture()
    {
        QImage picture = KelvColorTools::translucentPattern(9, 7);
        std::unique_ptr<QImage> preview(tool()->getPreview(&picture));
        QVERIFY(preview);
        QCOMPARE(*preview, picture);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }
};

QTEST_MAIN(TestKelvToolHDRHalo)
#include "tst_kelvtoolhdrhalo.moc"
