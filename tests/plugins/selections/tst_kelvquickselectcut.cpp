/*
 * Checks how user marks on a picture become an alpha image, a matte and a boundary line. A scene
 * is loaded and split into regions, marks are painted into the marks image, and cutRegionGraph
 * then reads the marks, gives the graph nodes their terminal values and writes the results back
 * into the same KelvQuickSelectData. That shared object also keeps the graph and the last terminal
 * values, which is why several tests run the cut twice on it. The order is fixed: without regions
 * the cut returns false and reports nothing. The helpers clusterCount, kMeans, nearestDistance and
 * terminalValue are also tested alone with worked numbers.
 */
#include "KelvQuickSelectCut.h"
#include "KelvQuickSelectTestSupport.h"

#include <QTest>

using namespace KelvQuickSelectTest;

namespace {

// The two colours are (40, 60, 80) and (220, 200, 180), a squared distance of 180² + 140² + 100² =
// 62000.
constexpr QRgb kDark = 0xFF283C50u;
constexpr QRgb kBright = 0xFFDCC8B4u;
constexpr QRgb kRed = KelvQuickSelectData::kForegroundMark;
constexpr QRgb kBlue = KelvQuickSelectData::kBackgroundMark;

// A dark left part and a bright right part, 40 x 24, split at x = 18.
QImage scene()
{
    return twoParts(40, 24, 18, kDark, kBright);
}

// The scene loaded, with the right part marked foreground and the left background.
void markScene(KelvQuickSelectData &data)
{
    // Loading has to come before the marks, because it sets up the marks image they are painted
    // into. The strokes stay well clear of the split at x = 18: red covers x = 28 to 33, blue x =
    // 3 to 7.
    QVERIFY(loadAndInit(data, scene()));
    mark(data, QRect(28, 4, 6, 14), kRed);
    mark(data, QRect(3, 6, 5, 12), kBlue);
}

// Counts by exact colour, each match adding 1, so user marks and unmarked pixels (0) do not count.
int boundaryMarks(const QImage &marks)
{
    int count = 0;
    for (int y = 0; y < marks.height(); ++y)
        for (int x = 0; x < marks.width(); ++x)
            count += marks.pixel(x, y) == KelvQuickSelectData::kBoundaryMark;
    return count;
}

} // namespace

// The mark phase: clustering the marked colours, terminal values, the graph cut, the
// smoothing along the cut and the boundary line.
class TestKelvQuickSelectCut : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before the slot it is named after, which then runs once
    // per row. The two names must therefore stay in step.
    void clusterCount_data();
    void clusterCount();
    void kMeansTiesAndEmptyClusters();
    void terminalValue_data();
    void terminalValue();
    void cutsAlongTheColourEdge();
    void reportsInOrder();
    void markedBothWaysIsBackground();
    void previewTwiceIsStable();
    void removedMarkEqualsFreshLoad();
    void missingMarks_data();
    void missingMarks();
    void stopsWithoutFurtherReports();
    void nothingWithoutRegions();
};

// The rows fit the larger of the two region counts, capped at 64: 7 and 20 give 20, while 100 and
// 3 give 64. The 3 and 100 row shows that the order of the arguments does not matter.
void TestKelvQuickSelectCut::clusterCount_data()
{
    QTest::addColumn<int>("foreground");
    QTest::addColumn<int>("background");
    QTest::addColumn<int>("clusters");
    QTest::newRow("one and one") << 1 << 1 << 1;
    QTest::newRow("100 and 3") << 100 << 3 << 64;
    QTest::newRow("3 and 100") << 3 << 100 << 64;
    QTest::newRow("7 and 20") << 7 << 20 << 20;
}

void TestKelvQuickSelectCut::clusterCount()
{
    QFETCH(int, foreground);
    QFETCH(int, background);
    QFETCH(int, clusters);
    QCOMPARE(KelvQuickSelectCut::clusterCount(foreground, background), clusters);
}

