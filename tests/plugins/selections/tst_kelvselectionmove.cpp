#include "KelvSelectionToolFixture.h"
#include "KelvToolSelectionMove.h"

#include <QKeyEvent>

// The move-selection tool on the canvas view: drags at several zooms, arrow keys, the
// 50 ms step spacing (on a clock the tests step themselves) and when the tool is active.
class TestKelvSelectionMove : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    KelvSelectionToolFixture &f() { return *m_fixture; }
    qint64 m_now = 0;
    const QRect kSelected{20, 20, 30, 30};

    std::unique_ptr<KelvToolSelectionMove> openMove(float scale = 1)
    {
        f().open(200, 150, scale);
        f().selectPixels(kSelected);
        auto tool = std::make_unique<KelvToolSelectionMove>(nullptr);
        m_now = 0;
        tool->setClock([this] { return m_now; });
        m_now += 1000;
        f().activate(tool.get());
        return tool;
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(KelvSelectionToolFixture::canvas(), key, modifiers);
    }

private slots:
    void identity()
    {
        KelvToolSelectionMove tool(nullptr);
        QCOMPARE(tool.getName(), QStringLiteral("Move Selection"));
        QCOMPARE(tool.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270525"));
        QCOMPARE(tool.getToolType(), QStringLiteral("Undefined"));
        QCOMPARE(tool.getVersion(), QStringLiteral("1.0"));
        QCOMPARE(tool.getInfo(), QStringLiteral("This tool is to move selection"));
        QCOMPARE(tool.getWidget(), nullptr);
        for (const char *name : {"DOUBLE_CLICK", "ESC", "DELETE", "ARROWS"})
            QVERIFY(!tool.eventRegistered(QString::fromLatin1(name)));
    }

    // The outline follows the pointer from the press, whatever the zoom and however
    // many moves the 50 ms spacing lets through; the mask lands there on release.
    void drag_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("distance"); // view pixels to the right, one move each
        QTest::addColumn<int>("stepMs");   // clock time between the moves
        QTest::addColumn<int>("moved");    // canvas pixels
        QTest::newRow("50 %, 30 pixels, one move") << 2.0f << 30 << 50 << 60;
        QTest::newRow("200 %, 40 pixels, each processed") << 0.5f << 40 << 50 << 20;
        QTest::newRow("200 %, 40 pixels, fast") << 0.5f << 40 << 10 << 20;
        QTest::newRow("200 %, 40 pixels, none processed") << 0.5f << 40 << 0 << 20;
        QTest::newRow("100 %, 25 pixels") << 1.0f << 25 << 50 << 25;
    }
    void drag()
    {
        QFETCH(float, scale);
        QFETCH(int, distance);
        QFETCH(int, stepMs);
        QFETCH(int, moved);
        auto tool = openMove(scale);
        const QPoint from(30, 40);
        f().hover(from);
        f().press(from);
        QVERIFY(tool->isPressed());
        const int stride = distance == 30 ? 30 : 1;
        for (int x = stride; x <= distance; x += stride) {
            m_now += stepMs;
            f().moveTo(from + QPoint(x, 0));
        }
        if (stepMs >= 50) // the outline is already there before the release
            QCOMPARE(f().selection()->getTranslation(), QPointF(moved, 0));
        QCOMPARE(f().selectedBox(), kSelected); // the mask waits for the release
        f().release(from + QPoint(distance, 0));
        QVERIFY(!tool->isPressed());
        QCOMPARE(f().selectedBox(), kSelected.translated(moved, 0));
        QCOMPARE(f().selection()->getTranslation(), QPointF());
    }

    // Arrows move the outline by 1, or 10 with Shift alone; the mask follows at the
    // next click on the view.
    void arrowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPoint(1, 0);
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(10, 0);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QPoint(-10, 0);
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << QPoint(0, -1);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(0, 10);
        QTest::newRow("Ctrl+Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                         << QPoint(0, 1);
        QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << QPoint(0, 0);
    }
    void arrowKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, moved);
        auto tool = openMove();
        TestKelvSelectionMove::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f().selection()->getTranslation(), QPointF(moved));
        QCOMPARE(f().selectedBox(), kSelected);
        f().click(QPoint(150, 120));
        QCOMPARE(f().selectedBox(), kSelected.translated(moved));
    }

    // Keys and moves closer than 50 ms to the last processed step are dropped.
    void stepsAreSpaced()
    {
        auto tool = openMove();
        key(Qt::Key_Right);
        m_now += 20;
        key(Qt::Key_Right); // dropped
        m_now += 30;
        key(Qt::Key_Right);
        m_now += 49;
        key(Qt::Key_Right); // dropped
        QCOMPARE(f().selection()->getTranslation(), QPointF(2, 0));
        // A move without a button is a step too.
        m_now += 50;
        f().hover(QPoint(5, 5));
        key(Qt::Key_Right); // dropped
        QCOMPARE(f().selection()->getTranslation(), QPointF(2, 0));
    }

    void arrowsWhilePressedAreIgnored()
    {
        auto tool = openMove();
        f().hover(QPoint(100, 100));
        f().press(QPoint(100, 100));
        m_now += 100;
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f().selection()->getTranslation(), QPointF());
        f().release(QPoint(100, 100));
        QCOMPARE(f().selectedBox(), kSelected);
        m_now += 100;
        key(Qt::Key_Right, Qt::ShiftModifier); // released: keys count again
        QCOMPARE(f().selection()->getTranslation(), QPointF(10, 0));
    }

    // Leaving the tool after arrow moves moves the mask, so outline and mask agree.
    void leavingAppliesArrowMoves()
    {
        auto tool = openMove();
        for (int i = 0; i < 3; ++i) {
            key(Qt::Key_Down);
            m_now += 50;
        }
        tool->disActive();
        QVERIFY(!tool->isActive());
        QCOMPARE(f().selection()->getTranslation(), QPointF());
        QCOMPARE(f().selectedBox(), kSelected.translated(0, 3));
        // Inactive, the view's keys reach it no more.
        key(Qt::Key_Down);
        QCOMPARE(f().selection()->getTranslation(), QPointF());
    }

    // Active only on a document with layers and a selection; selecting afterwards
    // needs another activation.
    void activation()
    {
        f().open(200, 150);
        KelvToolSelectionMove tool(nullptr);
        f().activate(&tool);
        QVERIFY(!tool.isActive());
        f().selectPixels(kSelected);
        QVERIFY(!tool.isActive());
        f().activate(&tool);
        QVERIFY(tool.isActive());

        f().open(200, 150, 1, false);
        f().selectPixels(kSelected);
        KelvToolSelectionMove bare(nullptr);
        f().activate(&bare);
        QVERIFY(!bare.isActive());
        // Without an active layer key events are not the tool's.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QVERIFY(!bare.event(&right));
    }

    // Presses with nothing selected or while the document picks colours do nothing.
    void ignoredPresses()
    {
        auto tool = openMove();
        f().document()->setColorPickerMode(true);
        f().drag(QPoint(10, 10), QPoint(40, 10));
        QVERIFY(!tool->isPressed());
        QCOMPARE(f().selectedBox(), kSelected);
        f().document()->setColorPickerMode(false);
        f().selection()->deselect();
        f().hover(QPoint(10, 10));
        f().press(QPoint(10, 10));
        QVERIFY(!tool->isPressed());
    }

    void cursors()
    {
        auto tool = openMove();
        KelvCanvas *view = KelvSelectionToolFixture::canvas();
        emit view->mouseEnter();
        QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
        f().hover(QPoint(10, 10));
        f().press(QPoint(10, 10));
        QCOMPARE(view->cursor().shape(), Qt::ClosedHandCursor);
        f().release(QPoint(10, 10));
        QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
        tool->disActive();
        QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestKelvSelectionMove)
#include "tst_kelvselectionmove.moc"
