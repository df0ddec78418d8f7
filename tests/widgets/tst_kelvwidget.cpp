/*
 * Tests the frame window that wraps a content widget and supplies its title bar and resizable
 * border. The static geometry helpers are checked with plain rectangles; the rest runs on a shown
 * frame that init builds afresh for each case and cleanup deletes. Border gestures are sent to the
 * content, and the frame takes them before the content sees them. Whether a resize goes to the
 * window system or is followed by the frame itself depends on the flag handed to the test frame at
 * construction.
 */
#include "KelvGlobalSettings.h"
#include "KelvMouse.h"
#include "KelvWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Content that counts the mouse moves that reach it.
class Content : public QMainWindow
{
public:
    // Without tracking, Qt does not deliver moves made with no button held, and the counter would
    // stay at 0 for the wrong reason.
    Content() { setMouseTracking(true); }
    // Counts what got past the frame: a move over the border is consumed there and leaves this
    // unchanged.
    int moves = 0;
    bool refuseClose = false;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        ++moves;
        QMainWindow::mouseMoveEvent(event);
    }
    // The accepted or ignored event becomes the result of close(), which is how the content can
    // veto closing.
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

// A frame whose window-system resize is either taken (recorded) or refused.
class Frame : public KelvWidget
{
public:
    // The answer to resize requests is fixed here, so a test that wants the other answer needs a
    // new frame.
    Frame(QWidget *content, bool systemResize)
        : KelvWidget(content, nullptr, KelvTitleWidget::TitleButtonFlag(15))
        , m_systemResize(systemResize)
    {
    }
    // Stays empty if the request is refused.
    Qt::Edges handedEdges;

protected:
    // The return value tells the frame who does the resizing: true means the window system has
    // taken it, false makes the frame follow the mouse itself.
    bool startSystemResize(Qt::Edges edges) override
    {
        if (m_systemResize)
            handedEdges = edges;
        return m_systemResize;
    }

private:
    bool m_systemResize;
};

