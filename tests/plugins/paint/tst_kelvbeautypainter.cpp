#include "KelvBeautyPainter.h"
#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvStrokeSegment.h"
#include "KelvTestActions.h"

#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 200, kHeight = 60;

// Blue is the column, green the row: a grid point's average then tells where it lies.
QImage rampImage()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgba(90, y, x, 255));
    return image;
}

// Skin-like texture: a smooth shade with fine speckles.
QImage speckledImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int speckle = ((x * 7 + y * 13) % 11) * 4;
            image.setPixel(x, y, qRgba(150 + speckle, 100 + x % 40, 80 + speckle / 2, 255));
        }
    }
    return image;
}

QByteArray bytesOf(KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

} // namespace

// The beauty brush's grid (its spacing, its values, its depth) and its dab on 8- and
// 16-bit layers of a current document: the strength, the current channel, the borders,
// a grid that does not fit the layer.
class TestKelvBeautyPainter : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }

    KelvLayer *openDocument(const QImage &image, int depth)
    {
        KelvLayer *layer = kelvTestOpenLayer(m_fixture, image, depth);
        m_snapshot = std::make_unique<KelvPictureHost>(layer->getPictureHost());
        m_painter.setSourcePicture(m_snapshot.get());
        m_painter.buildGrid();
        return layer;
    }
    void useTip(int diameter)
    {
        m_tip.reset(KelvBrush::createRoundBrush(diameter, 1.0f));
        m_painter.setBrush(m_tip.get());
    }
    void dab(KelvLayer *layer, QPointF centre)
    {
        KelvStroke stroke(layer, 0);
        m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), centre);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        m_painter.setPaintStrength(1.0f);
        m_painter.setSourcePicture(nullptr);
        m_painter.setBlurRadius(20);
        useTip(15);
    }
    void cleanup()
    {
        QVERIFY(m_messages.messages.isEmpty());
        document()->setCurrentChannel(7);
        m_painter.setSourcePicture(nullptr);
        m_fixture.close();
        m_snapshot.reset();
    }

    void startValues()
    {
        KelvBeautyPainter painter;
        QCOMPARE(painter.getBlurRadius(), 20);
        QCOMPARE(painter.getPaintStrength(), 0.3f);
        QCOMPARE(painter.getGridWidth(), 0);
        m_fixture.open(QSize(8, 8), QSize(96, 72)); // for cleanup
    }

    // Cells lie s / 2 pixels apart: on the ramp, cell k's blue is the average around
    // column s k / 2 and its green around row s j / 2 (the sums truncate: one step
    // below at most). Radius 1 is raised to 2.
    void gridSpacing_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("gridHeight");
        QTest::newRow("10") << 10 << 5 << 40 << 12;
        QTest::newRow("100") << 100 << 50 << 4 << 2;
        QTest::newRow("15") << 15 << 7 << 29 << 9;
        QTest::newRow("1 becomes 2") << 1 << 1 << 200 << 60;
    }
    void gridSpacing()
    {
        QFETCH(int, radius);
        QFETCH(int, spacing);
        QFETCH(int, gridWidth);
        QFETCH(int, gridHeight);
        openDocument(rampImage(), 4);
        m_painter.setBlurRadius(radius);
        QCOMPARE(m_painter.getBlurRadius(), std::max(radius, 2));
        QCOMPARE(m_painter.getGridWidth(), gridWidth);
        QCOMPARE(m_painter.getGridHeight(), gridHeight);
        const int s = m_painter.getBlurRadius();
        // Cells whose samples stay inside the picture.
        for (int k = 0; k < gridWidth; ++k) {
            const int centre = s * k / 2;
            if (centre - s < 0 || centre + s >= kWidth)
                continue;
            QVERIFY2(qAbs(m_painter.getGridValue(k, 0, 0) - centre) <= 1, qPrintable(QString::number(k)));
            QVERIFY(qAbs(m_painter.getGridValue(k, 0, 2) - 90) <= 1);
        }
        if (spacing == 5) {
            QVERIFY(qAbs(m_painter.getGridValue(3, 5, 1) - 25) <= 1);
            QVERIFY(qAbs(m_painter.getGridValue(20, 0, 0) - 100) <= 1);
        }
        // Repeated reads do not change the grid; a rebuild of the same radius gives the
        // same cells.
        const int before = m_painter.getGridValue(gridWidth / 2, gridHeight / 2, 0);
        m_painter.buildGrid();
        QCOMPARE(m_painter.getGridValue(gridWidth / 2, gridHeight / 2, 0), before);
    }

    // Strength 0 changes nothing (the touched pixels are still saved); full strength
    // with a hard tip replaces the pixels by the interpolated grid.
    void strength()
    {
        KelvLayer *layer = openDocument(speckledImage(64, 48), 4);
        const QByteArray before = bytesOf(layer->getPictureHost());
        m_painter.setPaintStrength(0.0f);
        KelvStroke stroke(layer, 0);
        m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), QPointF(30.5, 20.5));
        QCOMPARE(bytesOf(layer->getPictureHost()), before);
        QVERIFY(stroke.getPicture()->getData8bit()->size() > 100);

        m_painter.setPaintStrength(1.0f);
        dab(layer, QPointF(30.5, 20.5));
        const float step = m_painter.getBlurRadius() * 0.5f;
        for (int x = 27; x <= 34; ++x) {
            for (int c = 0; c < 3; ++c)
                QCOMPARE(kelvTestComponent(layer->getPictureHost(), x, 20, c),
                         m_painter.sampleGrid8(x / step, 20 / step, c));
        }
        // The speckles are gone: neighbours differ little.
        for (int x = 27; x < 34; ++x)
            QVERIFY(qAbs(kelvTestComponent(layer->getPictureHost(), x, 20, 0)
                         - kelvTestComponent(layer->getPictureHost(), x + 1, 20, 0))
                    <= 3);
    }

    // With red current only red changes; alpha never does.
    void currentChannel_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void currentChannel()
    {
        QFETCH(int, depth);
        KelvLayer *layer = openDocument(speckledImage(64, 48), depth);
        document()->setCurrentChannel(1);
        dab(layer, QPointF(30.5, 20.5));
        int changed = 0;
        for (int y = 14; y < 28; ++y) {
            for (int x = 24; x < 38; ++x) {
                for (int c : {0, 1, 3})
                    QCOMPARE(kelvTestComponent(layer->getPictureHost(), x, y, c),
                             kelvTestComponent(m_snapshot.get(), x, y, c));
                changed += kelvTestComponent(layer->getPictureHost(), x, y, 2)
                           != kelvTestComponent(m_snapshot.get(), x, y, 2);
            }
        }
        QVERIFY(changed > 50);
    }

    // The same picture at 16 bits gets a 16-bit grid, within one 8-bit step of the
    // 8-bit one, and is smoothed like it: both round their sums to their own steps, so
    // they differ by rounding only.
    void sixteenBitsLikeEight()
    {
        const QImage image = speckledImage(80, 60);
        KelvLayer *eight = openDocument(image, 4);
        QVector<int> grid8;
        for (int j = 0; j < m_painter.getGridHeight(); ++j)
            for (int k = 0; k < m_painter.getGridWidth(); ++k)
                for (int c = 0; c < 3; ++c)
                    grid8 << m_painter.getGridValue(k, j, c);
        dab(eight, QPointF(40.5, 30.5));
        const QByteArray painted8 = bytesOf(eight->getPictureHost());
        auto host8 = std::make_unique<KelvPictureHost>(eight->getPictureHost());

        KelvLayer *sixteen = openDocument(image, 8);
        QCOMPARE(m_painter.getGridDepth(), 8);
        int i = 0;
        for (int j = 0; j < m_painter.getGridHeight(); ++j)
            for (int k = 0; k < m_painter.getGridWidth(); ++k)
                for (int c = 0; c < 3; ++c)
                    QVERIFY(qAbs(m_painter.getGridValue(k, j, c) / 257.0 - grid8[i++]) <= 1.0);
        dab(sixteen, QPointF(40.5, 30.5));
        int compared = 0;
        for (int y = 24; y <= 37; ++y) {
            for (int x = 34; x <= 47; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const double v16 = kelvTestComponent(sixteen->getPictureHost(), x, y, c) / 257.0;
                    const int v8 = kelvTestComponent(host8.get(), x, y, c);
                    QVERIFY2(qAbs(v16 - v8) <= 1.0,
                             qPrintable(QStringLiteral("%1,%2/%3: %4 vs %5").arg(x).arg(y).arg(c).arg(v16).arg(v8)));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > 0);
        QVERIFY(!painted8.isEmpty());
    }

    // A flat picture keeps its value at either depth.
    void flatKeepsItsValue_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void flatKeepsItsValue()
    {
        QFETCH(int, depth);
        KelvLayer *layer = openDocument(solidImage(64, 48, QColor(120, 200, 40)), depth);
        const int step = depth == 4 ? 1 : 257;
        dab(layer, QPointF(30.5, 20.5));
        for (int x = 24; x <= 37; ++x) {
            QCOMPARE(kelvTestComponent(layer->getPictureHost(), x, 20, 2), 120 * step);
            QCOMPARE(kelvTestComponent(layer->getPictureHost(), x, 20, 1), 200 * step);
        }
    }

    // Dabs along all four borders and on the corners, at both depths and with a large
    // radius: they read only cells of the grid (clamped indices) and paint the border
    // pixels towards the grid's border values.
    void borders_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("radius");
        QTest::newRow("8-bit, 20") << 4 << 20;
        QTest::newRow("16-bit, 20") << 8 << 20;
        QTest::newRow("8-bit, 100") << 4 << 100;
        QTest::newRow("16-bit, 11") << 8 << 11;
    }
    void borders()
    {
        QFETCH(int, depth);
        QFETCH(int, radius);
        const QSize size(61, 47);
        KelvLayer *layer = openDocument(speckledImage(size.width(), size.height()), depth);
        m_painter.setBlurRadius(radius);
        useTip(25);
        const QByteArray before = bytesOf(layer->getPictureHost());
        KelvStroke stroke(layer, 0);
        const double right = size.width() - 0.5, bottom = size.height() - 0.5;
        const QVector<QPointF> path{{0.5, 0.5}, {right, 0.5}, {right, bottom}, {0.5, bottom}, {0.5, 0.5},
                                    {-3, -3},   {right + 4, bottom + 4}};
        for (QPointF p : path)
            m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), p);
        QVERIFY(bytesOf(layer->getPictureHost()) != before);
        // Every corner was painted towards the grid's corner.
        const float step = m_painter.getBlurRadius() * 0.5f;
        const int scale = depth == 4 ? 1 : 257;
        for (QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                              QPoint(size.width() - 1, size.height() - 1)}) {
            const int expected = depth == 4 ? m_painter.sampleGrid8(corner.x() / step, corner.y() / step, 0)
                                            : m_painter.sampleGrid16(corner.x() / step, corner.y() / step, 0);
            QVERIFY(qAbs(kelvTestComponent(layer->getPictureHost(), corner.x(), corner.y(), 0) - expected) <= scale);
        }
    }

    // A grid built for a picture of another size or depth paints nothing.
    void gridOfAnotherPicture_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::newRow("wider") << 90 << 4;
        QTest::newRow("16-bit") << 64 << 8;
    }
    void gridOfAnotherPicture()
    {
        QFETCH(int, width);
        QFETCH(int, depth);
        KelvLayer *layer = openDocument(speckledImage(64, 48), 4);
        KelvPictureHost other(unsigned(width), 48, unsigned(depth));
        m_painter.setSourcePicture(&other);
        m_painter.buildGrid();
        const QByteArray before = bytesOf(layer->getPictureHost());
        dab(layer, QPointF(30.5, 20.5));
        QCOMPARE(bytesOf(layer->getPictureHost()), before);
        m_painter.setSourcePicture(nullptr);
        m_painter.buildGrid();
        QCOMPARE(m_painter.getGridWidth(), 0);
        dab(layer, QPointF(30.5, 20.5));
        QCOMPARE(bytesOf(layer->getPictureHost()), before);
    }

private:
    KelvCanvasFixture m_fixture;
    KelvBeautyPainter m_painter;
    std::unique_ptr<KelvBrush> m_tip;
    std::unique_ptr<KelvPictureHost> m_snapshot;
    KelvMessageRecorder m_messages;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvBeautyPainter)

#include "tst_kelvbeautypainter.moc"
