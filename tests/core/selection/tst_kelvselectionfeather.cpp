/*
 * Checks how an 8-bit selection mask is softened by Gaussian feathering and cleaned by a median
 * filter. Small helpers build a mask from raw bytes or from an outline; a test then runs one
 * filter on it and compares single pixels with what the kernel's reach predicts, or whole byte
 * arrays with a snapshot taken before. The tests go from the kernel weights through single passes
 * and the feather command to feathered outlines, a frame around an inner rectangle and the median.
 * Selections are local to each test, so no test relies on the result of another.
 */
#include "KelvGLTestContext.h"
#include "KelvSelectionFixture.h"

#include <QTest>

#include <vector>

using F = KelvSelectionFixture;

namespace {

// A selection of type 2 whose columns left of `edge` are 0 and the others 255.
std::unique_ptr<KelvSelection> hardEdge(int width, int height, int edge)
{
    auto selection = std::make_unique<KelvSelection>(nullptr, width, height);
    std::vector<uchar> bytes(size_t(selection->byteSize()));
    for (int y = 0; y < height; ++y) {
        // Runs to the padded width, so padding columns to the right of the picture hold 255 as
        // well and continue the selected side.
        for (int x = 0; x < selection->getPaddedWidth(); ++x)
            bytes[size_t(y * selection->getPaddedWidth() + x)] = x < edge ? 0 : 255;
    }
    selection->copyMask(bytes.data());
    return selection;
}

std::unique_ptr<KelvSelection> uniform(int width, int height, int value)
{
    auto selection = std::make_unique<KelvSelection>(nullptr, width, height);
    std::vector<uchar> bytes(size_t(selection->byteSize()), uchar(value));
    selection->copyMask(bytes.data());
    return selection;
}

// Takes the path over: after release() neither the caller nor this helper holds it, so anything
// still needed from the path must be copied before the call.
std::unique_ptr<KelvSelection> drawn(std::unique_ptr<KelvSelectionPath> path, float radius, int width = 60,
                                     int height = 40)
{
    auto selection = std::make_unique<KelvSelection>(nullptr, width, height);
    selection->addPath(path.release(), radius);
    return selection;
}

} // namespace

class TestKelvSelectionFeather : public QObject
{
    Q_OBJECT

private:
    F m_fixture;

private slots:
    // Qt Test runs this slot before all others, and a failure or skip here keeps the remaining
    // tests from running.
    void initTestCase() { KELV_REQUIRE_GL(); }

