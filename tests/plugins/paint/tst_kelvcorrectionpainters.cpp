#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvDodgeBurnPainter.h"
#include "KelvGLTestContext.h"
#include "KelvMessageRecorder.h"
#include "KelvMosaicPainter.h"
#include "KelvPaintTestHost.h"
#include "KelvRedEyePainter.h"
#include "KelvRepairPainter.h"
#include "KelvSelection.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvTestActions.h"

#include <QTest>

#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 48, kHeight = 40;

// An 8-bit value at the picture's depth, and back (16-bit values truncated to 8 bits).
int scaled(int value, int depth)
{
    return depth == 4 ? value : value * 257;
}
int eightBit(int value, int depth)
{
    return depth == 4 ? value : value / 257;
}

// Every pixel its own colour: blue 3x + y, green x + 5y, red 7x + 2y (each mod 256),
// alpha 200.
QImage codedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((7 * x + 2 * y) & 255, (x + 5 * y) & 255, (3 * x + y) & 255, 200));
    return image;
}

} // namespace

// The dodge/burn, red-eye, repair and mosaic dabs on 8- and 16-bit layers of a current
// document, each reading (where it does) a snapshot taken before the dab: the tone
// curves, the red-eye pull, the mirrored samples of the repair with their weights and
// borders, the mosaic cells; the current channel and the selection.
class TestKelvCorrectionPainters : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }

    KelvLayer *openDocument(const QImage &image, int depth)
    {
        KelvLayer *layer = kelvTestOpenLayer(m_fixture, image, depth);
        m_snapshot = std::make_unique<KelvPictureHost>(layer->getPictureHost());
        return layer;
    }
    // The snapshot catches up with the layer, as a tool's does after a stroke.
    void refreshSnapshot(KelvLayer *layer)
    {
        std::memcpy(m_snapshot->getData(), layer->getPictureHost()->getData(), size_t(m_snapshot->byteSize()));
    }
    // A hard tip: its value is 1 well inside.
    void useTip(KelvBrushPainter &painter, int diameter)
    {
        m_tip.reset(KelvBrush::createRoundBrush(diameter, 1.0f));
        painter.setBrush(m_tip.get());
    }
    void dab(KelvBrushPainter &painter, KelvLayer *layer, QPointF centre)
    {
        KelvStroke stroke(layer, 0);
        painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), centre);
    }
    static int component(KelvLayer *layer, int x, int y, int c)
    {
        return kelvTestComponent(layer->getPictureHost(), x, y, c);
    }
    // Only the left half of the canvas selected.
    void selectLeftHalf()
    {
        KelvSelection *selection = document()->getSelection();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                selection->getMask()[y * selection->getPaddedWidth() + x] = x < kWidth / 2 ? 255 : 0;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void cleanup()
    {
        QVERIFY(m_messages.messages.isEmpty());
        m_fixture.close();
        m_snapshot.reset();
    }

    // One dab at full strength on a flat grey; the tone is the snapshot's and the result
    // the same at both depths (16-bit values compared by their upper 8 bits).
    void dodgeBurnTones_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("dodge");
        QTest::addColumn<int>("range");
        QTest::addColumn<float>("exposure");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        for (int depth : {4, 8}) {
            const QByteArray bits = depth == 4 ? " (8-bit)" : " (16-bit)";
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow((name + bits).constData()) << depth; };
            row("dodge midtones 100: 64 -> 127") << true << 1 << 1.0f << 64 << 127;
            row("dodge shadows 100: black -> 85") << true << 0 << 1.0f << 0 << 85;
            row("dodge shadows 100: white stays") << true << 0 << 1.0f << 255 << 255;
            row("dodge highlights 100: clamped") << true << 2 << 1.0f << 200 << 255;
            row("burn shadows 100: 85 -> 0") << false << 0 << 1.0f << 85 << 0;
            row("burn shadows 100: 40 -> 0") << false << 0 << 1.0f << 40 << 0;
            row("burn midtones 100: 128 -> 90") << false << 1 << 1.0f << 128 << 90;
            row("burn highlights 30: x 0.9") << false << 2 << 0.3f << 101 << 90;
            row("burn highlights 30: 251 -> 225") << false << 2 << 0.3f << 251 << 225;
            row("dodge midtones 0: unchanged") << true << 1 << 0.0f << 64 << 64;
            row("burn shadows 0: unchanged") << false << 0 << 0.0f << 133 << 133;
        }
    }
    void dodgeBurnTones()
    {
        QFETCH(int, depth);
        QFETCH(bool, dodge);
        QFETCH(int, range);
        QFETCH(float, exposure);
        QFETCH(int, value);
        QFETCH(int, expected);
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, QColor(value, value, value, 255)), depth);
        KelvDodgeBurnPainter painter;
        useTip(painter, 15);
        painter.setSourcePicture(m_snapshot.get());
        painter.setDodgeMode(dodge);
        painter.setToneRange(range);
        painter.setExposure(exposure);
        dab(painter, layer, QPointF(20, 20));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(eightBit(component(layer, 20, 20, c), depth), expected);
        QCOMPARE(component(layer, 20, 20, 3), scaled(255, depth));
    }

    // Dabs read the snapshot: more dabs over the same place stay at the first tone; once
    // the snapshot catches up, the next dab tones again (at 16 bits from 32831, which is
    // 127.75 in 8-bit units, so 180.49 rather than 179). The soft edge of a tip at
    // exposure 0 changes nothing either.
    void dodgeBurnReadsTheSnapshot_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("once");
        QTest::addColumn<int>("twice");
        QTest::newRow("8-bit") << 4 << 127 << 179;
        QTest::newRow("16-bit") << 8 << 32831 << 46385;
    }
    void dodgeBurnReadsTheSnapshot()
    {
        QFETCH(int, depth);
        QFETCH(int, once);
        QFETCH(int, twice);
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, QColor(64, 64, 64, 255)), depth);
        KelvDodgeBurnPainter painter;
        useTip(painter, 15);
        painter.setSourcePicture(m_snapshot.get());
        painter.setToneRange(KelvDodgeBurnPainter::Midtones);
        for (double x : {20.0, 20.3, 21.0, 20.0})
            dab(painter, layer, QPointF(x, 20));
        QCOMPARE(component(layer, 20, 20, 0), once);
        refreshSnapshot(layer);
        dab(painter, layer, QPointF(20, 20));
        QCOMPARE(component(layer, 20, 20, 0), twice);

        KelvLayer *coded = openDocument(codedImage(kWidth, kHeight), depth);
        const QByteArray before(reinterpret_cast<const char *>(coded->getPictureHost()->getData()),
                                int(coded->getPictureHost()->byteSize()));
        m_tip.reset(KelvBrush::createRoundBrush(15, 0.2f));
        painter.setBrush(m_tip.get());
        painter.setSourcePicture(m_snapshot.get());
        painter.setExposure(0.0f);
        dab(painter, coded, QPointF(20.4, 19.7));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(coded->getPictureHost()->getData()),
                            int(coded->getPictureHost()->byteSize())),
                 before);
    }

    // With blue current only blue is toned; outside the selection nothing changes; a
    // snapshot of another size is not read.
    void dodgeBurnChannelsAndSelection()
    {
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, QColor(0, 0, 0, 255)), 4);
        KelvDodgeBurnPainter painter;
        useTip(painter, 15);
        painter.setSourcePicture(m_snapshot.get());
        document()->setCurrentChannel(4);
        selectLeftHalf();
        dab(painter, layer, QPointF(24, 20));
        QCOMPARE(component(layer, 20, 20, 0), 85);
        QCOMPARE(component(layer, 20, 20, 1), 0);
        QCOMPARE(component(layer, 20, 20, 2), 0);
        QCOMPARE(component(layer, 25, 20, 0), 0);
        document()->setCurrentChannel(7);

        KelvPictureHost other(kWidth - 1, kHeight, 4);
        painter.setSourcePicture(&other);
        dab(painter, layer, QPointF(10, 10));
        QCOMPARE(component(layer, 10, 10, 0), 0);
    }

    // Red moves towards (59 green + 11 blue) / 70; green, blue and alpha stay, whatever
    // channel is current.
    void redEye_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("red");
        for (int depth : {4, 8}) {
            const QByteArray bits = depth == 4 ? " (8-bit)" : " (16-bit)";
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow((name + bits).constData()) << depth; };
            row("pure red turns black") << QColor(255, 0, 0) << 1.0f << 7 << 0;
            row("200, 100, 50 -> red 92") << QColor(200, 100, 50) << 1.0f << 7 << 92;
            row("grey unchanged") << QColor(120, 120, 120) << 1.0f << 7 << 120;
            row("opacity 0.5 -> red 127") << QColor(255, 0, 0) << 0.5f << 7 << 127;
            row("green current: red all the same") << QColor(200, 100, 50) << 1.0f << 2 << 92;
        }
    }
    void redEye()
    {
        QFETCH(int, depth);
        QFETCH(QColor, colour);
        QFETCH(float, opacity);
        QFETCH(int, channel);
        QFETCH(int, red);
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, colour), depth);
        KelvRedEyePainter painter;
        useTip(painter, 30);
        painter.setOpacity(opacity);
        document()->setCurrentChannel(channel);
        dab(painter, layer, QPointF(20, 20));
        QCOMPARE(eightBit(component(layer, 20, 20, 2), depth), red);
        QCOMPARE(component(layer, 20, 20, 1), scaled(colour.green(), depth));
        QCOMPARE(component(layer, 20, 20, 0), scaled(colour.blue(), depth));
        QCOMPARE(component(layer, 20, 20, 3), scaled(255, depth));
        document()->setCurrentChannel(7);
    }

    // Outside the selection nothing changes; the dab's square reaches h + 1 past the
    // centre on the right and below, h = 15 for the diameter 30, and no further.
    void redEyeSelectionAndReach()
    {
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, QColor(255, 0, 0)), 4);
        KelvRedEyePainter painter;
        useTip(painter, 30);
        selectLeftHalf();
        KelvStroke stroke(layer, 0);
        painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), QPointF(20, 20));
        QCOMPARE(component(layer, 20, 20, 2), 0);
        QCOMPARE(component(layer, 23, 20, 2), 0);
        QCOMPARE(component(layer, 24, 20, 2), 255);
        // Pixels of the square are recorded for undo; the row below its end is not.
        const qint16 *coverage = stroke.getCoverageMap()->getData();
        QVERIFY(coverage[36 * kWidth + 20] >= 0);
        QVERIFY(coverage[37 * kWidth + 20] < 0);
        QVERIFY(coverage[4 * kWidth + 20] < 0);
        QVERIFY(coverage[5 * kWidth + 20] >= 0);
    }

    // A dark spot on grey under a tip of diameter 9 takes the four mirrored greys: all of
    // it at strength 1, half the way at 0.5 (truncated).
    void repairSpot_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<float>("strength");
        QTest::addColumn<int>("expected");
        QTest::newRow("strength 1, 8-bit") << 4 << 1.0f << 150;
        QTest::newRow("strength 1, 16-bit") << 8 << 1.0f << 150;
        QTest::newRow("strength 0.5, 8-bit") << 4 << 0.5f << 100;
        QTest::newRow("strength 0.5, 16-bit") << 8 << 0.5f << 100;
    }
    void repairSpot()
    {
        QFETCH(int, depth);
        QFETCH(float, strength);
        QFETCH(int, expected);
        QImage image = solidImage(kWidth, kHeight, QColor(150, 150, 150));
        image.setPixel(20, 20, qRgb(50, 50, 50));
        KelvLayer *layer = openDocument(image, depth);
        KelvRepairPainter painter;
        useTip(painter, 9);
        painter.setSourcePicture(m_snapshot.get());
        painter.setRepairStrength(strength);
        dab(painter, layer, QPointF(20, 20));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(eightBit(component(layer, 20, 20, c), depth), expected);
        QCOMPARE(component(layer, 21, 19, 0), scaled(150, depth));
        QCOMPARE(component(layer, 20, 20, 3), scaled(255, depth));
    }

    // By the left border the left mirrors repeat column 0 (200 there, 100 elsewhere):
    // (200 + 3 × 100) / 4. Only the current channel (red) changes.
    void repairBorderAndChannel()
    {
        QImage image = solidImage(kWidth, kHeight, QColor(100, 100, 100));
        for (int y = 0; y < kHeight; ++y)
            image.setPixel(0, y, qRgb(200, 200, 200));
        KelvLayer *layer = openDocument(image, 4);
        KelvRepairPainter painter;
        useTip(painter, 9);
        painter.setSourcePicture(m_snapshot.get());
        painter.setRepairStrength(1.0f);
        document()->setCurrentChannel(1);
        dab(painter, layer, QPointF(3, 20));
        QCOMPARE(component(layer, 3, 20, 2), 125);
        QCOMPARE(component(layer, 2, 20, 2), 125);
        QCOMPARE(component(layer, 3, 20, 1), 100);
        QCOMPARE(component(layer, 3, 20, 0), 100);
        document()->setCurrentChannel(7);
    }

    // A tip of diameter 3 reaches offsets of a whole diameter, where q or p become 1: the
    // centre then weighs 0 and the mirrors (L, R, U, D) these weights.
    void repairSmallTipWeights_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QVector<float>>("weights");
        QTest::newRow("inside") << 1 << -2 << QVector<float>{0.25f, 0.25f, 0.25f, 0.25f};
        QTest::newRow("right edge, q = 1") << 3 << 0 << QVector<float>{-0.25f, 0.75f, 0.25f, 0.25f};
        QTest::newRow("bottom edge, p = 1") << 0 << 3 << QVector<float>{0.25f, 0.25f, -0.25f, 0.75f};
        QTest::newRow("corner, p = q = 1") << 3 << 3 << QVector<float>{-0.25f, 0.75f, -0.25f, 0.75f};
    }
    void repairSmallTipWeights()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QVector<float>, weights);
        // Blue only changes; its values are x² + 3y, so the mirrors all differ.
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image.setPixel(x, y, qRgba(0, 0, (x * x + 3 * y) % 256, 255));
        KelvLayer *layer = openDocument(image, 4);
        KelvRepairPainter painter;
        useTip(painter, 3);
        painter.setSourcePicture(m_snapshot.get());
        painter.updateChannelMask();
        const int cx = 20, cy = 20, x = cx + dx, y = cy + dy;
        const auto blue = [&](int px, int py) { return float((px * px + 3 * py) % 256); };
        const float expected = weights[0] * blue(cx - 3 - dx, y) + weights[1] * blue(cx + 3 - dx, y)
                               + weights[2] * blue(x, cy - 3 - dy) + weights[3] * blue(x, cy + 3 - dy);
        unsigned char *pixel = layer->getPictureHost()->getData() + (y * kWidth + x) * 4;
        painter.paintPixel8(pixel, dx, dy, cx, cy, 1.0f);
        QCOMPARE(int(pixel[0]), std::clamp(int(expected), 0, 255));
        QCOMPARE(int(pixel[1]), 0);
    }

    // Each painted pixel takes the snapshot's pixel half a cell into its cell, limited to
    // the last column and row: colours, never alpha, and all three whatever channel is
    // current.
    void mosaicCells_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("sample");
        for (int depth : {4, 8}) {
            const QByteArray bits = depth == 4 ? " (8-bit)" : " (16-bit)";
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow((name + bits).constData()) << depth; };
            row("cell 10, first cell") << 40 << 10 << QPoint(0, 0) << QPoint(5, 5);
            row("cell 10, first cell's corner") << 40 << 10 << QPoint(9, 9) << QPoint(5, 5);
            row("cell 10, second cell") << 40 << 10 << QPoint(10, 3) << QPoint(15, 5);
            row("cell 10, second cell's end") << 40 << 10 << QPoint(19, 9) << QPoint(15, 5);
            row("25 wide: last cell samples column 24") << 25 << 10 << QPoint(21, 2) << QPoint(24, 5);
            row("cell 5 at 2") << 40 << 5 << QPoint(4, 0) << QPoint(2, 2);
            row("cell 5 at 7") << 40 << 5 << QPoint(5, 9) << QPoint(7, 7);
            row("cell 5 at 12") << 40 << 5 << QPoint(14, 12) << QPoint(12, 12);
            row("last row") << 40 << 10 << QPoint(3, 31) << QPoint(5, 32);
        }
    }
    void mosaicCells()
    {
        QFETCH(int, depth);
        QFETCH(int, width);
        QFETCH(int, cell);
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, sample);
        const int height = 33;
        KelvLayer *layer = openDocument(codedImage(width, height), depth);
        KelvMosaicPainter painter;
        useTip(painter, 99);
        painter.setSourcePicture(m_snapshot.get());
        painter.setCellSize(cell);
        document()->setCurrentChannel(1);
        dab(painter, layer, QPointF(width / 2, height / 2));
        document()->setCurrentChannel(7);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(component(layer, pixel.x(), pixel.y(), c), kelvTestComponent(m_snapshot.get(), sample.x(), sample.y(), c));
        QCOMPARE(component(layer, pixel.x(), pixel.y(), 3), scaled(200, depth));
    }

    // Restore mode paints the snapshot back over the mosaic.
    void mosaicRestore()
    {
        KelvLayer *layer = openDocument(codedImage(kWidth, kHeight), 4);
        const QByteArray original(reinterpret_cast<const char *>(layer->getPictureHost()->getData()),
                                  int(layer->getPictureHost()->byteSize()));
        KelvMosaicPainter painter;
        useTip(painter, 99);
        painter.setSourcePicture(m_snapshot.get());
        dab(painter, layer, QPointF(24, 20));
        QVERIFY(component(layer, 3, 3, 0) != kelvTestComponent(m_snapshot.get(), 3, 3, 0));
        painter.setRestoreMode(true);
        dab(painter, layer, QPointF(24, 20));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(layer->getPictureHost()->getData()),
                            int(layer->getPictureHost()->byteSize())),
                 original);
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvPictureHost> m_snapshot;
    std::unique_ptr<KelvBrush> m_tip;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvCorrectionPainters)

#include "tst_kelvcorrectionpainters.moc"
