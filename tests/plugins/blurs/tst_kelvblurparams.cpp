/*
 * Checks the blur tools' parameters from three sides: the bytes they store and load, the uniforms
 * a probe records for previews and full renders, and the panel controls that set them. A probe
 * wraps a tool, keeps the last uniforms in preview and full, and counts its previews. Activating a
 * tool starts a preview, so tests let it settle before they ask for the next one, and then read
 * the recorded values straight after apply(), ok() or a click. Expected uniforms are worked out
 * from the layer's size, so tests that check them open a layer with round dimensions.
 */
#include "KelvBlurTools.h"
#include "KelvParamBytes.h"

#include <QColorDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

// The blur plug-in's filters' parameters: their bytes, the uniforms their programs
// receive (read back from GL) in previews and full renders, and their panels.
class TestKelvBlurParams : public KelvProbeTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees the document
    // of another. It hides the base's init(), which therefore has to be called by hand, and first,
    // as it prepares what openPlain() uses.
    void init()
    {
        KelvFilterTestCase::init();
        openPlain(40, 30);
    }

    // Every tool's bytes after an activation (the defaults), their size, and a round
    // trip of values outside the panels' ranges, which load unclamped.
    void bytesAndRoundTrips_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QByteArray>("odd");
        QTest::addColumn<int>("size");
        // The sizes add up from 8 bytes for a double and 4 for a qint32: two doubles make 16 here.
        // The odd values are ones a float holds exactly, such as 5000.5, so a tool that keeps
        // floats can still give back the same bytes.
        QTest::newRow("motion blur") << "MotionBlur" << kelvParamBytes(40.0, 0.0) << kelvParamBytes(5000.5, -30.0)
                                     << 16;
        QTest::newRow("mosaic") << "Mosaic" << kelvParamBytes(5.0) << kelvParamBytes(0.25) << 8;
        QTest::newRow("emboss") << "Emboss" << kelvParamBytes(1.0, 0.0, 1.0) << kelvParamBytes(1.5, 270.0, 0.5)
                                << 24;
        QTest::newRow("diffuse") << "Diffuse" << kelvParamBytes(qint32(1)) << kelvParamBytes(qint32(7)) << 4;
        // Three doubles take 24 bytes and the streamed colour 11, which makes 35. The odd colour's
        // alpha of 40 has to survive the trip, although the uniform sent to the program is opaque.
        QTest::newRow("stained glass") << "Stained Glass" << kelvParamBytes(5.0, 100.0, 15.0, QColor(255, 255, 255))
                                       << kelvParamBytes(0.5, 150.0, 2.0, QColor(10, 20, 30, 40)) << 35;
        // No parameters, so the bytes are empty both ways.
        QTest::newRow("detect edge") << "Detect edge" << QByteArray() << QByteArray() << 0;
        // The default is a float widened to a double: 0.3f and 0.3 differ as doubles, and a plain
        // 0.3 here would not match byte for byte.
        QTest::newRow("add noise") << "Add Noise" << kelvParamBytes(double(0.3f), qint32(0), qint32(0))
                                   << kelvParamBytes(9.5, qint32(1), qint32(7)) << 16;
        QTest::newRow("median") << "Median" << kelvParamBytes(qint32(2), qint32(3))
                                << kelvParamBytes(qint32(40), qint32(1)) << 8;
        // 0.001953125 is 2 to the power of -9 and 0.875 is 7/8, both exact in a float; a value
        // such as 0.1 would come back changed.
        QTest::newRow("knn") << "KNN Denoisng" << kelvParamBytes(qint32(3), double(0.1f), double(0.2f))
                             << kelvParamBytes(qint32(30), 0.001953125, 0.875) << 20;
        QTest::newRow("luminance") << "Luminance Denoising" << kelvParamBytes(qint32(5), qint32(20))
                                   << kelvParamBytes(qint32(1), qint32(999)) << 8;
        QTest::newRow("nlm") << "NLM Denoisng" << kelvParamBytes(qint32(1), double(0.7f), double(0.2f))
                             << kelvParamBytes(qint32(9), 0.00390625, 0.5) << 20;
        QTest::newRow("oil painting") << "Oil Painting" << kelvParamBytes(16.0, qint32(1))
                                      << kelvParamBytes(250.0, qint32(3)) << 12;
        QTest::newRow("radial blur") << "RadialBlur" << kelvParamBytes(10.0, qint32(0), qint32(2), 0.5, 0.5)
                                     << kelvParamBytes(250.0, qint32(1), qint32(7), -0.25, 1.5) << 32;
        QTest::newRow("surface blur") << "SurfaceBlur" << kelvParamBytes(2.5, double(100.0f / 3.0f))
                                      << kelvParamBytes(1000.0, 0.5) << 16;
        // One qint32, four doubles and three colours: 4 + 32 + 33 = 69. The last odd colour is an
        // invalid QColor, which has to come back invalid rather than as black.
        QTest::newRow("classical picture frame")
            << "Classical Picture Frame"
            << kelvParamBytes(qint32(0), -112.0, 25.0, 3.0, 0.0, QColor(0, 0, 0), QColor(255, 255, 255),
                              QColor(204, 204, 204))
            << kelvParamBytes(qint32(7), 720.0, 150.0, -1.0, 11.0, QColor(1, 2, 3), QColor(4, 5, 6, 7), QColor())
            << 69;
    }
    void bytesAndRoundTrips()
    {
        // The defaults are read after the activation and before anything is loaded. Loading must
        // then replace every field, as the odd row differs from the defaults in each of them, and
        // must not clamp.
        QFETCH(QString, tool);
        QFETCH(QByteArray, defaults);
        QFETCH(QByteArray, odd);
        QFETCH(int, size);
        std::unique_ptr<KelvToolBase> filter = kelvMakeBlurTool(tool);
        QCOMPARE(filter->getName(), tool);
        filter->active(m_fixture->document());
        QCOMPARE(filter->paramBytes(), defaults);
        QCOMPARE(filter->paramBytes().size(), size);
        filter->readParamBytes(odd);
        QCOMPARE(filter->paramBytes(), odd);
        // Edge detection has already finished when active() returns, so there is nothing to cancel
        // for it.
        if (filter->isActive())
            filter->cancel();
    }

    // Motion blur's sample count and step on a 1000 x 500 layer, for full renders and
    // for previews at a zoomed-out canvas scale.
    void motionBlurSamples_data()
    {
        // The expected numbers follow from the radius r and the layer's width and height. The
        // count is r / 8 rounded down, with r divided by the scale first in a preview when the
        // scale is above 1. The step is half the radius as a share of the width (cos) or the
        // height (sin), divided by 2 * (count + 1). For r = 40: 40 / 8 = 5 samples, 40 / 1000 / 2
        // = 0.02, and a step of 0.02 / 12.
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("full");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("cos");
        QTest::addColumn<double>("sin");
        // The scale of 2 must have no effect on a full render; the next row has the same input as
        // a preview, where 40 / 16 = 2.5 gives 2 samples and a divisor of 6.
        QTest::newRow("defaults, full size") << 40.0 << 0.0 << true << 2.0 << 5 << double(0.02f / 12) << 0.0;
        QTest::newRow("defaults, preview at scale 2") << 40.0 << 0.0 << false << 2.0 << 2 << double(0.02f / 6) << 0.0;
        // A scale below 1 does not add samples: the count stays at 5, as in the full render.
        QTest::newRow("defaults, preview at scale 0.5") << 40.0 << 0.0 << false << 0.5 << 5 << double(0.02f / 12)
                                                        << 0.0;
        // 7 / 8 rounds down to 0 samples, and the divisor is then 2 rather than 0.
        QTest::newRow("radius below 8") << 7.0 << 0.0 << true << 1.0 << 0 << double(0.0035f / 2) << 0.0;
        // The vertical step is a share of the height, so the same radius gives 40 / 500 / 2 =
        // 0.04.
        QTest::newRow("angle 90") << 40.0 << 90.0 << true << 1.0 << 5 << 0.0 << double(0.04f / 12);
        // 999 / 24 = 41.6 gives 41 samples and a divisor of 84. The two shares differ, 0.4995 of
        // the width and 0.999 of the height, although the sine and cosine of 45 degrees are equal.
        QTest::newRow("longest, preview at scale 3") << 999.0 << 45.0 << false << 3.0 << 41
                                                     << double(float(std::cos(M_PI / 4) * 0.4995) / 84)
                                                     << double(float(std::sin(M_PI / 4) * 0.999) / 84);
    }
    void motionBlurSamples()
    {
        QFETCH(double, radius);
        QFETCH(double, angle);
        QFETCH(bool, full);
        QFETCH(double, scale);
        QFETCH(int, count);
        QFETCH(double, cos);
        QFETCH(double, sin);
        // Replaces the layer from init(): the steps are shares of these two sides, which differ so
        // that a swap of width and height would show.
        openPlain(1000, 500);
        KelvFilterFixture::canvas()->setScale(float(scale), false);
        KelvDistortProbe<KelvToolMotionBlur> blur;
        activate(blur);
        // The activation's preview of the defaults has to finish here, so that apply() below
        // starts a render of its own and the uniforms read after it are the new ones.
        KELV_SETTLE(blur);
        blur.setRadius(float(radius));
        blur.setAngle(float(angle));
        if (full)
            blur.ok();
        else
            blur.apply();
        const auto &uniforms = full ? blur.full : blur.preview;
        QCOMPARE(uniforms["sample_num"], QVector<double>{double(count)});
        KELV_NEAR(uniforms["cos"], cos);
        KELV_NEAR(uniforms["sin"], sin);
        if (blur.isActive())
            blur.cancel();
    }

    // Stored values beyond every range still give a bounded, finite sample count.
    void motionBlurSamplesOfCraftedRadii()
    {
        // The negative radius, zero, NaN, a huge value and infinity each need care before they
        // become an int, as converting a float that is out of the int's range is undefined in C++.
        for (float radius : {-40.0f, 0.0f, NAN, 1.0e30f, INFINITY}) {
            // The calculation is static and called directly, so checking a huge radius costs no
            // render.
            const KelvToolMotionBlur::Samples s = KelvToolMotionBlur::samples(radius, 30.0f, 1000, 500, 1.0f);
            QVERIFY2(s.count >= 0, qPrintable(QString::number(double(radius))));
            QVERIFY(s.count <= 1000000000);
        }
        // -40 / 8 would be -5; the count stops at 0.
        QCOMPARE(KelvToolMotionBlur::samples(-40.0f, 0.0f, 1000, 500, 1.0f).count, 0);
    }

    void mosaicEmbossAndEdgeUniforms()
    {
        // The default cell of 5 pixels is 5 / 1000 of the width and 5 / 500 of the height.
        openPlain(1000, 500);
        KelvDistortProbe<KelvToolMosaic> mosaic;
        activate(mosaic);
        KELV_NEAR(mosaic.preview["x"], 0.005);
        KELV_NEAR(mosaic.preview["y"], 0.01);
        mosaic.ok();
        KELV_NEAR(mosaic.full["x"], 0.005);

        KelvDistortProbe<KelvToolEmboss> emboss;
        activate(emboss);
        KELV_NEAR(emboss.preview["amount"], 1.0);
        // The default distance of 1 at angle 0 gives half a pixel as a share of the width: 1 /
        // 1000 / 2. Below, a distance of 10 at 90 degrees gives 10 / 500 / 2 = 0.01 of the height.
        KELV_NEAR(emboss.preview["cos"], 0.0005);
        KELV_NEAR(emboss.preview["sin"], 0.0);
        emboss.setAngle(90);
        emboss.setDistance(10);
        emboss.ok();
        // The cosine of a rounded 90 degrees is not exactly 0, so the check is a bound instead of
        // an equality.
        QVERIFY(std::abs(emboss.full["cos"].value(0)) < 1e-9);
        KELV_NEAR(emboss.full["sin"], 0.01);

        openPlain(2000, 1000);
        KelvDistortProbe<KelvToolSobel> sobel;
        // Activation is the whole run for this tool: it renders at full size and is inactive on
        // return, with no preview. The uniforms are one pixel's share of each side, 1 / 2000 and 1
        // / 1000.
        sobel.active(m_fixture->document());
        QVERIFY(!sobel.isActive());
        KELV_NEAR(sobel.full["x"], double(0.0005f));
        KELV_NEAR(sobel.full["y"], double(0.001f));
        QCOMPARE(sobel.previews, 0);
    }

    // Colour channels are divided by 256, not 255: 255 becomes 0.99609375 and 128 exactly 0.5. The
    // fourth component is 1 whatever the colour's alpha, which the colour with alpha 7 shows. The
    // sizes go to the program in pixels.
    void stainedGlassUniforms()
    {
        openPlain(1000, 500);
        KelvDistortProbe<KelvToolStainedGlass> glass;
        activate(glass);
        KELV_NEAR(glass.preview["borderColor"], 0.99609375, 0.99609375, 0.99609375, 1.0);
        KELV_NEAR(glass.preview["radius"], 5.0);
        KELV_NEAR(glass.preview["alpha"], 100.0);
        KELV_NEAR(glass.preview["borderThickness"], 15.0);
        KELV_NEAR(glass.preview["width"], 1000.0);
        KELV_NEAR(glass.preview["height"], 500.0);
        glass.setBorderColor(QColor(255, 0, 128, 7));
        glass.ok();
        KELV_NEAR(glass.full["borderColor"], 0.99609375, 0.0, 0.5, 1.0);
    }

    // A stored mode outside 1 to 3 is used as it is until the panel shows it: the
    // refresh clicks "Normal", which stores 1. A click on the checked button previews
    // again with the same mode.
    void diffuseModeThroughItsButtons()
    {
        KelvDistortProbe<KelvToolDiffuse> diffuse;
        activate(diffuse);
        // The preview count is followed through the whole test: 1 for the activation, 2 and 3 for
        // the clicks, 4 for apply() and 5 for the refresh. Settling between the steps lets each
        // request start its own render.
        QCOMPARE(diffuse.previews, 1);
        auto *normal = diffuse.getWidget()->findChild<QRadioButton *>("normalBtn");
        auto *darken = diffuse.getWidget()->findChild<QRadioButton *>("darkenBtn");
        auto *lighten = diffuse.getWidget()->findChild<QRadioButton *>("lightenBtn");
        QVERIFY(normal->isChecked());

        KELV_SETTLE(diffuse);
        QTest::mouseClick(lighten, Qt::LeftButton);
        QCOMPARE(diffuse.mode(), 3);
        QCOMPARE(diffuse.previews, 2);
        QCOMPARE(diffuse.preview["mode"], QVector<double>{3});
        KELV_SETTLE(diffuse);
        QTest::mouseClick(lighten, Qt::LeftButton);
        QCOMPARE(diffuse.previews, 3);
        QCOMPARE(diffuse.preview["mode"], QVector<double>{3});

        // Loading bytes neither previews nor touches the buttons; mode 7 reaches the program
        // through the apply() below.
        diffuse.readParamBytes(kelvParamBytes(qint32(7)));
        QCOMPARE(diffuse.mode(), 7);
        KELV_SETTLE(diffuse);
        diffuse.apply();
        QCOMPARE(diffuse.preview["mode"], QVector<double>{7});
        KELV_SETTLE(diffuse);
        diffuse.panel()->updateWidget();
        QCOMPARE(diffuse.mode(), 1);
        QVERIFY(normal->isChecked());
        QCOMPARE(diffuse.previews, 5); // the refresh renders once
        QCOMPARE(diffuse.preview["mode"], QVector<double>{1});

        // Setting the mode on the tool leaves the buttons alone until updateWidget() runs. A mode
        // within 1 to 3 then checks its button and stays as it is.
        diffuse.setMode(2);
        KELV_SETTLE(diffuse);
        diffuse.panel()->updateWidget();
        QVERIFY(darken->isChecked());
        QCOMPARE(diffuse.mode(), 2);
        diffuse.cancel();

        // The next activation starts from "Normal" again.
        KELV_SETTLE(diffuse);
        activate(diffuse);
        QCOMPARE(diffuse.mode(), 1);
        QVERIFY(normal->isChecked());
        diffuse.cancel();
    }

    // The panels' controls as a user types into them, in the tools' units.
    void panelsDriveTheTools()
    {
        KelvDistortProbe<KelvToolMotionBlur> blur;
        activate(blur);
        KELV_SETTLE(blur);
        kelvType(blur.spinBox("radius"), "100");
        QCOMPARE(blur.radius(), 100.0f);
        KELV_SETTLE(blur);
        // 100 / 8 = 12.5, rounded down to 12 samples.
        QCOMPARE(blur.preview["sample_num"], QVector<double>{12});
        kelvType(blur.spinBox("angle"), "135");
        QCOMPARE(blur.angle(), 135.0f);
        blur.cancel();

        KelvDistortProbe<KelvToolEmboss> emboss;
        activate(emboss);
        // The panel shows the amount in percent while the tool holds a fraction: 1.0 shows as 100,
        // and a typed 42.5 is stored as 0.425. The distance has the same unit in both.
        QCOMPARE(emboss.spinBox("amount")->value(), 100.0);
        QCOMPARE(emboss.spinBox("distance")->value(), 1.0);
        kelvType(emboss.spinBox("amount"), "42.5");
        QCOMPARE(emboss.amount(), 0.425f);
        kelvType(emboss.spinBox("angle"), "-90");
        QCOMPARE(emboss.angle(), -90.0f);
        kelvType(emboss.spinBox("distance"), "7");
        QCOMPARE(emboss.distance(), 7.0f);
        emboss.cancel();

        KelvDistortProbe<KelvToolMosaic> mosaic;
        activate(mosaic);
        kelvType(mosaic.spinBox("radius"), "12");
        QCOMPARE(mosaic.radius(), 12.0f);
        mosaic.cancel();

        KelvDistortProbe<KelvToolStainedGlass> glass;
        activate(glass);
        kelvType(glass.spinBox("alpha"), "55.5");
        QCOMPARE(glass.alpha(), 55.5f);
        kelvType(glass.spinBox("borderThickness"), "22.5");
        QCOMPARE(glass.borderThickness(), 22.5f);
        glass.cancel();
    }

    // Stored values load as they are; when the panel shows them, the controls' ranges
    // and steps apply and the tool then holds what is shown.
    void storedValuesMeetThePanel()
    {
        KelvDistortProbe<KelvToolStainedGlass> glass;
        activate(glass);
        // The radius of 0.5 lies below the control's minimum of 1. The tool keeps it until
        // updateWidget() puts it into the control, whose corrected value then goes back to the
        // tool.
        glass.readParamBytes(kelvParamBytes(0.5, 100.0, 15.0, QColor(0, 0, 255)));
        QCOMPARE(glass.radius(), 0.5f);
        KELV_SETTLE(glass);
        glass.panel()->updateWidget();
        QCOMPARE(glass.spinBox("radius")->value(), 1.0);
        QCOMPARE(glass.radius(), 1.0f);
        QCOMPARE(glass.getWidget()->findChild<QPushButton *>("borderColorBtn")->styleSheet(),
                 QString("background:#0000ff"));
        glass.cancel();

        KelvDistortProbe<KelvToolMotionBlur> blur;
        activate(blur);
        // Both values lie above their ranges and end at the maxima, 999 and 180. A float holds
        // 1.0e9 exactly, so the check before the refresh can compare for equality.
        blur.readParamBytes(kelvParamBytes(1.0e9, 250.0));
        QCOMPARE(blur.radius(), 1.0e9f);
        KELV_SETTLE(blur);
        blur.panel()->updateWidget();
        QCOMPARE(blur.radius(), 999.0f);
        QCOMPARE(blur.angle(), 180.0f);
        blur.cancel();
    }

    // The border colour dialog: the preview follows the colour as it changes, Cancel
    // puts the colour from before back (and previews it), OK keeps the new one.
    void borderColorDialog()
    {
        KelvDistortProbe<KelvToolStainedGlass> glass;
        activate(glass);
        auto *button = glass.getWidget()->findChild<QPushButton *>("borderColorBtn");
        QCOMPARE(button->styleSheet(), QString("background:#ffffff"));
        KELV_SETTLE(glass);
        const int before = glass.previews;
        QStringList seen;
        // The handler has to return an int, so the QVERIFY family, which leaves with a bare
        // return, cannot be used in it. Failures to settle are kept here and checked once the
        // click has returned.
        bool settled = true;
        // The handler stands in for the user while the click below is still being handled, and its
        // return value is the dialog's result. It captures locals by reference, so it must not be
        // left in place after this test.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *colors = qobject_cast<QColorDialog *>(dialog);
            if (!colors)
                return int(QDialog::Rejected);
            seen << colors->currentColor().name();
            for (const QColor &color : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
                colors->setCurrentColor(color);
                // After one failure the short circuit skips further waits.
                settled = settled && kelvSettle(glass);
                // Records the tool's colour, the button's style and the blue component of the last
                // preview together: red gives 0 and blue 0.99609375, so a preview that lagged
                // behind would show.
                seen << glass.borderColor().name() + " " + button->styleSheet() + " "
                            + QString::number(glass.preview["borderColor"].value(2), 'g', 9);
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(settled);
        QCOMPARE(seen, (QStringList{"#ffffff", "#ff0000 background:#ff0000 0", "#0000ff background:#0000ff 0.99609375"}));
        QCOMPARE(glass.borderColor(), QColor(255, 255, 255));
        QCOMPARE(button->styleSheet(), QString("background:#ffffff"));
        KELV_SETTLE(glass);
        // Red, blue and the restored white make three previews.
        QCOMPARE(glass.previews, before + 3);
        QCOMPARE(glass.preview["borderColor"], (QVector<double>{0.99609375, 0.99609375, 0.99609375, 1}));

        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(0, 128, 0));
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // The message sink is a shared instance, so the handler is removed before it can answer
        // another test's dialog.
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(glass.borderColor(), QColor(0, 128, 0));
        QCOMPARE(button->styleSheet(), QString("background:#008000"));
        glass.ok();
        // 128 / 256 is exactly 0.5, so no tolerance is needed.
        QCOMPARE(glass.full["borderColor"], (QVector<double>{0, 0.5, 0, 1}));
    }
};

// Defines main(), which makes this file a program of its own. The class with Q_OBJECT is declared
// in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(TestKelvBlurParams)
#include "tst_kelvblurparams.moc"
