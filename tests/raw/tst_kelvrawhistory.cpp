/*
 * Checks raw contexts, the shared manager that holds the current one, and the history of develop
 * steps, first by direct calls and then through the history panel. Tests that need a picture call
 * makeCurrent(), which keeps the context in m_context and selects it in the manager; step() then
 * changes a setting and records it, and undo, redo or stepTo put recorded settings back. The
 * manager outlives each test, so cleanup() has to delete the context to leave no current one
 * behind.
 */
#include "KelvMessageRecorder.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryMemo.h"
#include "KelvRawHistoryWidget.h"
#include "KelvRawParamHandler.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Keeps the order of the list, oldest step first, so one comparison checks both which steps
// survive and how they are ordered.
QStringList namesOf(const KelvRawHistory &history)
{
    QStringList names;
    for (const KelvRawHistoryMemo *memo : history.getMemos())
        names << memo->getName();
    return names;
}

} // namespace

// The raw contexts, their manager and the develop history.
class TestKelvRawHistory : public QObject
{
    Q_OBJECT

private:
    // A current context around a 4 x 4 placeholder picture.
    KelvRawContext *makeCurrent()
    {
        // The pixel pointer is null, so tests built on this context must not read pixels. The
        // assignment destroys a context that is still held; a test that needs the earlier one has
        // to release it first, as panel() does.
        m_context = std::make_unique<KelvRawContext>(new KelvRawData(nullptr, 4, 4, nullptr, nullptr), nullptr);
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(m_context.get());
        // Adding a context does not select it, and selection goes by list position, so the index
        // is looked up after the insertion.
        manager->setCurrentContext(manager->indexOf(m_context.get()));
        return m_context.get();
    }

    // A history step after setting the brightness.
    void step(const QString &name, double brightness)
    {
        // The setting has to change before addMemo, because the memo records the parameters as
        // they stand at that moment: undoing back to step A at 10 gives 10, not the value before
        // it.
        m_context->getParamHandler()->exposure.brightness = brightness;
        m_context->getHistory()->addMemo(name, nullptr);
    }

    double brightness() const { return m_context->getParamHandler()->exposure.brightness; }

    std::unique_ptr<KelvRawContext> m_context;

private slots:
    void cleanup() { m_context.reset(); }

    void asShotTint_data()
    {
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("tint");
        // The rows fix both ends of the rule: 0 and 0.1 give a tint of 1, while 2 and 5 pass
        // through unchanged.
        QTest::newRow("green 0") << 0.0 << 1.0;
        QTest::newRow("green 0.1") << 0.1 << 1.0;
        QTest::newRow("green 2") << 2.0 << 2.0;
        QTest::newRow("green 5") << 5.0 << 5.0;
    }

    void asShotTint()
    {
        QFETCH(double, green);
        QFETCH(double, tint);
        QCOMPARE(KelvRawContext::asShotTint(green), tint);
    }

    void contextStartsAtTheAsShotWhiteBalance()
    {
        KelvRawContext *context = makeCurrent();
        QCOMPARE(context->getParamHandler()->whiteBalance.temperature, 10000.0);
        QCOMPARE(context->getParamHandler()->whiteBalance.tint, 1.0);
        QCOMPARE(context->getParamHandler()->parent(), context);
        QCOMPARE(context->getHistory()->parent(), context);
        // Without a parent the context belongs to m_context alone, while its parameter handler and
        // history are its children and go with it.
        QVERIFY(!context->parent());
        QVERIFY(context->getHistory()->getMemos().isEmpty());
        QCOMPARE(context->getHistory()->getCurrentIndex(), -1);

        // With no raw data at all the parameters keep the block's default of 6500, not the 10000
        // of the placeholder picture.
        const KelvRawContext empty(nullptr, nullptr);
        QCOMPARE(empty.getParamHandler()->whiteBalance.temperature, 6500.0);
    }

