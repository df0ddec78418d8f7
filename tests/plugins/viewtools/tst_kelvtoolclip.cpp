/*
 * Feeds a crop tool with mouse, key and typed input on a 400 x 300 document and compares its
 * rectangle, its option bar and the cropped layers with worked-out values. Points are given in
 * image pixels and go through view() to the tool's mouse handlers; the test of the cut size sends
 * real events to the canvas instead. Each test opens its own document and builds a tool on the
 * stack, which must be active on that document before it takes input. A crop that succeeds ends
 * the tool by itself; the other tests end it with disActive().
 */
#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvTestLayers.h"
#include "KelvTextLayer.h"
#include "KelvToolClip.h"
#include "KelvToolClipWidget.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

// The crop tool: the rectangle dragged, moved, typed and held to a proportion, its size
// rule, and the crop of every layer in one undo step.
class TestKelvToolClip : public KelvFilterTestCase
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    KelvLayerManager *layers() { return m_fixture->document()->getLayerManager(); }

    // A 400 x 300 document shown at 100 % in a view of its size.
    void openDocument()
    {
        // At one image pixel to a view pixel, whole image coordinates meet whole view points, so
        // the rounding in view() loses nothing and the tests can compare rectangles exactly.
        m_fixture->open(KelvGLTest::patternImage(400, 300));
        canvas()->setWindowSize(QRect(0, 0, 400, 300));
        canvas()->setScale(1, true);
        canvas()->moveToCenter(true);
    }
    // The view point of image point (x, y).
    QPoint view(double x, double y) { return canvas()->canvasCoordtoUI(QPointF(x, y)).toPoint(); }
    void press(KelvToolClip &tool, double x, double y)
    {
        const QPoint at = view(x, y);
        tool.onMousePressed(at.x(), at.y());
    }
    void move(KelvToolClip &tool, double x, double y)
    {
        const QPoint at = view(x, y);
        tool.onMouseMoved(at.x(), at.y());
    }
    // The release is given as (0, 0) although the drag ends at `to`: the rectangle expected
    // afterwards is that of the last move, so the place of the release must not enter into it.
    void drag(KelvToolClip &tool, QPointF from, QPointF to)
    {
        press(tool, from.x(), from.y());
        move(tool, to.x(), to.y());
        tool.onMouseReleased(0, 0);
    }
    // QLineEdit::setText() does not emit textEdited, which Qt keeps for input by the user, so the
    // signal is emitted by hand to make the change count as typing.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    // Makes a deep copy of the pixels, so that a picture taken before the crop stays as it was
    // while the layer itself is changed.
    static QByteArray bytesOf(KelvLayer *layer)
    {
        KelvPictureHost *host = layer->getPictureHost();
        return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
    }

