#include "KelvMaxFlowGraph.h"
#include "KelvQuickSelectTestSupport.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace KelvQuickSelectTest;

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kGray = 0xFF646464u;  // 100, 100, 100
constexpr QRgb kLight = 0xFFC8C8C8u; // 200, 200, 200

struct Edge
{
    int a;
    int b;
    qint64 capacity;
};

QVector<Edge> edges(const KelvQuickSelectData &data)
{
    QVector<Edge> result;
    for (const KelvMaxFlowGraph::Edge &edge : data.graph->edges()) {
        if (edge.capacity != edge.reverseCapacity)
            result.append({-1, -1, -1});
        result.append({edge.from, edge.to, edge.capacity});
    }
    return result;
}

QString describe(const QVector<Edge> &list)
{
    QStringList parts;
    for (const Edge &edge : list)
        parts << QString("%1-%2:%3").arg(edge.a).arg(edge.b).arg(edge.capacity);
    return parts.join(' ');
}

QImage noise(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0x00FFFFFFu));
    return image;
}

} // namespace

// The over-segmentation of the working image into regions and the region graph.
class TestKelvQuickSelectRegions : public QObject
{
    Q_OBJECT

private slots:
    void regionGraph_data();
    void regionGraph();
    void gradientOfEdgePixels();
    void flood_data();
    void flood();
    void rerunGivesSameRegionsAndEdges();
    void reportsAndStops();
    void loadFitsWorkingSize_data();
    void loadFitsWorkingSize();
    void maxFlowGraph();
};

void TestKelvQuickSelectRegions::regionGraph_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QVector<int>>("labels");
    QTest::addColumn<QVector<QRgb>>("colors");
    QTest::addColumn<QString>("edges");

    QTest::newRow("one pixel") << picture({{kGray}}) << QVector<int>{0} << QVector<QRgb>{kGray} << QString();
    QTest::newRow("uniform") << picture({{kLight, kLight, kLight}, {kLight, kLight, kLight}})
                             << QVector<int>(6, 0) << QVector<QRgb>{kLight} << QString();
    // The first white pixel joins the black region across the equal-gradient ridge:
    // mean 85, and one pixel pair of border at weight 2635.
    QTest::newRow("black black white white")
        << picture({{kBlack, kBlack, kWhite, kWhite}}) << QVector<int>{0, 0, 0, 1}
        << QVector<QRgb>{0xFF555555u, kWhite} << QString("0-1:2635");
    // Columns gray, gray, light, light | gray, light: two regions of mean 150 that
    // share 12 pixel pairs of border.
    QVector<QVector<QRgb>> rows(12, {kGray, kGray, kLight, kLight, kGray, kLight});
    QVector<int> labels;
    for (int y = 0; y < 12; ++y)
        labels << 0 << 0 << 0 << 0 << 1 << 1;
    QTest::newRow("equal colours along 12 pairs")
        << picture(rows) << labels << QVector<QRgb>{0xFF969696u, 0xFF969696u} << QString("0-1:120000");
}

void TestKelvQuickSelectRegions::regionGraph()
{
    QFETCH(QImage, image);
    QFETCH(QVector<int>, labels);
    QFETCH(QVector<QRgb>, colors);
    QFETCH(QString, edges);

    KelvQuickSelectData data;
    QVERIFY(loadAndInit(data, image));
    QCOMPARE(QVector<int>(data.regionLabels.begin(), data.regionLabels.end()), labels);
    QVector<QRgb> means;
    for (const QColor &color : data.regionColors)
        means << color.rgba();
    QCOMPARE(means, colors);
    int pixels = 0;
    for (int region = 0; region < colors.size(); ++region) {
        const int size = int(std::count(labels.begin(), labels.end(), region));
        QCOMPARE(data.regionSizes[size_t(region)], size);
        pixels += size;
    }
    QCOMPARE(pixels, image.width() * image.height());
    QCOMPARE(data.previousTerminalValues, std::vector<int>(size_t(colors.size()), 0));
    QCOMPARE(data.graph->nodeCount(), colors.size());
    QCOMPARE(describe(::edges(data)), edges);
    QVERIFY(data.hasRegionGraph());
}

