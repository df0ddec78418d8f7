/*
 * Checks noise, denoise and oil painting filters along two routes. Panel tests wrap a tool in a
 * probe, activate it, work its widgets and read the uniforms collected in the probe's preview and
 * full maps, with KELV_SETTLE placed between a change and the read of its preview. Pixel tests
 * skip the panel: they hand stored parameter bytes to a tool made by name, run it on a small
 * picture and judge the result by statistics or pixel differences. Both routes work on the
 * document held by the shared fixture, so a picture has to be opened before a tool runs.
 */
#include "KelvBlurTools.h"
#include "KelvHistory.h"
#include "KelvParamBytes.h"
#include "KelvRandom.h"
#include "KelvTextLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Mean and variance of the red, green and blue levels of a picture.
struct Spread {
    double mean = 0;
    // In squared levels: a standard deviation of 10 levels reads as 100 here.
    double variance = 0;
};

// Needs one pass, because the variance is taken as the mean of the squares minus the square of the
// mean. Levels 100 and 156 give a mean of 128 and a mean square of 17168, so 17168 - 16384 = 784,
// which is 28 squared. An empty image makes count 0 and both results NaN.
Spread spreadOf(const QImage &image)
{
    double sum = 0, squares = 0;
    // Three samples per pixel, one for each colour channel; alpha is left out.
    const double count = 3.0 * image.width() * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (int level : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                sum += level;
                squares += double(level) * level;
            }
        }
    }
    const double mean = sum / count;
    return {mean, squares / count - mean * mean};
}

// A flat grey patch with each pixel's grey moved by up to ±`reach`, the same at every run.
QImage noisyPatch(int width, int height, int reach)
{
    // Seeding on each call, not once per run, makes two calls with the same arguments give the
    // same picture, so data rows can be compared with each other.
    KelvRandom::srand(71);
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder runs from 0 to 2 * reach, and taking reach away centres it on 0: a
            // reach of 30 gives 98 to 158. A reach of 0 takes the remainder by 1 and gives a flat
            // 128. Keep reach at 127 or below, or the grey leaves the range 0 to 255.
            const int grey = 128 + KelvRandom::rand() % (2 * reach + 1) - reach;
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return picture;
}

} // namespace

// The noise, denoise and oil painting filters: the uniforms their panels and stored
// values give, the noise table, and what each does to pixels.
class TestKelvNoiseFilters : public KelvProbeTestCase
{
    Q_OBJECT

private:
    KelvContext *document() const { return m_fixture->document(); }
    // Runs one filter from stored values alone, with no panel involved. The name has to be spelled
    // as kelvMakeBlurTool expects it, and the bytes have to hold the values in the order that tool
    // reads them.
    QImage applied(const QString &name, const QImage &picture, const QByteArray &bytes)
    {
        // Comes first because document() asks the fixture for its current document, and the filter
        // has to run on this picture.
        m_fixture->open(picture);
        std::unique_ptr<KelvToolBase> filter = kelvMakeBlurTool(name);
        kelvApplyWith(document(), filter.get(), bytes);
        return kelvLayerImage(m_fixture->pixels(), picture.width(), picture.height());
    }
    // A uniform that was not set gives an empty list and so NaN. Any "difference below tolerance"
    // check on NaN is false, so a missing uniform fails the test, where a default of 0 could pass
    // unnoticed.
    static double first(const QVector<double> &values) { return values.value(0, NAN); }
    // Clicks the box on its indicator, as a user does (the middle of a wide box is not
    // part of it).
    static void clickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

private slots:
    // Qt Test calls this before each test function and each data row, so a document opened by one
    // test does not carry over to the next. The size 40 by 30 is what later checks expect in
    // width, height and the 1/40 and 1/30 distances.
    void init()
    {
        KelvFilterTestCase::init();
        openPlain(40, 30);
    }

