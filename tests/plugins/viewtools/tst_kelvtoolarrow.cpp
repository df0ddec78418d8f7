#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvToolArrow.h"

#include <QKeyEvent>
#include <QTest>

// The move-layer tool: arrow-key steps and their one undo step a gesture, mouse drags at
// the view's scale, and gestures that leave no step.
class TestKelvToolArrow : public KelvFilterTestCase
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    KelvHistory *history() { return m_fixture->document()->getHistory(); }
    KelvLayerManager *layers() { return m_fixture->document()->getLayerManager(); }

    // A 200 x 100 document with a second layer of 50 x 40 at (20, 10), both selected.
    KelvLayerBase *openTwoLayers()
    {
        m_fixture->open(KelvGLTest::patternImage(200, 100));
        auto *second = new KelvLayer(QStringLiteral("second"));
        second->setKelvPictureHost(new KelvPictureHost(50, 40, 4));
        second->setPosition(QPointF(20, 10));
        layers()->addLayer(second, false);
        layers()->getSelectedLayers() = {layers()->getLayer(0), second};
        return second;
    }
    static bool key(IKelvTool *tool, QEvent::Type type, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, code, modifiers);
        return tool->event(&event);
    }
    // One press and release of `code`.
    static void tap(IKelvTool *tool, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QVERIFY(key(tool, QEvent::KeyPress, code, modifiers));
        QVERIFY(!key(tool, QEvent::KeyRelease, code, modifiers));
    }
    QList<QPointF> positions()
    {
        QList<QPointF> out;
        for (KelvLayerBase *layer : layers()->getLayers())
            out << layer->getPosition();
        return out;
    }

private slots:
    void keySteps_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("none") << int(Qt::NoModifier) << 1;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << 10;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << 5;
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
        QTest::newRow("alt") << int(Qt::AltModifier) << 1;
    }
    void keySteps()
    {
        QFETCH(int, modifiers);
        QFETCH(int, step);
        KelvLayerBase *second = openTwoLayers();
        KelvToolArrow tool(nullptr);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tap(&tool, Qt::Key_Right, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(second->getPosition(), QPointF(20 + step, 10));
        tap(&tool, Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(second->getPosition(), QPointF(20 + step, 10 + step));
        QVERIFY(!key(&tool, QEvent::KeyPress, Qt::Key_A)); // not an arrow
    }

    // Keys arrive until the settling time after the last release: one step, or none when
    // the layers came back.
    void keyGestures()
    {
        openTwoLayers();
        const QList<QPointF> start = positions();
        KelvToolArrow tool(nullptr);
        tool.active(m_fixture->document());
        const int before = history()->getMemoCount();

        tap(&tool, Qt::Key_Right);
        tap(&tool, Qt::Key_Left);
        tool.keyMoveFinish();
        QCOMPARE(positions(), start);
        QCOMPARE(history()->getMemoCount(), before);
        QVERIFY(!tool.isKeyMoving());

        for (int i = 0; i < 5; ++i)
            tap(&tool, Qt::Key_Right);
        QVERIFY(tool.isKeyMoving());
        QTRY_VERIFY(!tool.isKeyMoving()); // the settling timer ends the gesture
        QCOMPARE(history()->getMemoCount(), before + 1);
        QCOMPARE(positions(), (QList<QPointF>{start[0] + QPointF(5, 0), start[1] + QPointF(5, 0)}));
        history()->stepBackward();
        QCOMPARE(positions(), start);
    }

    // A tool switch inside the settling time settles the gesture at once.
    void deactivationSettles()
    {
        openTwoLayers();
        KelvToolArrow tool(nullptr);
        tool.active(m_fixture->document());
        const int before = history()->getMemoCount();
        tap(&tool, Qt::Key_Up, Qt::ShiftModifier);
        tool.disActive();
        QVERIFY(!tool.isKeyMoving());
        QCOMPARE(history()->getMemoCount(), before + 1);
        tool.keyMoveFinish(); // as the settling timer would: the gesture is gone
        QCOMPARE(history()->getMemoCount(), before + 1);
    }

    // Dragging 10 view pixels at 200 % moves the layers 5 image pixels, with the release
    // position counted; a click leaves no step.
    void mouseDrags()
    {
        KelvLayerBase *second = openTwoLayers();
        canvas()->setScale(0.5f, true);
        KelvToolArrow tool(nullptr);
        tool.active(m_fixture->document());
        const int before = history()->getMemoCount();
        emit canvas()->mousePress(40, 40);
        emit canvas()->mouseRelease(40, 40);
        QCOMPARE(history()->getMemoCount(), before);

        emit canvas()->mousePress(40, 40);
        emit canvas()->mouseMove(45, 40);
        emit canvas()->mouseRelease(50, 40);
        QCOMPARE(second->getPosition(), QPointF(25, 10));
        QCOMPARE(layers()->getLayer(0)->getPosition(), QPointF(5, 0));
        QCOMPARE(history()->getMemoCount(), before + 1);
        history()->stepBackward();
        QCOMPARE(second->getPosition(), QPointF(20, 10));
        QCOMPARE(layers()->getLayer(0)->getPosition(), QPointF(0, 0));

        // Arrow keys are ignored during a drag, and a drag cannot start during a gesture.
        emit canvas()->mousePress(40, 40);
        QVERIFY(!key(&tool, QEvent::KeyPress, Qt::Key_Right));
        emit canvas()->mouseRelease(40, 40);
        tap(&tool, Qt::Key_Right);
        emit canvas()->mousePress(40, 40);
        emit canvas()->mouseRelease(60, 40);
        QCOMPARE(second->getPosition(), QPointF(21, 10));
        tool.disActive();
    }
};

QTEST_MAIN(TestKelvToolArrow)
#include "tst_kelvtoolarrow.moc"
