/*
 * Exercises the selection tool base through a tool that counts the canvas signals it receives and
 * through a real rectangular marquee that changes the mask. A test opens a document with the
 * fixture, activates a tool on it, sends mouse and key input to the view, then reads back the
 * selection's mode, mask and translation. Opening comes before activating, because a tool becomes
 * active only on a document with a layer. Two modes are kept apart throughout: the one chosen on
 * the panel, and the one in force on the selection, which held keys can override for a while.
 */
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvSelectionToolFixture.h"
#include "KelvToolRectangularMarquee.h"
#include "KelvToolSelectionBase.h"
#include "KelvToolSelectionWidget.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include <map>

namespace {

// Counts the canvas signals that reach each handler.
class CountingTool : public KelvToolSelectionBase
{
public:
    CountingTool()
        : KelvToolSelectionBase(nullptr)
    {
    }
    // These handlers count without calling the base, so an emitted signal leaves the selection and
    // the cursor alone. Only onTimeout passes the call on.
    void onMouseReleased(int, int) override { ++calls["release"]; }
    void onMouseMoved(int, int) override { ++calls["move"]; }
    void onMousePressed(int, int) override { ++calls["press"]; }
    void onDrawFeedback() override { ++calls["feedback"]; }
    void onMouseEntered() override { ++calls["enter"]; }
    void onMouseDoubleClicked(int, int) override { ++calls["double click"]; }
    void onTimeout() override
    {
        // The base still has to run on a tick: releasingElsewhereReturnsWithinOneTick relies on it
        // to bring the mode back in line with the keyboard.
        ++calls["tick"];
        KelvToolSelectionBase::onTimeout();
    }

    // A handler that never ran has no entry at all, so after clear() an empty map proves silence,
    // and a missing call shows up as a missing key.
    std::map<QString, int> calls;
};

// The least a memo needs in order to wait on a document as its last memo. The test never deletes
// it, since activation hands it to the history.
class PendingMemo : public KelvHistoryMemo
{
public:
    explicit PendingMemo(KelvContext *context)
        : KelvHistoryMemo(context, KelvHistoryMemo::LayerModify, QStringLiteral("pending"))
    {
    }
    // The tests only push this memo and never undo it, so there is no counterpart to return.
    KelvHistoryMemo *undo() override { return nullptr; }
};

// Every canvas signal a selection tool follows, emitted once.
void emitCanvasSignals()
{
    // The signals are emitted directly on the view rather than caused by input events, so the
    // counts depend on nothing but the connections the tool has made.
    KelvCanvas *view = KelvSelectionToolFixture::canvas();
    emit view->mouseRelease(1, 1);
    emit view->mouseMove(1, 1);
    emit view->mousePress(1, 1);
    emit view->drawFeedback();
    emit view->mouseEnter();
    emit view->mouseDoubleClick(1, 1);
    emit view->timeOut();
}

// The keys must be spelled as in CountingTool. Map equality compares keys and counts, so a signal
// connected twice (count 2) fails just as a lost one does.
const std::map<QString, int> kOnceEach{{"release", 1}, {"move", 1},         {"press", 1}, {"feedback", 1},
                                       {"enter", 1},   {"double click", 1}, {"tick", 1}};

// Gives the lowest checked mode of 0 to 3, or -1 when no button is checked.
int checkedMode(KelvToolSelectionWidget *panel)
{
    for (int mode = 0; mode < 4; ++mode) {
        if (panel->modeButton(mode)->isChecked())
            return mode;
    }
    return -1;
}

} // namespace

// The selection tool base: modes from the panel and the keyboard, the feather radius,
// activation and the drag of the selection.
class TestKelvToolSelectionBase : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    KelvSelectionToolFixture &f() { return *m_fixture; }

    // A 200 x 150 document at `scale` with the rectangle marquee active on it.
    std::unique_ptr<KelvToolRectangularMarquee> openWithMarquee(float scale = 1)
    {
        // The document has to be there before activate(), and the caller must keep the returned
        // pointer for as long as it sends input, because activate() gets only a raw pointer.
        f().open(200, 150, scale);
        auto tool = std::make_unique<KelvToolRectangularMarquee>(nullptr);
        f().activate(tool.get());
        return tool;
    }

