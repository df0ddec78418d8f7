/*
 * Exercises the title bar widget through its public methods, its named child widgets and synthetic
 * mouse events. The cases cover the displayed title, the buttons chosen by flags, the signals and
 * window moves that clicks and drags cause, and the preview check box. Bars made with new belong
 * to their stack-allocated parent, which deletes them. The final case also needs a current GL
 * context and a registered document, because the check box then mirrors the canvas view's preview
 * state.
 */
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvMouse.h"
#include "KelvTitleWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A current document shown on the canvas view.
struct CurrentDocument {
    // Its address goes to the context manager, so the struct has to stay alive while the test
    // works on the current document.
    KelvContext document;

    // Registration comes before selection, because the index passed to setCurrentContext is looked
    // up among the registered contexts. The canvas is attached last and its preview is turned on,
    // which gives the check box test a known starting state.
    CurrentDocument()
    {
        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->addContext(&document);
        // The index is looked up rather than taken as 0, since the manager is a shared instance
        // that may already hold other contexts.
        manager->setCurrentContext(manager->indexOfContext(&document));
        document.setCanvas(canvas());
        canvas()->setPreviewWhenApply(true);
    }
    static KelvCanvas *canvas() { return KelvCanvas::getInstance(16, 16, nullptr); }
};

// Finds a button by object name. findChild returns null for an unknown name, and callers
// dereference the result at once, so the names must match those the widget sets.
QToolButton *button(KelvTitleWidget &bar, const char *name)
{
    return bar.findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

class TestKelvTitleWidget : public QObject
{
    Q_OBJECT

private slots:
    void titleIsShortenedPastFiftyCharacters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toolTip");
        const QString fifty(50, QChar('a'));
        // 46 + 5 = 51 characters, one past the limit. The expected text keeps the first 46 and
        // adds three dots, 49 in all, while the tool tip keeps the whole title.
        const QString fiftyOne = QString(46, QChar('b')) + QStringLiteral("cdefg");
        QTest::newRow("50 characters") << fifty << fifty << fifty;
        QTest::newRow("51 characters")
            << fiftyOne << QString(46, QChar('b')) + QStringLiteral("...") << fiftyOne;
        // An empty title and the literal "KelvUI" are both replaced by the application name, in
        // the label and in the tool tip alike.
        QTest::newRow("empty") << QString() << QStringLiteral("Kelvari") << QStringLiteral("Kelvari");
        QTest::newRow("KelvUI") << QStringLiteral("KelvUI") << QStringLiteral("Kelvari")
                                << QStringLiteral("Kelvari");
        QTest::newRow("plain") << QStringLiteral("Levels") << QStringLiteral("Levels")
                               << QStringLiteral("Levels");
    }

    void titleIsShortenedPastFiftyCharacters()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(QString, toolTip);
        QWidget parent;
        // Declared after the parent, so it is destroyed first and leaves the parent's child list.
        // In the opposite order the parent would try to delete an object on the stack.
        KelvTitleWidget bar(&parent, KelvTitleWidget::TitleButtonClose);
        bar.setTitle(title);
        // title() returns the shortened text; the full one survives in the label's tool tip and in
        // windowTitle().
        QCOMPARE(bar.title(), shown);
        QCOMPARE(bar.findChild<QLabel *>("titleLabel")->toolTip(), toolTip);
        QCOMPARE(bar.windowTitle(), toolTip);
    }

    void rowShowsTheFlaggedButtons_data()
    {
        // Bit values as the checks below use them: 1 maximise, 2 minimise, 4 close, 8 logo. So 15
        // asks for all four and 3 for maximise and minimise.
        QTest::addColumn<int>("flags");
        QTest::newRow("none") << 0;
        QTest::newRow("close") << 4;
        QTest::newRow("main frame") << 15;
        QTest::newRow("max and min") << 3;
    }

    void rowShowsTheFlaggedButtons()
    {
        QFETCH(int, flags);
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonFlag(flags));
        parent.show();
        // isVisible() is true only if the ancestors are shown too, so the parent has to be up
        // before the buttons are checked.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The three buttons exist whatever the flags are, and the flags decide their visibility.
        // The logo label differs: without its flag it is not created.
        QCOMPARE(button(*bar, "m_buttonMax")->isVisible(), bool(flags & 1));
        QCOMPARE(button(*bar, "m_buttonMin")->isVisible(), bool(flags & 2));
        QCOMPARE(button(*bar, "m_buttonClose")->isVisible(), bool(flags & 4));
        QCOMPARE(bar->findChild<QLabel *>("logoLabel") != nullptr, bool(flags & 8));
        QCOMPARE(button(*bar, "m_buttonClose")->toolTip(), QStringLiteral("Close"));
        QCOMPARE(button(*bar, "m_buttonMin")->toolTip(), QStringLiteral("Minimize"));
        QCOMPARE(bar->property("class").toString(), QStringLiteral("docktitlebar"));
    }

    void maxedSwapsTheMaximiseButton()
    {
        QWidget parent;
        KelvTitleWidget bar(&parent, KelvTitleWidget::TitleButtonFlag(15));
        QToolButton *max = button(bar, "m_buttonMax");
        // The maximise button has no tool tip until the first call of maxed().
        QVERIFY(max->toolTip().isEmpty());
        // Icons that share the same contents have the same cache key, so the key shows both that
        // the icon changes and that the first one comes back.
        const qint64 maxIcon = max->icon().cacheKey();
        bar.maxed(true);
        QCOMPARE(max->toolTip(), QStringLiteral("Normalize"));
        QVERIFY(max->icon().cacheKey() != maxIcon);
        bar.maxed(false);
        QCOMPARE(max->toolTip(), QStringLiteral("Maximize"));
        QCOMPARE(max->icon().cacheKey(), maxIcon);
    }

    void buttonsActOnTheParent()
    {
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonFlag(15));
        QSignalSpy maxSize(bar, &KelvTitleWidget::MaxSize);
        parent.show();
        // The parent must really be visible here, or the check after the close click would pass
        // without the click doing anything.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        button(*bar, "m_buttonMax")->click();
        QCOMPARE(maxSize.count(), 1);
        button(*bar, "m_buttonClose")->click();
        QVERIFY(!parent.isVisible());

        // Without a parent the buttons do nothing.
        KelvTitleWidget orphan(nullptr, KelvTitleWidget::TitleButtonFlag(15));
        QSignalSpy orphanMax(&orphan, &KelvTitleWidget::MaxSize);
        button(orphan, "m_buttonMax")->click();
        button(orphan, "m_buttonClose")->click();
        QCOMPARE(orphanMax.count(), 0);
    }

    void draggingMovesTheParentUnlessMaximised()
    {
        QWidget parent;
        parent.resize(300, 200);
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonClose);
        // The parent has no layout, so the bar is given its place and size by hand.
        bar->setGeometry(0, 0, 300, 30);
        parent.move(200, 150);
        QSignalSpy start(bar, &KelvTitleWidget::startToMove);
        QSignalSpy offset(bar, &KelvTitleWidget::movedOffset);

        // Global coordinates: 50 to the right of and 10 below the position given to the parent.
        const QPoint press(250, 160);
        sendMouse(bar, QEvent::MouseButtonPress, press);
        QCOMPARE(start.count(), 1);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton);
        // 200 + 30 and 150 + 20: the window moves by the distance of the mouse from the press, and
        // the signal carries that same distance.
        QCOMPARE(parent.pos(), QPoint(230, 170));
        QCOMPARE(offset.last().at(0).toPoint(), QPoint(30, 20));
        sendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton,
                  Qt::NoButton);
        // After the release no button is held, so this move must not continue the drag.
        sendMouse(bar, QEvent::MouseMove, press + QPoint(60, 60), Qt::NoButton, Qt::NoButton);
        QCOMPARE(parent.pos(), QPoint(230, 170));

        // In the maximised state the same gesture leaves the window alone; a working drag would
        // have put it at 270, 210.
        bar->maxed(true);
        sendMouse(bar, QEvent::MouseButtonPress, press);
        sendMouse(bar, QEvent::MouseMove, press + QPoint(40, 40), Qt::NoButton);
        QCOMPARE(parent.pos(), QPoint(230, 170));
        sendMouse(bar, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    }

    void doubleClickAsksToMaximise()
    {
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonFlag(0));
        QSignalSpy maxSize(bar, &KelvTitleWidget::MaxSize);
        // The right button and a bar without flags show that the request needs neither the left
        // button nor a visible maximise button.
        sendMouse(bar, QEvent::MouseButtonDblClick, bar->mapToGlobal(QPoint(5, 5)),
                  Qt::RightButton, Qt::RightButton);
        QCOMPARE(maxSize.count(), 1);
    }

    void previewCheckBoxLeadsTheRow()
    {
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonClose);
        // Null until addPreviewCheckButton() is called, so callers have to test it.
        QVERIFY(!bar->previewCheckBox());
        bar->addPreviewCheckButton();
        QCheckBox *check = bar->previewCheckBox();
        QVERIFY(check);
        auto *row = qobject_cast<QHBoxLayout *>(bar->layout());
        // The box and its label go in front of what the row already holds: box at 0, label at 1.
        QCOMPARE(row->itemAt(0)->widget(), check);
        auto *label = qobject_cast<QLabel *>(row->itemAt(1)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Preview(CTRL)"));
        QCOMPARE(check->toolTip(),
                 QStringLiteral("For viewing the effect before or after the filter"));
    }

    // QTest runs slots in declaration order, so this comes before the case that registers a
    // document. The refresh then has to keep the checked state, and a click still toggles the box.
    void previewCheckBoxWithoutCanvasKeepsItsState()
    {
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonClose);
        bar->addPreviewCheckButton();
        parent.show();
        QCheckBox *check = bar->previewCheckBox();
        check->setChecked(true);
        bar->updatePreviewCheck();
        QVERIFY(check->isChecked());
        check->click();
        QVERIFY(!check->isChecked());
    }

    // Both ways: a click sets the current document's view, the view's own switches (Ctrl
    // under a filter) move the box while it is shown, and a shown box catches up.
    void previewCheckBoxFollowsTheCanvasWhileShown()
    {
        // Made current before the document and the canvas are first created.
        QVERIFY2(KelvGLContext::getInstance()->makeCurrent(), "the canvas view needs GL");
        CurrentDocument current;
        KelvCanvas *canvas = CurrentDocument::canvas();
        QSignalSpy switched(canvas, &KelvCanvas::previewSwitched);
        QWidget parent;
        auto *bar = new KelvTitleWidget(&parent, KelvTitleWidget::TitleButtonClose);
        bar->addPreviewCheckButton();
        QCheckBox *check = bar->previewCheckBox();
        // The box takes the view's state when it is added, before it is ever shown.
        QVERIFY(check->isChecked());

        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        check->click();
        QVERIFY(!canvas->isShowPreviewWhenApply());
        // One signal for one click: the box following the view must not switch it a second time.
        QCOMPARE(switched.count(), 1);

        canvas->setPreviewWhenApply(true); // Ctrl released under a filter
        QVERIFY(check->isChecked());

        parent.hide();
        canvas->setPreviewWhenApply(false);
        // While hidden, the box is left stale: the view is off and the box still checked. Showing
        // it again reads the view's state.
        QVERIFY(check->isChecked());

        parent.show();
        QVERIFY(!check->isChecked());
        check->click();
        QVERIFY(canvas->isShowPreviewWhenApply());
    }
};

QTEST_MAIN(TestKelvTitleWidget)
#include "tst_kelvtitlewidget.moc"