void TestKelvQuickSelectCut::kMeansTiesAndEmptyClusters()
{
    KelvQuickSelectData data;
    // Three background colours seeded into 64 clusters, as with 100 foreground regions:
    // each colour joins the lowest of the equal centroids, the other 61 have no member
    // and sit at black from the first round on.
    const std::vector<KelvQuickSelectCut::Centroid> colors{{10, 200, 30}, {90, 90, 90}, {250, 5, 5}};
    std::vector<KelvQuickSelectCut::Centroid> centroids;
    // The index i * 5 % 3 runs 0, 2, 1 and repeats, so centroid 1 starts at the third colour and
    // centroid 2 at the second. The index checks below rely on this order.
    for (int i = 0; i < 64; ++i)
        centroids.push_back(colors[size_t(i * 5) % 3]);
    QVERIFY(KelvQuickSelectCut::kMeans(colors, centroids, 1, data));
    int black = 0;
    for (const auto &centroid : centroids)
        black += centroid == KelvQuickSelectCut::Centroid{0, 0, 0};
    QCOMPARE(black, 61);
    QCOMPARE(centroids[0], (KelvQuickSelectCut::Centroid{10, 200, 30}));
    QCOMPARE(centroids[1], (KelvQuickSelectCut::Centroid{250, 5, 5}));
    QCOMPARE(centroids[2], (KelvQuickSelectCut::Centroid{90, 90, 90}));
    // Continues from the centroids of the first call. Each colour now has distance 0 to its own
    // centroid, so further rounds must leave the result as it is.
    QVERIFY(KelvQuickSelectCut::kMeans(colors, centroids, 4 * 64 - 1, data));
    QCOMPARE(centroids[2], (KelvQuickSelectCut::Centroid{90, 90, 90}));
    // A colour's distance to the background is then at most its distance to black.
    QCOMPARE(KelvQuickSelectCut::nearestDistance({3, 4, 0}, centroids), 25);

    // Members average with integer division.
    std::vector<KelvQuickSelectCut::Centroid> one{{0, 0, 0}};
    // The sums 3, 5 and 8 over two members give 1, 2 and 4, the halves being dropped.
    QVERIFY(KelvQuickSelectCut::kMeans({{1, 2, 3}, {2, 3, 5}}, one, 1, data));
    QCOMPARE(one[0], (KelvQuickSelectCut::Centroid{1, 2, 4}));
}

// The rows agree with 1000 * sensitivity * sqrt(size) * (toBackground - toForeground) /
// (toBackground + toForeground). For the first row that is 1000 * 10 * 20 * 800 / 1000 = 160000. A
// positive value pulls a region to the foreground, a negative one to the background.
void TestKelvQuickSelectCut::terminalValue_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("toForeground");
    QTest::addColumn<int>("toBackground");
    QTest::addColumn<int>("value");
    QTest::newRow("400 pixels, 100 / 900") << 10 << 400 << 100 << 900 << 160000;
    QTest::newRow("towards the background") << 10 << 400 << 900 << 100 << -160000;
    QTest::newRow("sensitivity 0") << 0 << 400 << 100 << 900 << 0;
    // Here the quotient would be 0 / 0, so the result must be a plain 0 that favours neither side.
    QTest::newRow("both distances 0") << 100 << 9 << 0 << 0 << 0;
    // 1000 * sqrt(2) / 3 is about 471.4.
    QTest::newRow("truncated towards 0") << 1 << 2 << 1 << 2 << 471;
    // The farthest two colours can be apart is 3 * 255² = 195075, and 1536 x 1536 is the largest
    // working picture. The result still fits an int.
    QTest::newRow("largest") << 100 << 1536 * 1536 << 0 << 195075 << 153600000;
}

void TestKelvQuickSelectCut::terminalValue()
{
    QFETCH(int, sensitivity);
    QFETCH(int, size);
    QFETCH(int, toForeground);
    QFETCH(int, toBackground);
    QFETCH(int, value);
    QCOMPARE(KelvQuickSelectCut::terminalValue(sensitivity, size, toForeground, toBackground), value);
}

