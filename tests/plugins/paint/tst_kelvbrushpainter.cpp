#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvTestActions.h"
#include "KelvToolPaintBase.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 64, kHeight = 48;

// A painting tool on the base with the dab painter itself, as the brush is; it paints
// masks and the edited selection too, and its axis lock can be set.
class KelvTestBrushTool : public KelvToolPaintBase
{
public:
    KelvTestBrushTool()
        : KelvToolPaintBase(nullptr)
    {
        m_painter = &painter;
        painter.setTool(this);
        setBrush(getBrushList().first());
        m_maskAndSelection = true;
    }
    void lockAxis(bool decided, int axis)
    {
        m_axisDecided = decided;
        m_axis = axis;
    }

    KelvBrushPainter painter;
};

// A host picture of the image's pixels at 4 or 8 bytes a pixel (each byte v as v × 257).
KelvPictureHost *hostOf(const QImage &image, int depth)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto *host = new KelvPictureHost(unsigned(argb.width()), unsigned(argb.height()), unsigned(depth));
    for (int y = 0; y < argb.height(); ++y) {
        const uchar *from = argb.constScanLine(y);
        for (int i = 0; i < argb.width() * 4; ++i) {
            unsigned char *to = host->getData() + (qint64(y) * argb.width() * 4 + i) * (depth / 4);
            if (depth == 4)
                *to = from[i];
            else
                *reinterpret_cast<quint16 *>(to) = quint16(from[i] * 257);
        }
    }
    return host;
}

QByteArray bytesOf(KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

QByteArray bytesOf(KelvChannel *channel)
{
    return QByteArray(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize()));
}

} // namespace