private slots:
    void proportionOnTheEndCorner_data()
    {
        QTest::addColumn<QString>("proportion");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRect>("rect");
        // The first two rows share one drag of 100 x 30 pixels. Free takes it as it is; 1:1 keeps
        // the width of 100 and makes the height follow it.
        QTest::newRow("free") << "free" << QPointF(50, 50) << QPointF(150, 80) << QRect(50, 50, 100, 30);
        QTest::newRow("1:1") << "1:1" << QPointF(50, 50) << QPointF(150, 80) << QRect(50, 50, 100, 100);
        // The width of 120 decides: 120 * 3 / 4 = 90, whatever the 20 pixels dragged downwards.
        QTest::newRow("4:3") << "4:3" << QPointF(20, 20) << QPointF(140, 40) << QRect(20, 20, 120, 90);
        // The height stops at the canvas and the width shrinks to match.
        QTest::newRow("1:1 near the bottom") << "1:1" << QPointF(50, 250) << QPointF(150, 280)
                                             << QRect(50, 250, 50, 50);
        // The 10 pixels upwards only give the direction. The height becomes the width, 60, so the
        // rectangle reaches from y = 100 up to y = 40.
        QTest::newRow("1:1 upwards") << "1:1" << QPointF(100, 100) << QPointF(160, 90) << QRect(100, 40, 60, 60);
    }
    void proportionOnTheEndCorner()
    {
        QFETCH(QString, proportion);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRect, rect);
        openDocument();
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.setProportion(proportion);
        drag(tool, from, to);
        QCOMPARE(tool.clipRect(), rect);
        tool.disActive();
    }

    void proportionRatios()
    {
        openDocument();
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        auto *list = tool.panel()->findChild<QComboBox *>(QStringLiteral("propSelect"));
        // Indexed by the position in the list, so an entry added to the list needs its ratio here
        // at the same place. Entry 0 is a filler, as the loop starts at 1; entry 1 is the
        // proportion of the 400 x 300 document.
        const double expected[] = {1.0, 400.0 / 300.0, 1, 4.0 / 3, 0.75, 16.0 / 9, 0.5625, 1.25, 0.8, 1 / 0.618, 0.618};
        for (int i = 1; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            QCOMPARE(tool.ratio(), expected[i]);
        }
        list->setCurrentIndex(0); // free keeps the ratio
        // 0.618 is what the last pass of the loop left behind, so the check also depends on that
        // entry staying last in the list.
        QCOMPARE(tool.ratio(), 0.618);
        tool.disActive();
    }

    // Grabbing the start corner keeps the opposite one; moving stops at the last column;
    // typed values act on the corners directly.
    void editingTheRectangle()
    {
        openDocument();
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        drag(tool, QPointF(100, 100), QPointF(200, 150));
        // The press falls on the start corner, so that corner goes to (60, 120) while (200, 150)
        // stays: 200 - 60 = 140 wide and 150 - 120 = 30 high.
        drag(tool, QPointF(100, 100), QPointF(60, 120));
        QCOMPARE(tool.clipRect(), QRect(60, 120, 140, 30));

        // A press inside the rectangle, away from its corners, moves it whole. The 350 pixels to
        // the right would carry the far edge from 200 to 550; it stops at 399 and the width stays
        // 140.
        press(tool, 150, 130);
        move(tool, 500, 130);
        tool.onMouseReleased(0, 0);
        // The larger x of both corners is taken, so the check does not depend on which of them is
        // the right one.
        QCOMPARE(std::max(tool.startPoint().x(), tool.endPoint().x()), 399.0);
        QCOMPARE(tool.clipRect().width(), 140);

        KelvToolClipWidget *bar = tool.panel();
        // The start goes to (100, 20) and the width of -50 puts the end corner at x = 50.
        // clipRect() gives the same area with a positive size, from x = 50, while the field keeps
        // the sign that was typed.
        type(bar->startXEdit(), QStringLiteral("100"));
        type(bar->startYEdit(), QStringLiteral("20"));
        type(bar->widthEdit(), QStringLiteral("-50"));
        type(bar->heightEdit(), QStringLiteral("40"));
        QCOMPARE(tool.clipRect(), QRect(50, 20, 50, 40));
        QCOMPARE(bar->widthEdit()->text(), QStringLiteral("-50"));
        tool.disActive();
    }

    void tooSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("crops");
        // 4 x 4 has 16 pixels and is cropped; 15 x 1 and 5 x 3 have 15 and are refused. 1 x 30 is
        // refused with its 30 pixels, so the area alone does not decide.
        QTest::newRow("4 x 4") << QSize(4, 4) << true;
        QTest::newRow("15 x 1") << QSize(15, 1) << false;
        QTest::newRow("2 x 1") << QSize(2, 1) << false;
        QTest::newRow("1 x 30") << QSize(1, 30) << false;
        QTest::newRow("5 x 3") << QSize(5, 3) << false;
    }
    void tooSmall()
    {
        QFETCH(QSize, size);
        QFETCH(bool, crops);
        openDocument();
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        drag(tool, QPointF(10, 10), QPointF(10 + size.width(), 10 + size.height()));
        tool.apply();
        // A refused crop leaves the canvas 400 wide and the tool active, with one message; an
        // accepted one resizes the canvas, ends the tool and reports nothing.
        QCOMPARE(canvas()->getCanvasWidth(), crops ? size.width() : 400);
        QCOMPARE(tool.isActive(), !crops);
        QCOMPARE(m_fixture->messages(),
                 crops ? QStringList() : QStringList{"Error: No region selected, or the region is too small."});
        // Needed for the refused rows; after the 4 x 4 crop the tool is already inactive here.
        tool.disActive();
    }

    // Every layer cut to the crop in one step: a layer partly outside keeps its overlap at
    // a non-negative place, a text layer only moves, a layer outside shows nothing.
    void cropsEveryLayer()
    {
        openDocument();
        KelvLayer *partly = kelvTestRasterLayer(QStringLiteral("partly"), 100, 80, 7);
        partly->setPosition(QPointF(30, 40));
        layers()->addLayer(partly, false);
        KelvLayer *outside = kelvTestRasterLayer(QStringLiteral("outside"), 40, 40, 3);
        outside->setPosition(QPointF(300, 200));
        layers()->addLayer(outside, false);
        auto *text = new KelvTextLayer(QStringLiteral("Words"));
        text->setHtml(QStringLiteral("Kelvari"));
        text->setPosition(QPointF(120, 90));
        layers()->addLayer(text, false);
        // The background is made active so that the check after the crop can tell whether the
        // active layer was kept.
        layers()->setActiveLayer(0);
        // Both copies must be taken before the crop, as they are what the undo has to bring back.
        const QByteArray background = bytesOf(m_fixture->layer());
        const QByteArray partlyBytes = bytesOf(partly);
        KelvHistory *history = m_fixture->document()->getHistory();
        const int before = history->getMemoCount();

        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        // Cuts 200 x 100 pixels from (50, 60). The layer at (30, 40) ends at (130, 120), so 80 x
        // 60 of it remain, at (0, 0); the text goes from (120, 90) to (70, 30); the layer at (300,
        // 200) lies wholly beyond (250, 160).
        drag(tool, QPointF(50, 60), QPointF(250, 160));
        const QPoint inside = view(100, 100);
        // A double click inside the rectangle applies the crop, as apply() does in the size test.
        tool.onMouseDoubleClicked(inside.x(), inside.y());
        QVERIFY(!tool.isActive());
        QCOMPARE(history->getMemoCount(), before + 1);
        QCOMPARE(canvas()->getCanvasWidth(), 200);
        QCOMPARE(canvas()->getCanvasHeight(), 100);
        QCOMPARE(layers()->getActiveLayer(), layers()->getLayer(0));

        QCOMPARE(m_fixture->layer()->getWidth(), 200);
        QCOMPARE(partly->getPosition(), QPointF(0, 0));
        QCOMPARE(QSize(partly->getWidth(), partly->getHeight()), QSize(80, 60));
        QCOMPARE(text->getPosition(), QPointF(70, 30));
        KelvPictureHost *strip = outside->getPictureHost();
        // Looks at the fourth byte of each pixel, its alpha; what the colour bytes hold does not
        // matter in a transparent pixel.
        for (qint64 i = 3; i < strip->byteSize(); i += 4)
            QCOMPARE(int(strip->getData()[i]), 0);

        // A single step back must restore the canvas size, the pixels and the positions together.
        // The layers are fetched from the manager again, so the checks do not rely on the old
        // pointers.
        history->stepBackward();
        QCOMPARE(canvas()->getCanvasWidth(), 400);
        QCOMPARE(canvas()->getCanvasHeight(), 300);
        auto *restored = qobject_cast<KelvLayer *>(layers()->getLayer(1));
        QCOMPARE(restored->getPosition(), QPointF(30, 40));
        QCOMPARE(bytesOf(restored), partlyBytes);
        QCOMPARE(bytesOf(qobject_cast<KelvLayer *>(layers()->getLayer(0))), background);
        QCOMPARE(layers()->getLayer(3)->getPosition(), QPointF(120, 90));
    }

    // A rectangle dragged with the mouse on the view at 200 %, where its corners fall on
    // half pixels: the bar shows the size that Return then cuts.
    void barShowsTheCutSize_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // The sign gives the direction of the drag and is shown in the bar, while the canvas gets
        // the absolute size. The half pixel is dropped in both directions: 99.5 gives 99 and
        // -100.5 gives -100.
        QTest::addColumn<QSize>("cut");
        // (10.5, 20.5) to (110, 90.5): 99.5 x 70 pixels apart, cut to 99 x 70.
        QTest::newRow("down right") << QPoint(21, 41) << QPoint(220, 181) << QSize(99, 70);
        // (110.5, 90.5) to (10, 20): the same drawn backwards, shown negative.
        QTest::newRow("up left") << QPoint(221, 181) << QPoint(20, 40) << QSize(-100, -70);
    }
    void barShowsTheCutSize()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QSize, cut);
        openDocument();
        // This local name hides the view() helper: the points of the table are view points already
        // and go to the widget unconverted.
        KelvCanvas *view = canvas();
        view->resize(400, 300);
        view->show();
        // The events below go to a real window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // The scale counts image pixels to a view pixel, so 0.5 shows the picture at 200 %. With
        // the origin at zero, view point 21 is image point 10.5.
        view->setScale(0.5f, true);
        view->setOrigin(QPointF(), true);
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        m_fixture->document()->setCurrentTool(&tool); // as the main window makes it, so keys reach it
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        KelvToolClipWidget *bar = tool.panel();
        QCOMPARE(bar->widthEdit()->text(), QString::number(cut.width()));
        QCOMPARE(bar->heightEdit()->text(), QString::number(cut.height()));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!tool.isActive());
        QCOMPARE(QSize(view->getCanvasWidth(), view->getCanvasHeight()),
                 QSize(qAbs(cut.width()), qAbs(cut.height())));
        view->hide();
    }

    void optionBar()
    {
        openDocument();
        KelvToolClip tool(nullptr);
        tool.active(m_fixture->document());
        KelvToolClipWidget *bar = tool.panel();
        QVERIFY(bar->isVisible());
        drag(tool, QPointF(40, 30), QPointF(240, 130));
        QCOMPARE(bar->widthEdit()->text(), QStringLiteral("200"));
        // Space presses a focused button in Qt, so this crops through the bar's own button, found
        // by its object name.
        QTest::keyClick(bar->findChild<QWidget *>(QStringLiteral("okBtn")), Qt::Key_Space);
        QCOMPARE(canvas()->getCanvasWidth(), 200);
        QVERIFY(!bar->isVisible());
        // With the variable set, a picture of the bar is saved to that folder. The crop has hidden
        // the bar, so it is shown again for the grab.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            bar->show();
            bar->grab().save(QDir(folder).filePath(QStringLiteral("crop-bar.png")));
            bar->hide();
        }
    }
};

// Supplies main() with the application object that widgets need. The .moc file has to be included
// below, since the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestKelvToolClip)
#include "tst_kelvtoolclip.moc"
