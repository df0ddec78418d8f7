/*
 * Drives the screen-cutting dialog with synthetic mouse and key events over a window of known
 * pixels, then checks the chosen rectangle, the clipboard and the dialog's painting. Tests hand
 * their user actions to runCutter(), which plays them from a timer while start() is still running.
 * Results such as getRect() are read after it returns, because the closed dialog keeps its
 * selection until exit(). The dialog is one shared instance, so cleanup() deletes it after a test,
 * and init() waits until the desktop shows the pattern window again before another dialog freezes
 * it.
 */
#include "KelvScreenCutterWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A frameless window at a known place whose pixel (x, y) is (x, y, 90): a copied region
// tells exactly where it came from.
const QRect kWindowGeometry(300, 200, 200, 150);

QRgb patternPixel(int x, int y)
{
    // Both coordinates fit into a colour byte because the window is 200 by 150: pixel (69, 74)
    // becomes the colour (69, 74, 90).
    return qRgb(x, y, 90);
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        // Without a frame the geometry set below is also the place of the painted content, so
        // window pixel (50, 40) lies at desktop position (350, 240).
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(kWindowGeometry);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage image(size(), QImage::Format_RGB32);
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x)
                image.setPixel(x, y, patternPixel(x, y));
        }
        QPainter(this).drawImage(0, 0, image);
    }
};

