/*
 * Checks the colour, gray and luminosity histograms of 8-bit pixels and the figures derived from
 * them: the maximum used for display, clip levels and white balance coefficients. Some cases feed
 * pixels through updateData(); others write straight into the bins through the pointers the
 * getters return, then set the pixel count and call countMaxValue() themselves, since nothing else
 * would bring the maximum up to date. Bins add up over calls until cleared, so each case starts
 * with a histogram of its own.
 */
#include "KelvHistogram.h"

#include <QTest>

#include <vector>

namespace {

Pixel8bit rgb(int r, int g, int b)
{
    Pixel8bit pixel;
    pixel.red = quint8(r);
    pixel.green = quint8(g);
    pixel.blue = quint8(b);
    pixel.alpha = 255;
    return pixel;
}

} // namespace

class TestKelvHistogram : public QObject
{
    Q_OBJECT

private slots:
    void binsOfSinglePixels_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("gray");
        QTest::addColumn<int>("luminosity");
        QTest::newRow("white") << 255 << 255 << 255 << 255 << 255;
        // Gray fits the plain mean, 60 / 3 = 20. Luminosity fits the weighted sum 0.299 * 10 +
        // 0.587 * 20 + 0.114 * 30 = 18.15, cut to 18.
        QTest::newRow("10,20,30") << 10 << 20 << 30 << 20 << 18;
        // The three weights add up to 1 on paper, but the floating-point sum can end just below
        // 128, and dropping the fraction then gives 127. Rounding instead would move such greys up
        // one bin.
        QTest::newRow("grey 128 truncates") << 128 << 128 << 128 << 128 << 127;
        QTest::newRow("black") << 0 << 0 << 0 << 0 << 0;
    }
    void binsOfSinglePixels()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, gray);
        QFETCH(int, luminosity);
        KelvHistogram histogram;
        const Pixel8bit pixel = rgb(r, g, b);
        histogram.updateData(&pixel, 1, 1);
        QCOMPARE(histogram.getRedHistogram()[r], 1);
        QCOMPARE(histogram.getGreenHistogram()[g], 1);
        QCOMPARE(histogram.getBlueHistogram()[b], 1);
        QCOMPARE(histogram.getGrayHistogram()[gray], 1);
        QCOMPARE(histogram.getLuminosityHistogram()[luminosity], 1);
        QCOMPARE(histogram.getCountedPixels(), 1);
    }

    void countsAddUpWithoutClear()
    {
        KelvHistogram histogram;
        const std::vector<Pixel8bit> pixels(6, rgb(10, 20, 30));
        histogram.updateData(pixels.data(), 3, 2);
        histogram.updateData(pixels.data(), 2, 1);
        // 3 x 2 pixels from the first call and 2 x 1 from the second make 8 in the bin, while the
        // pixel count is replaced by each call.
        QCOMPARE(histogram.getRedHistogram()[10], 8);
        QCOMPARE(histogram.getCountedPixels(), 2); // the last call's count
        histogram.clear();
        QCOMPARE(histogram.getRedHistogram()[10], 0);
        QCOMPARE(histogram.getMaxValue(), 0);
    }

    void copiesOwnTheirBins()
    {
        KelvHistogram histogram;
        const Pixel8bit pixel = rgb(1, 2, 3);
        histogram.updateData(&pixel, 1, 1);
        KelvHistogram copy = histogram;
        // If the copy shared its arrays with the source, this would empty the source's bins too.
        copy.clear();
        QCOMPARE(histogram.getRedHistogram()[1], 1);
        QCOMPARE(copy.getRedHistogram()[1], 0);
    }

    void displayMaximumWithoutSpike()
    {
        // 1000 pixels whose largest colour bin holds 3: 3 <= 1000 / 256.
        KelvHistogram histogram;
        std::vector<Pixel8bit> pixels;
        // Neither 7 nor 13 shares a factor with 250, so each channel runs through all values 0 to
        // 249 exactly four times.
        for (int i = 0; i < 1000; ++i)
            pixels.push_back(rgb(i % 250, (i * 7) % 250, (i * 13) % 250));
        histogram.updateData(pixels.data(), 1000, 1);
        const int *red = histogram.getRedHistogram();
        QCOMPARE(*std::max_element(red, red + 256), 4); // 1000 = 4 x 250
        // Make it exactly 3 by hand and recount.
        for (int i = 0; i < 256; ++i) {
            // The getters hand out the live bins, so this lowers the histogram itself. The limit
            // is 1000 / 256 = 3 in whole numbers; the 4 counted above would be over it.
            histogram.getRedHistogram()[i] = qMin(histogram.getRedHistogram()[i], 3);
            histogram.getGreenHistogram()[i] = qMin(histogram.getGreenHistogram()[i], 3);
            histogram.getBlueHistogram()[i] = qMin(histogram.getBlueHistogram()[i], 3);
        }
        histogram.countMaxValue();
        QCOMPARE(histogram.getMaxValue(), 3);
        // One maximum serves all five histograms. The gray bins were not lowered, and 1000 pixels
        // on at most 250 levels leave at least one with 4 or more, yet 3 is expected for gray too.
        for (int value : {histogram.getGrayMaxValue(), histogram.getRedMaxValue(), histogram.getGreenMaxValue(),
                          histogram.getBlueMaxValue(), histogram.getLuminosityMaxValue()})
            QCOMPARE(value, 3);
    }

    void spikeTakesTheKthLargest()
    {
        // All 256 luminosity bins occupied: k = 6, the sixth largest bin is shown.
        KelvHistogram histogram;
        int *luminosity = histogram.getLuminosityHistogram();
        // Values from 1 to 50 keep every bin occupied, which fixes k at 6, and stay far below the
        // six large values set next.
        for (int i = 0; i < 256; ++i)
            luminosity[i] = 1 + i % 50;
        luminosity[100] = 100000; // the spike
        luminosity[7] = 900;
        luminosity[8] = 800;
        luminosity[9] = 700;
        luminosity[10] = 600;
        luminosity[11] = 500; // sixth largest
        // A colour bin far above 1000 / 256 is what selects the spike branch. The ranking then
        // runs over luminosity: 100000, 900, 800, 700, 600, 500.
        histogram.getRedHistogram()[0] = 100000;
        histogram.setCountedPixels(1000);
        histogram.countMaxValue();
        QCOMPARE(histogram.getMaxValue(), 500);
    }

    void spikeWithFewBinsTakesTheLargest()
    {
        KelvHistogram histogram;
        histogram.getLuminosityHistogram()[0] = 7;
        histogram.getLuminosityHistogram()[1] = 9;
        histogram.getRedHistogram()[0] = 5000;
        // The bins were filled by hand, so the count must be given too. 5000 is above 100 / 256 =
        // 0, and the spike branch answers with the largest luminosity bin, 9, not with the red
        // 5000.
        histogram.setCountedPixels(100);
        histogram.countMaxValue(); // k = 0: no index -1
        QCOMPARE(histogram.getMaxValue(), 9);
    }

    // One colour with bright tones: the spike branch looks at the occupied bins, not at
    // the first ones, which are empty.
    void spikeOfOneBrightColour()
    {
        KelvHistogram histogram;
        histogram.getLuminosityHistogram()[200] = 400;
        histogram.getRedHistogram()[230] = 400;
        // 400 is above 400 / 256 = 1, so this also takes the spike branch, with a single occupied
        // luminosity bin to choose from.
        histogram.setCountedPixels(400);
        histogram.countMaxValue();
        QCOMPARE(histogram.getMaxValue(), 400);
    }

    void clipLevels()
    {
        KelvHistogram histogram;
        std::vector<Pixel8bit> pixels;
        for (int i = 0; i < 100; ++i)
            pixels.push_back(rgb(12 + i, 12 + i, 12 + i));
        histogram.updateData(pixels.data(), 100, 1);
        // The results fit the first level whose running count exceeds the fraction of all pixels.
        // At 0 that is the first occupied level, 12; at 1 no count can exceed 100, which leaves
        // 255.
        QCOMPARE(histogram.clipGray(0.0f), 12);
        QCOMPARE(histogram.clipGray(1.0f), 255);
        QCOMPARE(histogram.clipGray(0.5f), 62); // 51 of 100 pixels at or below 62
        QCOMPARE(histogram.clipRed(0.0f), 12);
        // 99.5 pixels must be exceeded: level 110 has reached 99 and level 111 reaches 100.
        QCOMPARE(histogram.clipGreen(0.995f), 111);
        QCOMPARE(histogram.clipBlue(0.1f), 22);
        KelvHistogram empty;
        // With no pixels there is no level to stop at, so the answer is 255, as for a fraction of
        // 1.
        QCOMPARE(empty.clipGray(0.5f), 255);
    }

    void whiteBalanceCoefficients()
    {
        // Near-grey pixels with a warm cast; the coefficients follow the closed form.
        KelvHistogram histogram;
        histogram.setPhi(10);
        std::vector<Pixel8bit> pixels = {rgb(200, 190, 170), rgb(120, 110, 100), rgb(255, 0, 0)};
        histogram.updateData(pixels.data(), 3, 1);
        double sumY = 0, sumCb = 0, sumCr = 0;
        // Only the first two pixels enter the means. Pure red has a Cr of 127.5, against about 6.6
        // for the first pixel, and is expected to be left out as not near-grey.
        for (int i = 0; i < 2; ++i) {
            const double r = pixels[size_t(i)].red, g = pixels[size_t(i)].green, b = pixels[size_t(i)].blue;
            sumY += (0.587 * g + 0.299 * r) + 0.114 * b;
            sumCb += 0.5 * b - 0.3313 * g - 0.1687 * r;
            sumCr += 0.5 * r - 0.4187 * g - 0.0813 * b;
        }
        const double ym = sumY / 2, cbm = sumCb / 2, crm = sumCr / 2;
        const double a1 = 0.5 * ym + 0.701 * crm, a2 = 0.866 * cbm + 0.5 * ym;
        const double b1 = -0.0813 * ym - 0.1441 * cbm, b2 = -0.1687 * ym - 0.2365 * crm;
        const double c1 = 0.3313 * ym - 0.114 * cbm - 0.2366 * crm;
        const double c2 = 0.4187 * ym - 0.1441 * cbm - 0.299 * crm;
        // The two coefficients solve a1 * Ar + b1 * Ab = c2 and b2 * Ar + a2 * Ab = c1. QCOMPARE
        // allows doubles a tiny relative difference, so the order of the additions need not match
        // exactly.
        QCOMPARE(histogram.getAr(), (b1 * c1 - a2 * c2) / (b1 * b2 - a1 * a2));
        QCOMPARE(histogram.getAb(), (a1 * c1 - b2 * c2) / (a1 * a2 - b1 * b2));

        KelvHistogram none;
        // A larger phi is stricter: 10 let two of these pixels through, 300 lets none.
        none.setPhi(300); // nothing is near-grey
        none.updateData(pixels.data(), 3, 1);
        // Means over no pixels would be 0 / 0, so plain zeros are expected instead of NaN. Against
        // 0.0 the tolerance of QCOMPARE shrinks to nothing, and the value must be exactly zero.
        QCOMPARE(none.getAr(), 0.0);
        QCOMPARE(none.getAb(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestKelvHistogram)
#include "tst_kelvhistogram.moc"
