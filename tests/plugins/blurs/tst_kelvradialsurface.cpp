#include "KelvBlurTools.h"
#include "KelvGpuManager.h"
#include "KelvHistory.h"
#include "KelvParamBytes.h"
#include "KelvToolRadialBlurCenterWidget.h"
#include "KelvToolSurfaceBlurWidget.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

// The radial and surface blurs: the radial blur's two programs, its centre square and
// what its program receives, the surface blur's radius and threshold as the program
// receives them, its pyramid, and both on pixels.
class TestKelvRadialSurface : public KelvProbeTestCase
{
    Q_OBJECT

private:
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

    static QRadioButton *radio(KelvToolBase &tool, const char *name)
    {
        return tool.getWidget()->findChild<QRadioButton *>(name);
    }
    static KelvToolRadialBlurCenterWidget *centerOf(KelvToolBase &tool)
    {
        return tool.getWidget()->findChild<KelvToolRadialBlurCenterWidget *>("centerWidget");
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        openPlain(1000, 500);
    }
    void cleanup()
    {
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        KelvFilterTestCase::cleanup();
    }

    // Every activation starts with the spin program, amount 10, quality good and the
    // centre in the middle, shown as (80, 80); what the program receives.
    void radialDefaults()
    {
        KelvDistortProbe<KelvToolRadialBlur> blur;
        QCOMPARE(blur.blurCenter(), QPointF(0, 0));
        activate(blur);
        QCOMPARE(blur.resource(), QString(":/Resources/spin.glsl_"));
        QCOMPARE(blur.blurCenter(), QPointF(0.5, 0.5));
        QVERIFY(radio(blur, "spinBtn")->isChecked());
        QVERIFY(radio(blur, "goodBtn")->isChecked());
        QCOMPARE(centerOf(blur)->center(), QPoint(80, 80));
        KELV_SETTLE(blur);
        KELV_NEAR(blur.preview["amount"], double(10.0f * 0.01f));
        KELV_NEAR(blur.preview["wvh"], 2.0);
        KELV_NEAR(blur.preview["quality"], 2.0);
        KELV_NEAR(blur.preview["height"], 500.0);
        KELV_NEAR(blur.preview["center_x"], 0.5);
        KELV_NEAR(blur.preview["center_y"], 0.5);
        QCOMPARE(blur.paramBytes(), kelvParamBytes(10.0, qint32(0), qint32(2), 0.5, 0.5));
        QCOMPARE(blur.paramBytes().size(), 32);

        // A zoom left from the last time is not where the next activation starts.
        radio(blur, "zoomBtn")->click();
        QCOMPARE(blur.resource(), QString(":/Resources/zoom.glsl_"));
        blur.cancel();
        activate(blur);
        QCOMPARE(blur.method(), 0);
        QCOMPARE(blur.resource(), QString(":/Resources/spin.glsl_"));
        QVERIFY(radio(blur, "spinBtn")->isChecked());
        blur.cancel();
    }

    // The method buttons build the other program at once and preview, and so do the
    // quality buttons, also while the panel's updating flag is clear.
    void radialButtonsApplyWhateverTheFlag()
    {
        KelvDistortProbe<KelvToolRadialBlur> blur;
        activate(blur);
        KELV_SETTLE(blur);
        blur.panel()->setUpdating(false);
        const struct {
            const char *button;
            const char *resource;
            int method;
            int quality;
        } steps[] = {{"zoomBtn", ":/Resources/zoom.glsl_", 1, 2},
                     {"bestBtn", ":/Resources/zoom.glsl_", 1, 1},
                     {"spinBtn", ":/Resources/spin.glsl_", 0, 1},
                     {"draftBtn", ":/Resources/spin.glsl_", 0, 3}};
        for (const auto &step : steps) {
            const int before = blur.previews;
            QRadioButton *button = radio(blur, step.button);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
            QCOMPARE(blur.resource(), QString(step.resource));
            QCOMPARE(blur.method(), step.method);
            QCOMPARE(blur.quality(), step.quality);
            QVERIFY(blur.programId() != 0);
            KELV_SETTLE(blur);
            QVERIFY2(blur.previews > before, step.button);
            KELV_NEAR(blur.preview["quality"], double(step.quality));
        }
        // The amount, by contrast, only stores while the flag is clear.
        const int before = blur.previews;
        kelvType(blur.spinBox("amount"), "40");
        QCOMPARE(blur.amount(), 40.0f);
        KELV_SETTLE(blur);
        QCOMPARE(blur.previews, before);
        QCOMPARE(centerOf(blur)->sketch().isNull(), false);
        blur.cancel();
    }

