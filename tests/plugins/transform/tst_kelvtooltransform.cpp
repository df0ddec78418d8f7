/*
 * Drives the free transform tool from outside, through the canvas's mouse signals, key events and
 * the panel's buttons, and reads the outcome from the layer, the undo history, the recorded
 * messages and rendered snapshots. A test usually opens a layer through the fixture, activates a
 * tool on it, drags between points given in the layer's own pixels and then leaves the tool. The
 * fixture holds the document, canvas, history and messages that the steps share. Where the apply
 * question can come up, answerWith is called beforehand, because the question is raised inside the
 * click or key that leaves.
 */
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvTextLayer.h"
#include "KelvToolTransform.h"
#include "KelvToolTransformWidget.h"
#include "KelvTransformToolFixture.h"

#include <QPushButton>

// The free transform on the canvas: drags through the view, the apply question and the
// bake behind one undo step (affine and tessellated), outlines left off the canvas, the
// ways of leaving, and the preview.
class TestKelvToolTransform : public KelvTransformToolTestCase
{
    Q_OBJECT

private:
    // The view point of a point in the layer's own pixels.
    QPoint view(KelvToolTransform &tool, QPointF p)
    {
        // Layer pixels become canvas coordinates by adding the layer's position, then view
        // coordinates, rounded because the mouse signals carry whole numbers. The tool must
        // already be active on a layer, since the position is read through it.
        return canvas()->canvasCoordtoUI(p + tool.layer()->getPosition()).toPoint();
    }
    // Emits the canvas's own signals instead of sending widget events, so a drag may begin or end
    // outside the visible view.
    void drag(KelvToolTransform &tool, QPointF from, QPointF to, Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        // The keys go down before the press and come up after the release, so the whole drag sees
        // the same modifiers.
        holdKeys(held);
        // Both ends are worked out before the press, so the target cannot shift with anything the
        // drag does.
        const QPoint a = view(tool, from), b = view(tool, to);
        emit canvas()->mousePress(a.x(), a.y());
        // Equal end points give a bare press and release; leaving() uses this for its rows without
        // a drag.
        if (b != a)
            emit canvas()->mouseMove(b.x(), b.y());
        emit canvas()->mouseRelease(b.x(), b.y());
        releaseKeys();
    }
    // The button is looked up by object name at any depth of the panel. The name must match a
    // QPushButton there, as findChild returns null otherwise.
    static void click(KelvToolTransform &tool, const char *button)
    {
        tool.panel()->findChild<QPushButton *>(QLatin1String(button))->click();
    }

private slots:
    // The size is the bounding box of the dragged outline. Doubling 60 x 40 gives 120 x 80;
    // pulling only corner 2 to (90, 120) leaves the others within 60 x 40, so the box is 90 x 120.
    void applyAndUndo_data()
    {
        QTest::addColumn<bool>("tessellated");
        QTest::addColumn<QSize>("size");
        QTest::newRow("affine") << false << QSize(120, 80);
        QTest::newRow("tessellated") << true << QSize(90, 120);
    }
    void applyAndUndo()
    {
        QFETCH(bool, tessellated);
        QFETCH(QSize, size);
        answerWith(QMessageBox::Yes);
        KelvLayer *layer = openWithLayer(60, 40, QPointF(20, 30));
        const QByteArray before = bytesOf(layer);
        // Counted before activation, so the later check for one more memo covers activating,
        // dragging and applying together.
        const int memos = history()->getMemoCount();
        KelvToolTransform tool(nullptr);
        tool.active(document());
        QCOMPARE(tool.quad(), QPolygonF({QPointF(0, 0), QPointF(60, 0), QPointF(60, 40), QPointF(0, 40)}));
        if (tessellated) {
            // With Ctrl the corner moves alone and the outline stops being a parallelogram:
            // corners 0 and 2 add up to (90, 120), corners 1 and 3 to (60, 40). No affine map
            // gives that shape, hence the tessellated bake.
            drag(tool, QPointF(60, 40), QPointF(90, 120), Qt::ControlModifier);
            QCOMPARE(tool.quad()[2], QPointF(90, 120));
            QCOMPARE(tool.quad()[1], QPointF(60, 0)); // only the pulled corner moves
        } else {
            // Without Ctrl the opposite corner stays at (0, 0) and the neighbours follow, so the
            // outline remains a rectangle.
            drag(tool, QPointF(60, 40), QPointF(120, 80));
            QCOMPARE(tool.quad(), QPolygonF({QPointF(0, 0), QPointF(120, 0), QPointF(120, 80), QPointF(0, 80)}));
        }
        QCOMPARE(tool.isTessellated(), tessellated);
        click(tool, "okBtn");
        QCOMPARE(messages(), QStringList{"Alert: Do you want to apply the transformation?"});
        QCOMPARE(history()->getMemoCount(), memos + 1);
        QVERIFY(qobject_cast<KelvMemoCanvasAndLayersChange *>(history()->getMemos().last()));
        // The active layer is looked up again after applying and after undoing, so the checks do
        // not rely on the old pointer still being the layer in use.
        auto *now = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        QVERIFY(!now->isSkipRendering());
        QCOMPARE(QSize(now->getWidth(), now->getHeight()), size);
        // The outline's top left is still (0, 0) in both rows, so the baked layer keeps its
        // position.
        QCOMPARE(now->getPosition(), QPointF(20, 30));

        history()->stepBackward();
        auto *undone = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        QCOMPARE(QSize(undone->getWidth(), undone->getHeight()), QSize(60, 40));
        // Comparing the bytes shows that undo brings back the original pixels, not a scaled copy
        // of the right size.
        QCOMPARE(bytesOf(undone), before);
    }

