/*
 * Drives one brush and one pencil tool with synthetic mouse drags on a small document and judges
 * them by the layer's raw pixels. Both tools are created once in initTestCase() and shared by the
 * tests, while init() builds a new document with a patterned layer and snapshots its bytes. A test
 * activates one tool, drags, then compares pixels with the foreground colour, the regenerated
 * pattern or the snapshot, and reads the history for the undo step. Because the tools outlive each
 * document, cleanup() has to undo what a test changed in them before the next one starts.
 */
#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvBrushPicker.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvSelection.h"
#include "KelvCoordPixel.h"
#include "KelvTestActions.h"
#include "KelvToolBrush.h"
#include "KelvToolBrushWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

constexpr int kWidth = 64, kHeight = 48;
const QColor kForeground(200, 30, 90);

// Makes a deep copy, so a snapshot keeps its content while later strokes, undo and redo change the
// layer's own buffer.
QByteArray bytesOf(KelvLayer *layer)
{
    KelvPictureHost *host = layer->getPictureHost();
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

} // namespace

// The brush and the pencil on a document shown in the canvas view: their identities,
// strokes dragged with the mouse and read back from the layer's pixels, their undo
// steps, and the pencil's hard edge.
class TestKelvToolBrush : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    // Null when the active layer is not a KelvLayer; the callers dereference the result unchecked,
    // so a test must keep the fixture's layer active.
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }

    void drag(KelvToolPaintBase *tool, const QVector<QPoint> &path, Qt::KeyboardModifiers modifiers = {})
    {
        kelvTestDrag(tool, path, modifiers);
    }

    // Indexes the buffer as tightly packed 32-bit rows of kWidth pixels: (10, 20) is entry 20 × 64
    // + 10 = 1290. Coordinates are not range-checked, and the layer has to be exactly kWidth wide.
    QRgb pixel(int x, int y)
    {
        return reinterpret_cast<const QRgb *>(layer()->getPictureHost()->getData())[y * kWidth + x];
    }
    // Largest channel difference from the foreground colour.
    int offForeground(int x, int y)
    {
        // Alpha is measured against 255, so 0 means exactly the foreground and fully opaque. A
        // pixel of (198, 30, 91) with alpha 255 gives 2.
        const QRgb p = pixel(x, y);
        return qMax(qMax(qAbs(qRed(p) - kForeground.red()), qAbs(qGreen(p) - kForeground.green())),
                    qMax(qAbs(qBlue(p) - kForeground.blue()), qAbs(qAlpha(p) - 255)));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_brush = std::make_unique<KelvToolBrush>(nullptr, false);
        m_pencil = std::make_unique<KelvToolBrush>(nullptr, true);
        canvas()->resize(96, 72);
        canvas()->show();
        // The key events below go to canvas()->windowHandle(), which exists only once the widget
        // has a native window.
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void init()
    {
        m_fixture.open(QSize(kWidth, kHeight), canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
        m_fixture.addLayer(KelvGLTest::patternImage(kWidth, kHeight));
        m_fixture.show(1, QPointF());
        canvas()->setFgColor(kForeground);
        // Taken after the layer is added and before any stroke, so it is the state an undo must
        // restore.
        m_original = bytesOf(layer());
    }
    void cleanup()
    {
        // The soft row of pencilEdge() leaves Shift pressed, and cleanup() also runs after a
        // failed check; without the release the modifier would leak into the next test.
        QTest::keyRelease(canvas()->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
        for (KelvToolBrush *tool : {m_brush.get(), m_pencil.get()}) {
            // Reaches tools that are not active too: a test activates only one of them, and
            // identity() has already deactivated its own.
            tool->disActive();
            tool->getOptionBar()->getOpacitySelect()->setCurrentIndex(0);
            tool->getOptionBar()->getPicker()->setHardnessSliderValue(70);
            // Comes after the hardness, since a hardness change can give the tool a tip of its
            // own; identity() expects the first tip of the shared list.
            tool->getOptionBar()->on_brushSelected(0);
        }
        m_fixture.close();
        // Checked after closing, so messages recorded during teardown fail the test as well.
        QCOMPARE(m_messages.messages.size(), 0);
    }

    void identity_data()
    {
        QTest::addColumn<bool>("pencil");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::newRow("brush") << false << "Brush Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630101";
        QTest::newRow("pencil") << true << "Pencil Tool" << "78FA90D6-64AA-4FDD-8840-D5C8B4630103";
    }
    void identity()
    {
        QFETCH(bool, pencil);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        KelvToolBrush *tool = pencil ? m_pencil.get() : m_brush.get();
        QCOMPARE(tool->isPencil(), pencil);
        QCOMPARE(tool->getName(), name);
        QCOMPARE(tool->getGUID(), guid);
        QCOMPARE(tool->getToolType(), QString("Tools"));
        QCOMPARE(tool->getVersion(), QString("1.0"));
        QCOMPARE(tool->getInfo(), QString("Shift + Wheel to change brush radius."));
        QCOMPARE(tool->getBrush(), KelvToolPaintBase::getBrushList().first());
        QCOMPARE(tool->getPainter()->getBrush(), tool->getBrush());
        QCOMPARE(tool->getPainter()->isHardEdge(), pencil);
        QCOMPARE(tool->getPainter()->getTool(), tool);
        QCOMPARE(tool->getPainter()->getOpacity(), 1.0f);
        QCOMPARE(tool->getBlendMode(), 0);

        // The bar exists from the start, hidden, and follows activation.
        QWidget *bar = tool->getWidget();
        QVERIFY(bar);
        QCOMPARE(bar, tool->getOptionBar());
        QVERIFY(bar->isHidden());
        tool->active(document());
        QVERIFY(bar->isVisible());
        // Both paint masks and the edited selection.
        document()->enterSelectionEditingMode();
        QCOMPARE(tool->painttingTarget(), int(KelvToolPaintBase::SelectionChannel));
        tool->disActive();
        QVERIFY(bar->isHidden());
    }

    // A drag paints the foreground colour along its path and nowhere far from it; its
    // undo step gives the layer its bytes back.
    void dragPaintsAlongThePath()
    {
        m_brush->active(document());
        // Compared relatively below, so steps recorded while the document was set up do not
        // matter.
        const int memos = history()->getMemoCount();
        const QVector<QPoint> path{{10, 10}, {18, 10}, {26, 10}, {34, 10}, {40, 10}, {40, 18}, {40, 26}, {40, 34}};
        drag(m_brush.get(), path);

        // (22, 10), (40, 22) and (40, 30) lie midway between points of the path, so a tool that
        // only stamped the tip at mouse positions too far apart would show here.
        for (QPoint p : {QPoint(10, 10), QPoint(22, 10), QPoint(34, 10), QPoint(40, 22), QPoint(40, 30)})
            QVERIFY2(offForeground(p.x(), p.y()) <= 2, qPrintable(QStringLiteral("at %1, %2: %3").arg(p.x()).arg(p.y()).arg(offForeground(p.x(), p.y()))));
        // Beyond the tip's reach (radius 7.5) of the path nothing changed.
        const QByteArray painted = bytesOf(layer());
        const QImage original = KelvGLTest::patternImage(kWidth, kHeight);
        // The nearest of these points are 10 pixels from the path, such as (50, 10) beside the
        // corner at (40, 10), which leaves 2.5 pixels beyond the radius.
        for (QPoint p : {QPoint(10, 20), QPoint(25, 30), QPoint(30, 20), QPoint(50, 10), QPoint(10, 40)})
            QCOMPARE(pixel(p.x(), p.y()), original.pixel(p));

        QCOMPARE(history()->getMemoCount(), memos + 1);
        QCOMPARE(history()->getMemos().last()->getType(), int(KelvHistoryMemo::SparseModify));
        history()->stepBackward();
        QVERIFY(bytesOf(layer()) == m_original);
        history()->stepForward();
        QVERIFY(bytesOf(layer()) == painted);
    }

    // At 0 % a stroke changes no pixel, and still records its undo step with the pixels
    // it went over.
    void zeroOpacity()
    {
        m_brush->active(document());
        QComboBox *opacities = m_brush->getOptionBar()->getOpacitySelect();
        opacities->setFocus();
        // The list runs from 100 % down to 0 %, so End picks 0 %, and index 0 in cleanup()
        // restores full opacity.
        QTest::keyClick(opacities, Qt::Key_End);
        QCOMPARE(m_brush->getOpacity(), 0.0f);
        const int memos = history()->getMemoCount();
        drag(m_brush.get(), {{10, 10}, {30, 12}});
        QVERIFY(bytesOf(layer()) == m_original);
        QCOMPARE(history()->getMemoCount(), memos + 1);
        // The pixels of a 20-pixel drag of a 15-pixel tip, and more.
        KelvHistoryMemo *memo = history()->getMemos().last();
        QCOMPARE(memo->getType(), int(KelvHistoryMemo::SparseModify));
        // 20 × 15 = 300 pixels are swept by the straight part alone; the check is a lower bound,
        // so the rounded ends and any overhead may add to it.
        QVERIFY(memo->memoryTaken() >= qint64(300 * sizeof(CoordPixel8bit)));
    }

    // A pencil with a soft tip (hardness 0) paints whole pixels: what it changes is the
    // foreground colour. Shift makes it paint the tip's soft edge.
    void pencilEdge_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("hard") << false;
        QTest::newRow("shift: soft") << true;
    }
    void pencilEdge()
    {
        QFETCH(bool, shift);
        m_pencil->active(document());
        m_pencil->getOptionBar()->getPicker()->setHardnessSliderValue(0);
        QCOMPARE(m_pencil->getBrush()->getHardness(), 0.0f);
        // The threshold for the changed pixels below rests on this diameter.
        QCOMPARE(m_pencil->getBrush()->getDiameter(), 15);
        if (shift) {
            QTest::keyPress(canvas()->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
            // Waits for the application-wide modifier state, which is separate from the modifiers
            // passed along with the drag.
            QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::ShiftModifier);
        }
        // With a single point the result is one tip's print, and at (30, 24) a radius of 7.5 stays
        // clear of the image borders.
        drag(m_pencil.get(), {{30, 24}}, shift ? Qt::ShiftModifier : Qt::NoModifier);

        const QImage original = KelvGLTest::patternImage(kWidth, kHeight);
        int changed = 0, partial = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (pixel(x, y) == original.pixel(x, y))
                    continue;
                ++changed;
                // Stricter than the tolerance of 2 in dragPaintsAlongThePath(): one channel off by
                // 1 already counts as partial.
                if (offForeground(x, y) > 0)
                    ++partial;
            }
        }
        // The full disc has about π × 7.5² ≈ 177 pixels. Without this check a stroke that painted
        // nothing would pass the hard case with partial at 0.
        QVERIFY(changed > 100); // a disc of diameter about 15
        if (shift)
            QVERIFY2(partial > changed / 2, qPrintable(QString::number(partial)));
        else
            QCOMPARE(partial, 0);
    }

private:
    // Members are destroyed in reverse order, so the tools go before the fixture, and the recorder
    // goes last.
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolBrush> m_brush;
    std::unique_ptr<KelvToolBrush> m_pencil;
    QByteArray m_original;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolBrush)

#include "tst_kelvtoolbrush.moc"
