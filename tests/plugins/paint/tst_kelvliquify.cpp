#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLiquifyPainter.h"
#include "KelvLiquifyStroke.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvToolLiquifyBrush.h"
#include "KelvToolLiquifyBrushWidget.h"

#include <QLineEdit>
#include <QLineF>
#include <QSlider>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 40, kHeight = 30;

QByteArray bytesOf(const KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

QImage warpImage(int width = kWidth, int height = kHeight)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((9 * x + 3 * y) & 255, (x * x + 5 * y) & 255, (11 * y + x) & 255, 200 + x % 50));
    return image;
}

std::vector<float> identity(int width, int height)
{
    std::vector<float> field(size_t(width) * size_t(height) * 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            field[(size_t(y) * size_t(width) + size_t(x)) * 2] = float(x);
            field[(size_t(y) * size_t(width) + size_t(x)) * 2 + 1] = float(y);
        }
    return field;
}

// A painter over one layer: its original picture, its field and its stroke's coverage map.
struct WarpBench {
    KelvLayer *layer = nullptr;
    std::unique_ptr<KelvPictureHost> original;
    std::vector<float> field;
    std::unique_ptr<KelvLiquifyStroke> stroke;
    KelvLiquifyPainter painter;

    WarpBench(KelvLayer *target, int diameter, float percent)
        : layer(target)
        , original(std::make_unique<KelvPictureHost>(target->getPictureHost()))
        , field(identity(target->getWidth(), target->getHeight()))
        , stroke(std::make_unique<KelvLiquifyStroke>(target))
    {
        painter.setBrush(KelvBrush::createRoundBrush(diameter, 1.0f));
        painter.setOriginalPicture(original.get());
        painter.setSourceCoordinates(field.data());
        painter.setWarpStrength(percent);
    }
    ~WarpBench() { delete painter.getBrush(); }
    void dab(QPointF at) { painter.paintDab(stroke->getCoverageMap(), layer->getPictureHost(), nullptr, at); }
    QPointF source(int x, int y) const
    {
        const size_t i = (size_t(y) * size_t(layer->getWidth()) + size_t(x)) * 2;
        return QPointF(field[i], field[i + 1]);
    }
};

} // namespace