// The dab painter on 8- and 16-bit layers of a current document: where it samples the
// tip, the selection's weight, the channels it writes, Dissolve, the pencil's edge and
// the axis lock, the undo entries, the blend formulas; and whole strokes of a brush on
// the painting-tool base as one undo step on pixels, a mask and the edited selection.
class TestKelvBrushPainter : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }

    // A current document with a selection and one layer of the image at the depth.
    KelvLayer *openDocument(int depth, const QImage &image, QPoint position = QPoint())
    {
        m_fixture.open(QSize(kWidth, kHeight), QSize(96, 72));
        document()->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
        auto *layer = new KelvLayer(QStringLiteral("painted"));
        layer->setKelvPictureHost(hostOf(image, depth));
        layer->setPosition(position);
        document()->getLayerManager()->addLayer(layer, false);
        m_fixture.show(1, QPointF());
        return layer;
    }
    KelvLayer *openBlackDocument(int depth, QPoint position = QPoint())
    {
        return openDocument(depth, solidImage(kWidth, kHeight, Qt::black), position);
    }

    // Component c (blue, green, red, alpha) of a layer pixel, at the layer's depth.
    static int component(KelvLayer *layer, int x, int y, int c)
    {
        KelvPictureHost *host = layer->getPictureHost();
        const qint64 index = (qint64(y) * host->getWidth() + x) * 4 + c;
        if (host->getPixelWidth() == 4)
            return host->getData()[index];
        return reinterpret_cast<const quint16 *>(host->getData())[index];
    }
    static qint16 cell(KelvStroke &stroke, int x, int y)
    {
        const KelvStrokeCoverageMap *map = stroke.getCoverageMap();
        return map->getData()[y * map->getWidth() + x];
    }
    static int undoEntries(KelvStroke &stroke)
    {
        KelvSparsePicture *picture = stroke.getPicture();
        return int(picture->getData8bit()->size() + picture->getData16bit()->size() + picture->getChannelData()->size());
    }
    static int touchedCells(KelvStroke &stroke)
    {
        const KelvStrokeCoverageMap *map = stroke.getCoverageMap();
        return int(std::count_if(map->getData(), map->getData() + qint64(map->getWidth()) * map->getHeight(),
                                 [](qint16 value) { return value >= 0; }));
    }
    void dab(KelvStroke &stroke, KelvLayer *layer, QPointF centre)
    {
        painter().paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), centre);
    }
    KelvBrushPainter &painter() { return m_tool->painter; }
    void useTip(KelvBrush *tip)
    {
        m_tip.reset(tip);
        painter().setBrush(tip);
    }

    void holdShift(bool on)
    {
        if (on)
            QTest::keyPress(&m_window, Qt::Key_Shift, Qt::ShiftModifier);
        else
            QTest::keyRelease(&m_window, Qt::Key_Shift, Qt::NoModifier);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), on ? Qt::ShiftModifier : Qt::NoModifier);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_tool = std::make_unique<KelvTestBrushTool>();
        m_window.show();
    }
    void init()
    {
        painter().setColors(Qt::white, Qt::black);
        painter().setOpacity(1.0f);
        painter().setBlendMode(KelvBrushPainter::Normal);
        painter().setHardEdge(false);
        painter().setTarget(false, nullptr);
        m_tool->lockAxis(false, 0);
    }
    void cleanup()
    {
        QVERIFY(m_messages.messages.isEmpty());
        m_tool->disActive();
        m_tool->setBrush(KelvToolPaintBase::getBrushList().first());
        m_fixture.close();
    }

    void blendModeNames()
    {
        QCOMPARE(KelvBrushPainter::getBlendModeNames(), (QStringList{"Normal", "Dissolve", "Soft Light"}));
    }

    // A dab at (10.5, 10.5) with a 15-pixel tip samples the tip at (i + 7.5, j + 7.5)
    // for pixel (10 + i, 10 + j), i and j from -7 to 8; nothing else is touched.
    void dabSamplesTheTip_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void dabSamplesTheTip()
    {
        QFETCH(int, depth);
        KelvLayer *layer = openBlackDocument(depth);
        useTip(KelvBrush::createRoundBrush(15, 0.5f));
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(10.5, 10.5));
        const int full = depth == 4 ? 255 : 65535;
        for (int y = 0; y < layer->getHeight(); ++y) {
            for (int x = 0; x < layer->getWidth(); ++x) {
                const int i = x - 10, j = y - 10;
                if (i < -7 || i > 8 || j < -7 || j > 8) {
                    QVERIFY(cell(stroke, x, y) < 0);
                    QCOMPARE(component(layer, x, y, 2), 0);
                    continue;
                }
                const float g = m_tip->sampleBilinear(i + 7, j + 7, 0.5f, 0.5f);
                QCOMPARE(cell(stroke, x, y), qint16(g * 16384));
                QVERIFY2(qAbs(component(layer, x, y, 2) - int(full * g)) <= 1, qPrintable(QString("%1,%2").arg(x).arg(y)));
                QCOMPARE(component(layer, x, y, 3), full); // opaque stays opaque
            }
        }
        // Every pixel of the window, once, with its value before.
        QCOMPARE(undoEntries(stroke), 16 * 16);
        if (depth == 4) {
            for (const CoordPixel8bit &entry : *stroke.getPicture()->getData8bit())
                QCOMPARE(entry.pixel, 0xFF000000u);
        } else {
            for (const CoordPixel16bit &entry : *stroke.getPicture()->getData16bit())
                QCOMPARE(QVector<quint16>(entry.pixel, entry.pixel + 4), (QVector<quint16>{0, 0, 0, 65535}));
        }
    }

    // The selection weighs the dab (128 gives 128/255) at the layer's place on the
    // canvas; an unselected pixel is skipped: no coverage, no undo entry, no paint.
    void selectionWeighsTheDab()
    {
        KelvLayer *layer = openBlackDocument(4, QPoint(5, 7));
        unsigned char *mask = document()->getSelection()->getMask();
        const int stride = document()->getSelection()->getPaddedWidth();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < stride; ++x)
                mask[y * stride + x] = x < 30 ? 0 : 128;
        }
        useTip(KelvBrush::createRoundBrush(9, 1.0f));
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(25, 20));
        QCOMPARE(cell(stroke, 25, 20), qint16(128 / 255.0f * 16384));
        QVERIFY(qAbs(component(layer, 25, 20, 0) - 128) <= 1);
        // Layer columns 21 .. 24 lie left of canvas column 30.
        for (int x = 21; x < 25; ++x) {
            QVERIFY(cell(stroke, x, 20) < 0);
            QCOMPARE(component(layer, x, 20, 0), 0);
        }
        QCOMPARE(undoEntries(stroke), 6 * 10); // columns 25 .. 30, rows 16 .. 25
        for (const CoordPixel8bit &entry : *stroke.getPicture()->getData8bit())
            QVERIFY(positionX(entry.position) >= 25);
    }

    // The current channel: 4 writes the first component, 2 the second, 1 the third;
    // alpha is always written.
    void channelWriteMask_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QVector<bool>>("changed"); // blue, green, red
        for (int depth : {4, 8}) {
            const QByteArray bits = depth == 4 ? "8-bit" : "16-bit";
            QTest::newRow(bits + " all") << depth << 7 << QVector<bool>{true, true, true};
            QTest::newRow(bits + " blue") << depth << 4 << QVector<bool>{true, false, false};
            QTest::newRow(bits + " green") << depth << 2 << QVector<bool>{false, true, false};
            QTest::newRow(bits + " red") << depth << 1 << QVector<bool>{false, false, true};
            QTest::newRow(bits + " none") << depth << 0 << QVector<bool>{false, false, false};
        }
    }
    void channelWriteMask()
    {
        QFETCH(int, depth);
        QFETCH(int, channels);
        QFETCH(QVector<bool>, changed);
        KelvLayer *layer = openDocument(depth, solidImage(20, 20, QColor(200, 150, 100, 128)));
        document()->setCurrentChannel(channels);
        painter().setColors(QColor(10, 20, 30), Qt::black);
        useTip(KelvBrush::createRoundBrush(5, 1.0f));
        KelvStroke stroke(layer, 0);
        const QVector<int> before{component(layer, 10, 10, 0), component(layer, 10, 10, 1), component(layer, 10, 10, 2),
                                  component(layer, 10, 10, 3)};
        dab(stroke, layer, QPointF(10, 10));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(component(layer, 10, 10, c) != before[c], changed[c]);
        QVERIFY(component(layer, 10, 10, 3) > before[3]);
    }

    // Dissolve leaves about 60 % of a dab out; those pixels keep their value and get no
    // undo entry until a later dab paints them. Each pixel enters the undo picture once.
    void dissolve()
    {
        KelvLayer *layer = openBlackDocument(4);
        const QByteArray original = bytesOf(layer->getPictureHost());
        painter().setBlendMode(KelvBrushPainter::Dissolve);
        useTip(KelvBrush::createRoundBrush(41, 1.0f));
        KelvStroke stroke(layer, 0);
        dab(stroke, layer, QPointF(32, 24));
        const int window = 42 * 42;
        const int touched = touchedCells(stroke);
        const double left = 1.0 - double(touched) / window;
        QVERIFY2(left > 0.55 && left < 0.65, qPrintable(QString::number(left)));
        QCOMPARE(undoEntries(stroke), touched);
        for (int y = 4; y <= 45; ++y) {
            for (int x = 12; x <= 53; ++x) {
                if (cell(stroke, x, y) < 0)
                    QCOMPARE(component(layer, x, y, 0), 0);
            }
        }

        dab(stroke, layer, QPointF(32, 24));
        QVERIFY(touchedCells(stroke) > touched);
        QCOMPARE(undoEntries(stroke), touchedCells(stroke));
        QSet<quint32> positions;
        for (const CoordPixel8bit &entry : *stroke.getPicture()->getData8bit()) {
            positions.insert(entry.position);
            const int x = positionX(entry.position), y = positionY(entry.position);
            QCOMPARE(entry.pixel, reinterpret_cast<const quint32 *>(original.constData())[y * layer->getWidth() + x]);
        }
        QCOMPARE(positions.size(), touchedCells(stroke));
    }

    // Overlapping dabs: every touched pixel once in the undo picture, with its value
    // from before the stroke; the stroke's finish leaves every touched cell untouched.
    void undoEntriesOncePerStroke_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void undoEntriesOncePerStroke()
    {
        QFETCH(int, depth);
        KelvLayer *layer = openDocument(depth, KelvGLTest::patternImage(kWidth, kHeight));
        const QByteArray original = bytesOf(layer->getPictureHost());
        painter().setOpacity(0.5f);
        useTip(KelvBrush::createRoundBrush(35, 0.5f)); // large enough for the parallel rows
        KelvStroke stroke(layer, 0);
        for (double x = 8; x < 40; x += 1.7)
            dab(stroke, layer, QPointF(x, 20 + x / 4));
        QVERIFY(bytesOf(layer->getPictureHost()) != original);
        QCOMPARE(undoEntries(stroke), touchedCells(stroke));

        // Putting the entries back restores the picture.
        stroke.getPicture()->swapToPicture(layer->getPictureHost());
        QCOMPARE(bytesOf(layer->getPictureHost()), original);

        KelvSparsePicture *taken = stroke.getPicture();
        std::unique_ptr<KelvSparsePicture> memo(taken);
        stroke.finish();
        QCOMPARE(touchedCells(stroke), 0);
        QVERIFY(stroke.getPicture() != taken);
        QCOMPARE(stroke.getPicture()->getPixelWidth(), depth);
        QCOMPARE(undoEntries(stroke), 0);
    }

    // Blending with weight a: the colour of an opaque destination gets a at both depths;
    // a partly transparent one is normalised by the new alpha at 8 bits, not at 16.
    void blendFormulas_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("pixel"); // blue, green, red, alpha at 8 bits
        QTest::addColumn<QVector<int>>("paint");
        QTest::addColumn<float>("a");
        QTest::addColumn<QVector<int>>("result8");
        QTest::addColumn<QVector<int>>("result16"); // from the same values × 257
        const QVector<int> pixel{200, 100, 50, 255}, paint{0, 255, 100, 255};
        QTest::newRow("normal, half") << 0 << pixel << paint << 0.5f << QVector<int>{100, 177, 75, 255}
                                      << QVector<int>{25700, 45617, 19275, 65535};
        QTest::newRow("normal, quarter") << 0 << pixel << paint << 0.25f << QVector<int>{150, 138, 62, 255}
                                         << QVector<int>{38550, 35658, 16062, 65535};
        QTest::newRow("dissolve blends as normal") << 1 << pixel << paint << 0.25f << QVector<int>{150, 138, 62, 255}
                                                   << QVector<int>{38550, 35658, 16062, 65535};
        QTest::newRow("soft light, half") << 2 << pixel << paint << 0.5f << QVector<int>{178, 129, 45, 255}
                                          << QVector<int>{45856, 33369, 11735, 65535};
        QTest::newRow("soft light, light paint") << 2 << pixel << QVector<int>{60, 200, 180, 255} << 0.75f
                                                 << QVector<int>{182, 125, 69, 255}
                                                 << QVector<int>{46998, 32241, 17843, 65535};
        QTest::newRow("half transparent") << 0 << QVector<int>{200, 100, 50, 128} << paint << 0.5f
                                          << QVector<int>{66, 203, 83, 191} << QVector<int>{12900, 55537, 22474, 49215};
        QTest::newRow("transparent") << 0 << QVector<int>{200, 100, 50, 0} << QVector<int>{0, 255, 100, 200} << 0.3f
                                     << QVector<int>{0, 255, 100, 60} << QVector<int>{0, 65535, 25700, 15420};
    }
    void blendFormulas()
    {
        QFETCH(int, mode);
        QFETCH(QVector<int>, pixel);
        QFETCH(QVector<int>, paint);
        QFETCH(float, a);
        QFETCH(QVector<int>, result8);
        QFETCH(QVector<int>, result16);
        painter().setBlendMode(mode);
        painter().updateChannelMask(); // no document: every channel
        unsigned char narrow[4];
        quint16 wide[4];
        int paint16[4];
        for (int c = 0; c < 4; ++c) {
            narrow[c] = uchar(pixel[c]);
            wide[c] = quint16(pixel[c] * 257);
            paint16[c] = paint[c] * 257;
        }
        painter().blendPixel8(narrow, paint.constData(), a);
        painter().blendPixel16(wide, paint16, a);
        QCOMPARE(QVector<int>(narrow, narrow + 4), result8);
        QCOMPARE(QVector<int>(wide, wide + 4), result16);
    }

    void channelValue()
    {
        unsigned char value = 200;
        painter().blendChannelValue(&value, 100, 0.25f);
        QCOMPARE(int(value), 175);
    }

    // The pencil: full paint wherever the tip reaches, also from a soft tip; with Shift
    // held it paints soft. A locked stroke gives every column (horizontal lock) or row
    // (vertical lock) of a dab the same cross-section of the tip.
    void pencilAndAxisLock_data()
    {
        QTest::addColumn<bool>("hardEdge");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("lock"); // -1 none, 0 horizontal, 1 vertical
        QTest::newRow("pencil") << true << false << -1;
        QTest::newRow("pencil with shift") << true << true << -1;
        QTest::newRow("brush, horizontal lock") << false << false << 0;
        QTest::newRow("pencil, vertical lock") << true << false << 1;
    }
    void pencilAndAxisLock()
    {
        QFETCH(bool, hardEdge);
        QFETCH(bool, shift);
        QFETCH(int, lock);
        KelvLayer *layer = openBlackDocument(4);
        painter().setHardEdge(hardEdge);
        m_tool->lockAxis(lock >= 0, qMax(lock, 0));
        useTip(KelvBrush::createRoundBrush(15, 0.0f));
        KelvStroke stroke(layer, 0);
        holdShift(shift);
        dab(stroke, layer, QPointF(20.3, 20.6));
        holdShift(false);

        int soft = 0, full = 0;
        for (int y = 13; y <= 28; ++y) {
            for (int x = 13; x <= 28; ++x) {
                const int value = component(layer, x, y, 0);
                soft += value > 0 && value < 255;
                full += value == 255;
                if (lock == 0)
                    QCOMPARE(value, component(layer, 13, y, 0));
                if (lock == 1)
                    QCOMPARE(value, component(layer, x, 13, 0));
            }
        }
        const bool hard = hardEdge && !shift && lock < 0;
        QCOMPARE(soft == 0, hard);
        QVERIFY(soft + full > 0);
    }

    // On a channel the dab moves the value towards the paint colour's lightness.
    void channelTarget()
    {
        KelvLayer *layer = openBlackDocument(4);
        layer->createLayerMask();
        KelvLayerMask *mask = layer->getLayerMask();
        painter().setTarget(true, mask);
        painter().setColors(QColor(100, 150, 200), Qt::black); // lightness 150
        useTip(KelvBrush::createRoundBrush(9, 1.0f));
        KelvStroke stroke(layer, 1);
        painter().paintDab(stroke.getCoverageMap(), nullptr, stroke.getPicture(), QPointF(20, 20));
        QCOMPARE(int(mask->getData()[20 * mask->getPaddedWidth() + 20]), 150);
        QCOMPARE(int(stroke.getPicture()->getChannelData()->size()), 10 * 10);
        QCOMPARE(stroke.getPicture()->getChannelData()->front().value, 255u);
        QCOMPARE(component(layer, 20, 20, 0), 0);
    }

    // A brush stroke on the painting-tool base is one undo step that undoes and redoes
    // exactly, and leaves every coverage cell untouched again.
    void strokeIsOneUndoStep_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("target");
        QTest::newRow("8-bit pixels") << 4 << 0;
        QTest::newRow("16-bit pixels") << 8 << 0;
        QTest::newRow("layer mask") << 4 << 1;
        QTest::newRow("edited selection") << 4 << 2;
    }
    void strokeIsOneUndoStep()
    {
        QFETCH(int, depth);
        QFETCH(int, target);
        KelvLayer *layer = openDocument(depth, KelvGLTest::patternImage(kWidth, kHeight));
        if (target == 1) {
            layer->createLayerMask();
            layer->setEdittingMask(true);
        } else if (target == 2) {
            document()->enterSelectionEditingMode();
        }
        const auto bytes = [&] {
            if (target == 1)
                return bytesOf(layer->getLayerMask());
            if (target == 2)
                return bytesOf(document()->getChannelSelectionForEditing());
            return bytesOf(layer->getPictureHost());
        };
        const auto steps = [&] {
            return target == 2 ? document()->getSelectionEditHistory()->getRecordCount()
                               : document()->getHistory()->getMemoCount();
        };
        m_tool->active(document());
        m_tool->setDiameter(9);
        const QByteArray before = bytes();
        const int stepsBefore = steps();

        m_tool->onMousePressed(10, 10);
        for (const QPoint &move : {QPoint(20, 14), QPoint(30, 20), QPoint(44, 30)}) {
            QTRY_VERIFY(!m_tool->isBusy());
            m_tool->onMouseMoved(move.x(), move.y());
        }
        m_tool->onMouseReleased(50, 34);
        const QByteArray after = bytes();
        QVERIFY(after != before);
        QCOMPARE(steps(), stepsBefore + 1);
        QCOMPARE(m_tool->getStroke()->getTarget(), target);
        QCOMPARE(touchedCells(*m_tool->getStroke()), 0);

        for (int round = 0; round < 2; ++round) {
            if (target == 2)
                document()->getSelectionEditHistory()->undo();
            else
                document()->getHistory()->stepBackward();
            QCOMPARE(bytes(), before);
            if (target == 2)
                document()->getSelectionEditHistory()->redo();
            else
                document()->getHistory()->stepForward();
            QCOMPARE(bytes(), after);
        }
    }

private:
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvTestBrushTool> m_tool;
    std::unique_ptr<KelvBrush> m_tip;
    QWindow m_window; // receives the Shift key
    KelvMessageRecorder m_messages;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvBrushPainter)

#include "tst_kelvbrushpainter.moc"