    // The overlap of the outline with the canvas must be wider than 4 pixels.
    void outOfCanvas_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPointF>("moveBy");
        QTest::addColumn<bool>("applied");
        QTest::newRow("dragged off the canvas") << QPointF(20, 30) << QPointF(400, 0) << false;
        // 500 - 203 puts the left edge at 297, which leaves 3 pixels before the canvas's right
        // edge at 300. With -205 it lands at 295, leaves 5 and passes the limit.
        QTest::newRow("3 pixels of a layer at (500, 0)") << QPointF(500, 0) << QPointF(-203, 0) << false;
        QTest::newRow("5 pixels of a layer at (500, 0)") << QPointF(500, 0) << QPointF(-205, 0) << true;
    }
    void outOfCanvas()
    {
        QFETCH(QPointF, position);
        QFETCH(QPointF, moveBy);
        QFETCH(bool, applied);
        answerWith(QMessageBox::Yes);
        KelvLayer *layer = openWithLayer(60, 40, position);
        const QByteArray before = bytesOf(layer);
        const int memos = history()->getMemoCount();
        KelvToolTransform tool(nullptr);
        tool.active(document());
        // (15, 12) is inside the outline and clear of the handles and the centre, so the drag
        // moves the whole layer. For a layer at x 500 the grab itself happens off the canvas, at
        // 515.
        drag(tool, QPointF(15, 12), QPointF(15, 12) + moveBy);
        click(tool, "okBtn");
        // The question comes first in every row; the error follows only after the answer Yes, when
        // the outline turns out to miss the canvas.
        QStringList expected{"Alert: Do you want to apply the transformation?"};
        if (!applied)
            expected << "Error: Transformed out of canvas";
        QCOMPARE(messages(), expected);
        QCOMPARE(history()->getMemoCount(), memos + (applied ? 1 : 0));
        // A refused apply must leave the layer as it was: same pixels, same position, and drawing
        // itself again.
        if (!applied) {
            QCOMPARE(bytesOf(layer), before);
            QCOMPARE(layer->getPosition(), position);
            QVERIFY(!layer->isSkipRendering());
        }
    }

    // Return, Ok, the "ESC" event and a double click ask only after a drag; Escape and
    // Cancel never ask.
    void leaving_data()
    {
        // "asked" tells whether this way of leaving asks when there is something to apply. The
        // first row has it true without a drag, and the test combines both flags, so no question
        // is expected there.
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Ok, nothing dragged") << "okBtn" << false << true;
        QTest::newRow("Ok after a drag") << "okBtn" << true << true;
        QTest::newRow("Return after a drag") << "return" << true << true;
        QTest::newRow("ESC event after a drag") << "ESC" << true << true;
        QTest::newRow("double click after a drag") << "double" << true << true;
        QTest::newRow("Escape after a drag") << "escape" << true << false;
        QTest::newRow("Cancel after a drag") << "cancelBtn" << true << false;
    }
    // The answer is No, so each row ends in the same state whether or not the question appeared:
    // tool inactive, lock released, layer untouched.
    void leaving()
    {
        QFETCH(QString, leave);
        QFETCH(bool, dragged);
        QFETCH(bool, asked);
        watchLock();
        answerWith(QMessageBox::No);
        KelvLayer *layer = openWithLayer(60, 40, QPointF(20, 30));
        const QByteArray before = bytesOf(layer);
        const int memos = history()->getMemoCount();
        KelvToolTransform tool(nullptr);
        tool.active(document());
        // Made the current tool by hand, so that the test can see leaving clear it again.
        document()->setCurrentTool(&tool);
        // Activation alone takes the lock and stops the layer's own rendering; both must be undone
        // on the way out.
        QVERIFY(locked());
        QVERIFY(layer->isSkipRendering());
        if (dragged)
            drag(tool, QPointF(15, 12), QPointF(35, 17));
        else
            drag(tool, QPointF(15, 12), QPointF(15, 12)); // a press and release without a move
        if (leave == QLatin1String("return") || leave == QLatin1String("escape")) {
            // The key event is handed straight to the tool, so keyboard focus plays no part here.
            QKeyEvent key(QEvent::KeyPress, leave == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape,
                          Qt::NoModifier);
            tool.event(&key);
        } else if (leave == QLatin1String("ESC")) {
            // Sent in a different letter case from the row's label, and still expected to ask and
            // leave.
            tool.processEvent(QStringLiteral("Esc"));
        } else if (leave == QLatin1String("double")) {
            emit canvas()->mouseDoubleClick(40, 40);
        } else {
            click(tool, qPrintable(leave));
        }
        QVERIFY(!tool.isActive());
        QVERIFY(!locked());
        QVERIFY(!tool.panel()->isVisible());
        QVERIFY(!layer->isSkipRendering());
        QCOMPARE(document()->getCurrentTool(), nullptr);
        QCOMPARE(messages(), (asked && dragged) ? QStringList{"Alert: Do you want to apply the transformation?"}
                                                : QStringList());
        // Answering No adds no undo step, just like Escape and Cancel.
        QCOMPARE(history()->getMemoCount(), memos);
        QCOMPARE(bytesOf(layer), before);
    }

    // A drag outside the outline turns it about the centre; the centre itself can be
    // moved, which alone is nothing to apply.
    void rotateAndMoveTheCentre()
    {
        answerWith(QMessageBox::No);
        openWithLayer(60, 40, QPointF(100, 100));
        KelvToolTransform tool(nullptr);
        tool.active(document());
        // The centre starts at the middle of the 60 x 40 outline.
        QCOMPARE(tool.centre(), QPointF(30, 20));
        drag(tool, QPointF(30, 20), QPointF(40, 25));
        QCOMPARE(tool.centre(), QPointF(40, 25));
        // Moving the centre changes where a turn pivots but no corner, so there is nothing to
        // apply yet.
        QVERIFY(!tool.needApply());
        QCOMPARE(tool.quad()[0], QPointF(0, 0));
        // From the right of the centre to below it: a quarter turn about (40, 25).
        drag(tool, QPointF(110, 25), QPointF(40, 95));
        const QPolygonF turned = tool.quad();
        // A quarter turn sends an offset (dx, dy) from the centre to (-dy, dx). Corner 0 lies at
        // (-40, -25) from (40, 25), which becomes (25, -40) and so lands on (65, -15).
        const QPointF expected[4] = {{65, -15}, {65, 45}, {25, 45}, {25, -15}};
        // Compared with a tolerance, because the turn goes through floating-point angles.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(QLineF(turned[i], expected[i]).length() < 1e-3, qPrintable(QString::number(i)));
        QCOMPARE(tool.centre(), QPointF(40, 25)); // moved once, it stays put
        QVERIFY(tool.needApply());
        click(tool, "okBtn");
        QCOMPARE(messages(), QStringList{"Alert: Do you want to apply the transformation?"});
    }

    // The pointer's shape over the handles, the inside and the outside.
    void hoverCursor_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("shape");
        // Corners count clockwise from the top left, so corner 2 is the bottom right and corner 1
        // the top right; their cursors follow opposite diagonals.
        QTest::newRow("corner 2") << QPointF(60, 40) << int(Qt::SizeFDiagCursor);
        QTest::newRow("corner 1") << QPointF(60, 0) << int(Qt::SizeBDiagCursor);
        QTest::newRow("middle of edge 0") << QPointF(30, 0) << int(Qt::SizeVerCursor);
        QTest::newRow("middle of edge 1") << QPointF(60, 20) << int(Qt::SizeHorCursor);
        QTest::newRow("centre") << QPointF(30, 20) << int(Qt::SizeAllCursor);
        QTest::newRow("inside") << QPointF(15, 12) << int(Qt::OpenHandCursor);
        // Outside, a drag turns the outline. To the right of the centre the pointer would travel
        // up or down along the circle, hence the vertical cursor.
        QTest::newRow("outside, right of the centre") << QPointF(150, 20) << int(Qt::SizeVerCursor);
    }
    void hoverCursor()
    {
        QFETCH(QPointF, at);
        QFETCH(int, shape);
        openWithLayer(60, 40, QPointF(100, 100));
        KelvToolTransform tool(nullptr);
        tool.active(document());
        const QPoint p = view(tool, at);
        // A move with no press before it is only a hover and must not start a drag.
        emit canvas()->mouseMove(p.x(), p.y());
        QCOMPARE(int(canvas()->cursor().shape()), shape);
        click(tool, "cancelBtn");
        // Leaving the tool has to put the arrow back, or the last hover shape would stay on the
        // canvas.
        QCOMPARE(int(canvas()->cursor().shape()), int(Qt::ArrowCursor));
    }

    // The text layer is added on top and made active, as the tool works on the active layer.
    // Activation is then refused with one error, and neither the tool nor the lock may be left on.
    void textLayerRefused()
    {
        watchLock();
        openWithLayer(10, 10, QPointF());
        auto *text = new KelvTextLayer(QStringLiteral("Words"));
        text->setHtml(QStringLiteral("Kelvari"));
        layers()->addLayer(text, false);
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(text)));
        KelvToolTransform tool(nullptr);
        tool.active(document());
        QVERIFY(!tool.isActive());
        QVERIFY(!locked());
        QCOMPARE(messages(), QStringList{"Error: This tool doesn't support text layer, please choose an image "
                                         "layer on the layer manager."});
    }

    // Closing the document in the middle of a drag leaves the main window usable.
    void closingTheDocumentMidDrag()
    {
        watchLock();
        KelvLayer *layer = openWithLayer(60, 40, QPointF(20, 30));
        KelvToolTransform tool(nullptr);
        tool.active(document());
        // Worked out while the layer still exists; after the close there is no position to read,
        // yet b is needed once more below.
        const QPoint a = view(tool, QPointF(15, 12)), b = view(tool, QPointF(45, 12));
        emit canvas()->mousePress(a.x(), a.y());
        emit canvas()->mouseMove(b.x(), b.y());
        QVERIFY(layer->isSkipRendering());
        m_fixture->close(); // the tool was not the document's current tool: it stays active
        // Runs with the document already closed and the drag never released, and must still drop
        // the lock and hide the panel without asking anything.
        tool.disActive();
        QVERIFY(!tool.isActive());
        QVERIFY(!locked());
        QVERIFY(!tool.panel()->isVisible());
        QCOMPARE(messages(), QStringList());
        emit canvas()->mouseMove(b.x() + 5, b.y()); // no longer followed
        QCOMPARE(tool.mode(), int(KelvToolTransform::None));
    }

    // The layer dragged with the mouse on the view stays under a layer above it, and
    // Return applies what the preview showed.
    void previewUnderLayersAbove()
    {
        const QRgb solid = qRgba(20, 200, 90, 255), coverColour = qRgba(250, 0, 250, 255);
        KelvLayer *layer = openWithLayer(60, 40, QPointF(20, 30));
        // Overwrites all 60 x 40 pixels with one 32-bit colour; refresh() follows so that the view
        // shows the new contents.
        std::fill_n(reinterpret_cast<quint32 *>(layer->getPictureHost()->getData()), 60 * 40, solid);
        layer->refresh();
        // The cover spans (100, 80) to (130, 110). The dragged layer will span (90, 90) to (150,
        // 130), so the two overlap only in part.
        addCover(QSize(30, 30), QPointF(100, 80), coverColour);
        showView();
        answerWith(QMessageBox::Yes);
        KelvToolTransform tool(nullptr);
        tool.active(document());
        document()->setCurrentTool(&tool); // as the main window makes it, so keys reach it
        // Grabbed inside, away from the handles and the centre: moved by (70, 60).
        const QPoint from = view(tool, QPointF(15, 10)), to = view(tool, QPointF(85, 70));
        // Real mouse events this time, so the canvas's own event handling is part of the path to
        // the tool.
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, to);
        // The outline is in the layer's own pixels, so it shows the move (70, 60) without the
        // layer's position (20, 30).
        QCOMPARE(tool.quad().boundingRect(), QRectF(70, 60, 60, 40));
        const QImage preview = snapshot();
        QCOMPARE(preview.pixel(110, 100), coverColour); // the moved layer lies under the cover
        QCOMPARE(preview.pixel(140, 120), solid);
        // (30, 40) lay under the layer before the drag, so the background pattern must show there
        // again.
        QCOMPARE(preview.pixel(30, 40), KelvGLTest::patternImage(300, 300).pixel(30, 40));

        // The key goes to the canvas and reaches the tool only as the document's current tool.
        QTest::keyClick(canvas(), Qt::Key_Return);
        QVERIFY(!tool.isActive());
        QCOMPARE(messages(), QStringList{"Alert: Do you want to apply the transformation?"});
        const QImage applied = snapshot();
        // The points cover the overlap, the layer alone, its old place, untouched background and
        // the cover alone.
        for (QPoint p : {QPoint(110, 100), QPoint(140, 120), QPoint(30, 40), QPoint(200, 200), QPoint(105, 85)})
            QCOMPARE(applied.pixel(p), preview.pixel(p));
        canvas()->hide();
    }

    // The layer skips its own rendering; the tool draws it on the outline.
    void preview()
    {
        const QRgb solid = qRgba(20, 200, 90, 255);
        KelvLayer *layer = openWithLayer(60, 40, QPointF(20, 30));
        std::fill_n(reinterpret_cast<quint32 *>(layer->getPictureHost()->getData()), 60 * 40, solid);
        layer->refresh();
        canvas()->Render(document());
        const QImage plain = snapshot();
        QCOMPARE(plain.pixel(50, 50), solid);
        // Guards the test itself: if the background had the fill colour here, finding it after the
        // drag would prove nothing.
        QVERIFY(plain.pixel(120, 90) != solid);
        KelvToolTransform tool(nullptr);
        tool.active(document());
        QCOMPARE(snapshot().pixel(50, 50), solid); // drawn by the tool now
        // Corner 2 goes to three times its distance, so the layer spans (20, 30) to (200, 150) on
        // the canvas: (120, 90) is now inside and (250, 200) still outside.
        drag(tool, QPointF(60, 40), QPointF(180, 120));
        const QImage tripled = snapshot();
        QCOMPARE(tripled.pixel(50, 50), solid);
        QCOMPARE(tripled.pixel(120, 90), solid);
        QCOMPARE(tripled.pixel(250, 200), plain.pixel(250, 200)); // beyond the outline
        click(tool, "cancelBtn");
        // Cancel must restore the whole picture exactly, not just the sampled points.
        QCOMPARE(snapshot(), plain);
    }
};

// The test needs an application object for its widgets, which this macro creates. The .moc include
// belongs to it, since a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestKelvToolTransform)
#include "tst_kelvtooltransform.moc"