    // A stored zoom record renders with the zoom program on a tool never started, as
    // OK rendered it.
    void radialZoomRecordReplays()
    {
        const QImage picture = KelvGLTest::patternImage(48, 32);
        m_fixture->open(picture);
        const QByteArray zoom = kelvParamBytes(40.0, qint32(1), qint32(1), 0.25, 0.75);
        const QByteArray before = m_fixture->pixels();
        KelvToolRadialBlur shown(nullptr);
        kelvApplyWith(m_fixture->document(), &shown, zoom);
        const QByteArray rendered = m_fixture->pixels();
        QVERIFY(rendered != before);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        KelvDistortProbe<KelvToolRadialBlur> replayed;
        replayed.readParamBytes(zoom);
        QCOMPARE(replayed.resource(), QString(":/Resources/zoom.glsl_"));
        QVERIFY(replayed.programId() != 0);
        QCOMPARE(replayed.getWidget(), nullptr);
        replayed.applyEntire(true);
        QCOMPARE(m_fixture->pixels(), rendered);
        KELV_NEAR(replayed.full["center_x"], 0.25);
        KELV_NEAR(replayed.full["center_y"], 0.75);

        // The spin program gives another picture from the same values.
        m_fixture->open(picture);
        KelvToolRadialBlur spin(nullptr);
        spin.readParamBytes(kelvParamBytes(40.0, qint32(0), qint32(1), 0.25, 0.75));
        spin.applyEntire(true);
        QVERIFY(m_fixture->pixels() != rendered);
    }

    // "scale" follows the canvas while previewing and is 1 for the full-size render.
    void radialPreviewScale_data()
    {
        QTest::addColumn<double>("canvasScale");
        QTest::addColumn<double>("preview");
        QTest::newRow("zoomed out") << 2.0 << 2.0;
        QTest::newRow("zoomed in") << 0.5 << 1.0;
        QTest::newRow("100 %") << 1.0 << 1.0;
    }
    void radialPreviewScale()
    {
        QFETCH(double, canvasScale);
        QFETCH(double, preview);
        KelvFilterFixture::canvas()->setScale(float(canvasScale), false);
        KelvDistortProbe<KelvToolRadialBlur> blur;
        activate(blur);
        KELV_SETTLE(blur);
        blur.apply();
        KELV_SETTLE(blur);
        KELV_NEAR(blur.preview["scale"], preview);
        blur.ok();
        KELV_NEAR(blur.full["scale"], 1.0);
    }

