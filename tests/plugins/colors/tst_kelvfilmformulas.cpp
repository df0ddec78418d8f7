/*
 * Checks the arithmetic of the film looks on plain numbers and bytes, with no document or GL
 * context. The float functions take their parameters explicitly and show what happens before
 * clamping; the pixel forms work on four bytes and are called through the helper through().
 * Colours run from 0 to 1 inside the formulas, so channel() and toByte() stand at the two ends of
 * a pixel's path, and the rule that toByte() truncates explains many of the expected bytes. The
 * tests keep no state in the class and do not depend on their order.
 */
#include "KelvFilmFormulas.h"

#include <QTest>

#include <cmath>
#include <limits>

// The film and style looks' pixel formulas without GL: the output rule, each look's
// telling values at the previews' parameters, and the shapes of the Reversal Film curves.
class TestKelvFilmFormulas : public QObject
{
    Q_OBJECT

private:
    using F = KelvFilmFormulas;

    // The colour bytes (red, green, blue) of `pixel` through a preview's pixel form; the
    // alpha byte of the output is left as it was.
    template <class Pixel>
    static QVector<int> through(Pixel pixel, int red, int green, int blue)
    {
        // The bytes lie as blue, green, red, alpha, hence the swapped order here and in the
        // result. The input alpha 77 differs from the output's 200, so a copied alpha is noticed,
        // and the starting values 1, 2, 3 reveal a channel that was not written.
        const unsigned char in[4] = {uchar(blue), uchar(green), uchar(red), 77};
        unsigned char out[4] = {1, 2, 3, 200};
        pixel(in, out);
        // An empty vector differs from any expected triple, so a changed alpha fails the caller's
        // comparison. Callers that index the result directly rely on the alpha being kept.
        if (out[3] != 200)
            return {};
        return {out[2], out[1], out[0]};
    }

private slots:
    // 0.5 * 255 is 127.5, which is cut to 127 where rounding would give 128. Infinities and NaN
    // have rows of their own because C++ does not define their conversion to an integer, so they
    // must be dealt with before the cast.
    void outputRule_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("byte");
        QTest::newRow("half truncates") << 0.5f << 127;
        QTest::newRow("one") << 1.0f << 255;
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("just below a level") << 100.999f / 255 << 100;
        QTest::newRow("negative") << -0.01f << 0;
        QTest::newRow("above one") << 1.7f << 255;
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 255;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    }
    void outputRule()
    {
        QFETCH(float, value);
        QFETCH(int, byte);
        QCOMPARE(int(F::toByte(value)), byte);
    }

    // Truncation makes this round trip delicate: if channel(x) scaled back came out a hair below
    // x, the byte would be x - 1. All 256 levels are tried because float rounding differs from one
    // to the next.
    void everyByteComesBack()
    {
        for (int x = 0; x < 256; ++x)
            QCOMPARE(int(F::toByte(F::channel(x))), x);
    }

    // The pairs trace an S-shaped curve: darker below the middle (64 to 52), lighter above it (192
    // to 203), with 0, 128 and 255 in place.
    void negativeTellingValues_data()
    {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        const int values[][2] = {{0, 0},     {16, 9},    {32, 21},   {64, 52},   {96, 88},
                                 {128, 128}, {160, 167}, {192, 203}, {224, 234}, {255, 255}};
        for (const auto &value : values)
            QTest::addRow("%d", value[0]) << value[0] << value[1];
    }
    void negativeTellingValues()
    {
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(through(F::negativePixel, in, in, in), (QVector<int>{out, out, out}));
        // Each channel on its own.
        QCOMPARE(through(F::negativePixel, in, 0, 255), (QVector<int>{out, 0, 255}));
    }

    // The tolerance of 1 comes from truncation on both sides. An exact 52.1 becomes 52 and its
    // mirror 202.9 becomes 202, one short of 255 - 52 = 203.
    void negativeIsSymmetric()
    {
        for (int x = 0; x < 256; ++x) {
            const int low = through(F::negativePixel, x, x, x)[0];
            const int high = through(F::negativePixel, 255 - x, 255 - x, 255 - x)[0];
            QVERIFY2(std::abs(high - (255 - low)) <= 1, qPrintable(QString("%1: %2 and %3").arg(x).arg(low).arg(high)));
        }
    }

    void negativeWeights_data()
    {
        QTest::addColumn<float>("darken");
        QTest::addColumn<float>("lift");
        QTest::addColumn<float>("c");
        QTest::addColumn<double>("expected");
        QTest::newRow("no weight is the identity") << 0.0f << 0.0f << 0.3f << 0.3;
        // 2 * 0.5 - 0.125 = 0.875. The next row is its mirror: 1 - 1 + 0.125 = 0.125.
        QTest::newRow("lift alone: 2c - c^3") << 0.0f << 1.0f << 0.5f << 0.875;
        QTest::newRow("darken alone: 2c - 1 + (1 - c)^3") << 1.0f << 0.0f << 0.5f << 0.125;
        // 0.2 - 1 + 0.729 = -0.071. The float form returns the negative value as it is; bringing
        // it into range is left to the output rule.
        QTest::newRow("darken dips below 0 near black") << 1.0f << 0.0f << 0.1f << -0.071;
        // At c = 1 both expressions give 1 (2 - 1, and 2 - 1 + 0), and at c = 0 both give 0, so
        // unequal weights do not move white or black.
        QTest::newRow("ends stay: 1") << 0.7f << 0.2f << 1.0f << 1.0;
        QTest::newRow("ends stay: 0") << 0.2f << 0.7f << 0.0f << 0.0;
    }
    void negativeWeights()
    {
        QFETCH(float, darken);
        QFETCH(float, lift);
        QFETCH(float, c);
        QFETCH(double, expected);
        // The formula works in float and the expected value is a double, so inputs such as 0.1f
        // and 0.3f call for a small tolerance.
        QVERIFY(std::abs(F::negative(c, darken, lift) - expected) < 1e-6);
    }

    void reversalTablesHitEverySample()
    {
        // The samples are 16 levels apart except for the last, which is at 255 because the tables
        // end there; the final interval is thus 15 levels wide. The tables must meet each sample
        // exactly.
        const int indexes[] = {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255};
        const int samples[4][17] = {
            {0, 11, 23, 38, 54, 80, 106, 132, 159, 185, 210, 223, 236, 241, 246, 251, 255},
            {0, 25, 50, 75, 100, 125, 150, 167, 182, 196, 210, 221, 232, 238, 244, 250, 255},
            {0, 32, 64, 89, 114, 132, 150, 161, 172, 180, 189, 197, 206, 218, 230, 243, 255},
            {0, 8, 16, 24, 32, 46, 60, 78, 98, 118, 140, 166, 192, 209, 226, 241, 255},
        };
        const auto &tables = F::toneTables();
        for (int t = 0; t < 4; ++t) {
            for (int k = 0; k < 17; ++k)
                QVERIFY2(tables[t][indexes[k]] == samples[t][k], qPrintable(QString("T%1[%2]").arg(t).arg(indexes[k])));
        }
    }

    void reversalTableShapes()
    {
        const auto &tables = F::toneTables();
        for (int t = 0; t < 4; ++t) {
            for (int i = 1; i < 256; ++i) {
                // T1 is allowed one step down, between 127 and 128. It is skipped here and pinned
                // to its two values below, so a fall at another place still fails.
                if (t == 1 && i == 128)
                    continue;
                QVERIFY2(tables[t][i] >= tables[t][i - 1], qPrintable(QString("T%1 falls at %2").arg(t).arg(i)));
            }
        }
        // T1's single step back.
        QCOMPARE(int(tables[1][127]), 183);
        QCOMPARE(int(tables[1][128]), 182);
        // Integer division states the rule: 62 and 63 both give 31, and 64, the sample where this
        // stretch ends, is 32.
        for (int i = 0; i < 64; ++i)
            QCOMPARE(int(tables[3][i]), i / 2);
    }

    void reversalPreviewMapsEachChannel()
    {
        const auto &tables = F::toneTables();
        for (int x : {0, 7, 64, 127, 128, 200, 255})
            QCOMPARE(through(F::reversalFilmPixel, x, x, x),
                     (QVector<int>{tables[0][x], tables[1][x], tables[2][x]}));
        // Different inputs show that no channel reads its neighbour's table or value: T0[255] =
        // 255, T1[128] = 182, T2[0] = 0.
        QCOMPARE(through(F::reversalFilmPixel, 255, 128, 0), (QVector<int>{255, 182, 0}));
    }

    // Greys do not stay grey: 128 loses its red altogether, while white keeps full red and drops
    // to 235 in green and 195 in blue.
    void crossProcessingGreys_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<QVector<int>>("rgb");
        QTest::newRow("black") << 0 << QVector<int>{0, 0, 0};
        QTest::newRow("64") << 64 << QVector<int>{0, 42, 39};
        QTest::newRow("128") << 128 << QVector<int>{0, 123, 119};
        QTest::newRow("192") << 192 << QVector<int>{170, 185, 176};
        QTest::newRow("white") << 255 << QVector<int>{255, 235, 195};
    }
    void crossProcessingGreys()
    {
        QFETCH(int, grey);
        QFETCH(QVector<int>, rgb);
        QCOMPARE(through(F::crossProcessingPixel, grey, grey, grey), rgb);
    }

    void crossProcessingChannelLimits()
    {
        // Red below its black point up to 141, 7 at 142.
        for (int red = 0; red <= 141; ++red)
            QCOMPARE(through(F::crossProcessingPixel, red, 0, 0)[0], 0);
        // The output leaps from 0 straight to 7, so a black point off by a single input level is
        // caught here.
        QCOMPARE(through(F::crossProcessingPixel, 142, 0, 0)[0], 7);
        const KelvFilmFormulas::Rgb black = F::crossProcessing({0, 0, 0});
        // Looks at the floats because bytes would hide the problem: the output rule turns NaN into
        // 0, which is also the right byte for black.
        QVERIFY(!std::isnan(black.r) && !std::isnan(black.g) && !std::isnan(black.b));
        QCOMPARE(black.r, 0.0f);
        // The maxima over all greys must equal the bytes for white, so no darker grey may come out
        // with more green or blue than white does.
        int greenMost = 0, blueMost = 0;
        for (int x = 0; x < 256; ++x) {
            const QVector<int> out = through(F::crossProcessingPixel, x, x, x);
            greenMost = std::max(greenMost, out[1]);
            blueMost = std::max(blueMost, out[2]);
        }
        QCOMPARE(greenMost, 235);
        QCOMPARE(blueMost, 195);
    }

    void sunsetGlowTellingValues_data()
    {
        QTest::addColumn<QVector<int>>("in");
        QTest::addColumn<QVector<int>>("out");
        QTest::newRow("black") << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0};
        // Agrees with 0.375 of the tint and 0.625 of the grey: 0.625 * 51 = 31.9 is cut to 31, and
        // blue gains 0.375 * 0.32 * 255 = 30.6, making 62.5, cut to 62.
        QTest::newRow("dark grey, blue tint") << QVector<int>{51, 51, 51} << QVector<int>{31, 31, 62};
        QTest::newRow("light grey, red tint") << QVector<int>{204, 204, 204} << QVector<int>{223, 154, 154};
        QTest::newRow("white") << QVector<int>{255, 255, 255} << QVector<int>{255, 216, 216};
        QTest::newRow("red, inside the band") << QVector<int>{255, 0, 0} << QVector<int>{197, 0, 38};
    }
    void sunsetGlowTellingValues()
    {
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        QCOMPARE(through(F::sunsetGlowPixel, in[0], in[1], in[2]), out);
    }

    void sunsetGlowBandEdgesArePureTints_data()
    {
        // Greys whose lightness is exactly a band edge: L = 0.2 = 0.4 - 0.4 / 2 and
        // L = 0.6 = 0.4 + 0.4 / 2; L' = 0.16 and 0.48, both below 0.5.
        QTest::addColumn<float>("lightness");
        QTest::addColumn<float>("red");
        QTest::addColumn<float>("blue");
        // A fully saturated tint with a lightness L' below 0.5 has its strongest channel at 2 L'
        // and the others at 0: 2 * 0.16 = 0.32 here, and 2 * 0.48 = 0.96 at the upper edge.
        QTest::newRow("lower edge: blue alone") << 0.2f << 0.0f << 0.32f;
        QTest::newRow("upper edge: red alone") << 0.6f << 0.96f << 0.0f;
    }
    void sunsetGlowBandEdgesArePureTints()
    {
        QFETCH(float, lightness);
        QFETCH(float, red);
        QFETCH(float, blue);
        // At full strength 0.75 of the tint and 0.25 of the grey.
        const KelvFilmFormulas::Rgb out = F::sunsetGlow({lightness, lightness, lightness}, 0.4f, 0.4f, 1.0f);
        // At the lower edge red and green are 0.25 * 0.2 = 0.05 and blue is 0.24 + 0.05 = 0.29. A
        // trace of the red tint would lift red above 0.05.
        QVERIFY(std::abs(out.r - (0.75f * red + 0.25f * lightness)) < 1e-6f);
        QVERIFY(std::abs(out.g - 0.25f * lightness) < 1e-6f);
        QVERIFY(std::abs(out.b - (0.75f * blue + 0.25f * lightness)) < 1e-6f);
    }

    void sunsetGlowWithoutBand()
    {
        // A transition of 0 divides nothing: each side takes its tint.
        const KelvFilmFormulas::Rgb below = F::sunsetGlow({0.3f, 0.3f, 0.3f}, 0.5f, 0.0f, 1.0f);
        const KelvFilmFormulas::Rgb above = F::sunsetGlow({0.7f, 0.7f, 0.7f}, 0.5f, 0.0f, 1.0f);
        QVERIFY(below.b > below.r && above.r > above.b);
        // A lightness equal to the threshold is the critical case: a ramp of width 0 would compute
        // 0 / 0 there, and the NaN would spread into the colour.
        QVERIFY(!std::isnan(F::sunsetGlow({0.5f, 0.5f, 0.5f}, 0.5f, 0.0f, 1.0f).r));
        // No strength: the colour unchanged.
        const KelvFilmFormulas::Rgb kept = F::sunsetGlow({0.1f, 0.6f, 0.9f}, 0.5f, 0.5f, 0.0f);
        // QCOMPARE compares floats with a small relative tolerance, so rounding in the last digits
        // passes.
        QCOMPARE(kept.r, 0.1f);
        QCOMPARE(kept.g, 0.6f);
        QCOMPARE(kept.b, 0.9f);
    }
};

// Arithmetic alone needs no GUI application, so the test also runs where there is no display.
QTEST_GUILESS_MAIN(TestKelvFilmFormulas)
#include "tst_kelvfilmformulas.moc"
