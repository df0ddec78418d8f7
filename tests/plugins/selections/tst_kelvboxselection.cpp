/*
 * Drives the rectangle and ellipse selection tools through the canvas view with simulated mouse
 * and key events, then checks the corners, paths and mask bytes that result. A test opens a 200 x
 * 150 document, activates a tool on it and drags. The press sets the start corner, moves set the
 * end corner, and the release adds a path to the document's selection. The rectangle tool also
 * passes its box through a numeric panel that works in whole pixels, so several expected values
 * differ between the two kinds. The fixture must have opened a document before a tool is
 * activated, because activation takes that document.
 */
#include "KelvHistory.h"
#include "KelvSelectionToolFixture.h"
#include "KelvToolEllipseSelect.h"
#include "KelvToolRectangularMarquee.h"
#include "KelvToolRectangularMarqueeWidget.h"
#include "KelvToolSelectionWidget.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum class Kind { Rectangle, Ellipse };

// Returns the tool by its shared base class, so one test body can run for both kinds. Tests that
// need the numeric panel cast back to the marquee type, which is valid only for Kind::Rectangle.
std::unique_ptr<KelvToolBoxSelectionBase> makeTool(Kind kind)
{
    if (kind == Kind::Rectangle)
        return std::make_unique<KelvToolRectangularMarquee>(nullptr);
    return std::make_unique<KelvToolEllipseSelect>(nullptr);
}

// The four texts of the marquee's numeric panel.
QStringList panelTexts(KelvToolRectangularMarquee *tool)
{
    // The order is X, Y, W, H, and the expected string lists in the tests rely on it.
    KelvToolRectangularMarqueeWidget *panel = tool->getMarqueeWidget();
    return {panel->startXEdit()->text(), panel->startYEdit()->text(), panel->widthEdit()->text(),
            panel->heightEdit()->text()};
}

} // namespace

// Lets Kind travel as a test data column through addColumn and QFETCH. Qt requires this
// declaration at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

// The rectangle and ellipse tools on the canvas view: dragging a box, the square, the
// marquee's numeric panel, colour picking and the outline drawn while dragging.
class TestKelvBoxSelection : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    // Valid only while a test function runs: makeFixture sets the pointer and dropFixture clears
    // it. The data functions therefore don't use it.
    KelvSelectionToolFixture &f() { return *m_fixture; }

    // Opens the document first, since activation works on the current one, then activates the
    // tool. The caller owns the returned tool and must keep it alive while it sends events,
    // because the document refers to it as its current tool.
    std::unique_ptr<KelvToolBoxSelectionBase> openWith(Kind kind, float scale = 1)
    {
        // The limits of the marquee's panel (200 and 150) come from this size. The scale is
        // document pixels per view pixel, so at 0.5 the view position 21 is canvas position 10.5.
        f().open(200, 150, scale);
        auto tool = makeTool(kind);
        f().activate(tool.get());
        return tool;
    }
    // Rows shared by the data functions of tests that need no column besides the kind.
    static void bothKinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("rectangle") << Kind::Rectangle;
        QTest::newRow("ellipse") << Kind::Ellipse;
    }

