/*
 * Checks the conversion between a white point, given as temperature and green, and three channel
 * multipliers, in both directions. The forward tests compare multipliers with a table and check
 * the limits of the input; the reverse tests build a KelvRawColorTemp from multipliers and read
 * its temperature and green. Both use multipliersOf(), which gathers the three output arguments
 * into an array.
 */
#include "KelvRawColorTemp.h"

#include <QTest>

#include <array>

using Multipliers = std::array<double, 3>;
// Lets the array be the type of a test data column. The alias is needed because the comma in
// std::array<double, 3> would split the macro's argument.
Q_DECLARE_METATYPE(Multipliers)

namespace {

std::array<double, 3> multipliersOf(double temperature, double green)
{
    std::array<double, 3> m{};
    KelvRawColorTemp::temperatureToMultipliers(temperature, green, m[0], m[1], m[2]);
    return m;
}

} // namespace

class TestKelvRawColorTemp : public QObject
{
    Q_OBJECT

private slots:
    void multipliers_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("greenOut");
        QTest::addColumn<double>("blue");
        // The largest multiplier is 1 in each row, give or take the rounding: red up to 6500 K,
        // blue at 10000 K.
        QTest::newRow("2000 K") << 2000.0 << 1.0 << 1.0 << 0.2567 << 0.0081;
        // The curve changes between these two rows: one kelvin moves green from 0.6536 to 0.6740,
        // about 200 times the tolerance of the test, so each side is held to its own curve.
        QTest::newRow("4000 K, black body") << 4000.0 << 1.0 << 1.0 << 0.6536 << 0.3774;
        QTest::newRow("4001 K, daylight") << 4001.0 << 1.0 << 1.0 << 0.6740 << 0.3577;
        QTest::newRow("5000 K") << 5000.0 << 1.0 << 1.0 << 0.8294 << 0.6134;
        QTest::newRow("6500 K") << 6500.0 << 1.0 << 1.0 << 0.9998 << 0.9995;
        QTest::newRow("10000 K") << 10000.0 << 1.0 << 0.5870 << 0.7200 << 1.0;
        // The green value divides the green multiplier: 0.9998 / 2 = 0.4999, while red and blue
        // stay as in the row for 6500 K.
        QTest::newRow("6500 K, green 2") << 6500.0 << 2.0 << 1.0 << 0.4999 << 0.9995;
    }

    void multipliers()
    {
        QFETCH(double, temperature);
        QFETCH(double, green);
        QFETCH(double, red);
        QFETCH(double, greenOut);
        QFETCH(double, blue);
        const std::array<double, 3> m = multipliersOf(temperature, green);
        const std::array<double, 3> expected = {red, greenOut, blue};
        // The tolerance of 1e-4 fits the four decimals of the table.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(m[size_t(c)] - expected[size_t(c)]) < 1e-4,
                     qPrintable(QStringLiteral("channel %1: %2").arg(c).arg(m[size_t(c)], 0, 'f', 6)));
    }

    // Values outside 2000..25000 K and 0.02..5 behave as the nearest limit.
    void limits_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("limitedTemperature");
        QTest::addColumn<double>("limitedGreen");
        QTest::newRow("1500 K") << 1500.0 << 1.0 << 2000.0 << 1.0;
        QTest::newRow("30000 K") << 30000.0 << 1.0 << 25000.0 << 1.0;
        QTest::newRow("green 7") << 6500.0 << 7.0 << 6500.0 << 5.0;
        QTest::newRow("green 0.01") << 6500.0 << 0.01 << 6500.0 << 0.02;
    }

    // Compares two calls with each other instead of with stored numbers. std::array compares its
    // elements exactly, so the value outside must be replaced by the limit itself before anything
    // is calculated.
    void limits()
    {
        QFETCH(double, temperature);
        QFETCH(double, green);
        QFETCH(double, limitedTemperature);
        QFETCH(double, limitedGreen);
        QCOMPARE(multipliersOf(temperature, green), multipliersOf(limitedTemperature, limitedGreen));
    }

    void fromMultipliers_data()
    {
        QTest::addColumn<Multipliers>("multipliers");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("green");
        // The way back does not return exactly 5000: the expected 5000.3 is the search's own
        // result, and 5000 would miss the tolerance of 0.05.
        QTest::newRow("5000 K and back") << multipliersOf(5000.0, 1.0) << 5000.3 << 1.0001;
        // Close to the 6500 K row above, whose multipliers are nearly equal too.
        QTest::newRow("equal multipliers") << Multipliers{1.0, 1.0, 1.0} << 6501.7 << 0.9999;
    }

    void fromMultipliers()
    {
        QFETCH(Multipliers, multipliers);
        QFETCH(double, temperature);
        QFETCH(double, green);
        const KelvRawColorTemp white(multipliers[0], multipliers[1], multipliers[2]);
        QVERIFY2(qAbs(white.temperature - temperature) < 0.05, qPrintable(QString::number(white.temperature)));
        QVERIFY2(qAbs(white.green - green) < 1e-4, qPrintable(QString::number(white.green)));
    }

    // A green far outside the range is limited; the search never leaves 2000..25000 K.
    void fromExtremeMultipliers()
    {
        // Green works inversely to its multiplier, so a very large multiplier ends at the smallest
        // green and a very small one at the largest.
        const KelvRawColorTemp greenish(1.0, 100.0, 1.0);
        QCOMPARE(greenish.green, KelvRawColorTemp::kMinGreen);
        const KelvRawColorTemp magenta(1.0, 0.001, 1.0);
        QCOMPARE(magenta.green, KelvRawColorTemp::kMaxGreen);
        // Blue is far below the 0.0081 of 2000 K, so the search runs to its lower end. It may stop
        // short of the limit, so anything within 1 K passes; the blue case does the same at the
        // upper end.
        const KelvRawColorTemp red(1.0, 0.2, 0.0001);
        QVERIFY(red.temperature >= KelvRawColorTemp::kMinTemperature && red.temperature < 2001.0);
        const KelvRawColorTemp blue(0.0001, 0.5, 1.0);
        QVERIFY(blue.temperature <= KelvRawColorTemp::kMaxTemperature && blue.temperature > 24999.0);
    }
};

// Nothing here needs a window, so the test runs with a QCoreApplication only.
QTEST_GUILESS_MAIN(TestKelvRawColorTemp)
#include "tst_kelvrawcolortemp.moc"
