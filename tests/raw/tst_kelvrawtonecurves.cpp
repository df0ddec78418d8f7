/*
 * Checks the lookup tables and the highlight formula of KelvRawToneCurves against reference
 * numbers and closed formulas. KelvRawToneCurves::init() runs once in initTestCase(), before the
 * ready-made develop tables are read; the remaining tests build their own tables through
 * curvesOf(). Beyond the end of the highlight table a continuous function takes over, and one test
 * makes sure that the two meet there.
 */
#include "KelvRawToneCurves.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// One entry for each 16-bit level, so the last index, kSize - 1, is level 65535.
constexpr int kSize = KelvRawToneCurves::kTableSize;

// Owns the two arrays that makeCurves() fills through plain pointers, which is why they have their
// full size from the start.
struct Curves
{
    // Round brackets are needed here: braces would make a vector with the single element kSize.
    std::vector<float> highlight = std::vector<float>(kSize);
    std::vector<float> tone = std::vector<float>(kSize);
};

Curves curvesOf(double exposure, double compression, bool inverseGamma)
{
    Curves curves;
    KelvRawToneCurves::makeCurves(exposure, compression, 0.0, 2.2, inverseGamma, curves.highlight.data(),
                                  curves.tone.data());
    return curves;
}

} // namespace

class TestKelvRawToneCurves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KelvRawToneCurves::init(); }

    void developHighlightTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("factor");
        QTest::newRow("0") << 0 << 1.0;
        QTest::newRow("1") << 1 << 0.9999952;
        // 11796 / 65535 is 0.18, a mid grey.
        QTest::newRow("11796, 18 %") << 11796 << 0.9418401;
        QTest::newRow("65535") << 65535 << 0.7580429;
    }

    void developHighlightTable()
    {
        QFETCH(int, level);
        QFETCH(double, factor);
        const float *table = KelvRawToneCurves::developHighlightTable();
        // The references are rounded to seven decimals, which alone may put them off by up to
        // 5e-8.
        QVERIFY2(qAbs(table[level] - factor) < 5e-8, qPrintable(QString::number(table[level], 'f', 9)));
    }

    void developHighlightFalls()
    {
        const float *table = KelvRawToneCurves::developHighlightTable();
        // Neighbours may be equal, because single precision cannot show every small decrease.
        for (int i = 1; i < kSize; ++i)
            QVERIFY2(table[i] <= table[i - 1], qPrintable(QString::number(i)));
    }

    // The tone curve is a near-identity whose entries sit within 0.004 of their level,
    // about a quarter of them a little below it.
    void developToneCurve()
    {
        const float *curve = KelvRawToneCurves::developToneCurve();
        QCOMPARE(curve[0], 0.0f);
        QCOMPARE(curve[kSize - 1], 65535.0f);
        int below = 0;
        for (int i = 0; i < kSize; ++i) {
            // Near 65535 single-precision values lie 1/256, about 0.0039, apart, so the limit
            // allows one step there.
            QVERIFY2(std::fabs(curve[i] - i) < 0.004f, qPrintable(QString::number(i)));
            below += curve[i] < float(i);
        }
        // A quarter of the entries would be 16384; the limits allow 13108 to 21844.
        QVERIFY2(below > kSize / 5 && below < kSize / 3, qPrintable(QString::number(below)));
    }

    // The table and the continuation agree at its end, within one single-precision step.
    void continuationMeetsTable()
    {
        const KelvRawToneCurves::Highlight settings = KelvRawToneCurves::developHighlight();
        QCOMPARE(settings.exposureScale, 1.0f);
        QCOMPARE(settings.compression, 0.7f);
        QCOMPARE(settings.range, 65535.8984375f);
        const float end = KelvRawToneCurves::developHighlightTable()[kSize - 1];
        const float continued = KelvRawToneCurves::highlightCurve(settings.exposureScale, settings.compression,
                                                                  settings.range, 65535.0f);
        // The distance from the last entry to the next larger float, which is the step at that
        // size.
        const float ulp = std::nextafter(end, 1.0f) - end;
        QVERIFY2(std::fabs(continued - end) <= ulp,
                 qPrintable(QStringLiteral("%1 %2").arg(continued, 0, 'g', 9).arg(end, 0, 'g', 9)));
        // Beyond the table it keeps falling.
        const float further = KelvRawToneCurves::highlightCurve(settings.exposureScale, settings.compression,
                                                                settings.range, 131070.0f);
        // The level tested is 131070, twice the end of the table.
        QVERIFY(further < continued && further > 0.0f);
    }

    // Without compression every factor, and the continuation, is the exposure scale.
    void withoutCompression()
    {
        // An exposure of 1 doubles the light, so the scale is 2.
        const Curves curves = curvesOf(1.0, 0.0, true);
        for (float factor : curves.highlight)
            QCOMPARE(factor, 2.0f);
        // 70000 lies beyond the range of 65535.9, so the continuation is covered too.
        QCOMPARE(KelvRawToneCurves::highlightCurve(2.0f, 0.0f, 65535.9f, 70000.0f), 2.0f);
    }

    // Without the inverse the tone curve is the gamma encoding: linear up to 0.0057,
    // a 1/2.2 power above.
    void gammaEncodingOnly()
    {
        const Curves curves = curvesOf(0.0, 70.0, false);
        // 374 is the last level on the linear part: 374 / 65535 is 0.005707, while 375 gives
        // 0.005722 and belongs to the power part.
        for (int level : {0, 100, 374, 1000, 30000, 65535}) {
            const double x = level / 65535.0;
            const double expected = x <= 0.005711808812898514 ? x * 8.024311533297753
                                                               : 1.055 * std::pow(x, 1.0 / 2.2) - 0.055;
            // The tolerance is in levels of the 16-bit scale. At level 374 the expected value is
            // about 3001.
            QVERIFY2(qAbs(curves.tone[size_t(level)] - expected * 65535.0) < 0.02,
                     qPrintable(QStringLiteral("%1: %2").arg(level).arg(curves.tone[size_t(level)])));
        }
    }
};

QTEST_GUILESS_MAIN(TestKelvRawToneCurves)
#include "tst_kelvrawtonecurves.moc"