private slots:
    void identities()
    {
        KelvToolRectangularMarquee marquee(nullptr);
        KelvToolEllipseSelect ellipse(nullptr);
        QCOMPARE(marquee.getName(), QStringLiteral("Rectangular Marquee Tool"));
        QCOMPARE(marquee.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270521"));
        QCOMPARE(ellipse.getName(), QStringLiteral("Ellipse Select Tool"));
        QCOMPARE(ellipse.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270535"));
        // The casts give both list elements the same type, without which the initializer list
        // would not compile.
        for (IKelvTool *tool : {static_cast<IKelvTool *>(&marquee), static_cast<IKelvTool *>(&ellipse)}) {
            QCOMPARE(tool->getToolType(), QStringLiteral("Selection"));
            QCOMPARE(tool->getVersion(), QStringLiteral("1.0"));
            QCOMPARE(tool->getInfo(), QStringLiteral("This tool is to make selection"));
        }
        // The ellipse tool has no numeric panel, so its option widget is the mode panel itself.
        QCOMPARE(ellipse.getWidget(), static_cast<QWidget *>(ellipse.getModeWidget()));
        // The marquee's bar holds the mode panel and the numeric panel.
        QVERIFY(marquee.getWidget() != marquee.getModeWidget());
        QCOMPARE(marquee.getModeWidget()->parentWidget(), marquee.getWidget());
        QCOMPARE(marquee.getMarqueeWidget()->parentWidget(), marquee.getWidget());
        // The corners of a tool that has not been activated or used; a completed click leaves the
        // start corner at (0, 0) instead.
        QCOMPARE(marquee.getStartCorner(), QPointF(-1, -1));
        QCOMPARE(marquee.getEndCorner(), QPointF(0, 0));
    }

    void dragAddsTheBox_data() { bothKinds(); }
    void dragAddsTheBox()
    {
        QFETCH(Kind, kind);
        // Half a document pixel per view pixel makes odd view positions land on canvas halves,
        // which shows how the two tools treat fractions.
        auto tool = openWith(kind, 0.5f);
        // View (21, 21) is canvas (10.5, 10.5), view (61, 41) is (30.5, 20.5).
        f().drag(QPoint(21, 21), QPoint(61, 41));
        KelvSelection *selection = f().selection();
        QCOMPARE(selection->getPathCount(), 1);
        const KelvSelectionPath *path = selection->getPath(0);
        if (kind == Kind::Rectangle) {
            // The corners moved onto the whole pixels the panel shows.
            QCOMPARE(path->getType(), int(KelvSelectionPath::Rectangle));
            QCOMPARE(path->getPoint(0), QPointF(10, 10));
            QCOMPARE(path->getPoint(1), QPointF(10, 20));
            QCOMPARE(path->getPoint(2), QPointF(30, 20));
            QCOMPARE(path->getPoint(3), QPointF(30, 10));
            // Both corner pixels belong to the box: columns 10 to 30 are 21 and rows 10 to 20 are
            // 11.
            QCOMPARE(f().selectedBox(), QRect(10, 10, 21, 11));
            QCOMPARE(f().selectedCount(), 21 * 11);
        } else {
            // The corners keep their fractions.
            QCOMPARE(path->getType(), int(KelvSelectionPath::Ellipse));
            // An ellipse path is described by two opposite corners of its box, where the rectangle
            // has four points.
            QCOMPARE(path->getPoint(0), QPointF(10.5, 10.5));
            QCOMPARE(path->getPoint(1), QPointF(30.5, 20.5));
            // The first pixel is next to the centre (20.5, 15.5). The second is inside the box but
            // outside the curve: with half axes 10 and 5, (9.5/10)² + (4.5/5)² is about 1.71, more
            // than 1.
            QCOMPARE(f().maskAt(20, 15), 255);
            QCOMPARE(f().maskAt(11, 11), 0);
            QVERIFY(f().selectedBox().isValid());
            // Only containment is checked, because selectedBox counts mask values of 128 or more
            // and pixels on the curve may fall below that.
            QVERIFY(QRect(10, 10, 21, 11).contains(f().selectedBox()));
        }
        // The selection keeps its own states: no step of the document's history.
        QCOMPARE(f().document()->getHistory()->getMemoCount(), 0);
        QCOMPARE(f().document()->getLastMemo(), nullptr);
    }

    void enteringTheView_data() { bothKinds(); }
    void enteringTheView()
    {
        QFETCH(Kind, kind);
        auto tool = openWith(kind);
        KelvCanvas *view = KelvSelectionToolFixture::canvas();
        // Starts from a known cursor, so a cross afterwards can only come from the tool's answer
        // to mouseEnter. The rectangle tool leaves the arrow in place.
        view->setCursor(QCursor(Qt::ArrowCursor));
        emit view->mouseEnter();
        QCOMPARE(view->cursor().shape(), kind == Kind::Ellipse ? Qt::CrossCursor : Qt::ArrowCursor);
    }

    void clickWithoutMove_data()
    {
        QTest::addColumn<Kind>("kind");
        // The index of the mode button to click, which is also compared with the KelvSelection
        // mode values.
        QTest::addColumn<int>("mode");
        QTest::newRow("rectangle, new") << Kind::Rectangle << 0;
        QTest::newRow("rectangle, add") << Kind::Rectangle << 1;
        QTest::newRow("ellipse, new") << Kind::Ellipse << 0;
        QTest::newRow("ellipse, subtract") << Kind::Ellipse << 2;
    }
    // A click that draws no box clears the selection in New mode and leaves the mask byte for byte
    // as it was in the other modes.
    void clickWithoutMove()
    {
        QFETCH(Kind, kind);
        QFETCH(int, mode);
        auto tool = openWith(kind);
        // Gives the click something to clear or to keep. selectPixels puts the selection's mode
        // back afterwards, and the mode under test is chosen by the button on the next line.
        f().selectPixels(QRect(20, 20, 30, 30));
        tool->getModeWidget()->modeButton(mode)->click();
        // This constructor copies the bytes, so the comparison after the release is with the mask
        // as it was before the click.
        const QByteArray before(reinterpret_cast<const char *>(f().selection()->getMask()),
                                int(f().selection()->byteSize()));
        f().hover(QPoint(100, 100));
        f().press(QPoint(100, 100));
        if (mode == KelvSelection::New) // gone as soon as the press lands
            QVERIFY(!f().document()->hasSelection());
        f().release(QPoint(100, 100));
        if (mode == KelvSelection::New) {
            QVERIFY(!f().document()->hasSelection());
            QCOMPARE(f().selection()->getPathCount(), 0);
        } else {
            QVERIFY(f().document()->hasSelection());
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(f().selection()->getMask()),
                                int(f().selection()->byteSize())),
                     before);
        }
        // The release puts the start corner back to the origin, whichever mode was used.
        QCOMPARE(tool->getStartCorner(), QPointF(0, 0));
    }

    void shiftMakesASquare_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPointF>("end");
        // The longer side wins. From the start (20, 20) the pointer moves 30 across and 10 down,
        // so the side is 30 and the end corner is (50, 50).
        QTest::newRow("rectangle, Shift, wider") << Kind::Rectangle << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                 << QPoint(50, 30) << QPointF(50, 50);
        // The direction on both axes is kept: 10 to the left and 8 down give a side of 10, so the
        // end is (10, 30).
        QTest::newRow("rectangle, Shift, left and down") << Kind::Rectangle
                                                         << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(10, 28)
                                                         << QPointF(10, 30);
        // Here the vertical distance is the longer one: 5 right and 15 up give a side of 15 and
        // the end (35, 5).
        QTest::newRow("ellipse, Shift, up") << Kind::Ellipse << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                            << QPoint(25, 5) << QPointF(35, 5);
        // With Ctrl held as well, the box is not squared and the end corner stays at the pointer.
        QTest::newRow("rectangle, Shift and Ctrl") << Kind::Rectangle << (Qt::ShiftModifier | Qt::ControlModifier)
                                                   << QPoint(50, 30) << QPointF(50, 30);
        QTest::newRow("ellipse, Shift and Ctrl") << Kind::Ellipse << (Qt::ShiftModifier | Qt::ControlModifier)
                                                 << QPoint(50, 30) << QPointF(50, 30);
    }
    void shiftMakesASquare()
    {
        QFETCH(Kind, kind);
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(QPoint, to);
        QFETCH(QPointF, end);
        auto tool = openWith(kind);
        f().hover(QPoint(20, 20));
        // The key events set the application's modifier state, while the mouse events below carry
        // their own modifiers. Both have to agree, as they do for a real user.
        f().holdKeys(held);
        f().press(QPoint(20, 20), held);
        f().moveTo(to, held);
        QCOMPARE(tool->getStartCorner(), QPointF(20, 20));
        QCOMPARE(tool->getEndCorner(), end);
        f().release(to, held);
        f().releaseKeys();
        // An ellipse doesn't fill the corners of its box, so only the rectangle's selected pixels
        // can be compared exactly.
        if (kind == Kind::Rectangle) {
            const QRect box = f().selectedBox();
            // The end may lie left of or above the start, so the corners are sorted first. For the
            // end (10, 30) the box runs from (10, 20) to (20, 30), 11 pixels each way with both
            // ends included.
            QCOMPARE(box, QRect(QPoint(qMin(20.0, end.x()), qMin(20.0, end.y())),
                                QPoint(qMax(20.0, end.x()), qMax(20.0, end.y()))));
        }
    }

    void marqueePanel()
    {
        auto tool = openWith(Kind::Rectangle);
        auto *marquee = static_cast<KelvToolRectangularMarquee *>(tool.get());
        KelvToolRectangularMarqueeWidget *panel = marquee->getMarqueeWidget();
        QVERIFY(!marquee->getWidget()->isHidden());
        // A newly activated marquee shows the origin and the smallest size, 1 x 1.
        QCOMPARE(panelTexts(marquee), (QStringList{"0", "0", "1", "1"}));
        QVERIFY(panel->startXEdit()->isReadOnly() && panel->startYEdit()->isReadOnly());
        QVERIFY(!panel->widthEdit()->isReadOnly() && !panel->heightEdit()->isReadOnly());
        QCOMPARE(panel->widthEdit()->maxLength(), 5);
        auto top = [](QLineEdit *edit) { return qobject_cast<const QIntValidator *>(edit->validator())->top(); };
        // The validators' upper limits follow the document: its width for X and W, its height for
        // Y and H.
        QCOMPARE(top(panel->startXEdit()), 200);
        QCOMPARE(top(panel->widthEdit()), 200);
        QCOMPARE(top(panel->startYEdit()), 150);
        QCOMPARE(top(panel->heightEdit()), 150);

        // Dragged left of and above the start, the panel shows W 1 and H 1 while the
        // dragged box is what gets selected.
        f().drag(QPoint(50, 40), QPoint(20, 10));
        QCOMPARE(panelTexts(marquee), (QStringList{"50", "40", "1", "1"}));
        QCOMPARE(f().selectedBox(), QRect(20, 10, 31, 31));

        // A typed width is what gets selected: 100 columns from X.
        f().drag(QPoint(10, 10), QPoint(40, 30));
        // Both ends count: W is 40 - 10 + 1 = 31 and H is 30 - 10 + 1 = 21.
        QCOMPARE(panelTexts(marquee), (QStringList{"10", "10", "31", "21"}));
        // Selecting the old text makes the typed digits replace it; otherwise they would be added
        // to the 31.
        panel->widthEdit()->selectAll();
        QTest::keyClicks(panel->widthEdit(), "100");
        QTest::keyClick(panel->widthEdit(), Qt::Key_Return);
        QCOMPARE(f().selectedBox(), QRect(10, 10, 100, 21));
        QCOMPARE(f().selectedCount(), 100 * 21);
        // The end corner is derived from the panel: X + W - 1 = 10 + 100 - 1 = 109, and Y + H - 1
        // = 10 + 21 - 1 = 30.
        QCOMPARE(tool->getEndCorner(), QPointF(109, 30));

        // Ok adds the box once more, by the current mode.
        tool->getModeWidget()->modeButton(KelvSelection::Subtract)->click();
        // A height of 5 covers rows 10 to 14. Taken from the selected rows 10 to 30, it leaves
        // rows 15 to 30, which are 16.
        panel->heightEdit()->setText("5");
        panel->okButton()->click();
        QCOMPARE(f().selectedBox(), QRect(10, 15, 100, 16));

        // A width past the canvas is limited to it.
        panel->widthEdit()->setText("300");
        // W is cut to what remains right of X: 200 - 10 = 190.
        QCOMPARE(panelTexts(marquee), (QStringList{"10", "10", "190", "5"}));

        tool->disActive();
        QVERIFY(marquee->getWidget()->isHidden());
    }

    void fractionalPressMovesToWholePixels()
    {
        auto tool = openWith(Kind::Rectangle, 0.5f);
        auto *marquee = static_cast<KelvToolRectangularMarquee *>(tool.get());
        f().hover(QPoint(21, 23));
        f().press(QPoint(21, 23)); // canvas (10.5, 11.5)
        QCOMPARE(panelTexts(marquee), (QStringList{"10", "11", "1", "1"}));
        // The press moves the start corner itself to the whole pixels in the panel, so the
        // fraction is already gone before the first move.
        QCOMPARE(tool->getStartCorner(), QPointF(10, 11));
        f().moveTo(QPoint(61, 41)); // canvas (30.5, 20.5): W and H change
        // The sizes are counted between whole pixels: 30 - 10 + 1 = 21 and 20 - 11 + 1 = 10.
        QCOMPARE(panelTexts(marquee), (QStringList{"10", "11", "21", "10"}));
        QCOMPARE(tool->getEndCorner(), QPointF(30, 20)); // X + W - 1, Y + H - 1
        f().release(QPoint(61, 41));
        QCOMPARE(f().selectedBox(), QRect(10, 11, 21, 10));
    }

    void colourPicking_data() { bothKinds(); }
    void colourPicking()
    {
        QFETCH(Kind, kind);
        auto tool = openWith(kind);
        // Switched on after the activation, so the tool has to respect a change made while it is
        // already current.
        f().document()->setColorPickerMode(true);
        f().drag(QPoint(10, 10), QPoint(40, 30));
        // The rectangle leaves the clicks to the colour picker; the ellipse still draws.
        QCOMPARE(f().selection()->getPathCount(), kind == Kind::Rectangle ? 0 : 1);
        QCOMPARE(f().document()->hasSelection(), kind == Kind::Ellipse);
    }

    void outlineWhileDragging_data() { bothKinds(); }
    void outlineWhileDragging()
    {
        QFETCH(Kind, kind);
        auto tool = openWith(kind);
        const QImage plain = snapshot();
        // The fixture's picture is grey 48, below the limit of 160 in brightPixels. Inverted it
        // becomes 207, so the bright pixels are those of the outline.
        QCOMPARE(brightPixels(plain), 0);
        f().hover(QPoint(10, 10));
        f().press(QPoint(10, 10));
        QCOMPARE(snapshot(), plain); // nothing before the pointer moves
        f().moveTo(QPoint(60, 40));
        const QImage outlined = snapshot();
        // An outline around the box, inverting the picture beneath; none inside.
        const int bright = brightPixels(outlined);
        // The box is 50 x 30, so a thin line around it takes about 160 pixels for the rectangle
        // and about 130 for the ellipse. The upper limit leaves room for a thicker line but would
        // catch a filled shape, which has more than 1000.
        QVERIFY2(bright > 100 && bright < 400, qPrintable(QString::number(bright)));
        // This is the middle of the box, where the picture must look untouched.
        QCOMPARE(qGray(outlined.pixel(35, 25)), qGray(plain.pixel(35, 25)));
        if (kind == Kind::Rectangle) {
            // The line may be drawn on either side of the box's edge, so both neighbouring pixels
            // are accepted.
            QVERIFY(qGray(outlined.pixel(35, 10)) > 160 || qGray(outlined.pixel(35, 9)) > 160);
            QVERIFY(qGray(outlined.pixel(60, 25)) > 160 || qGray(outlined.pixel(59, 25)) > 160);
        }
        f().release(QPoint(60, 40));
        // The release takes the outline away, although the selection it adds remains.
        QCOMPARE(brightPixels(snapshot()), 0);
    }

    void tinyEllipseDrawsNothingButIsAdded()
    {
        // At scale 0.01 one view pixel is a hundredth of a canvas pixel.
        auto tool = openWith(Kind::Ellipse, 0.01f);
        const QImage plain = snapshot();
        f().hover(QPoint(1000, 1000));
        f().press(QPoint(1000, 1000));
        f().moveTo(QPoint(1001, 1001));
        const QPointF box = tool->getEndCorner() - tool->getStartCorner();
        // One view pixel gives a box of about 0.01 on each side; the upper limit of 0.02 allows
        // for rounding in the scale.
        QVERIFY(box.x() > 0 && box.x() < 0.02 && box.y() > 0 && box.y() < 0.02);
        QCOMPARE(snapshot(), plain);
        f().release(QPoint(1001, 1001));
        // Too small to draw is not the same as no movement: the box isn't empty, so the release
        // still adds its path.
        QCOMPARE(f().selection()->getPathCount(), 1);
        QCOMPARE(f().selection()->getPath(0)->getType(), int(KelvSelectionPath::Ellipse));
    }

    void featherReachesTheSelection()
    {
        auto tool = openWith(Kind::Rectangle);
        tool->getModeWidget()->featherSpin()->setValue(4);
        f().drag(QPoint(50, 50), QPoint(100, 100));
        // The centre lies 25 pixels from the nearest edge, too far for a feather of 4 to weaken
        // it.
        QCOMPARE(f().maskAt(75, 75), 255);
        const int edge = f().maskAt(50, 75);
        QVERIFY2(edge > 0 && edge < 255, qPrintable(QString::number(edge)));
        // Column 47 is three columns outside the box, so the feather spreads outwards as well as
        // softening the edge.
        QVERIFY(f().maskAt(47, 75) > 0);
    }

    // The option bar of the active marquee; KELV_SCREENSHOT_DIR keeps a picture of it.
    void optionBar()
    {
        // Built here and not by openWith, because the tool has to be constructed while the
        // application folder is current for its button images to load.
        auto marquee = inApplicationFolder([] { return std::make_unique<KelvToolRectangularMarquee>(nullptr); });
        f().open(200, 150);
        f().activate(marquee.get());
        f().drag(QPoint(10, 10), QPoint(40, 30));
        QWidget *bar = marquee->getWidget();
        const QImage picture = bar->grab().toImage();
        QVERIFY(!marquee->getModeWidget()->isHidden() && !marquee->getMarqueeWidget()->isHidden());
        for (int mode = 0; mode < 4; ++mode) {
            QAbstractButton *button = marquee->getModeWidget()->modeButton(mode);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->width(), 23);
        }
        QVERIFY(picture.width() >= marquee->getModeWidget()->width() + marquee->getMarqueeWidget()->width());
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        // An unset variable gives an empty string, and then no picture is written.
        if (!folder.isEmpty())
            QVERIFY(picture.save(folder + QStringLiteral("/selection-option-bar.png")));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKelvBoxSelection)
#include "tst_kelvboxselection.moc"
