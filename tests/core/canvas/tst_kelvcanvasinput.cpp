#include "IKelvTool.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>
#include <QTouchEvent>
#include <QUrl>
#include <QWheelEvent>

// A tool that records the events it is offered and claims every one of them, so that a
// view which heeded the answer would lose its own handling.
class RecordingTool : public IKelvTool
{
    Q_OBJECT

public:
    RecordingTool()
        : IKelvTool(nullptr)
    {
    }
    void active(KelvContext *) override {}
    void disActive() override {}
    void init() override {}
    void release() override {}

    bool event(QEvent *event) override
    {
        offered.append(event->type());
        return true;
    }

    QList<QEvent::Type> offered;
};

// Mouse, wheel, touch and drop input on the canvas view: what changes the view, what
// reaches the tools as signals and events, and what is refused.
class TestKelvCanvasInput : public QObject
{
    Q_OBJECT

private:
    static constexpr QSize kWindow{400, 300};
    static constexpr QPoint kPointer{200, 150};

    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    // An 800 x 600 document (larger than the window, so zooming never centres it) at
    // 100 %, the window's top-left corner on document point (100, 100).
    void open()
    {
        m_fixture.open(QSize(800, 600), kWindow);
        m_fixture.addLayer(solidImage(8, 8, Qt::red));
        canvas()->resetToActualPixels(false);
        canvas()->setOrigin(QPointF(-100, -100), true);
        canvas()->onBusyTimeout();
    }

    static bool near(QPointF a, QPointF b) { return qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1; }

    void send(QEvent *event) { QApplication::sendEvent(canvas(), event); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        send(&event);
    }

