/*
 * Drives a single long-lived painting tool through the signals of a shown canvas and checks what
 * comes out at the far end. A press, move, wheel or tick emitted on the canvas reaches the tool,
 * which turns view positions into stroke points; the test tool records those points in forwarded
 * and the resulting dabs in painter.dabs, while pixels, coverage cells and history entries show
 * the lasting effect. Each test starts on a new document made by init(), but the tool, the canvas
 * and the brush list live on from test to test, so cleanup() puts part of their state back and
 * some tests restore the rest themselves. The tool has to be activated on a document before the
 * canvas signals have an effect on it.
 */
#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageSink.h"
#include "KelvPaintTestTool.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSparseModifyMemo.h"
#include "KelvStroke.h"
#include "KelvTestActions.h"
#include "KelvTextLayer.h"
#include "KelvToolManager.h"

#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// The value expected in a coverage cell that no stroke has touched. Read as unsigned, 0x9C9C is
// 40092, and 40092 - 65536 gives -25444 in a qint16. It has to differ from kResetCell, because the
// tests tell a new coverage map from a reused one by which of the two values they find.
constexpr qint16 kFreshCell = -25444; // the byte 0x9C twice

// The undo check calls this a second time with the same size and compares a pixel with the layer,
// so the pattern must depend on the size alone.
QImage opaqueImage(int width, int height)
{
    return KelvGLTest::patternImage(width, height);
}

} // namespace