    // The amount a render receives: divided by the view's scale only in a zoomed-out
    // preview.
    void addNoiseAmount_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("full");
        QTest::addColumn<double>("amount");
        QTest::newRow("preview at scale 1") << 1.0 << false << 0.3;
        // 0.3 / 2 = 0.15.
        QTest::newRow("preview at scale 2") << 2.0 << false << 0.15;
        QTest::newRow("full size at scale 2") << 2.0 << true << 0.3;
        // A scale below 1 must not divide, or the amount would grow to 0.6.
        QTest::newRow("preview at scale 0.5") << 0.5 << false << 0.3;
        QTest::newRow("full size at scale 0.5") << 0.5 << true << 0.3;
    }
    void addNoiseAmount()
    {
        QFETCH(double, scale);
        QFETCH(bool, full);
        QFETCH(double, amount);
        // Set before the activation, so that the tool meets this scale from its first preview on.
        KelvFilterFixture::canvas()->setScale(float(scale), false);
        KelvDistortProbe<KelvToolAddNoise> noise;
        activate(noise);
        // The panel works in percent and the uniform in fractions: 30 here is the 0.3 of the data
        // rows.
        QCOMPARE(noise.spinBox("amount")->value(), 30.0);
        QVERIFY(noise.getWidget()->findChild<QRadioButton *>("average")->isChecked());
        QVERIFY(!noise.getWidget()->findChild<QCheckBox *>("mono")->isChecked());
        KELV_SETTLE(noise);
        if (full)
            noise.ok();
        else
            noise.apply();
        // ok() is checked through the full-size uniforms and apply() through the preview ones.
        const auto &uniforms = full ? noise.full : noise.preview;
        QVERIFY2(std::abs(first(uniforms["amount"]) - amount) < 1e-6, qPrintable(QString::number(first(uniforms["amount"]))));
        QCOMPARE(uniforms["distribution"], QVector<double>{0});
        QCOMPARE(uniforms["mono"], QVector<double>{0});
        QCOMPARE(uniforms["randtable"], QVector<double>{2});
        QCOMPARE(uniforms["width"], QVector<double>{40});
        QCOMPARE(uniforms["height"], QVector<double>{30});
        // Covers both branches: the tool is cancelled only if the call above left it active.
        if (noise.isActive())
            noise.cancel();
    }

    // "Mono" stores its check state; the distribution follows the radio buttons; the
    // amount the percentage.
    void addNoisePanel()
    {
        KelvDistortProbe<KelvToolAddNoise> noise;
        activate(noise);
        auto *mono = noise.getWidget()->findChild<QCheckBox *>("mono");
        KELV_SETTLE(noise);
        clickBox(mono);
        // 2 is Qt::Checked. The check state is stored as it is, not as a bool, so code reading it
        // should test for non-zero rather than for 1.
        QCOMPARE(noise.mono(), 2);
        KELV_SETTLE(noise);
        QCOMPARE(noise.preview["mono"], QVector<double>{2});
        QTest::mouseClick(noise.getWidget()->findChild<QRadioButton *>("gaussian"), Qt::LeftButton);
        QCOMPARE(noise.distribution(), 1);
        KELV_SETTLE(noise);
        QCOMPARE(noise.preview["distribution"], QVector<double>{1});
        kelvType(noise.spinBox("amount"), "250");
        // 250 percent is stored as 2.5, so the field accepts amounts above 100.
        QCOMPARE(noise.amount(), 2.5f);
        clickBox(mono);
        QCOMPARE(noise.mono(), 0);

        // A refresh shows stored values and renders nothing by itself.
        noise.readParamBytes(kelvParamBytes(0.05, qint32(0), qint32(2)));
        KELV_SETTLE(noise);
        // Counted only after settling, so that previews still due from the steps above are not
        // blamed on the refresh.
        const int before = noise.previews;
        noise.panel()->updateWidget();
        QCOMPARE(noise.spinBox("amount")->value(), 5.0);
        QVERIFY(noise.getWidget()->findChild<QRadioButton *>("average")->isChecked());
        QVERIFY(mono->isChecked());
        // Setting the widgets may report back to the tool, and that must not change the value just
        // read from the bytes.
        QCOMPARE(noise.mono(), 2);
        KELV_SETTLE(noise);
        QVERIFY(noise.previews <= before + 2); // the amount and the box report as usual
        noise.cancel();
    }

    // Each activation draws a table of values 0 to 32767 (red and alpha bytes 0); the
    // texture goes with the deactivation.
    void addNoiseTable()
    {
        KelvToolAddNoise noise(nullptr);
        QByteArray tables[2];
        for (QByteArray &table : tables) {
            noise.active(document());
            QVERIFY(noise.isActive());
            QVERIFY(noise.randomTexture());
            QCOMPARE(noise.randomTexture()->getWidth(), 1024);
            QCOMPARE(noise.randomTexture()->getHeight(), 64);
            // Has to be read before cancel(), after which the tool no longer has a texture.
            table = KelvFilterFixture::texels(noise.randomTexture(), 4);
            noise.cancel();
            QCOMPARE(noise.randomTexture(), nullptr);
        }
        // Fails if the table were built from a fixed seed, which would repeat the same noise at
        // each activation.
        QVERIFY(tables[0] != tables[1]);
        int nonZero = 0;
        // Each texel takes four bytes; the first two carry the value and the other two stay 0.
        for (int i = 0; i < tables[0].size(); i += 4) {
            QCOMPARE(int(tables[0][i + 2]), 0);
            QCOMPARE(int(tables[0][i + 3]), 0);
            nonZero += tables[0][i] != 0 || tables[0][i + 1] != 0;
        }
        // The table has 1024 * 64 = 65536 texels, and 0 is just one of 32768 values, so nearly all
        // should be non-zero. The check also fails for an empty table, on which the loop above
        // would check nothing.
        QVERIFY(nonZero > 60000);
    }

    // A text layer is refused and leaves no texture; a batch step on a tool never
    // activated renders with a table of its own.
    void addNoiseWithoutActivation()
    {
        auto *text = new KelvTextLayer(QStringLiteral("text"));
        text->getDoc()->setPlainText(QStringLiteral("Kelvari"));
        document()->getLayerManager()->addLayer(text, false);
        // The text layer has to be the active one before the tool is activated, since that is the
        // case to be refused.
        document()->getLayerManager()->setActiveLayer(1);
        KelvToolAddNoise refused(nullptr);
        refused.active(document());
        QVERIFY(!refused.isActive());
        QCOMPARE(refused.randomTexture(), nullptr);

        // Replaces the document that holds the text layer. With a reach of 0 the patch is flat, so
        // any change in the pixels comes from the filter.
        m_fixture->open(noisyPatch(40, 30, 0));
        const QByteArray before = m_fixture->pixels();
        KelvToolAddNoise batch(nullptr);
        batch.readParamBytes(kelvParamBytes(0.5, qint32(0), qint32(0)));
        batch.applyEntire(true);
        QVERIFY(batch.randomTexture());
        QVERIFY(m_fixture->pixels() != before);
        // The batch route must not build a panel.
        QCOMPARE(batch.getWidget(), nullptr);
    }

    // Noise spreads a flat patch and keeps its mean.
    void addNoiseKeepsTheMean_data()
    {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("mono");
        QTest::newRow("uniform, colour") << 0 << 0;
        QTest::newRow("uniform, mono") << 0 << 2;
        QTest::newRow("gaussian, colour") << 1 << 0;
        QTest::newRow("gaussian, mono") << 1 << 2;
    }
    void addNoiseKeepsTheMean()
    {
        QFETCH(int, distribution);
        QFETCH(int, mono);
        // The values go in the order amount, distribution, mono. The input is flat, so the whole
        // spread measured below is added noise.
        const QImage result = applied("Add Noise", noisyPatch(128, 96, 0),
                                      kelvParamBytes(0.3, qint32(distribution), qint32(mono)));
        const Spread spread = spreadOf(result);
        // Over 12288 pixels the random shifts nearly cancel out, which lets the tolerance be as
        // small as 2 levels.
        QVERIFY2(std::abs(spread.mean - 128) < 2.0, qPrintable(QString::number(spread.mean)));
        QVERIFY2(spread.variance > 100, qPrintable(QString::number(spread.variance)));
        const QRgb pixel = result.pixel(17, 23);
        // Works in both directions: mono rows need three equal channels, and colour rows need them
        // to differ at this pixel.
        QCOMPARE(mono != 0, qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
    }

    // The median's panel: its own field shows the radius; the boxes set the bits of
    // space and each change renders; stored values do not show.
    void medianPanel()
    {
        KelvDistortProbe<KelvToolMedian> median;
        activate(median);
        auto *edit = median.getWidget()->findChild<QLineEdit *>("radiusEdit");
        auto *slider = median.getWidget()->findChild<QSlider *>("radius");
        QCOMPARE(edit->text(), QString("2"));
        QVERIFY(edit->isReadOnly());
        QCOMPARE(median.radius(), 2);
        QCOMPARE(median.space(), 3);
        KELV_SETTLE(median);
        QCOMPARE(median.preview["radius"], QVector<double>{2});
        QCOMPARE(median.preview["space"], QVector<double>{3});
        // One pixel as a fraction of the picture: 1/40 across and 1/30 down.
        QVERIFY(std::abs(first(median.preview["x_distance"]) - 1.0 / 40) < 1e-7);
        QVERIFY(std::abs(first(median.preview["y_distance"]) - 1.0 / 30) < 1e-7);

        // Space starts at 3 with both boxes on. Clearing chroma leaves 1 and clearing luma then
        // leaves 0, so luma is bit 1 and chroma is bit 2.
        clickBox(median.getWidget()->findChild<QCheckBox *>("chroma"));
        QCOMPARE(median.space(), 1);
        KELV_SETTLE(median);
        QCOMPARE(median.preview["space"], QVector<double>{1});
        clickBox(median.getWidget()->findChild<QCheckBox *>("luma"));
        QCOMPARE(median.space(), 0);
        slider->setValue(5);
        QCOMPARE(edit->text(), QString("5"));
        QCOMPARE(median.radius(), 5);

        median.readParamBytes(kelvParamBytes(qint32(4), qint32(3)));
        median.panel()->updateWidget();
        // The slider stays at 5 while the tool already holds 4: this panel's refresh does not copy
        // stored values into its widgets, unlike the one of the noise filter.
        QCOMPARE(slider->value(), 5);
        QCOMPARE(median.radius(), 4);
        median.cancel();

        // The next activation starts from the defaults again.
        KELV_SETTLE(median);
        activate(median);
        // The slider pointer dates from the first activation, so the test relies on the tool
        // keeping its panel through cancel().
        QCOMPARE(slider->value(), 2);
        QCOMPARE(median.space(), 3);
        median.cancel();
    }

    // The threshold is 0.32 on a new tool and becomes 0.1 on activation, so a tool run without a
    // panel starts from another value. The expected noise of 100 equals 1 / 0.1².
    void knnUniforms()
    {
        KelvDistortProbe<KelvToolKNN> knn;
        QCOMPARE(knn.treshold(), 0.32f);
        activate(knn);
        QCOMPARE(knn.treshold(), 0.1f);
        KELV_SETTLE(knn);
        QVERIFY(std::abs(first(knn.preview["noise"]) - 100) < 1e-3);
        QVERIFY(std::abs(first(knn.preview["lerp"]) - 0.2) < 1e-6);
        QCOMPARE(knn.preview["radius"], QVector<double>{3});
        kelvType(knn.spinBox("radius"), "7");
        QCOMPARE(knn.radius(), 7);
        knn.cancel();
    }

    // The luminance panel keeps half steps: a value stores doubled, truncated.
    void luminancePanel()
    {
        KelvDistortProbe<KelvToolLuminanceDenoise> luma;
        activate(luma);
        KELV_SETTLE(luma);
        QVERIFY(std::abs(first(luma.preview["sigmas"]) - 2.5) < 1e-6);
        QVERIFY(std::abs(first(luma.preview["sigmar"]) - 1.0) < 1e-6);
        kelvType(luma.spinBox("radius"), "0.7");
        // 0.7 * 2 = 1.4 is cut to 1, and the uniform below gets half of that, 0.5.
        QCOMPARE(luma.radius(), 1);
        KELV_SETTLE(luma);
        QVERIFY(std::abs(first(luma.preview["sigmas"]) - 0.5) < 1e-6);
        kelvType(luma.spinBox("radius"), "2.3");
        // 2.3 * 2 = 4.6 is cut to 4; rounding would give 5, so this value tells the two apart.
        QCOMPARE(luma.radius(), 4);

        luma.readParamBytes(kelvParamBytes(qint32(5), qint32(21)));
        KELV_SETTLE(luma);
        luma.panel()->updateWidget();
        QCOMPARE(luma.spinBox("radius")->value(), 2.5);
        QCOMPARE(luma.spinBox("edge")->value(), 10.5);
        // The round trip has to be exact: 5 shows as 2.5 and 21 as 10.5, and both double back to
        // the same stored numbers.
        QCOMPARE(luma.radius(), 5);
        QCOMPARE(luma.edge(), 21);
        luma.cancel();
    }

    // NLM: "noise" from the threshold; a new activation resets the panel and the tool.
    void nlmPanel()
    {
        KelvDistortProbe<KelvToolNLM> nlm;
        QCOMPARE(nlm.treshold(), 0.2f);
        activate(nlm);
        KELV_SETTLE(nlm);
        // The expected value is 0.25 divided by the squared threshold: 0.25 / 0.7² is about 0.51.
        QVERIFY(std::abs(first(nlm.preview["noise"]) - 0.25 / 0.49) < 1e-4);
        kelvType(nlm.spinBox("treshold"), "0.01");
        QCOMPARE(nlm.treshold(), 0.01f);
        KELV_SETTLE(nlm);
        // 0.25 / 0.01² = 2500. Small thresholds give large values, hence the wider tolerance.
        QVERIFY(std::abs(first(nlm.preview["noise"]) - 2500) < 0.5);
        kelvType(nlm.spinBox("radius"), "4");
        kelvType(nlm.spinBox("lerp"), "0.3");
        QCOMPARE(nlm.radius(), 4);
        nlm.cancel();

        KELV_SETTLE(nlm);
        activate(nlm);
        QCOMPARE(nlm.radius(), 1);
        QCOMPARE(nlm.treshold(), 0.7f);
        QCOMPARE(nlm.lerp(), 0.2f);
        QCOMPARE(nlm.spinBox("radius")->value(), 1.0);
        QCOMPARE(nlm.spinBox("treshold")->value(), 0.7);
        nlm.cancel();
    }

    // Opens a 1000 by 500 picture so that the expected preview steps are one pixel each way:
    // 1/1000 and 1/500. The sampling value is the combo box index plus one, so index 0 gives level
    // 1 and index 2 gives level 3.
    void paintingPanel()
    {
        openPlain(1000, 500);
        KelvDistortProbe<KelvToolPainting> painting;
        activate(painting);
        auto *sampling = painting.getWidget()->findChild<QComboBox *>("sampling");
        QCOMPARE(sampling->currentIndex(), 0);
        KELV_SETTLE(painting);
        QCOMPARE(painting.preview["sampleLevel"], QVector<double>{1});
        QVERIFY(std::abs(first(painting.preview["stepX"]) - 0.001) < 1e-8);
        QVERIFY(std::abs(first(painting.preview["stepY"]) - 0.002) < 1e-8);
        sampling->setCurrentIndex(2);
        QCOMPARE(painting.sampling(), 3);
        painting.setRadius(32);
        painting.ok();
        QCOMPARE(painting.full["sampleLevel"], QVector<double>{3});
        // With a radius of 32 in place of the default 16, the expected step is 0.002, two pixels
        // of the 1000.
        QVERIFY(std::abs(first(painting.full["stepX"]) - 0.002) < 1e-8);

        KELV_SETTLE(painting);
        activate(painting);
        // ok() was used this time, and accepted settings must not survive into the next activation
        // either.
        QCOMPARE(sampling->currentIndex(), 0);
        QCOMPARE(painting.radius(), 16.0f);
        painting.cancel();
    }

    // A lone bright pixel on a flat patch goes under the median, in full or luma only.
    void medianRemovesALoneBrightPixel_data()
    {
        QTest::addColumn<int>("space");
        QTest::newRow("luma and chroma") << 3;
        QTest::newRow("luma") << 1;
    }
    void medianRemovesALoneBrightPixel()
    {
        QFETCH(int, space);
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(QColor(60, 60, 60));
        // Pixel and patch are both grey and differ in brightness only, so the luma row has to
        // remove the pixel as well. In a 3 by 3 window around it eight of nine values are 60,
        // which makes 60 the median.
        picture.setPixel(9, 9, qRgb(255, 255, 255));
        const QImage result = applied("Median", picture, kelvParamBytes(qint32(1), qint32(space)));
        // Compares with the input: going from 255 to 60 is a change of 195. The check against the
        // flat picture below then shows that the surroundings kept their level.
        QVERIFY2(KelvGLTest::maxDifference(result, picture.copy()) > 100, "the pixel stayed");
        QImage flat(20, 20, QImage::Format_ARGB32);
        flat.fill(QColor(60, 60, 60));
        QVERIFY(KelvGLTest::maxDifference(result, flat) <= 2);
    }

    // Each denoiser lowers the spread of a noisy flat patch and keeps its level.
    void denoisersLowerTheVariance_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("median") << "Median" << kelvParamBytes(qint32(2), qint32(3));
        QTest::newRow("knn") << "KNN Denoisng" << kelvParamBytes(qint32(3), 0.3, 0.1);
        // Stored values are doubled for this tool, so 5 and 100 stand for 2.5 and 50 on its panel.
        QTest::newRow("luminance") << "Luminance Denoising" << kelvParamBytes(qint32(5), qint32(100));
        QTest::newRow("nlm") << "NLM Denoisng" << kelvParamBytes(qint32(2), 0.7, 0.1);
    }
    void denoisersLowerTheVariance()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        const QImage picture = noisyPatch(48, 40, 30);
        const Spread before = spreadOf(picture);
        const Spread after = spreadOf(applied(tool, picture, bytes));
        // Greys spread evenly over ±30 have a variance near 310, so the result has to fall below
        // about 186.
        QVERIFY2(after.variance < 0.6 * before.variance,
                 qPrintable(QString("%1 -> %2").arg(before.variance).arg(after.variance)));
        // Guards against a filter that lowers the variance merely by darkening or washing out the
        // picture.
        QVERIFY2(std::abs(after.mean - before.mean) < 3, qPrintable(QString::number(after.mean)));
    }

    // Stored values far beyond the panels' ranges still render in bounded time.
    void craftedValuesStayBounded_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        // Fits in a qint32, whose maximum is 2147483647, but doubling it does not, so a tool has
        // to limit the radius before calculating with it.
        QTest::newRow("median") << "Median" << kelvParamBytes(qint32(2000000000), qint32(3));
        QTest::newRow("knn") << "KNN Denoisng" << kelvParamBytes(qint32(2000000000), 0.0, -1.0);
        QTest::newRow("luminance") << "Luminance Denoising" << kelvParamBytes(qint32(2000000000), qint32(-5));
        QTest::newRow("nlm") << "NLM Denoisng" << kelvParamBytes(qint32(-2000000000), 0.0, 5.0);
        // 1.0e30 still fits in a float but is far outside the range of an int.
        QTest::newRow("oil painting") << "Oil Painting" << kelvParamBytes(1.0e30, qint32(1000));
    }
    void craftedValuesStayBounded()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        const QImage result = applied(tool, KelvGLTest::patternImage(60, 40), bytes);
        // The run must count as exactly one step in the history, even with such values.
        QCOMPARE(m_fixture->document()->getHistory()->getMemoCount(), 1);
        // A sample of the pixels is enough: 6 rows by 7 columns of the 60 by 40 picture. They must
        // stay opaque, so a blank, transparent result fails.
        for (int y = 0; y < result.height(); y += 7) {
            for (int x = 0; x < result.width(); x += 9)
                QCOMPARE(qAlpha(result.pixel(x, y)), 255);
        }
    }
};

// The test class is declared in this source file, so the moc output has to be included below it;
// if the file is renamed, that include has to follow.
QTEST_MAIN(TestKelvNoiseFilters)
#include "tst_kelvnoisefilters.moc"