    // The centre square: a press goes where it is, a drag stays on the square, and the
    // tool receives fractions of its side.
    void radialCenterSquare()
    {
        KelvDistortProbe<KelvToolRadialBlur> blur;
        activate(blur);
        KelvToolRadialBlurCenterWidget *square = centerOf(blur);
        QVERIFY(QTest::qWaitForWindowExposed(square->window()));
        QCOMPARE(square->points().size(), 85);
        QVERIFY(square->points().contains(QPoint(0, 0)));
        QVERIFY(!square->points().contains(QPoint(20, 20)));
        QCOMPARE(square->sketch().size(), QSize(321, 321));
        QSignalSpy sent(square, &KelvToolRadialBlurCenterWidget::valueChanged);

        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(40, 120));
        QCOMPARE(square->center(), QPoint(40, 120));
        QCOMPARE(blur.blurCenter(), QPointF(0.25, 0.75));
        QMouseEvent drag(QEvent::MouseMove, QPointF(200, -10), square->mapToGlobal(QPointF(200, -10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(square, &drag);
        QCOMPARE(square->center(), QPoint(160, 0));
        QCOMPARE(sent.last().first().toPointF(), QPointF(1, 0));
        QCOMPARE(blur.blurCenter(), QPointF(1, 0));
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(160, 0));
        // A press beyond the square with the left button is taken as it is.
        QTest::mousePress(square, Qt::LeftButton, {}, QPoint(159, 159));
        QCOMPARE(square->center(), QPoint(159, 159));
        QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(159, 159));
        // Another button sends the centre unchanged.
        QTest::mousePress(square, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(square->center(), QPoint(159, 159));
        QCOMPARE(sent.last().first().toPointF(), QPointF(159.0 / 160, 159.0 / 160));
        QTest::mouseRelease(square, Qt::RightButton, {}, QPoint(10, 10));
        KELV_SETTLE(blur);
        KELV_NEAR(blur.preview["center_x"], double(float(159.0 / 160)));
        blur.cancel();
    }

    // The sketch: spin arcs of the amount in degrees, zoom rays from 1 - 2c/3 to 1 + c/3
    // of each point with c = amount x 0.3 / 100.
    void radialSketch()
    {
        KelvToolRadialBlurCenterWidget square;
        QPoint inner, outer;
        KelvToolRadialBlurCenterWidget::zoomSegment(10, QPoint(100, -100), inner, outer);
        QCOMPARE(inner, QPoint(98, -98));
        QCOMPARE(outer, QPoint(101, -101));
        square.setMethod(1);
        square.setAmount(100);
        const QImage zoom = square.sketch();
        // The ray through (100, 0) runs from 80 to 110 on the sketch's middle row.
        QCOMPARE(zoom.pixel(160 + 95, 160), qRgb(0, 0, 0));
        QCOMPARE(zoom.pixel(160 + 115, 160), qRgb(255, 255, 255));
        square.setMethod(0);
        square.setAmount(90);
        const QImage spin = square.sketch();
        QVERIFY(spin != zoom);
        // The quarter arc through (100, 0) reaches 45 degrees either way.
        const int d = int(100 * std::cos(M_PI / 8));
        const int e = int(100 * std::sin(M_PI / 8));
        QVERIFY(qGray(spin.pixel(160 + d, 160 - e)) < 200 || qGray(spin.pixel(160 + d, 160 - e - 1)) < 200);
        square.setMethod(5);
        const QImage blank = square.sketch();
        for (int y = 0; y < 321; y += 8) {
            for (int x = 0; x < 321; x += 8)
                QCOMPARE(blank.pixel(x, y), qRgb(255, 255, 255));
        }
    }

    // The spin blur keeps the centre and smears along circles; the zoom blur smears
    // along rays: a white ring stays a ring under spin and spreads under zoom.
    void radialBlursOnPixels()
    {
        QImage ring(64, 64, QImage::Format_ARGB32);
        ring.fill(Qt::black);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const double r = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
                if (std::abs(r - 20) < 2)
                    ring.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
        const auto applied = [&](int method) {
            m_fixture->open(ring);
            KelvToolRadialBlur blur(nullptr);
            kelvApplyWith(m_fixture->document(), &blur, kelvParamBytes(60.0, qint32(method), qint32(1), 0.5, 0.5));
            return kelvLayerImage(m_fixture->pixels(), 64, 64);
        };
        const QImage spin = applied(0);
        for (double angle = 0; angle < 6.2; angle += 0.7) {
            const auto level = [&](double r) {
                return qRed(spin.pixel(int(32 + r * std::cos(angle)), int(32 + r * std::sin(angle))));
            };
            QVERIFY2(level(20) > 200 && level(13) < 30 && level(27) < 30, qPrintable(QString::number(angle)));
        }
        const QImage zoom = applied(1);
        // Inside and outside the ring along a ray the zoom brings light in.
        QVERIFY2(qRed(zoom.pixel(32 + 26, 32)) > 20, qPrintable(QString::number(qRed(zoom.pixel(58, 32)))));
        QVERIFY(qRed(zoom.pixel(32 + 20, 32)) < 250);
        QCOMPARE(qRed(zoom.pixel(32, 32)), 0);
    }

    // The surface blur's radius as its program receives it, on a 200 x 100 layer, typed
    // into the panel.
    void surfaceUniforms_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("xDistance");
        QTest::newRow("default") << 2.5 << 1 << 2.5 / 200;
        QTest::newRow("largest") << 250.0 << 15 << 250.0 / 15 / 200;
        QTest::newRow("smallest") << 0.1 << 1 << 0.1 / 200;
        QTest::newRow("nine") << 9.0 << 3 << 3.0 / 200;
    }
    void surfaceUniforms()
    {
        QFETCH(double, radius);
        QFETCH(int, steps);
        QFETCH(double, xDistance);
        openPlain(200, 100);
        KelvDistortProbe<KelvToolSurfaceBlur> blur;
        activate(blur);
        KELV_SETTLE(blur);
        kelvType(blur.spinBox("radius"), QString::number(radius));
        QCOMPARE(blur.radius(), float(radius));
        QVERIFY(kelvNear({blur.getBlurRadius()}, {std::sqrt(radius)}));
        KELV_SETTLE(blur);
        QCOMPARE(blur.preview["radius"], QVector<double>{double(steps)});
        KELV_NEAR(blur.preview["x_distance"], double(float(xDistance)));
        KELV_NEAR(blur.preview["y_distance"], double(float(xDistance * 2)));
        blur.ok();
        QCOMPARE(blur.full["radius"], QVector<double>{double(steps)});
        KELV_NEAR(blur.full["x_distance"], double(float(xDistance)));
    }

    void surfaceThreshold()
    {
        KelvDistortProbe<KelvToolSurfaceBlur> blur;
        activate(blur);
        QCOMPARE(blur.spinBox("treshold")->value(), 3.0);
        QCOMPARE(blur.paramBytes(), kelvParamBytes(2.5, double(100.0f / 3.0f)));
        QCOMPARE(blur.paramBytes().size(), 16);
        const struct {
            const char *typed;
            double sent;
        } cases[] = {{"1", 100.0}, {"255", 100.0 / 255}, {"20", 5.0}};
        for (const auto &c : cases) {
            KELV_SETTLE(blur);
            kelvType(blur.spinBox("treshold"), c.typed);
            KELV_SETTLE(blur);
            KELV_NEAR(blur.preview["treshold_inv"], double(float(c.sent)));
        }
        QVERIFY(std::abs(blur.preview["treshold_inv"].value(0) - 5.0) < 1e-6);
        blur.cancel();
    }