private slots:
    void identity()
    {
        CountingTool tool;
        QCOMPARE(tool.getToolType(), QStringLiteral("Selection"));
        QVERIFY(tool.eventRegistered(QStringLiteral("double_click")));
        QCOMPARE(tool.getWidget(), static_cast<QWidget *>(tool.getModeWidget()));
        // The panel stays hidden until activation shows it; disActive() hides it again.
        QVERIFY(tool.getWidget()->isHidden());
        QCOMPARE(tool.getFeather(), 0.0f);
        QCOMPARE(tool.getPanelMode(), 0);
        KelvToolSelectionWidget *panel = tool.getModeWidget();
        QCOMPARE(panel->objectName(), QStringLiteral("KelvToolSelectionWidgetClass"));
        QCOMPARE(checkedMode(panel), 0);
        // The object name is spelled this way in the panel, and findChild matches it letter for
        // letter.
        QVERIFY(panel->findChild<QAbstractButton *>("substractBtn"));
    }

    void everyEventCountsAsHandled()
    {
        CountingTool tool;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        // No document is active here, and the key is still reported as handled.
        QVERIFY(tool.event(&key));
        QEvent other(QEvent::User);
        QVERIFY(tool.event(&other));
        // Queued calls still reach the object.
        bool called = false;
        // Qt delivers a queued call as an event to this same event() function. An override that
        // returned true without passing it on to QObject would lose the call, and the flag would
        // stay false.
        QMetaObject::invokeMethod(&tool, [&called] { called = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(called);
    }

    void modifiersChooseTheMode_data()
    {
        QTest::addColumn<int>("panelMode");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::addColumn<int>("mode");
        // A single modifier is wrapped because the column holds Qt::KeyboardModifiers and QTest
        // insists on the exact type. Two modifiers joined with | already have that type.
        QTest::newRow("none: the panel's") << 2 << Qt::KeyboardModifiers() << 2;
        QTest::newRow("Ctrl adds") << 0 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("Alt subtracts") << 0 << Qt::KeyboardModifiers(Qt::AltModifier) << 2;
        QTest::newRow("Ctrl+Alt intersects") << 1 << (Qt::ControlModifier | Qt::AltModifier) << 3;
        QTest::newRow("Shift does not count") << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3;
        // Held keys replace the panel's mode and do not combine with it: Subtract (2) on the panel
        // with Ctrl held gives Add (1), and the extra Shift changes nothing.
        QTest::newRow("Ctrl+Shift adds") << 2 << (Qt::ControlModifier | Qt::ShiftModifier) << 1;
    }
    void modifiersChooseTheMode()
    {
        QFETCH(int, panelMode);
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(int, mode);
        f().open(40, 30);
        CountingTool tool;
        f().activate(&tool);
        tool.getModeWidget()->modeButton(panelMode)->click();
        // With the tool active, a click on a panel button reaches the selection at once as well.
        QCOMPARE(f().selection()->mode, panelMode);

        f().holdKeys(held); // the view hands its key events to the current tool
        QCOMPARE(f().selection()->mode, mode);
        QCOMPARE(checkedMode(tool.getModeWidget()), mode);
        // The panel's own mode survives the held keys although another button is shown checked. It
        // is the value that returns after releaseKeys().
        QCOMPARE(tool.getPanelMode(), panelMode);

        f().releaseKeys();
        QCOMPARE(f().selection()->mode, panelMode);
        QCOMPARE(checkedMode(tool.getModeWidget()), panelMode);
    }

    void releasingElsewhereReturnsWithinOneTick()
    {
        f().open(40, 30);
        CountingTool tool;
        f().activate(&tool);
        tool.getModeWidget()->modeButton(KelvSelection::Subtract)->click();
        f().holdKeys(Qt::ControlModifier);
        QCOMPARE(f().selection()->mode, int(KelvSelection::Add));

        QWidget elsewhere; // the tool does not hear this release
        f().releaseKeys(&elsewhere);
        // The mode is still Add here, which shows that the tool learned nothing from the other
        // widget and that the next tick alone makes the change.
        QCOMPARE(f().selection()->mode, int(KelvSelection::Add));
        // Called by hand, so the test does not have to wait for a timer.
        KelvSelectionToolFixture::canvas()->onCanvasTimeout();
        QCOMPARE(f().selection()->mode, int(KelvSelection::Subtract));
        QCOMPARE(checkedMode(tool.getModeWidget()), int(KelvSelection::Subtract));

        // Pressed elsewhere, it counts at the next tick too.
        f().holdKeys(Qt::AltModifier | Qt::ControlModifier, &elsewhere);
        KelvSelectionToolFixture::canvas()->onCanvasTimeout();
        QCOMPARE(f().selection()->mode, int(KelvSelection::Intersect));
        f().releaseKeys(&elsewhere);
    }

    void panelButtons()
    {
        CountingTool tool;
        KelvToolSelectionWidget *panel = tool.getModeWidget();
        // Without a document the buttons choose the panel mode only, and the sync
        // shows new.
        panel->modeButton(KelvSelection::Intersect)->click();
        QCOMPARE(tool.getPanelMode(), int(KelvSelection::Intersect));
        panel->syncModeButtons();
        // The stored panel mode and the checked button may differ: after the sync the button for 0
        // is checked while the panel mode is still Intersect (3).
        QCOMPARE(checkedMode(panel), 0);
        QCOMPARE(tool.getPanelMode(), int(KelvSelection::Intersect));

        f().open(40, 30);
        f().activate(&tool);
        QCOMPARE(checkedMode(panel), 0); // the selection's mode, not the panel's
        panel->modeButton(KelvSelection::Add)->click();
        QCOMPARE(tool.getPanelMode(), int(KelvSelection::Add));
        QCOMPARE(f().selection()->mode, int(KelvSelection::Add));

        // A mode the panel has no button for checks nothing.
        f().selection()->mode = 7;
        panel->syncModeButtons();
        // The buttons stay as they were, so Add from the click above is still checked and the
        // result is neither -1 nor 0.
        QCOMPARE(checkedMode(panel), int(KelvSelection::Add));
        QCOMPARE(tool.getPanelMode(), int(KelvSelection::Add));
    }

    void featherIsLimited_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<float>("feather");
        QTest::newRow("0") << 0.0 << 0.0f;
        QTest::newRow("12.3") << 12.3 << 12.3f;
        QTest::newRow("99") << 99.0 << 99.0f;
        // The limit applies to the tool's value, not to the field: the spin box goes on showing
        // 99.5 while getFeather() gives 99.
        QTest::newRow("99.5") << 99.5 << 99.0f;
        QTest::newRow("100") << 100.0 << 99.0f;
    }
    void featherIsLimited()
    {
        QFETCH(double, typed);
        QFETCH(float, feather);
        CountingTool tool;
        QDoubleSpinBox *spin = tool.getModeWidget()->featherSpin();
        QCOMPARE(spin->decimals(), 1);
        // QDoubleSpinBox signals only real changes. Starting from 1, each row is one, including
        // the row that types 0.
        spin->setValue(1);
        spin->setValue(typed);
        QCOMPARE(spin->value(), typed);
        QCOMPARE(tool.getFeather(), feather);
    }

    void activationConnectsOnceAndPushesThePendingMemo()
    {
        f().open(40, 30);
        KelvContext *document = f().document();
        auto *pending = new PendingMemo(document);
        // The memo now waits as the document's last memo, outside the history, until something
        // pushes it.
        document->setLastMemo(pending);
        CountingTool tool;
        f().activate(&tool);
        QVERIFY(tool.isActive());
        QVERIFY(!tool.getWidget()->isHidden());
        // Activation moves the memo: the last memo is null, the history has one entry, and that
        // entry is the very same object.
        QCOMPARE(document->getLastMemo(), nullptr);
        QCOMPARE(document->getHistory()->getMemoCount(), 1);
        QCOMPARE(document->getHistory()->getMemos().value(0), pending);

        // A second activation on the same document must not connect again, or each count below
        // would be 2.
        tool.active(document);
        emitCanvasSignals();
        QCOMPARE(tool.calls, kOnceEach);
        QCOMPARE(document->getHistory()->getMemoCount(), 1);

        // Deactivated, it hears nothing and leaves the document without a current tool.
        tool.disActive();
        QVERIFY(!tool.isActive());
        QVERIFY(tool.getWidget()->isHidden());
        QCOMPARE(document->getCurrentTool(), nullptr);
        tool.calls.clear();
        emitCanvasSignals();
        QVERIFY(tool.calls.empty());

        // Active again: once more, and no memo to push.
        f().activate(&tool);
        emitCanvasSignals();
        QCOMPARE(tool.calls, kOnceEach);
        // The last memo was already null this time, so the history keeps its single entry.
        QCOMPARE(document->getHistory()->getMemoCount(), 1);
    }

    void noLayerNoActivation()
    {
        // The last argument opens the document without a layer, which is what keeps the tool
        // inactive.
        f().open(40, 30, 1, false);
        CountingTool tool;
        tool.active(f().document());
        QVERIFY(!tool.isActive());
        QVERIFY(tool.getWidget()->isHidden());
        emitCanvasSignals();
        QVERIFY(tool.calls.empty());
        // A null document is accepted and likewise leaves the tool inactive.
        tool.active(nullptr);
        QVERIFY(!tool.isActive());
    }

    void insideTest_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("inside");
        // Column 11 is selected at 128, column 10 at 127; at 200 % view x 21 is canvas
        // 10.5, which rounds to 11, and view x 19 is 9.5, which rounds to 10.
        QTest::newRow("128") << 1.0f << 0 << QPoint(11, 5) << true;
        QTest::newRow("127") << 1.0f << 0 << QPoint(10, 5) << false;
        QTest::newRow("rounded up onto 128") << 0.5f << 0 << QPoint(21, 10) << true;
        QTest::newRow("rounded up onto 127") << 0.5f << 0 << QPoint(19, 10) << false;
        QTest::newRow("mode add") << 1.0f << 1 << QPoint(11, 5) << false;
        QTest::newRow("mode intersect") << 1.0f << 3 << QPoint(11, 5) << false;
        // This row and the next two lie just outside a canvas of 40 x 30, whose last column is 39
        // and last row 29.
        QTest::newRow("left of the canvas") << 1.0f << 0 << QPoint(-1, 5) << false;
        QTest::newRow("right of the canvas") << 1.0f << 0 << QPoint(40, 5) << false;
        QTest::newRow("below the canvas") << 1.0f << 0 << QPoint(11, 30) << false;
    }
    void insideTest()
    {
        QFETCH(float, scale);
        QFETCH(int, mode);
        QFETCH(QPoint, at);
        QFETCH(bool, inside);
        f().open(40, 30, scale);
        CountingTool tool;
        f().activate(&tool);
        KelvSelection *selection = f().selection();
        // A point that counts as inside later is outside while the mask is empty.
        QVERIFY(!tool.isInsideSelection(11, 5)); // nothing selected yet
        f().selectPixels(QRect(10, 0, 30, 30));
        for (int y = 0; y < 30; ++y) {
            // Mask rows are getPaddedWidth() bytes apart, which need not equal the canvas width of
            // 40.
            selection->getMask()[y * selection->getPaddedWidth() + 10] = 127;
            selection->getMask()[y * selection->getPaddedWidth() + 11] = 128;
            // The last column is fully selected, so a lookup that clamped x 40 to the edge would
            // answer inside and fail the row to the right of the canvas.
            selection->getMask()[y * selection->getPaddedWidth() + 39] = 255;
        }
        // Written past the panel on purpose: only mode 0 lets a point count as inside, since in
        // the other modes a press there draws.
        selection->mode = mode;
        QCOMPARE(tool.isInsideSelection(at.x(), at.y()), inside);
        // updateCursor() gives the same answer as isInsideSelection() and also sets the cursor
        // checked next.
        QCOMPARE(tool.updateCursor(at.x(), at.y()), inside);
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), inside ? Qt::OpenHandCursor : Qt::CrossCursor);
    }

    void dragMovesTheMask_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("30 view pixels at scale 2") << 2.0f << QPoint(30, 0) << QPoint(60, 0);
        // View distances are multiplied by the scale and cut to whole pixels: 3 x 0.5 = 1.5 gives
        // 1 and 5 x 0.5 = 2.5 gives 2, where rounding would give 2 and 3.
        QTest::newRow("truncated at scale 0.5") << 0.5f << QPoint(3, 5) << QPoint(1, 2);
        // -1.5 becomes -1 and -2.5 becomes -2; rounding down would give -2 and -3.
        QTest::newRow("truncated towards zero") << 0.5f << QPoint(-3, -5) << QPoint(-1, -2);
    }
    void dragMovesTheMask()
    {
        QFETCH(float, scale);
        QFETCH(QPoint, by);
        QFETCH(QPoint, moved);
        auto tool = openWithMarquee(scale);
        const QRect selected(40, 40, 20, 10);
        f().selectPixels(selected);
        // Taken after selecting, so that the drag alone accounts for the one state added at the
        // end.
        const int states = f().selection()->getCompressedSelectionCount();
        // A point inside, in view pixels.
        const QPoint inside = KelvSelectionToolFixture::canvas()->canvasCoordtoUI(QPointF(50, 45)).toPoint();

        f().hover(inside);
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), Qt::OpenHandCursor);
        f().press(inside);
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), Qt::ClosedHandCursor);
        f().moveTo(inside + by);
        QCOMPARE(f().selection()->getTranslation(), QPointF(moved));
        QCOMPARE(f().selectedBox(), selected); // drawn shifted, the mask stays
        f().release(inside + by);

        // The shift has to return to zero once the mask itself has moved, or the outline would be
        // drawn shifted a second time.
        QCOMPARE(f().selection()->getTranslation(), QPointF());
        QCOMPARE(f().selectedBox(), selected.translated(moved));
        QCOMPARE(f().selection()->getCompressedSelectionCount(), states + 1);
        // The pointer has travelled with the mask and is still over it. In the first row it ends
        // at canvas x 110, in a box that now covers 100 to 119.
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), Qt::OpenHandCursor);
    }

    void pressInsideOutsideModeNewDraws_data()
    {
        QTest::addColumn<bool>("onPanel"); // or by holding Ctrl
        QTest::newRow("add chosen on the panel") << true;
        QTest::newRow("Ctrl pressed while hovering") << false;
    }
    void pressInsideOutsideModeNewDraws()
    {
        QFETCH(bool, onPanel);
        auto tool = openWithMarquee();
        f().selectPixels(QRect(40, 40, 20, 10));
        // The hover finds the point inside in mode new. The mode then changes without another
        // move, so the press has to go by the mode in force and not by what the hover found.
        f().hover(QPoint(50, 45)); // over the selection in mode new
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), Qt::OpenHandCursor);
        if (onPanel) {
            tool->getModeWidget()->modeButton(KelvSelection::Add)->click();
        } else {
            f().holdKeys(Qt::ControlModifier);
        }
        // The mouse events carry the modifiers too, so Ctrl counts as held from press to release.
        const Qt::KeyboardModifiers held = onPanel ? Qt::NoModifier : Qt::ControlModifier;
        f().press(QPoint(50, 45), held);
        f().moveTo(QPoint(70, 60), held);
        f().release(QPoint(70, 60), held);
        QCOMPARE(f().selection()->getTranslation(), QPointF());
        // The drag from (50, 45) to (70, 60) includes both corners, hence 21 x 16 = 336. With the
        // old 200 pixels, less the overlap of x 50 to 59 and y 45 to 49, that makes 486.
        QCOMPARE(f().selectedCount(), 20 * 10 + 21 * 16 - 10 * 5); // the union of both boxes
        QCOMPARE(f().maskAt(70, 60), 255);
    }

    void deactivationEndsADrag()
    {
        auto tool = openWithMarquee();
        f().selectPixels(QRect(40, 40, 20, 10));
        f().hover(QPoint(50, 45));
        f().press(QPoint(50, 45));
        // Deactivated between press and move: the drag is dropped, and the move and release that
        // follow no longer shift anything.
        tool->disActive();
        QCOMPARE(KelvSelectionToolFixture::canvas()->cursor().shape(), Qt::ArrowCursor);
        f().moveTo(QPoint(60, 45));
        f().release(QPoint(60, 45));
        QCOMPARE(f().selection()->getTranslation(), QPointF());
        QCOMPARE(f().selectedBox(), QRect(40, 40, 20, 10));
    }
};

// The test class lives in a source file, so its moc output is included below. A slot ending in
// _data supplies the rows for the slot of the same name without the ending.
QTEST_MAIN(TestKelvToolSelectionBase)
#include "tst_kelvtoolselectionbase.moc"