    void sendWheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(kPointer, canvas()->mapToGlobal(kPointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        send(&event);
    }

    // Presses the right button at `from` and drags by `step` twice, one busy period
    // apart, `pause` ms between the two steps.
    void drag(QPoint from, QPoint step, int pause = 0)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseMove, from + step, Qt::NoButton, Qt::RightButton);
        canvas()->onBusyTimeout();
        if (pause > 0)
            QTest::qWait(pause);
        mouse(QEvent::MouseMove, from + 2 * step, Qt::NoButton, Qt::RightButton);
        canvas()->onBusyTimeout();
    }

    // True when the origin did not change for 60 ms (the inertia timer ticks every 10).
    bool originStill()
    {
        const QPointF before = canvas()->getOrigin();
        QTest::qWait(60);
        return canvas()->getOrigin() == before;
    }

    // The part of the document in view, in square document pixels.
    double visibleArea()
    {
        const QRectF inView = canvas()->getVisibleRect()
                              & QRectF(0, 0, canvas()->getCanvasWidth(), canvas()->getCanvasHeight());
        return inView.width() * inView.height();
    }

    // Touch delivery needs the view shown as a window.
    void showWindow()
    {
        if (canvas()->isVisible())
            return;
        canvas()->resize(kWindow);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        QTRY_COMPARE(canvas()->size(), kWindow);
        QCursor::setPos(canvas()->mapToGlobal(kPointer));
    }

    // Two fingers 200 pixels apart; the second then moves to the given distances.
    void touchPinch(const QList<int> &distances)
    {
        QTest::touchEvent(canvas(), m_touch).press(0, QPoint(100, 150)).press(1, QPoint(300, 150));
        for (int distance : distances) {
            spread(distance);
            canvas()->onBusyTimeout();
        }
    }

    // The second finger moves to `distance` from the first. (QTest sends a stationary
    // point without its position, so the first finger "moves" where it is.)
    void spread(int distance)
    {
        QTest::touchEvent(canvas(), m_touch).move(0, QPoint(100, 150)).move(1, QPoint(100 + distance, 150));
    }

    void endTouch()
    {
        QTest::touchEvent(canvas(), m_touch).release(0, QPoint(100, 150)).release(1, QPoint(300, 150));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(canvas());
        m_touch = QTest::createTouchDevice();
    }
    void init() { open(); }
    void cleanup()
    {
        mouse(QEvent::MouseButtonRelease, kPointer, Qt::RightButton, Qt::NoButton); // ends any panning
        canvas()->setEmitMouseEvent(true);
        KelvGlobalSettings::getInstance()->setMoveAnimationEnabled(false);
        m_fixture.close();
    }
    void cleanupTestCase() { delete canvas(); }

    void wheelZooms_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("emitSwitch");
        QTest::addColumn<bool>("document");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("wheelSignals");
        QTest::addColumn<int>("positionSignals");

        QTest::newRow("240: two steps in") << 240 << 0 << false << true << true << 150.0 << 1 << 1;
        QTest::newRow("60: one step in") << 60 << 0 << false << true << true << 120.0 << 1 << 1;
        QTest::newRow("-60: one step out") << -60 << 0 << false << true << true << 90.0 << 1 << 1;
        QTest::newRow("-360: three steps out") << -360 << 0 << false << true << true << 66.67 << 1 << 1;
        QTest::newRow("emit switch off: no position") << 120 << 0 << false << false << true << 120.0 << 1 << 0;
        QTest::newRow("ctrl: only the signal") << 120 << int(Qt::ControlModifier) << false << true << true << 100.0
                                               << 1 << 0;
        QTest::newRow("busy: only the signal") << 120 << 0 << true << true << true << 100.0 << 1 << 0;
        QTest::newRow("no document: nothing") << 120 << 0 << false << true << false << 100.0 << 0 << 0;
        QTest::newRow("no delta: nothing") << 0 << 0 << false << true << true << 100.0 << 0 << 0;
    }

    void wheelZooms()
    {
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(bool, busy);
        QFETCH(bool, emitSwitch);
        QFETCH(bool, document);
        QFETCH(double, percent);
        QFETCH(int, wheelSignals);
        QFETCH(int, positionSignals);

        canvas()->setEmitMouseEvent(emitSwitch);
        if (!document)
            m_fixture.close();
        if (busy) { // a panning step that leaves the view where it is starts the busy period
            mouse(QEvent::MouseButtonPress, kPointer, Qt::RightButton, Qt::RightButton);
            mouse(QEvent::MouseMove, kPointer, Qt::NoButton, Qt::RightButton);
            mouse(QEvent::MouseButtonRelease, kPointer, Qt::RightButton, Qt::NoButton);
        }
        const QPointF origin = canvas()->getOrigin();
        const QPointF underPointer = canvas()->uiToCanvasCoord(kPointer.x(), kPointer.y(), false);
        QSignalSpy wheelSpy(canvas(), &KelvCanvas::mouseWheel);
        QSignalSpy positionSpy(canvas(), &KelvCanvas::mousePosChanged);

        sendWheel(delta, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(canvas()->getCanvasScaleText(), percent);
        if (percent == 100.0)
            QCOMPARE(canvas()->getOrigin(), origin);
        else // the document point under the pointer stays there
            QVERIFY(near(canvas()->uiToCanvasCoord(kPointer.x(), kPointer.y(), false), underPointer));
        QCOMPARE(wheelSpy.size(), wheelSignals);
        if (wheelSignals > 0)
            QCOMPARE(wheelSpy.at(0).at(0).toInt(), delta);
        QCOMPARE(positionSpy.size(), positionSignals);
        if (positionSignals > 0)
            QCOMPARE(positionSpy.at(0).at(0).toPointF(), underPointer);
    }

    // A touch pad's diagonal scroll counts along its larger axis.
    void diagonalWheelUsesTheLargerAxis()
    {
        QWheelEvent event(kPointer, canvas()->mapToGlobal(kPointer), QPoint(), QPoint(-130, 20), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSignalSpy wheelSpy(canvas(), &KelvCanvas::mouseWheel);
        send(&event);
        QCOMPARE(canvas()->getCanvasScaleText(), 90.0);
        QCOMPARE(wheelSpy.size(), 1);
        QCOMPARE(wheelSpy.at(0).at(0).toInt(), -130);
    }

    // The origin follows the pointer times the scale; a step inside the busy period is
    // dropped; tools hear of the drag but see no plain moves.
    void rightDragPans_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("100 %") << 1.0f;
        QTest::newRow("50 %") << 2.0f;
    }

    void rightDragPans()
    {
        QFETCH(float, scale);
        canvas()->setScale(scale, false);
        canvas()->setOrigin(QPointF(-100, -100), true);
        const QPointF start = canvas()->getOrigin();
        QSignalSpy dragged(canvas(), &KelvCanvas::canvasDragged);
        QSignalSpy moved(canvas(), &KelvCanvas::mouseMove);
        QSignalSpy pressed(canvas(), &KelvCanvas::mousePress);
        QSignalSpy position(canvas(), &KelvCanvas::mousePosChanged);
        QSignalSpy wheelSpy(canvas(), &KelvCanvas::mouseWheel);

        mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseMove, QPoint(130, 120), Qt::NoButton, Qt::RightButton);
        QCOMPARE(canvas()->getOrigin(), start + QPointF(30, 20) * scale);
        QCOMPARE(dragged.size(), 1);
        mouse(QEvent::MouseMove, QPoint(160, 140), Qt::NoButton, Qt::RightButton); // busy: dropped
        QCOMPARE(canvas()->getOrigin(), start + QPointF(30, 20) * scale);
        QCOMPARE(dragged.size(), 1);
        canvas()->onBusyTimeout();
        mouse(QEvent::MouseMove, QPoint(90, 140), Qt::NoButton, Qt::RightButton);
        QCOMPARE(canvas()->getOrigin(), start + QPointF(-10, 40) * scale);
        QCOMPARE(dragged.size(), 2);
        // The document point under the pointer stays under it.
        QCOMPARE(position.size(), 3);
        QCOMPARE(position.last().at(0).toPointF(), position.first().at(0).toPointF());
        canvas()->onBusyTimeout();
        sendWheel(120); // no zoom while panning
        QCOMPARE(canvas()->getScale(), scale);
        QCOMPARE(wheelSpy.size(), 0);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(pressed.size(), 0);

        mouse(QEvent::MouseButtonRelease, QPoint(90, 140), Qt::RightButton, Qt::NoButton);
        mouse(QEvent::MouseMove, QPoint(95, 140), Qt::NoButton, Qt::NoButton);
        QCOMPARE(canvas()->getOrigin(), start + QPointF(-10, 40) * scale);
        QCOMPARE(moved.size(), 1);
    }

    void releaseWithoutAnimationStopsDead()
    {
        drag(QPoint(100, 100), QPoint(30, 0));
        mouse(QEvent::MouseButtonRelease, QPoint(160, 100), Qt::RightButton, Qt::NoButton);
        const QPointF released = canvas()->getOrigin();
        QCOMPARE(released, QPointF(-40, -100));
        QTest::qWait(50);
        QCOMPARE(canvas()->getOrigin(), released);
    }

    // Without damping the view coasts on along the drag until less than 1000 square
    // document pixels would stay in view, and stops just before.
    void releaseWithAnimationCoasts()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const int damping = settings->getAnimationDamping();
        const auto restore = qScopeGuard([settings, damping] { settings->setAnimationDamping(damping); });
        settings->setMoveAnimationEnabled(true);
        settings->setAnimationDamping(0);
        drag(QPoint(100, 100), QPoint(30, 0), 30);
        mouse(QEvent::MouseButtonRelease, QPoint(160, 100), Qt::RightButton, Qt::NoButton);
        const QPointF released = canvas()->getOrigin();

        QTRY_VERIFY_WITH_TIMEOUT(originStill(), 10000);
        const QPointF stopped = canvas()->getOrigin();
        QVERIFY2(stopped.x() > released.x() + 300, qPrintable(QString::number(stopped.x())));
        QCOMPARE(stopped.y(), released.y());
        QVERIFY(visibleArea() >= 1000);
        QVERIFY(visibleArea() < 100 * 300); // it went most of the way out
    }

    // A slow drag coasts slowly: steps shorter than a whole unit add up instead of being
    // rounded away, so the view moves (and stops redrawing while it does not).
    void slowCoastingMoves()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const int damping = settings->getAnimationDamping();
        const auto restore = qScopeGuard([settings, damping] { settings->setAnimationDamping(damping); });
        settings->setMoveAnimationEnabled(true);
        settings->setAnimationDamping(0);
        drag(QPoint(100, 100), QPoint(1, 0), 100); // about 10 units a second
        mouse(QEvent::MouseButtonRelease, QPoint(102, 100), Qt::RightButton, Qt::NoButton);
        const QPointF released = canvas()->getOrigin();
        QTRY_VERIFY(canvas()->getOrigin().x() > released.x());
        QCOMPARE(canvas()->getOrigin().y(), released.y());
        // A press ends the coasting.
        mouse(QEvent::MouseButtonPress, kPointer, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, kPointer, Qt::LeftButton, Qt::NoButton);
        QVERIFY(originStill());
    }

    // A right release that ends no panning (the right button joined a held left one)
    // neither coasts on the last drag's motion nor brings back that drag's cursor.
    void rightReleaseWithoutPanning()
    {
        drag(QPoint(100, 100), QPoint(30, 0));
        mouse(QEvent::MouseButtonRelease, QPoint(160, 100), Qt::RightButton, Qt::NoButton);
        sendWheel(120); // the origin moves away from the one the drag left
        canvas()->onBusyTimeout();
        canvas()->setCursor(QCursor(Qt::CrossCursor));
        KelvGlobalSettings::getInstance()->setMoveAnimationEnabled(true);
        const QPointF origin = canvas()->getOrigin();

        mouse(QEvent::MouseButtonPress, kPointer, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonPress, kPointer, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, kPointer, Qt::RightButton, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(canvas()->getOrigin(), origin);
        QCOMPARE(canvas()->cursor().shape(), Qt::CrossCursor);
        mouse(QEvent::MouseButtonRelease, kPointer, Qt::LeftButton, Qt::NoButton);
    }

    void leftButtonSignals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("emitSwitch");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("releases");
        QTest::addColumn<int>("doubleClicks");

        const int left = Qt::LeftButton, middle = Qt::MiddleButton;
        QTest::newRow("press") << int(QEvent::MouseButtonPress) << true << left << 1 << 0 << 0;
        QTest::newRow("press, switch off") << int(QEvent::MouseButtonPress) << false << left << 0 << 0 << 0;
        QTest::newRow("middle press") << int(QEvent::MouseButtonPress) << true << middle << 0 << 0 << 0;
        QTest::newRow("release") << int(QEvent::MouseButtonRelease) << true << left << 0 << 1 << 0;
        QTest::newRow("release, switch off") << int(QEvent::MouseButtonRelease) << false << left << 0 << 0 << 0;
        // The default handling of a double click is a press, so every release of a
        // double click still follows a press.
        QTest::newRow("double click") << int(QEvent::MouseButtonDblClick) << true << left << 1 << 0 << 1;
        QTest::newRow("double click, switch off") << int(QEvent::MouseButtonDblClick) << false << left << 0 << 0
                                                  << 0;
    }

    void leftButtonSignals()
    {
        QFETCH(int, type);
        QFETCH(bool, emitSwitch);
        QFETCH(int, button);
        QFETCH(int, presses);
        QFETCH(int, releases);
        QFETCH(int, doubleClicks);
        canvas()->setEmitMouseEvent(emitSwitch);
        QSignalSpy pressed(canvas(), &KelvCanvas::mousePress);
        QSignalSpy released(canvas(), &KelvCanvas::mouseRelease);
        QSignalSpy doubleClicked(canvas(), &KelvCanvas::mouseDoubleClick);

        const auto eventType = QEvent::Type(type);
        const auto mouseButton = Qt::MouseButton(button);
        mouse(eventType, QPoint(37, 41), mouseButton,
              eventType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(mouseButton));

        QCOMPARE(pressed.size(), presses);
        QCOMPARE(released.size(), releases);
        QCOMPARE(doubleClicked.size(), doubleClicks);
        for (const QSignalSpy *spy : {&pressed, &released, &doubleClicked}) {
            if (!spy->isEmpty())
                QCOMPARE(spy->first(), QVariantList({37, 41}));
        }
    }

    // A plain move reaches tools whatever the emit switch, except while busy; the
    // position signal always carries the document point.
    void plainMove_data()
    {
        QTest::addColumn<bool>("emitSwitch");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("moves");
        QTest::newRow("switch on") << true << false << 1;
        QTest::newRow("switch off") << false << false << 1;
        QTest::newRow("busy") << true << true << 0;
    }

    void plainMove()
    {
        QFETCH(bool, emitSwitch);
        QFETCH(bool, busy);
        QFETCH(int, moves);
        canvas()->setScale(2, false);
        canvas()->setOrigin(QPointF(10.7, -20.2), true); // stored as (10.5, -20.5)
        canvas()->setEmitMouseEvent(emitSwitch);
        if (busy)
            sendWheel(120);
        QSignalSpy moved(canvas(), &KelvCanvas::mouseMove);
        QSignalSpy position(canvas(), &KelvCanvas::mousePosChanged);

        const float scale = canvas()->getScale();
        const QPointF origin = canvas()->getOrigin();
        mouse(QEvent::MouseMove, QPoint(37, 41), Qt::NoButton, Qt::NoButton);

        QCOMPARE(moved.size(), moves);
        if (moves > 0)
            QCOMPARE(moved.first(), QVariantList({37, 41}));
        QCOMPARE(position.size(), 1);
        // Each coordinate in single precision.
        QCOMPARE(position.first().at(0).toPointF(),
                 QPointF(37 * scale - float(origin.x()), 41 * scale - float(origin.y())));
        if (!busy)
            QCOMPARE(position.first().at(0).toPointF(), QPointF(63.5, 102.5));
    }

    // A drop can come from any application: only an existing regular file is handed on.
    void drop_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("dragAccepted");
        QTest::addColumn<bool>("opened");

        const QString urls = QStringLiteral("text/uri-list"), item = QStringLiteral("application/x-dnditemdata");
        QTest::newRow("url of a file") << urls << "FILE" << true << true;
        QTest::newRow("url of a missing file") << urls << "MISSING" << true << false;
        QTest::newRow("url of a folder") << urls << "FOLDER" << true << false;
        QTest::newRow("remote url") << urls << "http://example.com/photo.jpg" << true << false;
        QTest::newRow("no urls") << urls << "" << true << false;
        QTest::newRow("item naming a file") << item << "FILE" << true << true;
        QTest::newRow("item naming a missing file") << item << "MISSING" << true << false;
        QTest::newRow("item naming a folder") << item << "FOLDER" << true << false;
        QTest::newRow("item, truncated") << item << "TRUNCATED" << true << false;
        QTest::newRow("plain text") << "text/plain" << "FILE" << false << false;
    }

    void drop()
    {
        QFETCH(QString, format);
        QFETCH(QString, payload);
        QFETCH(bool, dragAccepted);
        QFETCH(bool, opened);

        KelvTestDir folder;
        QVERIFY(folder.write("photo.png", "not really"));
        QVERIFY(QDir(folder.path()).mkdir("photos"));
        const QString path = payload == "FILE"      ? folder.filePath("photo.png")
                             : payload == "MISSING" ? folder.filePath("gone.png")
                             : payload == "FOLDER"  ? folder.filePath("photos")
                                                    : payload;
        QMimeData data;
        if (format == "text/uri-list") {
            data.setUrls(path.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromUserInput(path)});
        } else if (payload == "TRUNCATED") {
            data.setData(format, QByteArray("\0\0", 2));
        } else if (format == "application/x-dnditemdata") {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << path;
            data.setData(format, bytes);
        } else {
            data.setText(path);
        }

        // A drop is refused while the view has no parent, so it gets one here.
        QWidget window;
        canvas()->setParent(&window);
        const auto restore = qScopeGuard([this] { canvas()->setParent(nullptr); });
        QSignalSpy dropped(canvas(), &KelvCanvas::dropNewFile);

        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(&enter);
        QCOMPARE(enter.isAccepted(), dragAccepted);
        if (dragAccepted) // the proposed action: the drag comes from elsewhere
            QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(&drop);

        QCOMPARE(dropped.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(dropped.first().at(0).toString(), path);
    }

    void dropWithoutParentIsSwallowed()
    {
        KelvTestDir folder;
        QVERIFY(folder.write("photo.png", "not really"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.filePath("photo.png"))});
        QVERIFY(!canvas()->parent());
        QSignalSpy dropped(canvas(), &KelvCanvas::dropNewFile);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(&enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(&drop);
        QCOMPARE(dropped.size(), 0);
        QVERIFY(!drop.isAccepted());
    }

    // Input events go to the current tool first, whose answer does not stop the view;
    // the view's own queued calls, timers and children stay with the view.
    void eventsOfferedToTheTool()
    {
        RecordingTool tool;
        m_fixture.document()->setCurrentTool(&tool);
        const auto unset = qScopeGuard([this] { m_fixture.document()->setCurrentTool(nullptr); });
        QSignalSpy pressed(canvas(), &KelvCanvas::mousePress);

        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        send(&key);
        mouse(QEvent::MouseButtonPress, kPointer, Qt::LeftButton, Qt::LeftButton);
        sendWheel(120);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::Wheel})
            QVERIFY(tool.offered.contains(type));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(canvas()->getCanvasScaleText(), 120.0);

        QMetaObject::invokeMethod(canvas(), "setEmitMouseEvent", Qt::QueuedConnection, Q_ARG(bool, false));
        QCoreApplication::sendPostedEvents(canvas(), QEvent::MetaCall);
        QVERIFY(!canvas()->isEmitMouseEvent());
        QTimerEvent timer(4711);
        send(&timer);
        delete new QObject(canvas());
        for (QEvent::Type type : {QEvent::MetaCall, QEvent::Timer, QEvent::ChildAdded, QEvent::ChildRemoved})
            QVERIFY2(!tool.offered.contains(type), qPrintable(QString::number(type)));
    }

    // Touch ----------------------------------------------------------------------------

    // A pinch zooms by whole steps as soon as its step number changes, never again for
    // the same number, and the wheel is off until the touch ends.
    void pinchZooms_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("firstPercent");
        QTest::addColumn<double>("secondPercent");
        // n = trunc(sign * sqrt(|r - 1|) * 10) for the ratio r of the finger distances.
        QTest::newRow("n = 2, then 2 again") << 210 << 212 << 150.0 << 150.0;
        QTest::newRow("n = -1, then -1 again") << 196 << 195 << 90.0 << 90.0;
        QTest::newRow("n = 0, then 2") << 201 << 210 << 100.0 << 150.0;
        QTest::newRow("n = 2, then 3") << 210 << 220 << 150.0 << 180.0;
    }

    void pinchZooms()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(double, firstPercent);
        QFETCH(double, secondPercent);
        showWindow();
        if (QTest::currentTestFailed())
            return;

        touchPinch({first});
        QCOMPARE(canvas()->getCanvasScaleText(), firstPercent);
        spread(second);
        QCOMPARE(canvas()->getCanvasScaleText(), secondPercent);
        canvas()->onBusyTimeout();

        QSignalSpy wheelSpy(canvas(), &KelvCanvas::mouseWheel);
        const QPointF origin = canvas()->getOrigin();
        sendWheel(120);
        QCOMPARE(canvas()->getCanvasScaleText(), secondPercent);
        QCOMPARE(canvas()->getOrigin(), origin);
        QCOMPARE(wheelSpy.size(), 0);
        endTouch();
    }

    // A touch the system cancels ends like any other: the wheel zooms again afterwards.
    void cancelledPinchEndsTheTouch()
    {
        showWindow();
        if (QTest::currentTestFailed())
            return;
        touchPinch({210});
        QCOMPARE(canvas()->getCanvasScaleText(), 150.0);
        QTouchEvent cancel(QEvent::TouchCancel, m_touch);
        send(&cancel);
        QTest::qWait(520);
        sendWheel(120);
        QCOMPARE(canvas()->getCanvasScaleText(), 180.0);
    }

    // A touch pad's two-finger scroll scrolls; the wheel events that follow the end of a
    // touch are dropped for half a second.
    void wheelAroundATouch()
    {
        showWindow();
        if (QTest::currentTestFailed())
            return;
        QSignalSpy wheelSpy(canvas(), &KelvCanvas::mouseWheel);
        touchPinch({});
        sendWheel(120);
        QCOMPARE(canvas()->getOrigin(), QPointF(-100, 140));
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        canvas()->onBusyTimeout();
        endTouch();

        QElapsedTimer sinceEnd;
        sinceEnd.start();
        QSignalSpy position(canvas(), &KelvCanvas::mousePosChanged);
        sendWheel(120);
        QVERIFY(sinceEnd.elapsed() < 500);
        QCOMPARE(canvas()->getOrigin(), QPointF(-100, 140));
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        QCOMPARE(wheelSpy.size(), 0);
        QCOMPARE(position.size(), 0);

        QTest::qWait(int(520 - sinceEnd.elapsed()));
        sendWheel(120);
        QCOMPARE(canvas()->getCanvasScaleText(), 120.0);
        QCOMPARE(wheelSpy.size(), 1);
    }

private:
    KelvCanvasFixture m_fixture;
    QPointingDevice *m_touch = nullptr;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvCanvasInput)

#include "tst_kelvcanvasinput.moc"