void TestKelvQuickSelectRegions::gradientOfEdgePixels()
{
    const int ridge = 3 * 255 * 255;
    QCOMPARE(KelvQuickSelectRegions::gradient(picture({{kBlack, kBlack, kWhite, kWhite}})),
             (std::vector<int>{0, ridge, ridge, 0}));
    // A column: the vertical term alone, the pixel standing in beyond the ends.
    QCOMPARE(KelvQuickSelectRegions::gradient(picture({{kBlack}, {kWhite}, {kWhite}})),
             (std::vector<int>{ridge, ridge, 0}));
}

void TestKelvQuickSelectRegions::flood_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<std::vector<int>>("levels");
    QTest::addColumn<std::vector<int>>("labels");

    // From the corner the descent goes right (4 < 5) before it looks down at the steeper
    // 0; the right pixel's flood takes the corner and the 9, the 0 starts region 1.
    QTest::newRow("first lower, not steepest") << 2 << std::vector<int>{5, 4, 0, 9} << std::vector<int>{0, 0, 1, 0};
    // An equal neighbour is no way down, but the flood crosses it.
    QTest::newRow("strictly lower descent") << 3 << std::vector<int>{3, 3, 1} << std::vector<int>{0, 0, 1};
    QTest::newRow("plateau") << 3 << std::vector<int>{2, 2, 2} << std::vector<int>{0, 0, 0};
    // The descent from the first pixel ends in the valley at index 3, whose flood climbs
    // back up to it; the ridge at index 5 goes to the region that reaches it first.
    QTest::newRow("climb back") << 7 << std::vector<int>{6, 5, 4, 1, 3, 8, 2}
                                << std::vector<int>{0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("one pixel") << 1 << std::vector<int>{7} << std::vector<int>{0};
}

void TestKelvQuickSelectRegions::flood()
{
    QFETCH(int, width);
    QFETCH(std::vector<int>, levels);
    QFETCH(std::vector<int>, labels);
    std::vector<int> result;
    const int regions = KelvQuickSelectRegions::floodRegions(levels, width, int(levels.size()) / width, result);
    QCOMPARE(result, labels);
    QCOMPARE(regions, *std::max_element(labels.begin(), labels.end()) + 1);
}

void TestKelvQuickSelectRegions::rerunGivesSameRegionsAndEdges()
{
    const QImage image = noise(64, 48, 7);
    KelvQuickSelectData data;
    QVERIFY(loadAndInit(data, image));
    const std::vector<int> labels = data.regionLabels;
    const QString edgeList = describe(edges(data));
    QVERIFY(data.regionSizes.size() > 10);
    QVERIFY(!edgeList.isEmpty());

    QVERIFY(KelvQuickSelectRegions::initRegionGraph(data));
    QCOMPARE(data.regionLabels, labels);
    QCOMPARE(describe(edges(data)), edgeList);
}

void TestKelvQuickSelectRegions::reportsAndStops()
{
    const QImage image = noise(40, 30, 3);
    KelvQuickSelectData data;
    KelvRecordingReporter reporter(data);
    QVERIFY(loadAndInit(data, image));
    QStringList expected{"painting 0"};
    for (int value = 0; value <= 80; value += 10)
        expected << QString("progress Initializing .. %1").arg(value);
    expected << "progress Initialize done. 0"
             << "painting 1";
    QCOMPARE(reporter.calls, expected);

    // The pixel loops give up at once on a stop request.
    std::atomic<bool> stop{true};
    std::vector<int> labels;
    QCOMPARE(KelvQuickSelectRegions::overSegment(image, labels, &stop), 0);
    QVERIFY(KelvQuickSelectRegions::gradient(image, &stop).empty());

    // A stop request after any report ends the phase with nothing further reported.
    verifyStops([&image](KelvQuickSelectData &stopped) { stopped.load(image); },
                KelvQuickSelectRegions::initRegionGraph, 2);
}