// The liquify warp on layers of 8 and 16 bits (its dabs, field, dirty rectangle, falloff,
// samples and threads), and the liquify brush with its option bar on the canvas view
// shown as a window: its activation, undo steps and strength edit.
class TestKelvLiquify : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    QByteArray layerBytes() { return bytesOf(layer()->getPictureHost()); }
    KelvLayer *openLayer(int depth)
    {
        KelvLayer *opened = kelvTestOpenLayer(m_fixture, warpImage(), depth);
        m_fixture.show(1, QPointF());
        return opened;
    }
    void depths()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8 bits") << 4;
        QTest::newRow("16 bits") << 8;
    }
    // A stroke as a press starts it, through the tool's own calls, a point every 4
    // pixels (as mouse moves come): always the same dabs.
    void stroke(QPointF from, QPointF to)
    {
        m_tool->getLiquifyPainter()->resetStroke();
        m_tool->start(from);
        const int steps = int(QLineF(from, to).length() / 4);
        for (int i = 0; i <= steps; ++i) {
            m_tool->forward(from + (to - from) * i / steps);
            m_tool->getStroke()->paint();
        }
        m_tool->end();
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        canvas()->resize(kWidth + 60, kHeight + 60);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        m_tool = std::make_unique<KelvToolLiquifyBrush>(nullptr);
    }
    void cleanup()
    {
        m_tool->disActive();
        m_fixture.close();
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // A click: the first dab only records its place.
    void oneDab_data() { depths(); }
    void oneDab()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        const QByteArray before = bytesOf(target->getPictureHost());
        WarpBench bench(target, 9, 100);
        bench.dab(QPointF(20.5, 15.5));
        QVERIFY(bench.painter.isStrokeStarted());
        QCOMPARE(bytesOf(target->getPictureHost()), before);
        QVERIFY(bench.painter.getDirtyRect().isEmpty());
        QCOMPARE(bench.field, identity(kWidth, kHeight));
    }

    // At the border the window is cut and its targets clamped: the dirty rectangle holds
    // exactly the clamped targets. From (0, 2) to (4, 2) with r = 5: columns -4..6 move
    // by 2 to 2..12, rows -2..6 stay at 0..8.
    void borderDirtyRect_data() { depths(); }
    void borderDirtyRect()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        WarpBench bench(target, 9, 50);
        bench.dab(QPointF(0.5, 2.5));
        bench.dab(QPointF(4.5, 2.5));
        QCOMPARE(bench.painter.getMovement(), QPointF(4, 0));
        QCOMPARE(bench.painter.getDirtyRect(), QRect(QPoint(2, 0), QPoint(12, 8)));
        // Pulled up and left past the corner: the targets fold onto row and column 0.
        WarpBench corner(target, 9, 50);
        corner.dab(QPointF(12.5, 12.5));
        corner.dab(QPointF(2.5, 2.5));
        QCOMPARE(corner.painter.getDirtyRect(), QRect(QPoint(0, 0), QPoint(3, 3)));
    }

    // The middle of a dab takes the full strength: at 100 % its target's source is the
    // dab's own place; a cell at the rim takes no weight; at 0 % nothing moves.
    void falloff_data() { depths(); }
    void falloff()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        const KelvPictureHost *host = target->getPictureHost();
        WarpBench full(target, 9, 100);
        full.dab(QPointF(20.5, 15.5));
        full.dab(QPointF(24.5, 15.5));
        QCOMPARE(full.source(26, 15), QPointF(24, 15));  // the middle: target 24 + 2
        QCOMPARE(full.source(24 + 5 + 2, 15), QPointF(31, 15)); // the rim, j = r = 5
        for (int c = 0; c < 4; ++c)
            QCOMPARE(kelvTestComponent(host, 26, 15, c), kelvTestComponent(full.original.get(), 24, 15, c));

        WarpBench none(target, 9, 0);
        none.dab(QPointF(20.5, 15.5));
        none.dab(QPointF(27.5, 18.5));
        QCOMPARE(none.field, identity(kWidth, kHeight));
    }

    // Identity coordinates give every pixel its own value exactly.
    void identitySamples_data() { depths(); }
    void identitySamples()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        WarpBench bench(target, 9, 50);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                quint16 out[4] = {0, 0, 0, 0};
                unsigned char bytes[4] = {0, 0, 0, 0};
                if (depth == 4)
                    bench.painter.samplePixel8(bytes, x, y);
                else
                    bench.painter.samplePixel16(out, x, y);
                for (int c = 0; c < 4; ++c)
                    QCOMPARE(depth == 4 ? int(bytes[c]) : int(out[c]), kelvTestComponent(bench.original.get(), x, y, c));
            }
        }
    }

    // Where the selection byte is 0 the coordinates stay; elsewhere they move.
    void unselected_data() { depths(); }
    void unselected()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        KelvSelection *selection = document()->getSelection();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                selection->getMask()[y * selection->getPaddedWidth() + x] = x < 24 ? 255 : 0;
        WarpBench bench(target, 9, 100);
        bench.dab(QPointF(20.5, 15.5));
        bench.dab(QPointF(24.5, 15.5));
        QCOMPARE(bench.source(26, 15), QPointF(26, 15));
        QCOMPARE(bench.source(27, 14), QPointF(27, 14));
        QVERIFY(bench.source(22, 15) != QPointF(22, 15));
    }

    // A dab whose window folds onto the first and last rows gives the same field and
    // pixels with one thread as with several.
    void threadsAgree_data() { depths(); }
    void threadsAgree()
    {
        QFETCH(int, depth);
        KelvLayer *target = openLayer(depth);
        const QByteArray start = bytesOf(target->getPictureHost());
        const auto run = [&](int threads, std::vector<float> &field, QByteArray &pixels) {
            memcpy(target->getPictureHost()->getData(), start.constData(), size_t(start.size()));
            WarpBench bench(target, 29, 80);
            bench.painter.setThreadCount(threads);
            bench.dab(QPointF(20.5, 2.5));
            bench.dab(QPointF(21.5, 27.5)); // down 25: rows fold onto the last row
            bench.dab(QPointF(19.5, 1.5));  // and up onto the first
            field = bench.field;
            pixels = bytesOf(target->getPictureHost());
        };
        std::vector<float> single;
        QByteArray singlePixels;
        run(1, single, singlePixels);
        QVERIFY(singlePixels != start);
        for (int repeat = 0; repeat < 40; ++repeat) {
            std::vector<float> several;
            QByteArray severalPixels;
            run(8, several, severalPixels);
            QVERIFY(several == single);
            QCOMPARE(severalPixels, singlePixels);
        }
    }

    // Every activation sets the diameter to 99; a click records one step that changes
    // nothing.
    void activation()
    {
        openLayer(4);
        QCOMPARE(m_tool->getName(), QString("Liquify Brush Tool"));
        QCOMPARE(m_tool->getGUID(), QString("3112F478-741C-4c3e-8A7D-A24E30154231"));
        QCOMPARE(m_tool->getMaxDiameter(), 999);
        m_tool->setDiameter(30);
        m_tool->active(document());
        QCOMPARE(m_tool->getBrush()->getDiameter(), 99);
        QCOMPARE(m_tool->getSpacing(), 1.0f);
        QVERIFY(!m_tool->getStroke() || !m_tool->getStroke()->isCurveMode());
        QCOMPARE(m_tool->getOptionBar()->getDiameterSlider()->value(), 99);
        m_tool->disActive();
        m_tool->setDiameter(99);
        m_tool->active(document());
        QCOMPARE(m_tool->getBrush()->getDiameter(), 99);

        const QByteArray before = layerBytes();
        m_tool->setDiameter(9);
        kelvTestDrag(m_tool.get(), {QPoint(20, 15)});
        QCOMPARE(history()->getMemoCount(), 1);
        QCOMPARE(layerBytes(), before);
        QVERIFY(!m_tool->getStroke()->isCurveMode());
    }

    // A stroke is one step; undo and redo are exact; the stroke after an undo warps the
    // undone pixels (the copy follows the undo), and so gives what the first gave.
    void strokesAndUndo_data() { depths(); }
    void strokesAndUndo()
    {
        QFETCH(int, depth);
        openLayer(depth);
        m_tool->active(document());
        m_tool->setDiameter(15);
        const QByteArray before = layerBytes();
        stroke(QPointF(10, 15), QPointF(30, 16));
        const QByteArray warped = layerBytes();
        QVERIFY(warped != before);
        QCOMPARE(history()->getMemoCount(), 1);
        QCOMPARE(m_tool->getSourceCoordinates(), identity(kWidth, kHeight));
        history()->stepBackward();
        m_tool->afterUndo();
        QCOMPARE(layerBytes(), before);
        history()->stepForward();
        QCOMPARE(layerBytes(), warped);
        history()->stepBackward();
        m_tool->afterUndo();
        m_tool->setDiameter(15); // the undo step started the tool again, at 99
        stroke(QPointF(10, 15), QPointF(30, 16));
        QCOMPARE(layerBytes(), warped);
    }

    // While the mask is edited the stroke still changes the layer's pixels.
    void maskedLayer()
    {
        KelvLayer *target = openLayer(4);
        KelvCanvasFixture::setMask(target, maskImage(kWidth, kHeight));
        target->setEdittingMask(true);
        const QByteArray mask((const char *)target->getLayerMask()->getData(),
                              target->getLayerMask()->getPaddedWidth() * kHeight);
        m_tool->active(document());
        m_tool->setDiameter(15);
        const QByteArray before = layerBytes();
        stroke(QPointF(10, 15), QPointF(30, 15));
        QVERIFY(layerBytes() != before);
        QCOMPARE(QByteArray((const char *)target->getLayerMask()->getData(), mask.size()), mask);
    }

    // Whatever is typed into the strength edit, the painter's weight stays within 0.01
    // and 1 and the slider shows it.
    void strengthEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("percent");
        QTest::newRow("250") << "250" << 100;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("-5") << "-5" << 5;
        QTest::newRow("1000") << "1000" << 100;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("70") << "70" << 70;
    }
    void strengthEdit()
    {
        QFETCH(QString, typed);
        QFETCH(int, percent);
        openLayer(4);
        m_tool->active(document());
        KelvToolLiquifyBrushWidget *bar = m_tool->getOptionBar();
        QVERIFY(bar->isVisible());
        QLineEdit *edit = bar->getStrengthEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : typed) {
            QTest::keyClicks(edit, QString(c));
            const float weight = m_tool->getLiquifyPainter()->getWarpStrength();
            QVERIFY2(weight >= 0.01f && weight <= 1.0f, qPrintable(QString::number(weight)));
        }
        QCOMPARE(bar->getStrengthSlider()->value(), percent);
        QCOMPARE(m_tool->getLiquifyPainter()->getWarpStrength(), percent * 0.01f);
    }

    // The diameter: slider and edit follow each other and the tool; the tool's requests
    // move the slider.
    void bar()
    {
        openLayer(4);
        m_tool->active(document());
        KelvToolLiquifyBrushWidget *bar = m_tool->getOptionBar();
        QCOMPARE(bar->windowTitle(), QString("KelvToolLiquifyWidget"));
        QCOMPARE(bar->getDiameterSlider()->maximum(), 999);
        QCOMPARE(bar->getDiameterEdit()->text(), QString("99"));
        bar->getDiameterEdit()->setFocus();
        bar->getDiameterEdit()->selectAll();
        QTest::keyClicks(bar->getDiameterEdit(), "450");
        QCOMPARE(bar->getDiameterSlider()->value(), 450);
        QCOMPARE(m_tool->getBrush()->getDiameter(), 450);
        bar->getStrengthSlider()->setValue(50);
        bar->getStrengthSlider()->setFocus();
        QTest::keyClick(bar->getStrengthSlider(), Qt::Key_Right);
        QCOMPARE(bar->getStrengthEdit()->text(), QString("51"));
        QCOMPARE(m_tool->getLiquifyPainter()->getWarpStrength(), 0.51f);
        QTest::keyPress(canvas(), Qt::Key_Comma);
        QCOMPARE(bar->getDiameterSlider()->value(), 448);
        QCOMPARE(bar->getDiameterEdit()->text(), QString("448"));
        QCOMPARE(m_tool->getBrush()->getDiameter(), 448);
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            bar->resize(bar->sizeHint());
            QVERIFY(bar->grab().save(folder + QStringLiteral("/liquify.png")));
        }
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolLiquifyBrush> m_tool;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvLiquify)

#include "tst_kelvliquify.moc"
