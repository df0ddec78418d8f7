/*
 * Exercises the dock title bar, the collapsing dock and the drag eater with the events a user
 * would cause, sent straight to the widgets. A double click on the bar does nothing until
 * doubleClickToggles is set; then it toggles the KelvDockWidget around the bar, or comes out as
 * the doubleClicked signal if there is none. Tests that depend on spacing in time do not wait:
 * they give the dock a clock that reads a local number, and change that number.
 */
#include "KelvDockTitleBar.h"
#include "KelvDockWidget.h"
#include "KelvdragEnterEventEater.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// A main window with one bottom dock under a KelvDockTitleBar.
struct DockedWindow {
    DockedWindow()
    {
        dock->setWidget(new QLabel(QStringLiteral("content")));
        dock->setTitleBarWidget(titleBar);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.setCentralWidget(new QLabel(QStringLiteral("centre")));
        window.resize(600, 400);
        window.show();
    }

    // Members are built in this order, and each needs the one before: the dock takes the window as
    // parent, the title bar takes the dock. The window owns both through Qt's parent links, so the
    // plain pointers are not deleted here.
    QMainWindow window;
    KelvDockWidget *dock = new KelvDockWidget(QStringLiteral("Dock"), &window);
    KelvDockTitleBar *titleBar = new KelvDockTitleBar(dock);
};

// A widget that takes every drag and drop it is offered, and counts them.
class DropTarget : public QWidget
{
public:
    // Qt passes drag events over a widget that does not accept drops, so without this seen would
    // stay 0 even with no eater installed.
    DropTarget() { setAcceptDrops(true); }
    // Shared by both handlers, so 0 means that neither an enter nor a drop got through.
    int seen = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++seen;
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        ++seen;
        event->acceptProposedAction();
    }
};

} // namespace