    void manager()
    {
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        // Attached before makeCurrent() so that the change it causes is counted as the first
        // signal.
        QSignalSpy changed(manager, &KelvRawContextManager::contextChanged);
        KelvRawContext *first = makeCurrent();
        QCOMPARE(manager->getCurrentContext(), first);
        QCOMPARE(changed.size(), 1);
        KelvRawContext other(nullptr, nullptr);
        QCOMPARE(manager->indexOf(&other), -1);
        manager->removeContext(&other); // not listed: nothing changes
        QCOMPARE(manager->getCurrentContext(), first);

        manager->addContext(&other);
        manager->setCurrentContext(manager->indexOf(&other));
        QCOMPARE(changed.size(), 2);
        // Removing a context that is not current leaves the selection on the same object, although
        // its position in the list may shift.
        manager->removeContext(first);
        QCOMPARE(manager->getCurrentContext(), &other);
        QCOMPARE(manager->indexOf(first), -1);
        manager->addContext(first);
        // Taking out the current context selects no replacement, even though the first one is
        // still listed.
        manager->removeContext(&other);
        QVERIFY(!manager->getCurrentContext());
        manager->setCurrentContext(manager->indexOf(first));
        m_context.reset(); // a deleted context leaves the list and stops being current
        QVERIFY(!manager->getCurrentContext());
        QVERIFY(manager->getContexts().isEmpty());
    }

    // Steps A, B, C, two undos, then D.
    void stepAfterUndoDropsTheUndoneSteps()
    {
        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        QSignalSpy tail(history, &KelvRawHistory::addOnTail);
        QSignalSpy elsewhere(history, &KelvRawHistory::addOnOtherPlaces);
        QSignalSpy current(history, &KelvRawHistory::currentChanged);
        history->addMemo(QStringLiteral("Photo Loaded"), nullptr);
        step(QStringLiteral("A"), 10);
        step(QStringLiteral("B"), 20);
        step(QStringLiteral("C"), 30);
        QCOMPARE(tail.size(), 4);
        QCOMPARE(history->getCurrentIndex(), 3);
        QVERIFY(history->undo());
        QVERIFY(history->undo());
        QCOMPARE(history->getCurrentIndex(), 1);
        QCOMPARE(brightness(), 10.0);
        // Only the two undos count here; the four additions also moved the index but report
        // through the add signals.
        QCOMPARE(current.size(), 2);
        step(QStringLiteral("D"), 40);
        // The new step lands after index 1, so B and C are dropped and D takes index 2. That is
        // reported as an addition elsewhere, which is why the tail count stays at 4.
        QCOMPARE(namesOf(*history), (QStringList{"Photo Loaded", "A", "D"}));
        QCOMPARE(history->getCurrentIndex(), 2);
        QCOMPARE(elsewhere.size(), 1);
        QCOMPARE(tail.size(), 4);
        QVERIFY(!history->redo());
        QVERIFY(history->undo());
        QVERIFY(history->redo());
        QCOMPARE(brightness(), 40.0);

        QVERIFY(history->stepTo(0));
        QCOMPARE(brightness(), 50.0); // the settings the picture was opened with
        QVERIFY(!history->undo());
        // Three memos are left, so index 3 is just past the end; the call is refused and the index
        // stays at 0.
        QVERIFY(!history->stepTo(3));
        QCOMPARE(history->getCurrentIndex(), 0);
    }

    void clearAll()
    {
        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        history->addMemo(QStringLiteral("Photo Loaded"), nullptr);
        step(QStringLiteral("A"), 10);
        history->clear();
        QVERIFY(history->getMemos().isEmpty());
        QCOMPARE(history->getCurrentIndex(), -1);
        // At index -1 there is nothing to move to in either direction.
        QVERIFY(!history->undo() && !history->redo());
        step(QStringLiteral("B"), 20);
        QCOMPARE(namesOf(*history), QStringList{"B"});
        QCOMPARE(history->getCurrentIndex(), 0);
    }

    void thresholdStepIsNotUndone()
    {
        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        history->addMemo(QStringLiteral("Photo Loaded"), nullptr);
        m_context->getParamHandler()->usm.threshold = 40;
        history->addMemo(QStringLiteral("Threshold: 40"), nullptr);
        QVERIFY(history->undo());
        // The first memo was recorded with the default threshold of 0, yet 40 survives the undo:
        // like the parameter stream, a restore leaves the threshold alone.
        QCOMPARE(m_context->getParamHandler()->usm.threshold, 40);
    }