void TestKelvQuickSelectCut::cutsAlongTheColourEdge()
{
    KelvQuickSelectData data;
    markScene(data);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    for (int y = 0; y < 24; ++y) {
        // These columns, like 25, 30 and 39 below, lie far enough from the cut that smoothing must
        // leave them at exactly 0 or 255.
        for (int x : {0, 10, 12}) {
            QCOMPARE(data.alphaImage.pixel(x, y), 0xFF000000u);
            QCOMPARE(qAlpha(data.matteImage.pixel(x, y)), 0);
            QCOMPARE(data.marksImage.pixel(x, y) == KelvQuickSelectData::kBoundaryMark, false);
        }
        for (int x : {25, 30, 39}) {
            QCOMPARE(data.alphaImage.pixel(x, y), 0xFFFFFFFFu);
            QCOMPARE(data.matteImage.pixel(x, y), data.workingImage.pixel(x, y));
            QCOMPARE(data.marksImage.pixel(x, y) == KelvQuickSelectData::kBoundaryMark, false);
        }
        // The cut runs between x = 17 and 18; the smoothing softens a few pixels on
        // either side, and where values differ the boundary line is drawn.
        QVERIFY(qBlue(data.alphaImage.pixel(17, y)) < 20);
        QVERIFY(qBlue(data.alphaImage.pixel(18, y)) > 150);
        // The alpha image is opaque grey, so its value can be read from one colour channel. The
        // matte carries the same value in its alpha channel.
        QCOMPARE(qAlpha(data.matteImage.pixel(18, y)), qBlue(data.alphaImage.pixel(18, y)));
        QCOMPARE(data.marksImage.pixel(17, y), KelvQuickSelectData::kBoundaryMark);
        QCOMPARE(data.marksImage.pixel(18, y), KelvQuickSelectData::kBoundaryMark);
    }
    // The user's marks stay.
    QCOMPARE(data.marksImage.pixel(30, 10), kRed);
    QCOMPARE(data.marksImage.pixel(5, 10), kBlue);
    QCOMPARE(data.marksImage.pixel(25, 2), 0u);
    // Every region's previous value is its terminal capacity now; marked ones are fixed.
    for (size_t r = 0; r < data.regionSizes.size(); ++r)
        QCOMPARE(data.graph->terminalCapacity(int(r)), qint64(data.previousTerminalValues[r]));
    // Labels are stored row by row, so 10 * 40 + 30 is the pixel at (30, 10), inside the red
    // stroke. The blue pixel at (5, 10) gets the same amount with the opposite sign.
    QCOMPARE(data.previousTerminalValues[size_t(data.regionLabels[10 * 40 + 30])], KelvQuickSelectCut::kMarkedTerminal);
    QCOMPARE(data.previousTerminalValues[size_t(data.regionLabels[10 * 40 + 5])], -KelvQuickSelectCut::kMarkedTerminal);
}

void TestKelvQuickSelectCut::reportsInOrder()
{
    KelvQuickSelectData data;
    KelvRecordingReporter reporter(data);
    markScene(data);
    // Building the regions in markScene has already reported its own progress, which would
    // otherwise stand before the expected list.
    reporter.calls.clear();
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    QStringList expected{"painting 0"};
    for (int value = 0; value <= 100; value += 10)
        expected << QString("progress Marking.. %1").arg(value);
    expected << "progress Mark done 0"
             << "painting 1"
             << "refresh";
    QCOMPARE(reporter.calls, expected);
}

void TestKelvQuickSelectCut::markedBothWaysIsBackground()
{
    KelvQuickSelectData data;
    markScene(data);
    // A blue dot on a pixel of the red stroke whose region has more red pixels makes
    // that region background.
    const QRect stroke(28, 4, 6, 14);
    int dot = -1;
    // Searches row by row for a stroke pixel i with a later stroke pixel j in the same region.
    // Once i is painted blue, j keeps the region marked red as well, so both kinds of mark really
    // meet in it.
    for (int i = 0; i < 40 * 24 && dot < 0; ++i) {
        if (!stroke.contains(i % 40, i / 40))
            continue;
        for (int j = i + 1; j < 40 * 24 && dot < 0; ++j) {
            if (stroke.contains(j % 40, j / 40) && data.regionLabels[size_t(j)] == data.regionLabels[size_t(i)])
                dot = i;
        }
    }
    // With no such pair dot stays -1 and could not serve as an index below.
    QVERIFY(dot >= 0);
    const int region = data.regionLabels[size_t(dot)];
    mark(data, QRect(dot % 40, dot / 40, 1, 1), kBlue);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    QCOMPARE(data.previousTerminalValues[size_t(region)], -KelvQuickSelectCut::kMarkedTerminal);
    // A region's label is also its node number in the graph, and the sink side is the background.
    QVERIFY(data.graph->isSinkSide(region));
}

void TestKelvQuickSelectCut::previewTwiceIsStable()
{
    KelvQuickSelectData data;
    markScene(data);
    // A foreground stroke right up to the cut: the boundary line leaves it alone.
    mark(data, QRect(18, 0, 3, 24), kRed);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    // Deep copies keep the first result apart from anything the second cut writes.
    const QImage alpha = data.alphaImage.copy();
    const QImage marks = data.marksImage.copy();
    const QImage matte = data.matteImage.copy();
    // Makes sure the second cut starts with boundary marks already in the marks image. They must
    // neither count as user marks nor pile up.
    QVERIFY(boundaryMarks(marks) > 0);
    QCOMPARE(marks.pixel(18, 5), kRed);

    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    QCOMPARE(data.alphaImage, alpha);
    QCOMPARE(data.marksImage, marks);
    QCOMPARE(data.matteImage, matte);
}