// The main window's docks: their title bar, collapsing, and the drag-and-drop eater.
class TestKelvDockWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Close button, title, stretch, information text and the owner's tool bar, in a row.
    void titleBarRow()
    {
        KelvDockTitleBar bar;
        auto *row = qobject_cast<QHBoxLayout *>(bar.layout());
        QVERIFY(row);
        // Checked before the items are used, because itemAt() returns null past the end of the
        // row.
        QCOMPARE(row->count(), 5);
        auto *closeBar = qobject_cast<QToolBar *>(row->itemAt(0)->widget());
        QVERIFY(closeBar);
        QCOMPARE(closeBar->actions().size(), 1);
        QCOMPARE(closeBar->actions().first()->text(), QStringLiteral("close"));
        QCOMPARE(closeBar->size(), QSize(20, 16));
        QVERIFY(row->itemAt(2)->spacerItem());
        QCOMPARE(row->itemAt(4)->widget(), static_cast<QWidget *>(bar.getToolBar()));
        QCOMPARE(bar.property("class").toString(), QStringLiteral("docktitlebar"));
        QCOMPARE(bar.getToolBar()->property("class").toString(), QStringLiteral("titlebarsub"));
        QCOMPARE(row->contentsMargins(), QMargins(5, 0, 0, 0));

        // The two labels are told apart by position alone: 1 is the title, 3 the information text.
        auto *title = qobject_cast<QLabel *>(row->itemAt(1)->widget());
        auto *info = qobject_cast<QLabel *>(row->itemAt(3)->widget());
        bar.setWindowTitle(QStringLiteral("Picture Wall"));
        QCOMPARE(title->text(), QStringLiteral("Picture Wall"));
        emit bar.updateInfo(QStringLiteral("12 pictures"));
        QCOMPARE(info->text(), QStringLiteral("12 pictures"));

        bar.hideCloseButton();
        // Asks isHidden() rather than isVisible(), because the bar itself is never shown and
        // isVisible() would be false in any case.
        QVERIFY(closeBar->isHidden());
    }

    // The close button hides the dock first, then says so.
    void closeHidesThenEmits()
    {
        DockedWindow docked;
        // The dock must really be on screen first; otherwise it would count as not visible
        // whatever the button did.
        QVERIFY(QTest::qWaitForWindowExposed(&docked.window));
        // Samples the dock's visibility at the moment of the signal. A signal sent before hiding
        // would record true, and a second signal would add a second entry, so the comparison fixes
        // both the order and the number.
        QList<bool> visibleWhenTold;
        connect(docked.titleBar, &KelvDockTitleBar::closeDock, this,
                [&] { visibleWhenTold << docked.dock->isVisible(); });
        docked.titleBar->findChild<QToolBar *>()->actions().first()->trigger();
        QCOMPARE(visibleWhenTold, QList<bool>({false}));
    }

    // Pressing and dragging the title leaves a movable, floatable dock in place.
    void draggingTheTitleMovesNothing()
    {
        DockedWindow docked;
        // Both features are switched on so that staying in place is due to the title bar and not
        // to a dock that could not move anyway.
        docked.dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QVERIFY(QTest::qWaitForWindowExposed(&docked.window));
        const QRect before = docked.dock->geometry();
        QTest::mousePress(docked.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
        // Goes from (80, -20) at step 1 to (260, -245) at step 10, the point of release: far above
        // the bar and well past the distance at which Qt starts a drag.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(docked.titleBar, QPoint(60 + step * 20, 5 - step * 25));
        QTest::mouseRelease(docked.titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(260, -245));
        QVERIFY(!docked.dock->isFloating());
        QCOMPARE(docked.window.dockWidgetArea(docked.dock), Qt::BottomDockWidgetArea);
        QCOMPARE(docked.dock->geometry(), before);
    }

    // With toggling on, a double click collapses to the title bar and the next one
    // restores the height; with it off, nothing happens.
    void doubleClickCollapsesAndExpands()
    {
        DockedWindow docked;
        // The clock lambda holds a reference, so assigning to now moves the dock's time.
        qint64 now = 0;
        docked.dock->setClock([&] { return now; });
        QVERIFY(QTest::qWaitForWindowExposed(&docked.window));
        const int height = docked.dock->height();

        // Toggling is off at first. This click must not count for the spacing either: the next one
        // comes at the same time 0 and has to be accepted.
        QTest::mouseDClick(docked.titleBar, Qt::LeftButton);
        QVERIFY(docked.dock->isExpanded());

        docked.titleBar->doubleClickToggles = true;
        QTest::mouseDClick(docked.titleBar, Qt::LeftButton);
        QVERIFY(!docked.dock->isExpanded());
        QCOMPARE(docked.dock->maximumHeight(), docked.titleBar->height());
        // Moves past the 50 ms spacing after the toggle at 0; without it the next double click
        // would be ignored.
        now = 100;
        QTest::mouseDClick(docked.titleBar, Qt::LeftButton);
        QVERIFY(docked.dock->isExpanded());
        // Expanding sets the maximum to the height from before the collapse, not to Qt's unlimited
        // default.
        QCOMPARE(docked.dock->maximumHeight(), height);
    }

    void togglesAreSpaced_data()
    {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<bool>("expanded");
        // The very first toggle is accepted even with the clock at 0, so a dock never toggled must
        // not be treated as one toggled at time 0.
        QTest::newRow("once") << QList<qint64>{0} << false;
        QTest::newRow("30 ms apart act once") << QList<qint64>{1000, 1030} << false;
        QTest::newRow("49 ms apart act once") << QList<qint64>{1000, 1049} << false;
        // The limit itself is accepted: 1050 - 1000 = 50 toggles again, while 49 in the row above
        // does not.
        QTest::newRow("50 ms apart act twice") << QList<qint64>{1000, 1050} << true;
        // Spacing counts from the last accepted toggle.
        QTest::newRow("ignored toggle does not restart") << QList<qint64>{1000, 1030, 1060} << true;
    }

    void togglesAreSpaced()
    {
        QFETCH(QList<qint64>, times);
        QFETCH(bool, expanded);
        KelvDockWidget dock(QStringLiteral("Dock"));
        qint64 now = 0;
        dock.setClock([&] { return now; });
        // In the last row, 1000 collapses, 1030 is ignored, and 1060 expands because it lies 60 ms
        // after 1000, although only 30 ms after the ignored call.
        for (qint64 time : times) {
            now = time;
            dock.expandOrCollapse();
        }
        QCOMPARE(dock.isExpanded(), expanded);
    }

    // Without a KelvDockWidget around it, the bar reports the double click instead.
    void doubleClickOutsideADockIsReported()
    {
        QWidget holder;
        auto *bar = new KelvDockTitleBar(&holder);
        QSignalSpy reported(bar, &KelvDockTitleBar::doubleClicked);
        QTest::mouseDClick(bar, Qt::LeftButton);
        // With toggling off the double click is not even reported.
        QCOMPARE(reported.size(), 0);
        bar->doubleClickToggles = true;
        QTest::mouseDClick(bar, Qt::LeftButton);
        QCOMPARE(reported.size(), 1);
    }

    // A watched widget neither accepts a drag nor receives the drop; other events pass.
    void eaterSwallowsDragAndDrop()
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
        // The unguarded widget shows that such an event does arrive and is accepted, which gives
        // the zero count further down its meaning.
        DropTarget open;
        QDragEnterEvent offered(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&open, &offered);
        QVERIFY(offered.isAccepted());
        QCOMPARE(open.seen, 1);

        DropTarget guarded;
        KelvdragEnterEventEater eater;
        guarded.installEventFilter(&eater);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guarded, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guarded, &move);
        QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&guarded, &drop);
        // DropTarget does not count moves, so the move event is judged by its accepted flag
        // instead.
        QCOMPARE(guarded.seen, 0);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!move.isAccepted());

        guarded.setWindowTitle(QStringLiteral("still reached"));
        QResizeEvent resize(QSize(10, 10), QSize(5, 5));
        QVERIFY(QApplication::sendEvent(&guarded, &resize));
    }
};

QTEST_MAIN(TestKelvDockWidgets)
#include "tst_kelvdockwidgets.moc"
