#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvCloneStampPainter.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvToolBrushWidget.h"
#include "KelvToolCloneStamp.h"
#include "KelvToolEraser.h"
#include "KelvToolEraserWidget.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

constexpr int kWidth = 400, kHeight = 340;

// Every pixel a colour of its own: blue x, green y, red x + y (each mod 256), opaque.
QImage codedImage()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgba((x + y) & 255, y & 255, x & 255, 255));
    return image;
}

} // namespace

// The clone stamp and the eraser on a document shown in the canvas view, driven with
// the mouse and the keyboard: picking the source, aligned strokes, the snapshot after
// strokes and undo steps, the current channel, the missing source; the eraser's strokes
// and both option bars.
class TestKelvToolCloneStamp : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    QRgb pixel(int x, int y) { return reinterpret_cast<const QRgb *>(layer()->getPictureHost()->getData())[y * kWidth + x]; }

    QPoint viewPoint(QPoint p) { return p - canvas()->uiToCanvasCoord(0, 0, false).toPoint(); }

    void holdKeys(Qt::KeyboardModifiers modifiers)
    {
        QWindow *window = canvas()->windowHandle();
        if (modifiers & Qt::ControlModifier)
            QTest::keyPress(window, Qt::Key_Control, modifiers);
        if (modifiers & Qt::ShiftModifier)
            QTest::keyPress(window, Qt::Key_Shift, modifiers);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), modifiers);
    }
    void releaseKeys()
    {
        QWindow *window = canvas()->windowHandle();
        QTest::keyRelease(window, Qt::Key_Shift, QGuiApplication::keyboardModifiers() & ~Qt::ShiftModifier);
        QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    }
    // A press at the first point, moves through the others, the release at the last.
    void drag(const QVector<QPoint> &path, Qt::KeyboardModifiers modifiers = {})
    {
        if (modifiers)
            holdKeys(modifiers);
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, viewPoint(path.first()));
        for (int i = 1; i < path.size(); ++i)
            QTest::mouseMove(canvas(), viewPoint(path[i]));
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, viewPoint(path.last()));
        if (modifiers)
            releaseKeys();
    }
    void pickSource(QPoint p) { drag({p}, Qt::ControlModifier); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_clone = std::make_unique<KelvToolCloneStamp>(nullptr);
        m_eraser = std::make_unique<KelvToolEraser>(nullptr);
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void init()
    {
        m_fixture.open(QSize(kWidth, kHeight), canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
        m_fixture.addLayer(codedImage());
        m_fixture.show(1, QPointF());
        canvas()->setBgColor(Qt::white);
        m_original = codedImage();
        // A hard tip copies its inside exactly.
        m_clone->setHardness(1.0f);
    }
    void cleanup()
    {
        releaseKeys();
        m_clone->disActive();
        m_eraser->disActive();
        m_eraser->getOptionBar()->getModeSelect()->setCurrentIndex(0);
        m_eraser->getOptionBar()->getOpacitySelect()->setCurrentIndex(0);
        m_fixture.close();
        m_messages.messages.clear();
    }

    void identity()
    {
        QCOMPARE(m_clone->getName(), QString("Clone Stamp"));
        QCOMPARE(m_clone->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B463015"));
        QCOMPARE(m_clone->getGUID().size(), 35);
        QCOMPARE(m_clone->getInfo(), QString("Press Ctrl + left button to choose the source."));
        QCOMPARE(m_eraser->getName(), QString("Eraser Tool"));
        QCOMPARE(m_eraser->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4630102"));
        for (KelvToolPaintBase *tool : {static_cast<KelvToolPaintBase *>(m_clone.get()),
                                        static_cast<KelvToolPaintBase *>(m_eraser.get())}) {
            QCOMPARE(tool->getToolType(), QString("Tools"));
            QCOMPARE(tool->getVersion(), QString("1.0"));
            QVERIFY(tool->getWidget()->isHidden());
        }
        // Only the eraser paints masks and the edited selection.
        m_eraser->active(document());
        document()->enterSelectionEditingMode();
        QCOMPARE(m_eraser->painttingTarget(), int(KelvToolPaintBase::SelectionChannel));
        QCOMPARE(m_clone->painttingTarget(), int(KelvToolPaintBase::LayerPixels));
    }

    // Ctrl + click picks the source; the first stroke fixes the offset, which later
    // strokes keep. The snapshot holds the layer, up to date between strokes.
    void alignedStrokes()
    {
        m_clone->active(document());
        QVERIFY(m_clone->getSnapshot().isValid());
        QVERIFY(!m_clone->isSourceChosen());
        pickSource({10, 10});
        QVERIFY(m_clone->isSourceChosen());
        QCOMPARE(m_clone->getSourcePoint(), QPoint(10, 10));
        QCOMPARE(document()->getHistory()->getMemoCount(), 0);

        drag({{110, 10}, {130, 10}});
        QCOMPARE(m_clone->getClonePainter()->getOffsetX(), 100);
        QCOMPARE(m_clone->getClonePainter()->getOffsetY(), 0);
        for (QPoint p : {QPoint(110, 10), QPoint(113, 8), QPoint(107, 12)})
            QCOMPARE(pixel(p.x(), p.y()), m_original.pixel(p - QPoint(100, 0)));
        QCOMPARE(pixel(110, 40), m_original.pixel(110, 40));

        drag({{300, 300}, {300, 310}});
        QCOMPARE(pixel(300, 300), m_original.pixel(200, 300));
        QCOMPARE(pixel(302, 304), m_original.pixel(202, 304));
        QCOMPARE(document()->getHistory()->getMemoCount(), 2);
    }

    // Ctrl + Shift does not pick: with a source chosen it paints at the old offset.
    void ctrlShiftDoesNotPick()
    {
        m_clone->active(document());
        pickSource({10, 10});
        drag({{110, 10}});
        drag({{200, 100}}, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_clone->getSourcePoint(), QPoint(10, 10));
        QCOMPARE(pixel(200, 100), m_original.pixel(100, 100));
    }

    // The second stroke copies what the first painted; a source left of the layer
    // repeats its first column.
    void snapshotAndEdges()
    {
        m_clone->active(document());
        pickSource({50, 50});
        drag({{150, 50}});
        const QRgb painted = pixel(150, 50);
        QCOMPARE(painted, m_original.pixel(50, 50));
        // Offset stays (100, 0): a stroke at (250, 50) reads (150, 50), painted just now.
        drag({{250, 50}});
        QCOMPARE(pixel(250, 50), painted);

        pickSource({0, 100});
        drag({{40, 100}});
        // Pixels 33..39 read columns -7..-1, clamped to column 0.
        QCOMPARE(pixel(34, 100), m_original.pixel(0, 100));
        QCOMPARE(pixel(40, 100), m_original.pixel(0, 100));
        QCOMPARE(pixel(42, 100), m_original.pixel(2, 100));
    }

    // With green current only green and alpha are cloned.
    void currentChannel()
    {
        m_clone->active(document());
        document()->setCurrentChannel(2);
        pickSource({10, 20});
        drag({{110, 60}});
        const QRgb before = m_original.pixel(110, 60), source = m_original.pixel(10, 20);
        QCOMPARE(pixel(110, 60), qRgba(qRed(before), qGreen(source), qBlue(before), 255));
        document()->setCurrentChannel(7);
    }

    // Undo brings the snapshot back to the restored pixels.
    void undoRefreshesTheSnapshot()
    {
        m_clone->active(document());
        pickSource({10, 10});
        drag({{110, 10}});
        const QByteArray after(reinterpret_cast<const char *>(m_clone->getSnapshot().getPicture()->getData()), 4 * kWidth * kHeight);
        QCOMPARE(reinterpret_cast<const QRgb *>(after.constData())[10 * kWidth + 110], m_original.pixel(10, 10));
        document()->getHistory()->stepBackward();
        m_clone->afterUndo();
        QCOMPARE(reinterpret_cast<const QRgb *>(m_clone->getSnapshot().getPicture()->getData())[10 * kWidth + 110],
                 m_original.pixel(110, 10));
    }

    // A press without a source says so and paints nothing.
    void noSource()
    {
        m_clone->active(document());
        drag({{100, 100}, {120, 100}});
        QCOMPARE(m_messages.messages.size(), 1);
        QCOMPARE(m_messages.messages.first().title, QString("Error"));
        QCOMPARE(m_messages.messages.first().text, QString("You have to select the source (Ctrl + Left Button)!"));
        QCOMPARE(pixel(100, 100), m_original.pixel(100, 100));
        QCOMPARE(document()->getHistory()->getMemoCount(), 0);
    }

    // The eraser's bar: the modes and the opacity reach the tool; a Block stroke clears
    // its square, a 0 % stroke records a step and changes nothing.
    void eraserBar()
    {
        m_eraser->active(document());
        KelvToolEraserWidget *bar = m_eraser->getOptionBar();
        QVERIFY(bar->isVisible());
        QComboBox *modes = bar->getModeSelect();
        QCOMPARE(modes->count(), 3);
        modes->setFocus();
        QTest::keyClick(modes, Qt::Key_End);
        QCOMPARE(m_eraser->getBlendMode(), 2);
        QCOMPARE(bar->getOpacitySelect()->currentIndex(), 0); // no brush-mode side effect
        drag({{50, 50}});
        QCOMPARE(qAlpha(pixel(43, 43)), 0);
        QCOMPARE(qAlpha(pixel(58, 58)), 0);
        QCOMPARE(qAlpha(pixel(59, 50)), 255);

        QLineEdit *edit = bar->getDiameterEdit();
        edit->clear();
        QTest::keyClicks(edit, "31");
        QCOMPARE(m_eraser->getBrush()->getDiameter(), 31);
        QCOMPARE(bar->getDiameterSlider()->value(), 31);

        QComboBox *opacities = bar->getOpacitySelect();
        opacities->setFocus();
        QTest::keyClick(opacities, Qt::Key_End);
        QCOMPARE(m_eraser->getOpacity(), 0.0f);
        const int memos = document()->getHistory()->getMemoCount();
        const QRgb before = pixel(150, 150);
        drag({{150, 150}, {170, 150}});
        QCOMPARE(document()->getHistory()->getMemoCount(), memos + 1);
        QCOMPARE(pixel(150, 150), before);
    }

    // The clone stamp's bar is the brush bar, bound to it; KELV_SCREENSHOT_DIR receives
    // pictures of it and of the eraser's bar.
    void cloneBar()
    {
        m_clone->active(document());
        KelvToolBrushWidget *bar = m_clone->getOptionBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->getTool(), m_clone.get());
        QCOMPARE(bar->getModeSelect()->count(), 3);
        bar->getDiameterSlider()->setValue(41);
        QCOMPARE(m_clone->getBrush()->getDiameter(), 41);
        QCOMPARE(bar->getDiameterEdit()->text(), QString("41"));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(bar->grab().save(folder + QStringLiteral("/clone-bar.png")));
            QVERIFY(m_eraser->getOptionBar()->grab().save(folder + QStringLiteral("/eraser-bar.png")));
        }
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolCloneStamp> m_clone;
    std::unique_ptr<KelvToolEraser> m_eraser;
    QImage m_original;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolCloneStamp)

#include "tst_kelvtoolclonestamp.moc"