    // Qt Test pairs a slot with its _data twin by name and calls the test once for each row of the
    // table.
    void kernels_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<std::vector<float>>("taps");
        QTest::newRow("3") << 3.0f
                           << std::vector<float>{0.00598f, 0.06061f, 0.24184f, 0.38314f, 0.24184f, 0.06061f, 0.00598f};
        QTest::newRow("1") << 1.0f << std::vector<float>{0.06662f, 0.86676f, 0.06662f};
        // A single weight of 1 reproduces each pixel, so such small positive radii change nothing.
        // Zero and negative radii differ from them in giving an empty kernel.
        QTest::newRow("0.5") << 0.5f << std::vector<float>{1.0f};
        QTest::newRow("0.2") << 0.2f << std::vector<float>{1.0f};
        QTest::newRow("0") << 0.0f << std::vector<float>{};
        QTest::newRow("-2") << -2.0f << std::vector<float>{};
    }
    void kernels()
    {
        QFETCH(float, radius);
        QFETCH(std::vector<float>, taps);
        const std::vector<float> kernel = KelvSelection::gaussianKernel(radius);
        // Has to come before the loop: on a mismatch QCOMPARE leaves the function, so kernel[i] is
        // not read past its end.
        QCOMPARE(kernel.size(), taps.size());
        for (size_t i = 0; i < taps.size(); ++i)
            QVERIFY2(qAbs(kernel[i] - taps[i]) < 2e-5f, qPrintable(QString::number(kernel[i])));
    }

    void hardEdgeBecomesARamp()
    {
        auto selection = hardEdge(40, 10, 20);
        selection->feather2way(QRect(), QRect(0, 0, 40, 10), 3);
        for (int y = 0; y < 10; ++y) {
            // Seven taps reach three columns to each side. Column 16 reads 13 to 19, all 0, and
            // stays 0; column 17 reads up to 20 and picks up 0.00598 * 255, about 1.5.
            for (int x = 0; x <= 16; ++x)
                QCOMPARE(F::at(*selection, x, y), 0);
            int previous = 0;
            for (int x = 17; x <= 22; ++x) {
                QVERIFY(F::at(*selection, x, y) > previous);
                QVERIFY(F::at(*selection, x, y) < 255);
                previous = F::at(*selection, x, y);
            }
            // Column 22 still reads column 19 and loses about 1.5 from 255, while column 23 reads
            // 20 to 26, all 255, and keeps the full value.
            for (int x = 23; x < 40; ++x)
                QCOMPARE(F::at(*selection, x, y), 255);
        }
        // Pixel by pixel, beyond the border the edge pixels count again.
        const std::vector<float> kernel = KelvSelection::gaussianKernel(3);
        QCOMPARE(int(selection->gaussianConvHorizontal1D(0, 0, kernel.data(), 7, 1)), 0);
        // Three of the seven taps fall past the last column. Were they counted as 0, their weights
        // of about 0.308 would be missing and the result would be near 176.
        QCOMPARE(int(selection->gaussianConvHorizontal1D(39, 9, kernel.data(), 7, 1)), 255);
        // All rows are alike, so a vertical pass must give back the pixel it started from.
        QCOMPARE(int(selection->gaussianConvVertical1D(20, 0, kernel.data(), 7, 5)), F::at(*selection, 20, 0));
        // The temporary kernel lives until the end of the full expression, so the pointer from
        // data() stays valid during the call.
        QCOMPARE(int(selection->gaussianConv2D(30, 5, KelvSelection::gaussianKernel(0.5f).data(), 1, 3)), 255);
    }

    void solidAreasKeepTheirValues_data()
    {
        QTest::addColumn<float>("radius");
        for (float radius : {1.0f, 2.0f, 3.0f, 7.5f, 50.0f})
            QTest::newRow(qPrintable(QString::number(radius))) << radius;
    }
    void solidAreasKeepTheirValues()
    {
        QFETCH(float, radius);
        // A weighted mean of equal values is that value, provided that the weights add up to 1 and
        // the border adds nothing foreign. Radius 50 is wider than this 30 by 20 mask and tests
        // that too.
        for (int value : {0, 255}) {
            auto selection = uniform(30, 20, value);
            const QByteArray before = F::bytesOf(*selection);
            selection->feather(radius);
            QCOMPARE(F::bytesOf(*selection), before);
        }
        if (radius > 10)
            return; // wider than the picture below
        // Sums that come out a hair under 255 still round to 255.
        auto selection = hardEdge(40, 10, 20);
        selection->feather2way(QRect(), QRect(0, 0, 40, 10), radius);
        QCOMPARE(F::at(*selection, 39, 5), 255);
        QCOMPARE(F::at(*selection, 0, 5), 0);
    }

    void featherCommand()
    {
        auto selection = hardEdge(40, 10, 20);
        const int states = selection->getCompressedSelectionCount();
        // A radius of zero or less must neither alter pixels nor add a compressed state; the
        // positive radius further down adds exactly one.
        selection->feather(0);
        selection->feather(-3);
        QCOMPARE(selection->getCompressedSelectionCount(), states);
        QCOMPARE(F::at(*selection, 19, 3), 0);

        selection->feather(3);
        QCOMPARE(selection->getCompressedSelectionCount(), states + 1);
        // Column 19 is the last one left of the edge, so it was 0 until the blur mixed in its
        // neighbours from column 20 on.
        QVERIFY(F::at(*selection, 19, 3) > 0);
        QCOMPARE(F::visibleTexels(*selection), F::visibleBytes(*selection));

        for (bool inverted : {false, true}) {
            KelvSelection whole(nullptr, 8, 8);
            if (inverted)
                whole.inverse();
            // Read after inverse(), so a state added by the inversion itself is not put down to
            // feather().
            const int count = whole.getCompressedSelectionCount();
            whole.feather(4);
            QCOMPARE(whole.getCompressedSelectionCount(), count);
        }
    }

    void rectangleRadiusIsLimited()
    {
        // Corners (0, 0) and (40, 20): no radius above (20 - 1) / 2 is used.
        auto limited = drawn(F::rectangle({0, 0}, {40, 20}), 0);
        auto exact = drawn(F::rectangle({0, 0}, {40, 20}), 0);
        auto smaller = drawn(F::rectangle({0, 0}, {40, 20}), 0);
        limited->featherRectangle(limited->getPath(0), 50);
        exact->featherRectangle(exact->getPath(0), 9.5f);
        smaller->featherRectangle(smaller->getPath(0), 9.0f);
        QCOMPARE(F::bytesOf(*limited), F::bytesOf(*exact));
        // Shows that the equality above means something: 9.0 and 9.5 give different masks, so 50
        // was really cut down to 9.5.
        QVERIFY(F::bytesOf(*limited) != F::bytesOf(*smaller));

        // The width is the shorter side here: 2 gives (2 - 1) / 2 = 0.5, 1 gives 0 and 0 gives
        // -0.5. The mask stays the same in all three cases.
        for (float right : {2.0f, 1.0f, 0.0f}) {
            // Two apart leaves a one-tap kernel; closer leaves no radius at all.
            auto thin = drawn(F::rectangle({0, 0}, {right, 30}), 0);
            const QByteArray before = F::bytesOf(*thin);
            thin->featherRectangle(thin->getPath(0), 5);
            QCOMPARE(F::bytesOf(*thin), before);
        }
    }

    void outlinesFeatheredAsAdded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rectangle") << int(KelvSelectionPath::Rectangle);
        QTest::newRow("ellipse") << int(KelvSelectionPath::Ellipse);
        QTest::newRow("polygon") << int(KelvSelectionPath::Polygon);
    }
    void outlinesFeatheredAsAdded()
    {
        QFETCH(int, kind);
        auto path = kind == KelvSelectionPath::Rectangle ? F::rectangle({10, 10}, {50, 30})
                    : kind == KelvSelectionPath::Ellipse ? F::ellipse({10, 10}, {50, 30})
                                                         : F::polygon(QPolygonF({{10, 10}, {50, 10}, {50, 30}, {10, 30}}));
        // Must be made before path is moved into drawn() below, which leaves it null.
        auto copy = std::make_unique<KelvSelectionPath>(path.get());
        copy->setType(kind);
        auto hard = drawn(std::move(copy), 0);
        auto soft = drawn(std::move(path), 4);

        QCOMPARE(F::at(*soft, 30, 20), 255); // the interior
        QCOMPARE(F::at(*soft, 2, 2), 0);
        // Column 30 is the middle of the shape, where the ellipse too touches row 10, so the same
        // probes suit all three kinds. Row 4 lies six above the outline, beyond the radius of 4.
        QCOMPARE(F::at(*soft, 30, 10 - 6), 0);
        const int outside = F::at(*soft, 30, 8);
        const int inside = F::at(*soft, 30, 11);
        QVERIFY2(outside > 0 && outside < 128, QByteArray::number(outside));
        QVERIFY2(inside > 128 && inside < 255, QByteArray::number(inside));
        QCOMPARE(F::at(*hard, 30, 8), 0);
        // The box is measured again and takes in the soft fringe.
        QVERIFY(soft->boundBox().top() < 10 && soft->boundBox().top() >= 6);
        QVERIFY(soft->getPositiveCount() > soft->getVisibleCount());
        QCOMPARE(F::visibleTexels(*soft), F::visibleBytes(*soft));
    }

    void featherNearTheBorder()
    {
        // An outline touching the picture's edge reads the edge pixels again.
        auto selection = drawn(F::rectangle({0, 0}, {30, 40}), 3);
        // The rectangle spans the full height, so rows 0 and 39 are the critical ones: if rows
        // outside the picture counted as 0, they would drop below 255.
        for (int y = 0; y < 40; ++y)
            QCOMPARE(F::at(*selection, 5, y), 255);
        QVERIFY(F::at(*selection, 30, 20) > 0);
        QVERIFY(F::at(*selection, 29, 20) < 255);
    }

    void multiScaleFrame_data()
    {
        QTest::addColumn<float>("radius");
        QTest::newRow("single pass") << 3.0f;
        QTest::newRow("two passes") << 10.0f;
        QTest::newRow("four passes") << 50.0f;
    }
    void multiScaleFrame()
    {
        QFETCH(float, radius);
        auto selection = hardEdge(60, 40, 20);
        F::fill(*selection, QRect(40, 20, 1, 1), 0); // inside the inner rectangle: left alone
        // A QRect made from two points includes both, so columns 30 to 55 and rows 5 to 35 are
        // kept. The lone 0 at (40, 20) would rise if the blur touched it, whereas the probes in
        // row 2 lie above the kept area.
        selection->featherRepeatMethod(QRect(QPoint(30, 5), QPoint(55, 35)), QRect(0, 0, 60, 40), radius);
        QCOMPARE(F::at(*selection, 40, 20), 0);
        QVERIFY(F::at(*selection, 19, 2) > 0);
        QVERIFY(F::at(*selection, 20, 2) < 255);
        // Checked for the single pass only; at radius 3 the far corner is well out of reach of
        // both the edge and the lone 0.
        if (radius < 3.5f)
            QCOMPARE(F::at(*selection, 59, 39), 255);

        auto untouched = hardEdge(60, 40, 20);
        const QByteArray before = F::bytesOf(*untouched);
        untouched->featherRepeatMethod(QRect(), QRect(0, 0, 60, 40), 0);
        QCOMPARE(F::bytesOf(*untouched), before);
    }

    void median()
    {
        auto selection = uniform(12, 12, 0);
        F::fill(*selection, QRect(3, 3, 1, 1), 255);
        F::fill(*selection, QRect(6, 0, 6, 12), 255);
        // Has to follow the fill of columns 6 to 11, which would otherwise cover this hole again.
        F::fill(*selection, QRect(9, 6, 1, 1), 0);
        F::fill(*selection, QRect(1, 10, 1, 1), 255);
        selection->medianFilter(0, QRect(0, 0, 12, 12));
        QCOMPARE(F::at(*selection, 3, 3), 255);
        // With a 3 by 3 window a lone 255 has eight zeros around it and vanishes. The straight
        // edge holds: (6, 6) sees six values of 255 against three zeros, (5, 6) the reverse.
        selection->medianFilter(1, QRect(0, 0, 9, 12)); // the pixel at (9, 6) lies outside
        QCOMPARE(F::at(*selection, 3, 3), 0);
        QCOMPARE(F::at(*selection, 1, 10), 0);
        QCOMPARE(F::at(*selection, 9, 6), 0);
        QCOMPARE(F::at(*selection, 6, 6), 255);
        QCOMPARE(F::at(*selection, 5, 6), 0);
        // The rectangle sticks out of the picture on all sides and must be cut to it. Now the hole
        // at (9, 6) is covered, and its eight neighbours of 255 fill it.
        selection->medianFilter(1, QRect(-4, -4, 40, 40));
        QCOMPARE(F::at(*selection, 9, 6), 255);
    }
};

// Supplies main() and runs the slots above. Because the Q_OBJECT class is defined in a .cpp file,
// the generated .moc has to be included after it.
QTEST_MAIN(TestKelvSelectionFeather)
#include "tst_kelvselectionfeather.moc"