    // Stored bytes give the base the square root of the radius; the panel's radius
    // slider runs by the square root.
    void surfaceStoredRadiusAndSlider()
    {
        KelvToolSurfaceBlur blur(nullptr);
        blur.readParamBytes(kelvParamBytes(250.0, 2.0));
        QVERIFY(kelvNear({blur.getBlurRadius()}, {std::sqrt(250.0)}));
        QCOMPARE(blur.tresholdInv(), 2.0f);
        blur.readParamBytes(kelvParamBytes(-4.0, 2.0));
        QCOMPARE(blur.getBlurRadius(), 0.0f);
        const KelvToolSurfaceBlur::Steps crafted = KelvToolSurfaceBlur::steps(1.0e12f, 1000, 500);
        QVERIFY(crafted.count >= 1 && crafted.count <= 16);
        QCOMPARE(KelvToolSurfaceBlur::steps(NAN, 1000, 500).count, 1);

        QCOMPARE(KelvToolSurfaceBlurWidget::radiusConversion(250), 50.0);
        QCOMPARE(KelvToolSurfaceBlurWidget::radiusConversion(-1), 0.0);
        QVERIFY(kelvNear({KelvToolSurfaceBlurWidget::radiusReverse(50)}, {double(0.1f) * 2500}));
        // The panel's smallest radius sits on the slider's first position and back.
        QVERIFY(kelvNear({KelvToolSurfaceBlurWidget::radiusReverse(KelvToolSurfaceBlurWidget::radiusConversion(0.1))},
                         {double(0.1f)}));
    }

    // The pyramid's longer side: at most 1024 texels on this GPU, 2048 on NVIDIA's; a
    // radius of 250 uses levels up to 2 of the five.
    void surfacePyramid_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<double>("side");
        QTest::newRow("llvmpipe") << "" << 1024.0;
        QTest::newRow("NVIDIA") << "NVIDIA" << 2048.0;
    }
    void surfacePyramid()
    {
        QFETCH(QString, vendor);
        QFETCH(double, side);
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        openPlain(2048, 1536);
        KelvDistortProbe<KelvToolSurfaceBlur> blur;
        activate(blur);
        QCOMPARE(blur.getWorkingWidth(), side);
        QCOMPARE(blur.getWorkingHeight(), side * 3 / 4);
        blur.setRadius(250);
        const KelvToolGaussianBlurBased::LevelChoice levels = blur.chooseLevels();
        QVERIFY2(levels.upper <= 2, qPrintable(QString::number(levels.upper)));
        blur.cancel();
    }

    // Flat areas smooth out while a strong edge stays; a threshold far above the edge
    // blurs it too.
    void surfaceBlurKeepsEdges()
    {
        QImage picture(64, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int noise = ((x * 7 + y * 13) % 5) * 4 - 8;
                picture.setPixel(x, y, x < 32 ? qRgb(40 + noise, 40 + noise, 40 + noise)
                                              : qRgb(220 + noise, 220 + noise, 220 + noise));
            }
        }
        const auto applied = [&](double threshold) {
            m_fixture->open(picture);
            KelvToolSurfaceBlur blur(nullptr);
            kelvApplyWith(m_fixture->document(), &blur, kelvParamBytes(9.0, 100.0 / threshold));
            return kelvLayerImage(m_fixture->pixels(), 64, 32);
        };
        const QImage kept = applied(25);
        QCOMPARE(history()->getMemoCount(), 1);
        const auto spread = [](const QImage &image, int x0) {
            int low = 255, high = 0;
            for (int y = 4; y < 28; ++y) {
                for (int x = x0; x < x0 + 8; ++x) {
                    low = std::min(low, qRed(image.pixel(x, y)));
                    high = std::max(high, qRed(image.pixel(x, y)));
                }
            }
            return high - low;
        };
        QVERIFY2(spread(kept, 8) < spread(picture, 8), qPrintable(QString::number(spread(kept, 8))));
        QVERIFY2(qRed(kept.pixel(30, 16)) < 70 && qRed(kept.pixel(33, 16)) > 190,
                 qPrintable(QString("%1 %2").arg(qRed(kept.pixel(30, 16))).arg(qRed(kept.pixel(33, 16)))));
        const QImage blurred = applied(255);
        QVERIFY2(qRed(blurred.pixel(31, 16)) > 70, qPrintable(QString::number(qRed(blurred.pixel(31, 16)))));
    }
};

QTEST_MAIN(TestKelvRadialSurface)
#include "tst_kelvradialsurface.moc"
