/*
 * Checks the tick event, the thread that posts it and the notifier that turns ticks into notice()
 * signals. A KelvTimerThread posts its ticks to the object it was given, and they are handled only
 * when that object's thread runs its event loop, so the cases wait with QTRY macros or deliver
 * posted events by hand. Ticks may still be queued after a stop, which is why counts are taken
 * with care around stop() and end().
 */
#include "KelvNotifier.h"
#include "KelvTimerThread.h"
#include "KelvTimerThreadEvent.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

// Counts the ticks it receives and the thread they are handled on.
class TickCounter : public QObject
{
public:
    bool event(QEvent *event) override
    {
        // Other events go on to QObject; only ticks are counted and consumed.
        if (event->type() != KelvTimerThreadEvent::TimerThreadTick)
            return QObject::event(event);
        ++ticks;
        handledOn = QThread::currentThread();
        return true;
    }
    int ticks = 0;
    QThread *handledOn = nullptr;
};

} // namespace

class TestKelvNotifier : public QObject
{
    Q_OBJECT

private slots:
    void tickIsACustomEventType()
    {
        KelvTimerThreadEvent first;
        KelvTimerThreadEvent second;
        QCOMPARE(int(first.type()), 1013);
        QCOMPARE(int(second.type()), 1013);
        // Building ticks does not use up the registry of custom event types.
        const int next = QEvent::registerEventType();
        for (int i = 0; i < 100; ++i)
            KelvTimerThreadEvent tick;
        // registerEventType() hands out numbers downwards, so two calls in a row differ by one
        // only if the 100 ticks between them took none.
        QCOMPARE(QEvent::registerEventType(), next - 1);
    }

    void threadPostsTicksToItsParentThread()
    {
        TickCounter counter;
        auto *thread = new KelvTimerThread(&counter);
        QCOMPARE(thread->getInterval(), 50);
        QVERIFY(!thread->getTimer());
        thread->setInterval(5);
        thread->start();
        QTRY_VERIFY(counter.ticks >= 3);
        QCOMPARE(counter.handledOn, QThread::currentThread());
        thread->stop();
        QVERIFY(thread->isFinished());
        thread->onTimeout();
        const int ticks = counter.ticks;
        QCoreApplication::sendPostedEvents(&counter);
        // The call above runs on the test's thread and only posts its tick. The check is "at least
        // one more" because ticks from the loop may still be queued too.
        QVERIFY(counter.ticks >= ticks + 1);
    }

    // The loop must not sit out its pause before it ends.
    void stopEndsALongPauseAtOnce()
    {
        TickCounter counter;
        KelvTimerThread thread(&counter);
        thread.setInterval(3600 * 1000);
        thread.start();
        // The first tick has to come before the hour's pause, not after it, and stop() then has to
        // cut that pause short.
        QTRY_COMPARE(counter.ticks, 1);
        thread.stop();
        QVERIFY(thread.isFinished());
        // And it can run again.
        thread.start();
        QTRY_COMPARE(counter.ticks, 2);
    }

    void notifierEmitsNoticesUntilEnded()
    {
        KelvNotifier notifier;
        notifier.end(); // never started: nothing to do
        QCOMPARE(notifier.getInterval(), 50);
        QSignalSpy notices(&notifier, &KelvNotifier::notice);
        notifier.start();
        QVERIFY(notifier.isRunning());
        QTRY_VERIFY(notices.size() >= 2);
        notifier.end();
        QVERIFY(!notifier.isRunning());
        // Ticks posted before end() are delivered now, so that the count is final. The wait of 120
        // ms then spans two intervals of 50 ms in which a live thread would add notices.
        QCoreApplication::sendPostedEvents(&notifier);
        const int count = notices.size();
        QTest::qWait(120);
        QCOMPARE(notices.size(), count);

        notifier.setInterval(5);
        notifier.start();
        notifier.start(); // already running: still one thread
        QCOMPARE(notifier.findChildren<KelvTimerThread *>().size(), 1);
        QTRY_VERIFY(notices.size() >= count + 5);
    }

    void notifierPassesOtherEventsOn()
    {
        QPointer<KelvNotifier> notifier = new KelvNotifier;
        notifier->start();
        notifier->deleteLater();
        // deleteLater() reaches the notifier as an event while its thread runs. If its event
        // handling kept that event, the pointer would never become null and this would time out.
        QTRY_VERIFY(notifier.isNull());
    }
};

QTEST_MAIN(TestKelvNotifier)
#include "tst_kelvnotifier.moc"