    // A memo made without any raw context restores nothing; the index stays.
    void failedRestoreKeepsTheIndex()
    {
        // The empty memo depends on there being no current context when it is constructed, so this
        // must run before makeCurrent().
        QVERIFY(!KelvRawContextManager::getInstance()->getCurrentContext());
        auto *empty = new KelvRawHistoryMemo(QStringLiteral("nowhere"), nullptr, nullptr);
        QVERIFY(empty->getName().isEmpty() && empty->getData().isEmpty());
        QVERIFY(!empty->restore(nullptr));

        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        history->addMemo(QStringLiteral("Photo Loaded"), nullptr);
        // The history becomes the parent of the pushed memo and so takes over deleting it.
        history->pushMemo(empty);
        QCOMPARE(empty->parent(), history);
        history->addMemo(QStringLiteral("A"), nullptr);
        QSignalSpy current(history, &KelvRawHistory::currentChanged);
        KelvMessageRecorder messages;
        // Index 1 is the empty memo, between two good ones. The failed restore leaves the index at
        // 2, sends no currentChanged and shows one message.
        QVERIFY(!history->stepTo(1));
        QCOMPARE(history->getCurrentIndex(), 2);
        QCOMPARE(current.size(), 0);
        QCOMPARE(messages.messages.size(), 1);
    }

    void removeMemo()
    {
        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        for (const char *name : {"Photo Loaded", "A", "B"})
            history->addMemo(QString::fromLatin1(name), nullptr);
        // Removing a step before the current one lowers the index from 2 to 1, so it still points
        // at B.
        history->removeMemo(history->getMemos().at(0));
        QCOMPARE(history->getCurrentIndex(), 1);
        history->removeMemo(history->getMemos().at(1)); // the current one
        QCOMPARE(namesOf(*history), QStringList{"A"});
        QCOMPARE(history->getCurrentIndex(), 0);
    }

    // The panel driven as a user would; KELV_SCREENSHOT_DIR keeps a picture of it.
    void panel()
    {
        KelvRawHistoryWidget empty;
        empty.bindHistory(); // no raw context: an empty list, Clear All does nothing
        QTest::mouseClick(empty.clearAllButton(), Qt::LeftButton);
        QCOMPARE(empty.recordList()->count(), 0);

        makeCurrent();
        KelvRawHistory *history = m_context->getHistory();
        history->addMemo(QStringLiteral("Photo Loaded"), nullptr);
        KelvRawHistoryWidget widget;
        QCOMPARE(widget.objectName(), QStringLiteral("KelvRawHistoryWidgetClass"));
        QCOMPARE(widget.size(), QSize(300, 257));
        // Binding fills the list from the memo that already exists and follows later ones: 1 + 3
        // gives the 4 rows checked below.
        widget.bindHistory();
        step(QStringLiteral("Brightness: 10"), 10);
        step(QStringLiteral("Brightness: 20"), 20);
        step(QStringLiteral("Brightness: 30"), 30);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QListWidget *list = widget.recordList();
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentRow(), 3);
        QVERIFY(history->undo());
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(history->undo());
        step(QStringLiteral("Brightness: 40"), 40);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("Brightness: 40"));
        QCOMPARE(list->currentRow(), 2);

        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(QStringLiteral("rawhistory.png")));

        // A double-click goes back to the opening settings.
        const QRect first = list->visualItemRect(list->item(0));
        // Item views take mouse input on their viewport, and visualItemRect uses viewport
        // coordinates, so the clicks go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(history->getCurrentIndex(), 0);
        QCOMPARE(brightness(), 50.0);
        QCOMPARE(list->currentRow(), 0);

        QTest::mouseClick(widget.clearAllButton(), Qt::LeftButton);
        QCOMPARE(list->count(), 0);
        QVERIFY(history->getMemos().isEmpty());
        step(QStringLiteral("Brightness: 60"), 60);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentRow(), 0);

        // Another picture: the panel follows its history only.
        KelvRawContext *previous = m_context.release();
        // The old context was released, not reset, so it stays alive beside the new one until it
        // is deleted by hand below.
        makeCurrent();
        widget.bindHistory();
        QCOMPARE(list->count(), 0);
        previous->getHistory()->addMemo(QStringLiteral("elsewhere"), previous);
        QCOMPARE(list->count(), 0);
        delete previous;
    }
};

// The panel test needs a full QApplication, which this macro creates.
QTEST_MAIN(TestKelvRawHistory)
#include "tst_kelvrawhistory.moc"