// The primary screen without the space reserved by the desktop, such as task bars. This is the
// geometry expected of a maximised frame.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestKelvWidget : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function and again before each data row, so counters and
    // window state start fresh.
    void init()
    {
        m_content = new Content;
        m_frame = new Frame(m_content, m_systemResize);
        m_frame->setGeometry(kGeometry);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        // The window system may apply the geometry late, and the tests compute their mouse
        // positions from kGeometry, so they must not start before it holds.
        QTRY_COMPARE(m_frame->geometry(), kGeometry);
    }

    // Also called by a test that needs a differently built frame. Clearing m_systemResize makes
    // manual resizing the default again, and the global settings drop their pointer to the content
    // so that it does not reach the next case.
    void cleanup()
    {
        delete m_frame;
        m_frame = nullptr;
        m_systemResize = false;
        KelvGlobalSettings::getInstance()->setUI(nullptr);
    }

    void regionOfAPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        // Regions are numbered row by row: 0 to 2 along the top, 3 left, 4 inside, 5 right, 6 to 8
        // along the bottom.
        QTest::addColumn<int>("region");
        // Window 100..499 x 100..399.
        QTest::newRow("top-left corner") << QPoint(100, 100) << 0;
        // The band is five pixels wide, 100 to 104, so 105 is already inside.
        QTest::newRow("top-left band end") << QPoint(104, 104) << 0;
        QTest::newRow("just inside") << QPoint(105, 105) << 4;
        QTest::newRow("top") << QPoint(300, 102) << 1;
        QTest::newRow("top-right") << QPoint(499, 100) << 2;
        QTest::newRow("left") << QPoint(103, 250) << 3;
        // At the far side the band is 495 to 499. QRect::right() is left + width - 1, here 100 +
        // 400 - 1 = 499.
        QTest::newRow("right band start") << QPoint(495, 250) << 5;
        QTest::newRow("before right band") << QPoint(494, 250) << 4;
        QTest::newRow("bottom-left") << QPoint(100, 399) << 6;
        QTest::newRow("bottom") << QPoint(300, 395) << 7;
        QTest::newRow("bottom-right") << QPoint(499, 399) << 8;
        // Points outside the window count as inside, not as border. In the next row x lies within
        // the left band but y is above the window, so both coordinates have to be checked.
        QTest::newRow("left of the window") << QPoint(99, 250) << 4;
        QTest::newRow("above the left band") << QPoint(102, 40) << 4;
    }

    void regionOfAPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(int, region);
        QCOMPARE(int(KelvWidget::regionAt(QRect(100, 100, 400, 300), point)), region);
    }

    void regionEdges()
    {
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::TopLeft), Qt::TopEdge | Qt::LeftEdge);
        // The conversion gives both sides of the comparison the same type; the corner cases get it
        // from combining two edges.
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::Top), Qt::Edges(Qt::TopEdge));
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::TopRight), Qt::TopEdge | Qt::RightEdge);
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::Left), Qt::Edges(Qt::LeftEdge));
        // No edges at all, so a press here cannot start a resize.
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::Inside), Qt::Edges());
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::Right), Qt::Edges(Qt::RightEdge));
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::BottomLeft), Qt::BottomEdge | Qt::LeftEdge);
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::Bottom), Qt::Edges(Qt::BottomEdge));
        QCOMPARE(KelvWidget::edgesOf(KelvWidget::BottomRight), Qt::BottomEdge | Qt::RightEdge);
    }

    void resizedGeometry_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("expected");
        // From 100..499 x 100..399, at least 200 x 100.
        QTest::newRow("left outward") << 3 << QPoint(-50, 9) << QRect(50, 100, 450, 300);
        // Moving by 300 would leave a width of 100. The minimum of 200 wins and the right edge
        // stays at 499, which puts the left one at 300 instead of 400.
        QTest::newRow("left past the minimum") << 3 << QPoint(300, 0) << QRect(300, 100, 200, 300);
        QTest::newRow("right") << 5 << QPoint(30, 0) << QRect(100, 100, 430, 300);
        QTest::newRow("right past the minimum") << 5 << QPoint(-300, 0) << QRect(100, 100, 200, 300);
        QTest::newRow("top") << 1 << QPoint(7, -20) << QRect(100, 80, 400, 320);
        // The same rule vertically: 300 - 250 = 50 is below the minimum of 100, so the top stops
        // at 300 and the bottom edge stays in place.
        QTest::newRow("top past the minimum") << 1 << QPoint(0, 250) << QRect(100, 300, 400, 100);
        QTest::newRow("bottom-right") << 8 << QPoint(30, 40) << QRect(100, 100, 430, 340);
        QTest::newRow("top-left") << 0 << QPoint(-10, -20) << QRect(90, 80, 410, 320);
        QTest::newRow("inside") << 4 << QPoint(-10, -20) << QRect(100, 100, 400, 300);
    }

    void resizedGeometry()
    {
        QFETCH(int, region);
        QFETCH(QPoint, offset);
        QFETCH(QRect, expected);
        QCOMPARE(KelvWidget::resizedGeometry(QRect(100, 100, 400, 300),
                                             KelvWidget::CursorStatus(region), offset,
                                             QSize(200, 100)),
                 expected);
    }

    void borderShowsResizeCursors_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("consumed");
        const QRect g = kGeometry;
        QTest::newRow("left") << QPoint(g.left() + 2, g.center().y()) << int(Qt::SizeHorCursor)
                              << true;
        QTest::newRow("right") << QPoint(g.right(), g.center().y()) << int(Qt::SizeHorCursor)
                               << true;
        // The lowest row is 80 + 600 - 1 = 679, so 675 is the innermost row of the five-pixel
        // band.
        QTest::newRow("bottom") << QPoint(g.center().x(), g.bottom() - 4) << int(Qt::SizeVerCursor)
                                << true;
        QTest::newRow("top-left") << g.topLeft() << int(Qt::SizeFDiagCursor) << true;
        QTest::newRow("bottom-left") << g.bottomLeft() << int(Qt::SizeBDiagCursor) << true;
        QTest::newRow("inside") << g.center() << int(Qt::ArrowCursor) << false;
    }

    void borderShowsResizeCursors()
    {
        QFETCH(QPoint, point);
        QFETCH(int, shape);
        QFETCH(bool, consumed);
        // The move goes to the content, yet the cursor is read from the frame, which has to notice
        // moves over its child.
        sendMouse(m_content, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(m_frame->cursor().shape()), shape);
        QCOMPARE(m_frame->testCursor(point) != KelvWidget::Inside, consumed);
        // The content is new for each row, so it has seen one move if the frame let it through and
        // none if not.
        QCOMPARE(m_content->moves, consumed ? 0 : 1);
    }

    void cursorLeavesTheBorderInside()
    {
        const QPoint left(kGeometry.left() + 1, kGeometry.center().y());
        sendMouse(m_content, QEvent::MouseMove, left, Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_frame->cursor().shape(), Qt::SizeHorCursor);
        sendMouse(m_content, QEvent::MouseMove, kGeometry.center(), Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_frame->cursor().shape(), Qt::ArrowCursor);
        // Two moves were sent and the one over the border was kept from the content.
        QCOMPARE(m_content->moves, 1);
    }

    void leftPressOnTheBorderHandsTheResizeToTheWindowSystem_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        const QRect g = kGeometry;
        // 104 is the last column that still belongs to the left band.
        QTest::newRow("left") << QPoint(g.left() + 4, g.center().y()) << int(Qt::LeftEdge);
        QTest::newRow("top-right") << g.topRight() << int(Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("bottom") << QPoint(g.center().x(), g.bottom()) << int(Qt::BottomEdge);
    }

    void leftPressOnTheBorderHandsTheResizeToTheWindowSystem()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        // The automatic init has already built a frame that refuses system resizes. It is replaced
        // here, and the flag is set between the two calls because cleanup clears it and init reads
        // it.
        cleanup();
        m_systemResize = true;
        init();
        sendMouse(m_content, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
        sendMouse(m_content, QEvent::MouseButtonPress, point);
        QCOMPARE(int(static_cast<Frame *>(m_frame)->handedEdges), edges);
        // Once the window system has taken the resize, the frame must not follow the mouse as
        // well.
        QVERIFY(!m_frame->isResizing());
        sendMouse(m_content, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
    }

    void withoutWindowSystemTheBorderFollowsTheMouse()
    {
        const QPoint left(kGeometry.left() + 2, kGeometry.center().y());
        sendMouse(m_content, QEvent::MouseMove, left, Qt::NoButton, Qt::NoButton);
        sendMouse(m_content, QEvent::MouseButtonPress, left);
        QVERIFY(m_frame->isResizing());
        sendMouse(m_content, QEvent::MouseMove, left + QPoint(-60, 30), Qt::NoButton);
        // The left edge goes from 100 to 40 and the width from 900 to 960. The vertical 30 has no
        // effect on a side border.
        QTRY_COMPARE(m_frame->geometry(), kGeometry.adjusted(-60, 0, 0, 0));
        sendMouse(m_content, QEvent::MouseButtonRelease, left + QPoint(-60, 30), Qt::LeftButton,
                  Qt::NoButton);
        QVERIFY(!m_frame->isResizing());

        // The frame keeps its minimum width of 800.
        const QPoint right(m_frame->geometry().right(), kGeometry.center().y());
        sendMouse(m_content, QEvent::MouseMove, right, Qt::NoButton, Qt::NoButton);
        sendMouse(m_content, QEvent::MouseButtonPress, right);
        // This would shrink the width from 960 to 460, so the minimum applies.
        sendMouse(m_content, QEvent::MouseMove, right - QPoint(500, 0), Qt::NoButton);
        QTRY_COMPARE(m_frame->width(), 800);
        sendMouse(m_content, QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
        // Dragging the right border leaves the left edge at 40, even when the minimum stops the
        // drag.
        QCOMPARE(m_frame->x(), kGeometry.left() - 60);
    }

    void maximiseAndRestoreByDoubleClick()
    {
        KelvTitleWidget *bar = m_frame->getTitleWidget();
        QToolButton *max = bar->findChild<QToolButton *>("m_buttonMax");
        QSignalSpy maxed(m_frame, &KelvWidget::maxed);

        sendMouse(bar, QEvent::MouseButtonDblClick, bar->mapToGlobal(QPoint(300, 5)));
        QVERIFY(m_frame->isMaxed());
        // The window system may resize with a delay, so the geometry is polled.
        QTRY_COMPARE(m_frame->geometry(), availableArea());
        QCOMPARE(max->toolTip(), QStringLiteral("Normalize"));
        // Frame and title bar each report the maximised state, and both have to agree after every
        // change.
        QVERIFY(bar->isMaxed());
        QCOMPARE(maxed.count(), 1);

        // Maximised: no dragging and no border.
        const QPoint press = bar->mapToGlobal(QPoint(300, 5));
        sendMouse(bar, QEvent::MouseButtonPress, press);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(50, 50), Qt::NoButton);
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(50, 50), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(m_frame->geometry(), availableArea());
        // One pixel inside the left edge, where a frame of normal size would show the horizontal
        // resize cursor.
        const QPoint edge(availableArea().left() + 1, availableArea().center().y());
        sendMouse(m_content, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(m_frame->cursor().shape(), Qt::ArrowCursor);

        // The position is mapped again because the bar has moved with the window. This second
        // double click brings back the geometry from before maximising.
        sendMouse(bar, QEvent::MouseButtonDblClick, bar->mapToGlobal(QPoint(300, 5)));
        QVERIFY(!m_frame->isMaxed());
        QTRY_COMPARE(m_frame->geometry(), kGeometry);
        QCOMPARE(max->toolTip(), QStringLiteral("Maximize"));
        QVERIFY(!bar->isMaxed());
    }

    // The frame passes the bar's drag signals on under the same names: one start for the press and
    // one offset for the single move. The window itself goes from 100, 80 to 120, 90.
    void titleBarDragIsRelayed()
    {
        KelvTitleWidget *bar = m_frame->getTitleWidget();
        QSignalSpy start(m_frame, &KelvWidget::startToMove);
        QSignalSpy offset(m_frame, &KelvWidget::movedOffset);
        const QPoint press = bar->mapToGlobal(QPoint(300, 5));
        sendMouse(bar, QEvent::MouseButtonPress, press);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(20, 10), Qt::NoButton);
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(20, 10), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(start.count(), 1);
        QCOMPARE(offset.count(), 1);
        QCOMPARE(offset.first().at(0).toPoint(), QPoint(20, 10));
        QTRY_COMPARE(m_frame->pos(), kGeometry.topLeft() + QPoint(20, 10));
    }

    void frameTitleAndStyleHooks()
    {
        // The application name is there without any call to set it; a later window title is passed
        // on to the bar.
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kelvari"));
        QCOMPARE(m_frame->getTitleWidget()->title(), QStringLiteral("Kelvari"));
        m_frame->setWindowTitle("photo.jpg - Kelvari");
        QCOMPARE(m_frame->getTitleWidget()->title(), QStringLiteral("photo.jpg - Kelvari"));
        // Differs from the "docktitlebar" that a bar created on its own carries.
        QCOMPARE(m_frame->getTitleWidget()->property("class").toString(),
                 QStringLiteral("maintitlebar"));
        QVERIFY(m_frame->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_frame->minimumWidth(), 800);
    }

    void mainWindowThatRefusesKeepsTheFrameOpen()
    {
        // The frame asks the main window registered here before it closes, so the content's
        // refusal keeps both of them visible.
        KelvGlobalSettings::getInstance()->setUI(m_content);
        m_content->refuseClose = true;
        QVERIFY(!m_frame->close());
        QVERIFY(m_frame->isVisible());
        QVERIFY(m_content->isVisible());

        m_content->refuseClose = false;
        QVERIFY(m_frame->close());
        QVERIFY(!m_frame->isVisible());
    }

    // The frame activates with the keyboard in its content, never on a button of its
    // title bar: Space and Return leave it open, in place and at its size.
    void titleBarTakesNoKeys()
    {
        m_frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        // Either key would press a button that had the focus. They go to the window rather than to
        // a chosen widget, so Qt delivers them by its own focus rules.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(m_frame->windowHandle(), key);
        QVERIFY(m_frame->isVisible());
        QVERIFY(!m_frame->isMinimized());
        QVERIFY(!m_frame->isMaxed());
        QCOMPARE(m_frame->geometry(), kGeometry);
        const QWidget *focus = QApplication::focusWidget();
        // Having no focus widget at all is accepted too.
        QVERIFY(!focus || !m_frame->getTitleWidget()->isAncestorOf(focus));
    }

private:
    // The width of 900 leaves room above the frame's minimum of 800. The last column is 999 and
    // the last row 679.
    static inline const QRect kGeometry = QRect(100, 80, 900, 600);
    Content *m_content = nullptr;
    KelvWidget *m_frame = nullptr;
    // Read by init when it builds the frame; changing it later has no effect on that frame.
    bool m_systemResize = false;
};

QTEST_MAIN(TestKelvWidget)
#include "tst_kelvwidget.moc"