QRgb screenPixel(const QPoint &at)
{
    // Window id 0 stands for the whole screen in Qt, so whatever covers that point is what gets
    // read.
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at,
               Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    // sendEvent() delivers before it returns. The event can therefore live on the stack, and the
    // widget has handled it when the next one is sent.
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from);
    // A move has no button of its own and reports the left one as held; the release below names
    // the button but no longer holds it.
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void rightClick(QWidget *widget, const QPoint &at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

// Runs the dialog with the user's actions played once it is on screen. False when the
// actions left it open (it is then closed after a few seconds).
bool runCutter(const std::function<void(KelvScreenCutterWidget *)> &actions)
{
    KelvScreenCutterWidget *cutter = KelvScreenCutterWidget::getInstance();
    // Context object of both timers: it is destroyed on return, which drops a timer still pending.
    // Otherwise the ten-second one could fire later and write to a local that is gone.
    QObject guard;
    bool leftOpen = false;
    // Fires once start() processes events. If the window is not exposed, the actions are skipped
    // and the timer below closes the dialog.
    QTimer::singleShot(0, &guard, [&] {
        if (QTest::qWaitForWindowExposed(cutter))
            actions(cutter);
    });
    QTimer::singleShot(10000, &guard, [&] {
        leftOpen = true;
        cutter->cancel();
    });
    cutter->start();
    return !leftOpen;
}

void endInstance()
{
    KelvScreenCutterWidget::getInstance()->exit();
    // A deferred deletion normally waits for the event loop; sending it here makes the instance go
    // before the next test asks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage clipboardImage()
{
    // RGB32 pixels read back with full alpha, as qRgb() makes them, so the two can be compared
    // directly.
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb seen, QRgb expected)
{
    // Two steps per channel leave room for the rounding of the blend.
    return qAbs(qRed(seen) - qRed(expected)) <= 2 && qAbs(qGreen(seen) - qGreen(expected)) <= 2
        && qAbs(qBlue(seen) - qBlue(expected)) <= 2;
}

// A desktop pixel behind the black shade of alpha 60.
QRgb shaded(QRgb pixel)
{
    // Black of alpha 60 leaves 195/255 of a channel: 90 becomes 68 and 50 becomes 38, rounded
    // down.
    const auto dim = [](int c) { return c * (255 - 60) / 255; };
    return qRgb(dim(qRed(pixel)), dim(qGreen(pixel)), dim(qBlue(pixel)));
}

} // namespace

class TestKelvScreenCutterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    // The desktop each dialog freezes shows the window again, without a previous dialog
    // (a window on another screen than the primary one is not in that picture).
    void init()
    {
        // Polls, since a closed dialog may stay on the screen for a moment.
        if (QGuiApplication::primaryScreen()->geometry().contains(kWindowGeometry))
            QTRY_COMPARE(screenPixel(kWindowGeometry.topLeft() + QPoint(50, 40)), patternPixel(50, 40));
    }

    void cleanup()
    {
        endInstance();
    }

    void framelessWindowWithoutSelection()
    {
        KelvScreenCutterWidget *cutter = KelvScreenCutterWidget::getInstance();
        QCOMPARE(KelvScreenCutterWidget::getInstance(), cutter);
        QVERIFY(cutter->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!cutter->getRect().isValid());
        QVERIFY(!cutter->autoFillBackground());
    }

    void draggedRegionLandsOnTheClipboard()
    {
        // Text first, so an image found later cannot be a leftover.
        QGuiApplication::clipboard()->setText("before");
        const QPoint from = kWindowGeometry.topLeft() + QPoint(20, 30);
        const QPoint to = kWindowGeometry.topLeft() + QPoint(120, 110);
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            // A failing comparison in here leaves the lambda alone. The drag and Return are then
            // skipped, and runCutter() reports false after its time limit.
            QCOMPARE(cutter->geometry(), QGuiApplication::primaryScreen()->geometry());
            drag(cutter, from, to);
            QTest::keyClick(cutter, Qt::Key_Return);
        }));
        const QRect selected = KelvScreenCutterWidget::getInstance()->getRect();
        QCOMPARE(selected, QRect(from, QSize(100, 80)));
        const QImage copied = clipboardImage();
        QCOMPARE(copied.size(), QSize(100, 80));
        for (int y = 0; y < copied.height(); ++y) {
            for (int x = 0; x < copied.width(); ++x) {
                // The last copied pixel (99, 79) is window pixel (119, 109): the end point of the
                // drag, (120, 110), is already outside.
                if (copied.pixel(x, y) != patternPixel(20 + x, 30 + y))
                    QFAIL(qPrintable(QString("pixel %1, %2 differs").arg(x).arg(y)));
            }
        }
    }

    void doubleClickCopiesToo()
    {
        const QPoint from = kWindowGeometry.topLeft() + QPoint(60, 70);
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            drag(cutter, from, from + QPoint(10, 5));
            sendMouse(cutter, QEvent::MouseButtonDblClick, from);
        }));
        const QImage copied = clipboardImage();
        QCOMPARE(copied.size(), QSize(10, 5));
        // The last pixel of the 10 by 5 copy: (60, 70) plus (9, 4).
        QCOMPARE(copied.pixel(9, 4), patternPixel(69, 74));
    }

    // Left is the smaller x, top the smaller y; the larger coordinates are not included.
    void selectionFromTheDrag_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("selection");
        QTest::newRow("up and left") << QPoint(300, 200) << QPoint(100, 50) << QRect(100, 50, 200, 150);
        QTest::newRow("down and right") << QPoint(100, 50) << QPoint(300, 200) << QRect(100, 50, 200, 150);
        // The corners mix here: x comes from the press and y from the release, giving left 10, top
        // 190, width 20 and height 10.
        QTest::newRow("up and right") << QPoint(10, 200) << QPoint(30, 190) << QRect(10, 190, 20, 10);
    }
    void selectionFromTheDrag()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, selection);
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            drag(cutter, from, to);
            QTest::keyClick(cutter, Qt::Key_Escape);
        }));
        // The selection outlives the close until exit().
        QCOMPARE(KelvScreenCutterWidget::getInstance()->getRect(), selection);
    }

    // The dialog covers the primary screen; the chosen rectangle comes back in desktop
    // coordinates, also when that screen does not start at the desktop's origin (the run
    // with two offscreen screens, the primary one left of and lower than the other).
    void selectionInDesktopCoordinates()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            QCOMPARE(cutter->geometry(), screen);
            // These points are relative to the dialog. On a screen starting at (0, 200), for
            // example, the press at (100, 50) must come back as (100, 250).
            drag(cutter, QPoint(100, 50), QPoint(300, 200));
            QTest::keyClick(cutter, Qt::Key_Escape);
        }));
        QCOMPARE(KelvScreenCutterWidget::getInstance()->getRect(),
                 QRect(screen.topLeft() + QPoint(100, 50), QSize(200, 150)));
    }

    void clickWithoutMovingKeepsTheSelection()
    {
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            drag(cutter, QPoint(10, 10), QPoint(50, 40));
            // A press and release at one place with no move between them: the 40 by 30 selection
            // of the drag above must survive.
            sendMouse(cutter, QEvent::MouseButtonPress, QPoint(400, 400));
            sendMouse(cutter, QEvent::MouseButtonRelease, QPoint(400, 400), Qt::LeftButton, Qt::NoButton);
            QTest::keyClick(cutter, Qt::Key_Escape);
        }));
        QCOMPARE(KelvScreenCutterWidget::getInstance()->getRect(), QRect(10, 10, 40, 30));
    }

    // The selection shows the frozen desktop as it was; everything else is shaded.
    void shadesAllButTheSelection()
    {
        const QPoint origin = kWindowGeometry.topLeft();
        QImage before;
        QImage selecting;
        QImage cleared;
        bool stillOpen = false;
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            // grab() renders the dialog itself, so other windows on the screen cannot alter the
            // picture.
            before = cutter->grab().toImage();
            drag(cutter, origin + QPoint(20, 30), origin + QPoint(120, 110));
            selecting = cutter->grab().toImage();
            // The first right click drops the selection and leaves the dialog open, and the second
            // one, with nothing selected, closes it. stillOpen has to be read between the two.
            rightClick(cutter, origin);
            cleared = cutter->grab().toImage();
            stillOpen = cutter->isVisible();
            rightClick(cutter, origin);
        }));
        QVERIFY(stillOpen);
        QVERIFY(!KelvScreenCutterWidget::getInstance()->getRect().isValid());
        const QPoint inside = origin + QPoint(50, 50);
        const QPoint outside = origin + QPoint(150, 140);
        QVERIFY(near(before.pixel(inside), shaded(patternPixel(50, 50))));
        QCOMPARE(selecting.pixel(inside), patternPixel(50, 50));
        QCOMPARE(selecting.pixel(origin + QPoint(20, 30)), patternPixel(20, 30));
        // The end point of the drag is shaded while its start point, checked above, is not.
        QVERIFY(near(selecting.pixel(origin + QPoint(120, 110)), shaded(patternPixel(120, 110))));
        QVERIFY(near(selecting.pixel(outside), shaded(patternPixel(150, 140))));
        QVERIFY(near(cleared.pixel(inside), shaded(patternPixel(50, 50))));
    }

    // Return or a double click with nothing selected closes and keeps the user's clipboard.
    void applyWithoutSelectionKeepsTheClipboard_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Return") << false;
        QTest::newRow("double click") << true;
    }
    void applyWithoutSelectionKeepsTheClipboard()
    {
        QFETCH(bool, doubleClick);
        QGuiApplication::clipboard()->setText("kept");
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            if (doubleClick)
                sendMouse(cutter, QEvent::MouseButtonDblClick, QPoint(5, 5));
            else
                QTest::keyClick(cutter, Qt::Key_Return);
        }));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    void keypadEnterDoesNotApply()
    {
        bool stillOpen = false;
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            drag(cutter, QPoint(10, 10), QPoint(50, 40));
            // The keypad key has a code of its own, Key_Enter, distinct from Key_Return. The
            // dialog stays open, so cancel() must end the run.
            QTest::keyClick(cutter, Qt::Key_Enter, Qt::KeypadModifier);
            stillOpen = cutter->isVisible();
            cutter->cancel();
        }));
        QVERIFY(stillOpen);
    }

    void exitDeletesTheInstance()
    {
        // A QPointer turns null when its object is destroyed, which is how the deletion is seen
        // below.
        QPointer<KelvScreenCutterWidget> first = KelvScreenCutterWidget::getInstance();
        QVERIFY(runCutter([&](KelvScreenCutterWidget *cutter) {
            drag(cutter, QPoint(10, 10), QPoint(50, 40));
            QTest::keyClick(cutter, Qt::Key_Escape);
        }));
        first->exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // This call makes a new instance, which starts without the old selection.
        QVERIFY(!KelvScreenCutterWidget::getInstance()->getRect().isValid());
    }

private:
    PatternWindow m_window;
};

QTEST_MAIN(TestKelvScreenCutterWidget)
#include "tst_kelvscreencutterwidget.moc"