// The painting-tool base driven through a test tool on the canvas view shown as a window:
// activation, strokes and their undo steps, the axis lock, the busy period, the view's
// tick, the wheel and the keys, tip changes and the outline.
class TestKelvToolPaintBase : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    // Looked up through the fixture on each call, so after a close and a new open the helpers
    // below speak of the new document. A pointer kept from an earlier call does not follow.
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayerManager *layers() { return document()->getLayerManager(); }

    // A new current document with one opaque image layer at the position, and a selection.
    KelvLayer *openDocument(QPoint position = QPoint())
    {
        m_fixture.open(QSize(64, 48), canvas()->size());
        // The selection has the size of the document, 64 by 48, while the layer is 40 by 30. Tests
        // that index selection data therefore use a row length of 64, and those that read layer
        // pixels use the layer's own width.
        document()->setSelection(new KelvSelection(nullptr, 64, 48));
        KelvLayer *layer = m_fixture.addLayer(opaqueImage(40, 30), position);
        m_fixture.show(1, QPointF());
        return layer;
    }

    // Expected values go through the canvas's own conversion, so the tests compare the tool with
    // the view rather than with fixed document numbers.
    QPointF documentPoint(int x, int y) { return canvas()->uiToCanvasCoord(x, y, false); }

    // Presses and releases the button at a view position, as the canvas reports it.
    void click(int x, int y)
    {
        emit canvas()->mousePress(x, y);
        emit canvas()->mouseRelease(x, y);
        endBusyPeriod();
    }
    // Runs the event loop until the tool reports that it is no longer busy, and fails if that
    // takes longer than the timeout of QTRY_VERIFY. Call it between two moves that should both
    // count, because a pressed move inside the period is dropped.
    void endBusyPeriod() { QTRY_VERIFY(!m_tool->isBusy()); }

    // The key goes to the window, not to the widget, because events sent through the window system
    // layer also update QGuiApplication::keyboardModifiers(). The canvas's mouse and wheel signals
    // carry no modifiers, so this application-wide state is what has to be right before they are
    // emitted. The wait makes sure it has arrived.
    void holdModifiers(Qt::KeyboardModifiers modifiers)
    {
        QTest::keyPress(canvas()->windowHandle(), modifiers ? Qt::Key_Shift : Qt::Key_A, modifiers);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), modifiers);
    }
    // The release event carries no modifiers at all, so it clears Ctrl and Alt from the
    // application's state as well as Shift. Without it a held modifier would leak into the next
    // test.
    void releaseModifiers() { QTest::keyRelease(canvas()->windowHandle(), Qt::Key_Shift, Qt::NoModifier); }

    // Reads one cell of the current stroke's map, stored row by row. The tool must have a stroke:
    // after disActive() getStroke() is null and this must not be called. The tests that use it
    // have their layer at the origin, so layer and document positions agree.
    qint16 coverageAt(int x, int y)
    {
        const KelvStrokeCoverageMap *map = m_tool->getStroke()->getCoverageMap();
        return map->getData()[y * map->getWidth() + x];
    }
    // Reads the layer's pixel as one 32-bit value, with rows as long as the layer is wide. The
    // position is in layer coordinates and is not checked against the layer's size.
    quint32 pixelAt(KelvLayer *layer, int x, int y)
    {
        return reinterpret_cast<const quint32 *>(layer->getPictureHost()->getData())[y * layer->getWidth() + x];
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        m_tool = std::make_unique<KelvPaintTestTool>();
        // The size is set before the first document is opened, because the fixtures take the
        // view's size from the canvas. Showing it here also gives it the native window that
        // holdModifiers() and releaseModifiers() send their keys to.
        canvas()->resize(96, 72);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void init()
    {
        // Messages are collected as "title: text" and answered with Ok at once, so no dialog stops
        // the run and a test can compare the exact wording. The handler captures this object,
        // which is why cleanup() replaces it with an empty one.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message.title + QStringLiteral(": ") + message.text;
            return QMessageBox::Ok;
        });
        openDocument();
    }
    void cleanup()
    {
        // The order matters here. Modifiers go first, so that a stroke still open is not ended
        // under an axis lock. disActive() then ends that stroke while its document exists, and
        // since ending it can add dabs and points, the records are cleared afterwards. The wait at
        // the end keeps a busy period from reaching into the next test, where it would swallow the
        // first move.
        releaseModifiers();
        m_tool->disActive();
        m_tool->painter.dabs.clear();
        m_tool->forwarded.clear();
        m_tool->setMaskAndSelection(true);
        // Going back to the shared round tip of diameter 15 also drops a private tip that the test
        // has left in the tool.
        m_tool->setBrush(KelvToolPaintBase::getBrushList().first());
        m_fixture.close();
        m_messages.clear();
        KelvMessageSink::getInstance()->setMessageHandler({});
        endBusyPeriod();
    }

    void constructedAsPaintingTool()
    {
        // Qt Test runs the slots in the order they are declared, and this one depends on being
        // first: it reads the values from construction, and cleanup() does not restore the tool's
        // hardness or spacing. The tool's hardness of 0.7 is its own value, apart from the 0.5 of
        // the round tip it starts with.
        QCOMPARE(m_tool->getToolType(), QString("Painting"));
        QCOMPARE(m_tool->getInfo(), QString("Shift + Wheel to change brush radius."));
        QVERIFY(m_tool->eventRegistered("double_click"));
        QCOMPARE(m_tool->getSpacing(), 0.25f);
        QCOMPARE(m_tool->getHardness(), 0.7f);
        QCOMPARE(m_tool->getMinDiameter(), 1);
        QCOMPARE(m_tool->getMaxDiameter(), 399);
        // The shared list starts with the default round tip.
        KelvBrush *first = KelvToolPaintBase::getBrushList().first();
        QCOMPARE(first->getDiameter(), 15);
        QCOMPARE(first->getHardness(), 0.5f);
        QCOMPARE(first->getName(), QString("Hard Round"));
        QCOMPARE(first->getType(), 1);
        // A second call must leave the first entry in place, the same object and not just an equal
        // one, because tools hold pointers to the shared tips.
        KelvToolPaintBase::initBrushes();
        QCOMPARE(KelvToolPaintBase::getBrushList().first(), first);
    }

    // An image layer connects the view: a click paints and leaves one undo step.
    void activationOnAnImageLayer()
    {
        KelvLayer *layer = layers()->getActiveLayer() ? qobject_cast<KelvLayer *>(layers()->getActiveLayer()) : nullptr;
        QVERIFY(layer);
        // A cross is set beforehand so that the arrow found after activation proves that the tool
        // changed the cursor.
        canvas()->setCursor(QCursor(Qt::CrossCursor));
        m_tool->active(document());
        QVERIFY(m_tool->isActive());
        QCOMPARE(document()->getCurrentTool(), m_tool.get());
        QCOMPARE(canvas()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(canvas()->hasMouseTracking());
        QVERIFY(m_messages.isEmpty());

        const int before = history()->getMemoCount();
        // The press alone paints: one dab and a changed pixel are expected before the button is
        // released. The undo step comes with the release, which is why the history is compared
        // after it.
        emit canvas()->mousePress(10, 12);
        QVERIFY(m_tool->isPressed());
        QCOMPARE(m_tool->painter.dabs, QVector<QPointF>{documentPoint(10, 12)});
        QCOMPARE(pixelAt(layer, 10, 12), KelvRecordingPainter::kPainted);
        emit canvas()->mouseRelease(10, 12);
        QVERIFY(!m_tool->isPressed());
        QCOMPARE(history()->getMemoCount(), before + 1);
        KelvHistoryMemo *memo = history()->getMemos().last();
        QCOMPARE(m_tool->getMemo(), memo);
        QCOMPARE(memo->getType(), int(KelvHistoryMemo::SparseModify));
        QCOMPARE(memo->getLayerIndex(), layer->getPermanentIndex());
        // The stroke's cells are untouched again for the next press.
        QCOMPARE(coverageAt(10, 12), KelvStrokeCoverageMap::kResetCell);

        // The undo step puts the pixel back.
        const quint32 painted = pixelAt(layer, 10, 12);
        // The first check shows that undo changed the pixel at all, the second that it restored
        // the exact value of the original pattern.
        history()->stepBackward();
        QVERIFY(pixelAt(layer, 10, 12) != painted);
        QCOMPARE(pixelAt(layer, 10, 12), opaqueImage(40, 30).pixel(10, 12));

        // Deactivated, the view no longer reaches the tool; activated again, it is
        // connected once.
        m_tool->disActive();
        QCOMPARE(document()->getCurrentTool(), nullptr);
        QCOMPARE(layer->getLatestPlace(), 2);
        QCOMPARE(m_tool->getStroke(), nullptr);
        endBusyPeriod();
        m_tool->painter.dabs.clear();
        emit canvas()->mousePress(20, 20);
        QVERIFY(m_tool->painter.dabs.isEmpty());
        // Two activations with a deactivation between them must not add up. A connection left
        // behind by the first would hand the single press to the tool twice and give two dabs
        // where one is expected. The button stays down at the end, and the disActive() in
        // cleanup() closes that stroke.
        m_tool->active(document());
        m_tool->disActive();
        m_tool->active(document());
        emit canvas()->mousePress(20, 20);
        QCOMPARE(m_tool->painter.dabs.size(), 1);
    }

    // A text layer: one message, no paint, until another layer is chosen.
    void textLayerIsRefused()
    {
        KelvLayer *image = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        auto *text = new KelvTextLayer(QStringLiteral("words"));
        layers()->addLayer(text, false);
        QCOMPARE(layers()->getActiveLayer(), text);
        // Counted after the text layer has been added, so whatever adding it did to the history
        // stays out of the comparison.
        const int memos = history()->getMemoCount();
        document()->setSaveAble(false); // as saved: a refused tool changes nothing

        m_tool->active(document());
        QCOMPARE(m_messages, QStringList{"Error: This tool doesn't support text layer, please choose an image "
                                         "layer on the layer manager."});
        // A refused tool is still active in its own eyes, although the document has no current
        // tool. That is what lets it react later when an image layer is chosen, without a second
        // call of active().
        QVERIFY(m_tool->isActive());
        QCOMPARE(document()->getCurrentTool(), nullptr);
        QCOMPARE(canvas()->cursor().shape(), Qt::ForbiddenCursor);
        QVERIFY(!document()->isSaveAble());
        emit canvas()->mousePress(10, 10);
        emit canvas()->mouseRelease(10, 10);
        QVERIFY(m_tool->painter.dabs.isEmpty());
        QCOMPARE(history()->getMemoCount(), memos);

        // A change that leaves the text layer active repeats nothing.
        layers()->updateLayerList();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(document()->getCurrentTool(), nullptr);

        // The image layer chosen: the tool starts on it.
        layers()->setActiveLayer(unsigned(layers()->getLayerIndex(image)));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_tool->getLayer(), image);
        QCOMPARE(document()->getCurrentTool(), m_tool.get());
        QCOMPARE(canvas()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!document()->isSaveAble());
        click(10, 10);
        QCOMPARE(m_tool->painter.dabs.size(), 1);
        QCOMPARE(history()->getMemoCount(), memos + 1);
        QVERIFY(document()->isSaveAble());
    }

    // Chosen, then refused by a text layer picked on the layer list, the tool is the
    // document's tool; chosen again on another document (the first one kept or closed)
    // it paints there.
    void refusedToolChosenOnAnotherDocument_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("first document kept") << false;
        QTest::newRow("first document closed") << true;
    }
    // Unlike in textLayerIsRefused(), the tool has started on an image layer before the text layer
    // turns it away, so the document keeps it as its current tool. The manager is then asked for
    // the same tool by its GUID on another document, and must start it there even though the tool
    // still counts as active when the first document is kept.
    void refusedToolChosenOnAnotherDocument()
    {
        QFETCH(bool, closeFirst);
        KelvToolManager manager;
        manager.regist(m_tool.get());
        manager.activeTool(m_tool->getGUID(), document());
        QCOMPARE(document()->getCurrentTool(), m_tool.get());

        layers()->addLayer(new KelvTextLayer(QStringLiteral("words")), false);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(canvas()->cursor().shape(), Qt::ForbiddenCursor);
        QVERIFY(m_tool->isActive());
        QCOMPARE(document()->getCurrentTool(), m_tool.get());
        // In the row that closes the first document this pointer is no longer valid afterwards, so
        // it is read again only in the row that keeps it. There the first document must have let
        // go of the tool.
        KelvContext *first = document();
        if (closeFirst) {
            m_fixture.close();
            QVERIFY(!m_tool->isActive());
        }

        KelvCanvasFixture other;
        other.open(QSize(64, 48), canvas()->size());
        KelvLayer *layer = other.addLayer(opaqueImage(40, 30));
        other.show(1, QPointF());
        const int memos = other.document()->getHistory()->getMemoCount();
        manager.activeTool(m_tool->getGUID(), other.document());
        QCOMPARE(other.document()->getCurrentTool(), m_tool.get());
        if (!closeFirst)
            QCOMPARE(first->getCurrentTool(), nullptr);
        QCOMPARE(m_tool->getLayer(), layer);
        QCOMPARE(canvas()->cursor().shape(), Qt::ArrowCursor);
        click(10, 12);
        QCOMPARE(pixelAt(layer, 10, 12), KelvRecordingPainter::kPainted);
        QCOMPARE(other.document()->getHistory()->getMemoCount(), memos + 1);
        QCOMPARE(m_messages.size(), 1);
        other.close();
        QVERIFY(!m_tool->isActive());
    }

    // A stroke object serves press after press on the same target; a change of target,
    // and every selection stroke, makes a new one (whose cells are all fresh).
    void strokesFollowTheTarget()
    {
        KelvLayer *layer = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        layer->createLayerMask();
        m_tool->active(document());
        // Runs one press and release and looks at cell (5, 5) while the button is down, since the
        // release resets the cells that the stroke painted. The targets are 0 for the layer's
        // pixels, 1 for its mask and 2 for the selection.
        const auto stroke = [&](int x, int y, int target, qint16 cellBefore) {
            emit canvas()->mousePress(x, y);
            QCOMPARE(m_tool->painttingTarget(), target);
            QCOMPARE(m_tool->getStroke()->getTarget(), target);
            QCOMPARE(coverageAt(5, 5), cellBefore);
            emit canvas()->mouseRelease(x, y);
            endBusyPeriod();
        };

        // The cell history tells which stroke is in use. The first press at (5, 5) sets the cell
        // to 16384 and its release resets it. The next press is at (6, 6), so the probed cell
        // still holds the reset value if the stroke was kept, and would hold kFreshCell if a new
        // map had been made.
        stroke(5, 5, 0, 16384);                           // this press painted (5, 5)
        stroke(6, 6, 0, KelvStrokeCoverageMap::kResetCell); // the same stroke again

        layer->setEdittingMask(true);
        const int memos = history()->getMemoCount();
        stroke(5, 5, 1, 16384);
        QCOMPARE(m_tool->getStroke()->getChannel(), layer->getLayerMask());
        // Mask rows are padded, so the index uses the padded width: cell (5, 5) is at 5 * padded
        // width + 5. Painting leaves 0 there.
        QCOMPARE(layer->getLayerMask()->getData()[5 * layer->getLayerMask()->getPaddedWidth() + 5], 0);
        QCOMPARE(history()->getMemoCount(), memos + 1);
        stroke(7, 7, 1, KelvStrokeCoverageMap::kResetCell);

        m_tool->setMaskAndSelection(false); // a tool that paints pixels only
        // The mask is still being edited, but with masks and selections switched off the target
        // must be the pixels again. The fresh value shows that the first pixel stroke was not kept
        // for later. The press after this one finds (5, 5) fresh as well, since neither (8, 8) nor
        // (9, 9) touches it.
        stroke(8, 8, 0, kFreshCell);
        m_tool->setMaskAndSelection(true);
        layer->setEdittingMask(false);
        stroke(9, 9, 0, kFreshCell);

        // Selection strokes go to the editing history, each on a new stroke.
        document()->enterSelectionEditingMode();
        const int documentMemos = history()->getMemoCount();
        stroke(5, 5, 2, 16384);
        QCOMPARE(document()->getSelectionEditHistory()->getRecordCount(), 1);
        QCOMPARE(m_tool->getMemo(), document()->getSelectionEditHistory()->getRecordList()->last());
        // The same sequence as with the pixels, but the expected value differs: a reused stroke
        // would show the reset value at (5, 5), and a fresh one is wanted. Both records are in the
        // selection's history while the document's own count stays where it was.
        stroke(6, 6, 2, kFreshCell);
        QCOMPARE(document()->getSelectionEditHistory()->getRecordCount(), 2);
        QCOMPARE(history()->getMemoCount(), documentMemos);
        QCOMPARE(document()->getChannelSelectionForEditing()->getData()[6 * 64 + 6], 0);
    }

    // Stroke points are in layer coordinates: the layer's position is subtracted, except
    // while the selection is edited.
    void layerCoordinates()
    {
        // The document made by init() has its layer at the origin, where a missing subtraction
        // would go unnoticed, so it is replaced by one with the layer at (5, 7).
        m_fixture.close();
        openDocument(QPoint(5, 7));
        m_tool->active(document());
        click(20, 20);
        // The whole list is compared, so this also checks that a release at the very point of the
        // press adds no second stroke point.
        QCOMPARE(m_tool->forwarded, QVector<QPointF>{documentPoint(20, 20) - QPointF(5, 7)});
        document()->enterSelectionEditingMode();
        click(21, 21);
        QCOMPARE(m_tool->forwarded.last(), documentPoint(21, 21));
    }

    void pendingMemoAndNewerTexturesOnActivation()
    {
        KelvLayer *layer = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        // A memo waiting on the document must be moved into the history by activation, as its last
        // entry, before the tool adds steps of its own. The latest place is set to 1 so that the 2
        // found afterwards is known to come from activation.
        auto *pending = new KelvSparseModifyMemo(document(), new KelvSparsePicture(64, 48, 4), 0);
        document()->setLastMemo(pending);
        layer->setLatestPlace(1);
        const int memos = history()->getMemoCount();
        m_tool->active(document());
        QCOMPARE(document()->getLastMemo(), nullptr);
        QCOMPARE(history()->getMemoCount(), memos + 1);
        QCOMPARE(history()->getMemos().last(), pending);
        QCOMPARE(layer->getLatestPlace(), 2);
    }

    // Deactivation in the middle of a stroke ends it with its undo step.
    void deactivationEndsAStroke()
    {
        m_tool->active(document());
        const int memos = history()->getMemoCount();
        emit canvas()->mousePress(10, 10);
        m_tool->disActive();
        QVERIFY(!m_tool->isPressed());
        QCOMPARE(history()->getMemoCount(), memos + 1);
        // The stroke has already ended and taken its undo step, so the late release of the button
        // must not add another one.
        emit canvas()->mouseRelease(10, 10);
        QCOMPARE(history()->getMemoCount(), memos + 1);
    }

    // The stroke reaches the point where the button was let go, also with no move in
    // between, before its undo step is taken.
    void releasePaintsToTheReleasePoint()
    {
        m_tool->active(document());
        const int memos = history()->getMemoCount();
        emit canvas()->mousePress(10, 10);
        QCOMPARE(m_tool->painter.dabs.size(), 1);
        emit canvas()->mouseRelease(30, 10);
        const QVector<QPointF> &dabs = m_tool->painter.dabs;
        const QPointF end = documentPoint(30, 10);
        // The distance between dabs is the spacing times the tip's radius: 0.25 * 15 * 0.5 =
        // 1.875. Over the 20 pixels from press to release that makes 10 further dabs after the
        // first, 11 in all, hence the check for more than 10. The last lies 18.75 along the way,
        // 1.25 short of the end, which is why anything within one step is accepted.
        const double step = m_tool->getSpacing() * m_tool->getBrush()->getDiameter() * 0.5;
        QVERIFY(dabs.size() > 10);
        QVERIFY(std::hypot(dabs.last().x() - end.x(), dabs.last().y() - end.y()) <= step + 1e-9);
        QCOMPARE(history()->getMemoCount(), memos + 1);
        auto *memo = static_cast<KelvSparseModifyMemo *>(history()->getMemos().last());
        QVERIFY(memo->memoryTaken() > 0);
        QCOMPARE(coverageAt(int(dabs.last().x()), int(dabs.last().y())), KelvStrokeCoverageMap::kResetCell);
    }

    // The colour picker waits for a click: the tool takes none.
    void colourPickerModeIgnoresTheMouse()
    {
        m_tool->active(document());
        document()->setColorPickerMode(true);
        click(10, 10);
        emit canvas()->mouseMove(12, 12);
        QVERIFY(m_tool->painter.dabs.isEmpty());
        QVERIFY(!m_tool->isPressed());
        document()->setColorPickerMode(false);
    }

    // With Shift held the drag keeps to the axis it first moved further along; a tie
    // leaves the axis open (the previous one is used meanwhile).
    void axisLock_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QVector<QPoint>>("moves");   // view positions after the press at (10, 10)
        QTest::addColumn<QVector<int>>("decided");     // -1 open, 0 horizontal, 1 vertical
        QTest::addColumn<QVector<QPoint>>("forwarded"); // of the moves; -1 a coordinate of the open axis
        // From (10, 10) the move to (14, 14) is 4 along both axes, a tie. At (20, 16) it is 10
        // across and 6 down, so the axis becomes horizontal and y stays at 10. The move to (25,
        // 40) is 15 across and 30 down, yet the decision stands and the point is (25, 10).
        QTest::newRow("diagonal first") << int(Qt::ShiftModifier)
                                        << QVector<QPoint>{{14, 14}, {20, 16}, {25, 40}}
                                        << QVector<int>{-1, 0, 0}
                                        << QVector<QPoint>{{-1, -1}, {20, 10}, {25, 10}};
        QTest::newRow("vertical") << int(Qt::ShiftModifier) << QVector<QPoint>{{12, 20}, {30, 22}}
                                  << QVector<int>{1, 1} << QVector<QPoint>{{10, 20}, {10, 22}};
        QTest::newRow("no shift") << 0 << QVector<QPoint>{{14, 14}, {20, 16}} << QVector<int>{-1, -1}
                                  << QVector<QPoint>{{14, 14}, {20, 16}};
        // Shift has to be the sole modifier: with Ctrl added, the point passes through unchanged
        // and no axis is decided.
        QTest::newRow("shift and ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier)
                                        << QVector<QPoint>{{20, 16}} << QVector<int>{-1}
                                        << QVector<QPoint>{{20, 16}};
    }
    void axisLock()
    {
        QFETCH(int, modifiers);
        QFETCH(QVector<QPoint>, moves);
        QFETCH(QVector<int>, decided);
        QFETCH(QVector<QPoint>, forwarded);
        m_tool->active(document());
        emit canvas()->mousePress(10, 10);
        // The modifiers go down after the press, so the lock is taken up in the middle of a stroke
        // and still measures from the press position.
        if (modifiers)
            holdModifiers(Qt::KeyboardModifiers(modifiers));
        const QPointF anchor = documentPoint(10, 10);
        for (int i = 0; i < moves.size(); ++i) {
            // Without this wait the move would fall into the busy period of the press or of the
            // previous move and be dropped, and the checks below would read an old point.
            endBusyPeriod();
            emit canvas()->mouseMove(moves[i].x(), moves[i].y());
            QCOMPARE(m_tool->isAxisDecided(), decided[i] >= 0);
            if (decided[i] >= 0)
                QCOMPARE(m_tool->getAxis(), decided[i]);
            const QPointF point = documentPoint(moves[i].x(), moves[i].y());
            QPointF expected = documentPoint(forwarded[i].x(), forwarded[i].y());
            // In a tie the tool falls back on the axis of an earlier stroke, which depends on the
            // tests run before. The expected point is therefore built from getAxis(): axis 0 keeps
            // the pointer's x and the anchor's y, axis 1 the reverse.
            if (forwarded[i].x() < 0) // the open axis: whichever was used before
                expected = m_tool->getAxis() == 0 ? QPointF(point.x(), anchor.y()) : QPointF(anchor.x(), point.y());
            QCOMPARE(m_tool->forwarded.last(), expected);
        }
        releaseModifiers();
        emit canvas()->mouseRelease(30, 30);
        QVERIFY(!m_tool->isAxisDecided());
    }

    // One pressed move a busy period: moves in between are dropped.
    void busyPeriodDropsMoves()
    {
        m_tool->active(document());
        emit canvas()->mousePress(10, 10);
        emit canvas()->mouseMove(11, 10);
        emit canvas()->mouseMove(12, 10);
        // The one point is that of the press, which begins a busy period itself, so the moves to
        // 11 and 12 are both dropped. No events are processed between these signals, so the period
        // cannot run out in the meantime. The move to 13 comes after the wait and makes two.
        QCOMPARE(m_tool->forwarded.size(), 1);
        endBusyPeriod();
        emit canvas()->mouseMove(13, 10);
        QCOMPARE(m_tool->forwarded.size(), 2);
        QCOMPARE(m_tool->forwarded.last(), documentPoint(13, 10));
        emit canvas()->mouseRelease(13, 10);
    }

    // The view's tick feeds the resting cursor to a pressed stroke in curve mode.
    void tickFeedsTheRestingCursor()
    {
        m_tool->active(document());
        // The tick signal has no position, so the real cursor is placed and the test waits until
        // the window system reports it there. It rests at (30, 20), away from the press at (10,
        // 10), so a tick that merely repeated the last mouse position would fail.
        QCursor::setPos(canvas()->mapToGlobal(QPoint(30, 20)));
        QTRY_COMPARE(canvas()->mapFromGlobal(QCursor::pos()), QPoint(30, 20));
        emit canvas()->timeOut(); // not pressed
        QVERIFY(m_tool->forwarded.isEmpty());

        emit canvas()->mousePress(10, 10);
        endBusyPeriod();
        emit canvas()->timeOut();
        QCOMPARE(m_tool->forwarded.size(), 2);
        QCOMPARE(m_tool->forwarded.last(), documentPoint(30, 20));

        // The busy period is waited out first, so that the missing point can be put down to curve
        // mode being off and not to a dropped one.
        endBusyPeriod();
        m_tool->getStroke()->setCurveMode(false);
        emit canvas()->timeOut();
        QCOMPARE(m_tool->forwarded.size(), 2);
        emit canvas()->mouseRelease(10, 10);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("imageTip");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<float>("hardness");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("newDiameter");
        QTest::addColumn<float>("newHardness");
        QTest::addColumn<int>("requests");
        const int shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        // With Shift a round tip changes by 2 a notch, 10 to 12 or to 8, held within 1 and 399, so
        // 2 goes down to 1. The image tip goes from 9 to 10. At the upper limit the request is
        // still sent although the diameter stays at 399.
        QTest::newRow("shift up from 1") << shift << false << 1 << 0.5f << 120 << 3 << 0.5f << 1;
        QTest::newRow("shift down from 2") << shift << false << 2 << 0.5f << -120 << 1 << 0.5f << 1;
        QTest::newRow("shift up from 10") << shift << false << 10 << 0.5f << 120 << 12 << 0.5f << 1;
        QTest::newRow("shift down from 10") << shift << false << 10 << 0.5f << -120 << 8 << 0.5f << 1;
        QTest::newRow("shift up at the largest") << shift << false << 399 << 0.5f << 120 << 399 << 0.5f << 1;
        QTest::newRow("shift on an image tip") << shift << true << 9 << 1.0f << 120 << 10 << 1.0f << 1;
        QTest::newRow("alt at hardness 1") << alt << false << 9 << 1.0f << 120 << 9 << 1.0f << 1;
        // With Alt the hardness moves by 0.05 and stays within 0 and 1; at either end one request
        // is still expected. An image tip gets no request under Alt, and neither do other
        // combinations.
        QTest::newRow("alt up") << alt << false << 9 << 0.5f << 120 << 9 << 0.55f << 1;
        QTest::newRow("alt down") << alt << false << 9 << 0.5f << -120 << 9 << 0.45f << 1;
        QTest::newRow("alt at hardness 0") << alt << false << 9 << 0.0f << -120 << 9 << 0.0f << 1;
        QTest::newRow("alt on an image tip") << alt << true << 9 << 1.0f << -120 << 9 << 1.0f << 0;
        QTest::newRow("no modifier") << 0 << false << 9 << 0.5f << 120 << 9 << 0.5f << 0;
        QTest::newRow("shift and ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << false << 9 << 0.5f << 120
                                        << 9 << 0.5f << 0;
    }
    void wheel()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, imageTip);
        QFETCH(int, diameter);
        QFETCH(float, hardness);
        QFETCH(int, delta);
        QFETCH(int, newDiameter);
        QFETCH(float, newHardness);
        QFETCH(int, requests);
        m_tool->active(document());
        m_tool->setBrush(imageTip ? new KelvBrush(diameter, 1.0f) : KelvBrush::createRoundBrush(diameter, hardness));
        QSignalSpy diameters(m_tool.get(), &KelvToolPaintBase::requireDiameterChange);
        QSignalSpy hardnesses(m_tool.get(), &KelvToolPaintBase::requireHardnessChange);
        if (modifiers)
            holdModifiers(Qt::KeyboardModifiers(modifiers));
        emit canvas()->mouseWheel(delta);
        // Both signals are added up, so a notch that asked for a diameter and a hardness at once
        // would fail too.
        QCOMPARE(diameters.size() + hardnesses.size(), requests);
        QCOMPARE(m_tool->getBrush()->getDiameter(), newDiameter);
        QCOMPARE(m_tool->getBrush()->getHardness(), newHardness);
    }

    // The keys act on press and on release: a tap changes the diameter by 4.
    void diameterKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("tap");
        QTest::addColumn<int>("diameter");
        // The press takes 2 and the release takes 2 more: 15 becomes 13 and then 11 for a tap. The
        // row that only presses stops at 13, which shows the two halves apart.
        QTest::newRow(", tap") << int(Qt::Key_Comma) << true << 11;
        QTest::newRow("< tap") << int(Qt::Key_Less) << true << 11;
        QTest::newRow(". tap") << int(Qt::Key_Period) << true << 19;
        QTest::newRow("> tap") << int(Qt::Key_Greater) << true << 19;
        QTest::newRow(", press") << int(Qt::Key_Comma) << false << 13;
        QTest::newRow("other key") << int(Qt::Key_A) << true << 15;
    }
    void diameterKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, tap);
        QFETCH(int, diameter);
        m_tool->active(document());
        QCOMPARE(m_tool->getBrush()->getDiameter(), 15);
        if (tap)
            QTest::keyClick(canvas(), Qt::Key(key));
        else
            QTest::keyPress(canvas(), Qt::Key(key));
        QCOMPARE(m_tool->getBrush()->getDiameter(), diameter);
        // The key is let go after the comparison, since its release changes the diameter again.
        if (!tap)
            QTest::keyRelease(canvas(), Qt::Key(key));
    }

    void setDiameter_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("changes");
        QTest::newRow("0") << 0 << 1 << 1;
        QTest::newRow("1000") << 1000 << 399 << 1;
        QTest::newRow("unchanged") << 15 << 15 << 0;
        QTest::newRow("30") << 30 << 30 << 1;
    }
    void setDiameter()
    {
        QFETCH(int, requested);
        QFETCH(int, diameter);
        QFETCH(int, changes);
        KelvBrush *shared = KelvToolPaintBase::getBrushList().first();
        QSignalSpy changed(m_tool.get(), &KelvToolPaintBase::brushChanged);
        // Requests are held within 1 and 399, so 0 gives 1 and 1000 gives 399. Asking for the
        // present diameter emits no brushChanged. A real change gives the tool another tip and
        // must pass that same object to the painter and in the signal; the shared tip must not be
        // resized, because it belongs to the list.
        m_tool->setDiameter(requested);
        QCOMPARE(m_tool->getBrush()->getDiameter(), diameter);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.5f);
        QCOMPARE(m_tool->painter.getBrush(), m_tool->getBrush());
        QCOMPARE(changed.size(), changes);
        if (changes)
            QCOMPARE(changed.first().first().value<KelvBrush *>(), m_tool->getBrush());
        // The shared tip stays in the list, whole.
        QCOMPARE(KelvToolPaintBase::getBrushList().first(), shared);
        QCOMPARE(shared->getDiameter(), 15);
    }

    // Private tips are deleted when replaced (an address-sanitised build sees leaks and
    // uses after free); an image tip keeps itself on a hardness change.
    void privateTipsAreReplaced()
    {
        // The first call leaves the shared tip for a private one, and each later call replaces a
        // private tip by another. The new tip has to take over what was not asked for, so the
        // diameter of 20 survives the hardness change. Values outside 0 to 1 are clamped: 7
        // becomes 1 and -1 becomes 0.
        m_tool->setDiameter(20);
        m_tool->setHardness(0.2f);
        QCOMPARE(m_tool->getHardness(), 0.2f);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.2f);
        QCOMPARE(m_tool->getBrush()->getDiameter(), 20);
        m_tool->setHardness(7.0f);
        QCOMPARE(m_tool->getBrush()->getHardness(), 1.0f);
        m_tool->setHardness(-1.0f);
        QCOMPARE(m_tool->getBrush()->getHardness(), 0.0f);

        auto *image = new KelvBrush(9, 1.0f);
        m_tool->setBrush(image);
        m_tool->setHardness(0.4f);
        QCOMPARE(m_tool->getBrush(), image);
        // The tool remembers the hardness asked for even though the image tip itself is not
        // replaced.
        QCOMPARE(m_tool->getHardness(), 0.4f);
        m_tool->setBrush(KelvToolPaintBase::getBrushList().first());
    }

    void spacingFromOpacity_data()
    {
        QTest::addColumn<float>("hardness");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<float>("spacing");
        // At hardness 0.7 the spacing grows as the paint becomes thinner: 0.25 when opaque, about
        // 0.667 at half opacity. A low hardness pulls it down, where 0.1 is the floor.
        QTest::newRow("opaque") << 0.7f << 1.0f << 0.25f;
        QTest::newRow("half") << 0.7f << 0.5f << 0.6666667f;
        QTest::newRow("opaque and soft: at least 0.1") << 0.1f << 1.0f << 0.1f;
        QTest::newRow("transparent and hard") << 1.0f << 0.0f << 1.4285715f;
    }
    void spacingFromOpacity()
    {
        QFETCH(float, hardness);
        QFETCH(float, opacity);
        QFETCH(float, spacing);
        m_tool->setBrush(KelvBrush::createRoundBrush(15, 0.3f));
        // Hardness is set first because the spacing is worked out when the opacity is set. The
        // soft row relies on this happening even for an equal value: the row before leaves the
        // opacity at 1, and setting 1 again must still bring the spacing to 0.1.
        m_tool->setHardness(hardness);
        m_tool->setOpacity(opacity);
        QCOMPARE(m_tool->getOpacity(), opacity);
        QCOMPARE(m_tool->painter.getOpacity(), opacity);
        QCOMPARE(m_tool->getSpacing(), spacing);
        m_tool->setHardness(0.7f);
        QCOMPARE(m_tool->getSpacing(), spacing); // hardness alone leaves it
        // cleanup() does not touch the opacity. Setting it back with the hardness at 0.7 also
        // returns the spacing to the 0.25 it had at construction.
        m_tool->setOpacity(1.0f);
    }

    void blendModeReachesThePainter()
    {
        m_tool->setBlendMode(2);
        QCOMPARE(m_tool->getBlendMode(), 2);
        QCOMPARE(m_tool->painter.getBlendMode(), 2);
        // The blend mode is not reset by cleanup() either, so the test puts back 0 for those that
        // follow.
        m_tool->setBlendMode(0);
    }

    // Moving without the button moves the outline: a white circle drawn inverting what
    // lies below, of the tip's radius around the pointer.
    void outline()
    {
        m_fixture.show(1, QPointF());
        // Taken before the tool is activated, so the picture has no outline. Nothing is painted
        // later in this test, so any pixel that differs belongs to the outline.
        const QImage plain = canvas()->toQimage();
        m_tool->active(document());
        m_tool->setDiameter(21);
        emit canvas()->mouseMove(30, 24);
        const QPointF centre = documentPoint(30, 24);
        QCOMPARE(m_tool->getFeedbackCentre(), centre);
        // The area to redraw is the tip's diameter of 21 with 3 added on each side, 27 in all, so
        // it begins 13.5 before the centre. The corner is cut to whole numbers.
        QCOMPARE(canvas()->getUpdateRect(), QRectF(int(centre.x() - 13.5), int(centre.y() - 13.5), 27, 27));

        const QImage drawn = canvas()->toQimage();
        int ring = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == plain.pixel(x, y))
                    continue;
                // Distances are measured from the middle of a pixel, hence the added 0.5. The
                // radius is 10.5, and 2 either way allows for the width of the line. Such a circle
                // is about 66 pixels round, so more than 40 changed pixels rules out a mere
                // fragment.
                const double distance = std::hypot(x + 0.5 - 30, y + 0.5 - 24);
                QVERIFY2(std::abs(distance - 10.5) < 2, qPrintable(QString("%1,%2").arg(x).arg(y)));
                ++ring;
            }
        }
        QVERIFY(ring > 40);

        document()->setColorPickerMode(true);
        // While a colour is being picked the outline is hidden, so the view must match the plain
        // picture exactly.
        QCOMPARE(canvas()->toQimage(), plain);
        document()->setColorPickerMode(false);
    }

    // A wheel event reaching the tool moves the outline to the wheel's position.
    void wheelEventMovesTheOutline()
    {
        m_tool->active(document());
        const QPointF expected = documentPoint(40, 30);
        // This event goes straight to the tool's event(), not through the canvas's mouseWheel
        // signal, which has no position to pass on.
        QWheelEvent wheel(QPointF(40, 30), canvas()->mapToGlobal(QPointF(40, 30)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QVERIFY(m_tool->event(&wheel));
        QCOMPARE(m_tool->getFeedbackCentre(), expected);
    }

private:
    KelvCanvasFixture m_fixture;
    // Created once in initTestCase() and used by all the tests. Declared after the fixture, it is
    // destroyed before it.
    std::unique_ptr<KelvPaintTestTool> m_tool;
    QStringList m_messages;
};

// The view is shown: its widget draws the textures of the process's context.
int main(int argc, char **argv)
{
    // Qt takes this attribute into account only when it is set before the application object
    // exists, so the test has its own main(). The test object is declared after the application
    // and is therefore destroyed first, while the application is still there for the tool it
    // holds.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestKelvToolPaintBase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvtoolpaintbase.moc"