void TestKelvQuickSelectRegions::loadFitsWorkingSize_data()
{
    QTest::addColumn<QSize>("document");
    QTest::addColumn<QSize>("working");
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QSize(1536, 1152);
    QTest::newRow("800 x 600 kept") << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("tall") << QSize(100, 3072) << QSize(50, 1536);
    QTest::newRow("long strip") << QSize(6000, 1) << QSize(1536, 1);
}

void TestKelvQuickSelectRegions::loadFitsWorkingSize()
{
    QFETCH(QSize, document);
    QFETCH(QSize, working);
    QImage rendered(document, QImage::Format_ARGB32);
    rendered.fill(0x20406080u);
    KelvQuickSelectData data;
    data.load(rendered);
    QCOMPARE(data.workingImage.size(), working);
    QVERIFY(data.hasPictures());
    QCOMPARE(data.workingImage.pixel(working.width() - 1, working.height() - 1), 0xFF406080u);
    QCOMPARE(data.matteImage, data.workingImage);
    QCOMPARE(data.alphaImage.pixel(0, 0), 0xFFFFFFFFu);
    QCOMPARE(data.marksImage.pixel(working.width() - 1, 0), 0u);
}

void TestKelvQuickSelectRegions::maxFlowGraph()
{
    KelvMaxFlowGraph graph(2, 1);
    QCOMPARE(graph.addNodes(2), 0);
    QVERIFY(graph.addEdge(0, 1, 3, 3));
    QVERIFY(!graph.addEdge(0, 0, 1, 1));
    QVERIFY(!graph.addEdge(0, 2, 1, 1));
    QVERIFY(!graph.addEdge(0, 1, -1, 1));
    QCOMPARE(int(graph.edges().size()), 1);
    QVERIFY(!graph.isSinkSide(1));

    // Source 10 at node 0, sink 10 at node 1: the edge is the cut.
    graph.addTerminalWeights(0, 10, 0);
    graph.addTerminalWeights(1, 0, 10);
    QCOMPARE(graph.maxflow(), qint64(3));
    QVERIFY(!graph.isSinkSide(0));
    QVERIFY(graph.isSinkSide(1));

    // Changing node 0 from +10 to -10 moves it to the sink side; the flow is the same
    // afresh, whatever ran before.
    graph.addTerminalWeights(0, -10, 10);
    QCOMPARE(graph.terminalCapacity(0), qint64(-10));
    QCOMPARE(graph.maxflow(), qint64(0));
    QVERIFY(graph.isSinkSide(0));
    QVERIFY(graph.isSinkSide(1));

    // Capacities beyond 32 bits, as a border of 300,000 pixel pairs at weight 10000 has.
    KelvMaxFlowGraph wide(2, 1);
    wide.addNodes(2);
    const qint64 border = qint64(300000) * 10000;
    wide.addEdge(0, 1, border, border);
    wide.addTerminalWeights(0, 4 * border, 0);
    wide.addTerminalWeights(1, 0, 4 * border);
    QCOMPARE(wide.maxflow(), border);
    QVERIFY(wide.isSinkSide(1));
    QVERIFY(!wide.isSinkSide(0));

    // A node joined to no terminal counts as source side.
    KelvMaxFlowGraph free(3, 0);
    free.addNodes(3);
    free.addTerminalWeights(2, 0, 5);
    QCOMPARE(free.maxflow(), qint64(0));
    QVERIFY(!free.isSinkSide(0));
    QVERIFY(free.isSinkSide(2));
}

QTEST_GUILESS_MAIN(TestKelvQuickSelectRegions)
#include "tst_kelvquickselectregions.moc"
