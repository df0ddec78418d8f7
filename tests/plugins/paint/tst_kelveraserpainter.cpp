#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvEraserPainter.h"
#include "KelvGLTestContext.h"
#include "KelvLayerMask.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvTestActions.h"

#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 48, kHeight = 40;
const QColor kLayerColour(40, 90, 160);

} // namespace

// The eraser's dab on 8- and 16-bit layers of a current document: the three modes, the
// opacity, the current channel with the background colour, layer masks and the undo
// entries of a dab that changes nothing.
class TestKelvEraserPainter : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    KelvLayer *openDocument(int depth)
    {
        KelvLayer *layer = kelvTestOpenLayer(m_fixture, solidImage(kWidth, kHeight, kLayerColour), depth);
        m_fixture.show(1, QPointF());
        return layer;
    }
    void useTip(int diameter, float hardness)
    {
        m_tip.reset(KelvBrush::createRoundBrush(diameter, hardness));
        m_painter.setBrush(m_tip.get());
    }
    void dab(KelvStroke &stroke, KelvLayer *layer, QPointF centre)
    {
        m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), centre);
    }
    static int alpha(KelvLayer *layer, int x, int y) { return kelvTestComponent(layer->getPictureHost(), x, y, 3); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        m_painter.setOpacity(1.0f);
        m_painter.setBlendMode(KelvEraserPainter::BrushMode);
        m_painter.setTarget(false, nullptr);
        canvas()->setBgColor(Qt::white);
    }
    void cleanup()
    {
        QVERIFY(m_messages.messages.isEmpty());
        m_fixture.close();
    }

    void modeNames()
    {
        QCOMPARE(KelvEraserPainter::getModeNames(), (QStringList{"Brush", "Pencil", "Block"}));
    }

    // Where a hard tip's value is 1, one dab at full opacity clears alpha; at half
    // opacity it leaves 127 (255 × 0.5 = 127.5, truncated), 32767 on 16 bits. Colour
    // channels stay.
    void brushOpacity_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<int>("expected");
        QTest::newRow("8-bit, 100 %") << 4 << 1.0f << 0;
        QTest::newRow("8-bit, 50 %") << 4 << 0.5f << 127;
        QTest::newRow("16-bit, 100 %") << 8 << 1.0f << 0;
        QTest::newRow("16-bit, 50 %") << 8 << 0.5f << 32767;
    }
    void brushOpacity()
    {
        QFETCH(int, depth);
        QFETCH(float, opacity);
        QFETCH(int, expected);
        KelvLayer *layer = openDocument(depth);
        useTip(15, 1.0f);
        m_painter.setOpacity(opacity);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(20.5, 20.5));
        QCOMPARE(alpha(layer, 20, 20), expected);
        const int scale = depth == 4 ? 1 : 257;
        QCOMPARE(kelvTestComponent(layer->getPictureHost(), 20, 20, 2), kLayerColour.red() * scale);
        QCOMPARE(alpha(layer, 2, 2), 255 * scale);
        // A second dab of the same stroke erases again.
        dab(stroke, layer, QPointF(20.5, 20.5));
        QCOMPARE(alpha(layer, 20, 20), opacity < 1 ? int(expected * 0.5f) : 0);
    }

    // Block clears the whole square of offsets -7 to 8 around the dab's whole centre,
    // whatever the tip, and nothing else; clipped at the layer's edge.
    void blockClearsTheSquare_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("8-bit") << 4 << QPointF(20.3, 20.7);
        QTest::newRow("16-bit") << 8 << QPointF(20.3, 20.7);
        QTest::newRow("at the corner") << 4 << QPointF(2.5, 3.5);
    }
    void blockClearsTheSquare()
    {
        QFETCH(int, depth);
        QFETCH(QPointF, centre);
        KelvLayer *layer = openDocument(depth);
        useTip(15, 0.0f);
        m_painter.setBlendMode(KelvEraserPainter::BlockMode);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, centre);
        const int px = int(centre.x()), py = int(centre.y());
        int cleared = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= px - 7 && x <= px + 8 && y >= py - 7 && y <= py + 8;
                QCOMPARE(alpha(layer, x, y) == 0, inside);
                cleared += inside;
            }
        }
        QCOMPARE(int(stroke.getPicture()->getData8bit()->size() + stroke.getPicture()->getData16bit()->size()),
                 cleared);
        if (centre.x() > 8)
            QCOMPARE(cleared, 16 * 16);
    }

    // Pencil: every pixel where the soft tip's stored value is 0 or more is erased fully,
    // the faintest edge pixel as much as the centre; the others are left alone.
    void pencilErasesTheEdgeFully()
    {
        KelvLayer *layer = openDocument(4);
        useTip(15, 0.0f);
        m_painter.setBlendMode(KelvEraserPainter::PencilMode);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(20.6, 20.2));
        float faintest = 1;
        for (int j = -7; j <= 8; ++j) {
            for (int i = -7; i <= 8; ++i) {
                const float value = m_tip->getValue(7 + i, 7 + j);
                QCOMPARE(alpha(layer, 20 + i, 20 + j), value >= 0 ? 0 : 255);
                if (value >= 0)
                    faintest = std::min(faintest, value);
            }
        }
        QVERIFY(faintest < 0.05f);
    }

    // With a single colour channel current the background colour goes into that channel
    // and alpha stays; with all of them current, alpha goes and colours stay.
    void channelsAndBackground_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QVector<int>>("expected"); // blue, green, red, alpha at 8 bits
        QTest::newRow("red, white") << 4 << 1 << QColor(Qt::white) << QVector<int>{160, 90, 255, 255};
        QTest::newRow("red, white, 16-bit") << 8 << 1 << QColor(Qt::white) << QVector<int>{160, 90, 255, 255};
        QTest::newRow("blue and green, black") << 4 << 6 << QColor(Qt::black) << QVector<int>{0, 0, 40, 255};
        QTest::newRow("all") << 4 << 7 << QColor(Qt::white) << QVector<int>{160, 90, 40, 0};
    }
    void channelsAndBackground()
    {
        QFETCH(int, depth);
        QFETCH(int, channels);
        QFETCH(QColor, background);
        QFETCH(QVector<int>, expected);
        KelvLayer *layer = openDocument(depth);
        document()->setCurrentChannel(channels);
        canvas()->setBgColor(background);
        useTip(9, 1.0f);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(20.5, 20.5));
        const int scale = depth == 4 ? 1 : 257;
        for (int c = 0; c < 4; ++c)
            QCOMPARE(kelvTestComponent(layer->getPictureHost(), 20, 20, c), expected[c] * scale);
    }

    // On a layer mask the background's lightness is painted: black hides, white reveals.
    void layerMask_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("black hides") << QColor(Qt::black) << 255 << 0;
        QTest::newRow("white reveals") << QColor(Qt::white) << 0 << 255;
        QTest::newRow("gray, half opacity") << QColor(100, 100, 100) << 200 << 150;
    }
    void layerMask()
    {
        QFETCH(QColor, background);
        QFETCH(int, before);
        QFETCH(int, after);
        KelvLayer *layer = openDocument(4);
        layer->createLayerMask();
        KelvLayerMask *mask = layer->getLayerMask();
        std::fill(mask->getData(), mask->getData() + mask->byteSize(), uchar(before));
        canvas()->setBgColor(background);
        useTip(9, 1.0f);
        m_painter.setTarget(true, mask);
        if (background.lightness() == 100)
            m_painter.setOpacity(0.5f);
        KelvStroke stroke(layer, 1);
        m_painter.paintDab(stroke.getCoverageMap(), nullptr, stroke.getPicture(), QPointF(20.5, 20.5));
        QCOMPARE(int(mask->getData()[20 * mask->getPaddedWidth() + 20]), after);
        QCOMPARE(alpha(layer, 20, 20), 255);
    }

    // Outside the selection nothing changes; at 128 the strength is about half.
    void selection()
    {
        KelvLayer *layer = openDocument(4);
        unsigned char *mask = document()->getSelection()->getMask();
        const int stride = document()->getSelection()->getPaddedWidth();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                mask[y * stride + x] = x < 20 ? 0 : 128;
        useTip(15, 1.0f);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(20.5, 20.5));
        QCOMPARE(alpha(layer, 18, 20), 255);
        QCOMPARE(alpha(layer, 21, 20), int((1 - 128 / 255.0f) * 255));
    }

    // At 0 % a dab changes nothing but still saves what it touched.
    void zeroOpacity()
    {
        KelvLayer *layer = openDocument(8);
        const QByteArray before(reinterpret_cast<const char *>(layer->getPictureHost()->getData()),
                                int(layer->getPictureHost()->byteSize()));
        useTip(15, 1.0f);
        m_painter.setOpacity(0.0f);
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(20.5, 20.5));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(layer->getPictureHost()->getData()),
                            int(layer->getPictureHost()->byteSize())),
                 before);
        QVERIFY(stroke.getPicture()->getData16bit()->size() > 100);
    }

private:
    KelvCanvasFixture m_fixture;
    KelvEraserPainter m_painter;
    std::unique_ptr<KelvBrush> m_tip;
    KelvMessageRecorder m_messages;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvEraserPainter)

#include "tst_kelveraserpainter.moc"