void TestKelvQuickSelectCut::removedMarkEqualsFreshLoad()
{
    // A second foreground stroke in the dark part first pulls part of it into the
    // foreground; erased again, the next Preview equals a fresh load with the rest.
    KelvQuickSelectData data;
    markScene(data);
    // Terminal values scale with the sensitivity, so both objects need the same one before their
    // cuts.
    data.sensitivity = 2;
    mark(data, QRect(12, 2, 4, 4), kRed);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    QCOMPARE(data.alphaImage.pixel(13, 3), 0xFFFFFFFFu);
    // 0 is the value of an unmarked pixel, as after loading.
    mark(data, QRect(12, 2, 4, 4), 0);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));

    KelvQuickSelectData fresh;
    markScene(fresh);
    fresh.sensitivity = 2;
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(fresh));
    QCOMPARE(data.alphaImage, fresh.alphaImage);
    QCOMPARE(data.matteImage, fresh.matteImage);
    // Equal marks also show that the boundary line of the first cut was removed, not just drawn
    // over.
    QCOMPARE(data.marksImage, fresh.marksImage);
    // The fixed value of the erased stroke must leave no trace in the stored values either.
    QCOMPARE(data.previousTerminalValues, fresh.previousTerminalValues);
    QCOMPARE(data.alphaImage.pixel(13, 3), 0xFF000000u);
}

void TestKelvQuickSelectCut::missingMarks_data()
{
    QTest::addColumn<QVector<QRgb>>("marks");
    QTest::addColumn<QString>("message");
    QTest::newRow("no marks") << QVector<QRgb>{} << "Please mark foreground objects.";
    QTest::newRow("background only") << QVector<QRgb>{kBlue} << "Please mark foreground objects.";
    QTest::newRow("foreground only") << QVector<QRgb>{kRed} << "Please mark background regions.";
    // Boundary marks do not stand in for background marks.
    QTest::newRow("foreground and boundary")
        << QVector<QRgb>{kRed, KelvQuickSelectData::kBoundaryMark} << "Please mark background regions.";
}

void TestKelvQuickSelectCut::missingMarks()
{
    QFETCH(QVector<QRgb>, marks);
    QFETCH(QString, message);
    KelvQuickSelectData data;
    KelvRecordingReporter reporter(data);
    QVERIFY(loadAndInit(data, scene()));
    // The marks start at x = 4 and x = 14 and are 3 wide, so they do not overlap.
    for (int i = 0; i < marks.size(); ++i)
        mark(data, QRect(4 + 10 * i, 4, 3, 3), marks[i]);
    const QImage alpha = data.alphaImage.copy();
    const QImage matte = data.matteImage.copy();
    const QImage marksBefore = data.marksImage.copy();
    reporter.calls.clear();

    // The cut gives up after the report of 20 but still sends the closing reports, so that
    // painting is switched on again. The pictures and the terminal values stay as they were.
    QVERIFY(!KelvQuickSelectCut::cutRegionGraph(data));
    QCOMPARE(reporter.calls, (QStringList{"painting 0", "progress Marking.. 0", "progress Marking.. 10",
                                          "progress Marking.. 20", "message " + message, "progress Mark done 0",
                                          "painting 1"}));
    QCOMPARE(data.alphaImage, alpha);
    QCOMPARE(data.matteImage, matte);
    QCOMPARE(data.marksImage, marksBefore);
    QCOMPARE(data.previousTerminalValues, std::vector<int>(data.regionSizes.size(), 0));
}

void TestKelvQuickSelectCut::stopsWithoutFurtherReports()
{
    // Unlike a cut that lacks marks, a stopped one must not send the closing reports.
    verifyStops(markScene, KelvQuickSelectCut::cutRegionGraph, 3);
}

void TestKelvQuickSelectCut::nothingWithoutRegions()
{
    KelvQuickSelectData empty;
    KelvRecordingReporter reporter(empty);
    QVERIFY(!KelvQuickSelectCut::cutRegionGraph(empty));

    // Loaded but the regions not built yet.
    KelvQuickSelectData loaded;
    KelvRecordingReporter loadedReporter(loaded);
    // The reporter is attached before loading, so its empty list at the end covers load() as well
    // as the refused cut.
    loaded.load(scene());
    mark(loaded, QRect(28, 4, 6, 14), kRed);
    mark(loaded, QRect(3, 6, 5, 12), kBlue);
    QVERIFY(!KelvQuickSelectCut::cutRegionGraph(loaded));
    QVERIFY(reporter.calls.isEmpty());
    QVERIFY(loadedReporter.calls.isEmpty());
}

// QImage works without a GUI application, so the test needs no display. The .moc include after it
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestKelvQuickSelectCut)
#include "tst_kelvquickselectcut.moc"
