/*
 * Exercises KelvProgressIndicator, a fixed-size window that animates while work goes on and whose
 * modal run ends through a posted close event or a time limit. The early tests check sizes,
 * painting and these two endings on the GUI thread. The last ones pass a Worker thread to
 * runWorker(), which starts it, keeps the event loop turning and returns once the thread has
 * finished. Timers set before the blocking call steer each run from inside its event loop.
 */
#include "KelvProgressIndicator.h"
#include "KelvTestDir.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// A worker of the busy-indicator pattern: works until released, stores its result and
// posts the close event as its last step.
class Worker : public QThread
{
public:
    explicit Worker(KelvProgressIndicator *indicator)
        : m_indicator(indicator)
    {
    }
    // Set by the GUI thread and polled by run(). A test has to set it, or the worker never ends.
    QAtomicInt release;
    // A plain int is enough: it is written before the thread ends and read after runWorker() has
    // seen it finish.
    int result = 0;

protected:
    void run() override
    {
        while (!release.loadAcquire())
            msleep(5);
        // Stored before the close is posted, so the result is ready when the run ends.
        result = 42;
        KelvProgressIndicator::postClose(m_indicator);
    }

private:
    // Not owned; the indicator must outlive the thread, so the tests declare it first.
    KelvProgressIndicator *m_indicator;
};

} // namespace

class TestKelvProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void alwaysThreeHundredByOneHundredTen()
    {
        // The size passed in has no effect, whether smaller or larger than 300 by 110.
        KelvProgressIndicator indicator(QSize(60, 60));
        QCOMPARE(indicator.size(), QSize(300, 110));
        KelvProgressIndicator big(QSize(500, 500));
        QCOMPARE(big.size(), QSize(300, 110));
        QCOMPARE(indicator.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QCOMPARE(indicator.focusPolicy(), Qt::NoFocus);
        QCOMPARE(indicator.animationDelay(), 60);
        QCOMPARE(indicator.color(), QColor(Qt::white));
        QVERIFY(!indicator.isAnimated());
        QCOMPARE(indicator.heightForWidth(77), 77);
    }

    // Six characters add 60 to the 100 of an empty text, but forty give 400, not the 500 that ten
    // for each would make.
    void sizeHintFollowsTheText_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QSize>("hint");
        QTest::newRow("no text") << QString() << QSize(100, 100);
        QTest::newRow("Saving") << QStringLiteral("Saving") << QSize(160, 100);
        QTest::newRow("40 characters") << QString(40, QChar('x')) << QSize(400, 100);
    }

    void sizeHintFollowsTheText()
    {
        QFETCH(QString, info);
        QFETCH(QSize, hint);
        KelvProgressIndicator indicator;
        indicator.setInfo(info);
        QCOMPARE(indicator.sizeHint(), hint);
    }

    void escapeDoesNothingAndAPostedCloseEndsTheRun()
    {
        KelvProgressIndicator indicator;
        indicator.startAnimation();
        bool visibleAfterEscape = false;
        QTimer::singleShot(50, &indicator, [&] {
            // Both ways to dismiss a dialog are tried, the key and the direct call.
            QTest::keyClick(&indicator, Qt::Key_Escape);
            indicator.reject();
            // The second delay lets any hiding set off by them take effect. Had the run ended
            // early, the flag would still be false after exec().
            QTimer::singleShot(50, &indicator, [&] {
                visibleAfterEscape = indicator.isVisible();
                KelvProgressIndicator::postClose(&indicator);
            });
        });
        indicator.exec();
        QVERIFY(visibleAfterEscape);
        QVERIFY(!indicator.isVisible());
    }

    void closePostedBeforeTheRunEndsItAtOnce()
    {
        KelvProgressIndicator indicator;
        // A fallback: if the early close were lost, the run would end by the limit and the spy
        // would count 1 instead of 0.
        indicator.setTimeLimit(5000);
        QSignalSpy timedOut(&indicator, &KelvProgressIndicator::timedOut);
        indicator.startAnimation();
        KelvProgressIndicator::postClose(&indicator);
        indicator.exec();
        QVERIFY(!indicator.isVisible());
        QCOMPARE(timedOut.count(), 0);
    }

    void timeLimitEndsTheRun()
    {
        KelvProgressIndicator indicator;
        QSignalSpy timedOut(&indicator, &KelvProgressIndicator::timedOut);
        indicator.setTimeLimit(100);
        indicator.startAnimation();
        // Changing the delay in mid-animation must not stop it.
        indicator.setAnimationDelay(10);
        QVERIFY(indicator.isAnimated());
        QCOMPARE(indicator.animationDelay(), 10);
        indicator.exec();
        QCOMPARE(timedOut.count(), 1);
        QVERIFY(!indicator.isVisible());
        QVERIFY(!indicator.isAnimated());
    }

    void stopAnimationHides()
    {
        KelvProgressIndicator indicator;
        indicator.show();
        indicator.startAnimation();
        indicator.stopAnimation();
        QVERIFY(!indicator.isVisible());
        QVERIFY(!indicator.isAnimated());
    }

    void paintsOnlyWhileAnimatedOrDisplayedWhenStopped()
    {
        KelvProgressIndicator indicator;
        // Samples a point at the middle of the 300 pixel width, near the top. grab() paints the
        // widget even while it is hidden, so the alpha shows whether the panel is drawn.
        const auto panelAlpha = [&] { return indicator.grab().toImage().pixelColor(150, 5).alpha(); };
        QCOMPARE(panelAlpha(), 0);
        indicator.startAnimation();
        QVERIFY(panelAlpha() > 100);
        indicator.stopAnimation();
        QCOMPARE(panelAlpha(), 0);
        indicator.setDisplayedWhenStopped(true);
        QVERIFY(panelAlpha() > 100);

        // With text the panel widens to fit it; outside it stays clear.
        const QImage withText = [&] {
            indicator.setInfo("Saving the picture");
            return indicator.grab().toImage();
        }();
        // The panel must reach 90 pixels left of the middle to cover x = 60, while x = 5 lies
        // outside it.
        QVERIFY(withText.pixelColor(60, 5).alpha() > 100);
        QCOMPARE(withText.pixelColor(5, 5).alpha(), 0);
    }

    void runWorkerReturnsAfterTheWorker()
    {
        KelvProgressIndicator indicator;
        Worker worker(&indicator);
        // Queued first, because runWorker() blocks until the worker is done.
        QTimer::singleShot(50, &indicator, [&] { worker.release.storeRelease(1); });
        indicator.runWorker(&worker);
        QVERIFY(worker.isFinished());
        QCOMPARE(worker.result, 42);
        QVERIFY(!indicator.isVisible());
    }

    void workerOutlivingTheTimeLimitIsStillWaitedFor()
    {
        // Declared before the indicator and workers, so it is destroyed after them.
        KelvTestDir dir; // the wait is logged
        KelvProgressIndicator indicator;
        indicator.setTimeLimit(60);
        indicator.setAnimationDelay(10);
        Worker worker(&indicator);
        int timeOuts = 0;
        connect(&indicator, &KelvProgressIndicator::timedOut, &indicator, [&] {
            // The limit expires again and again while the worker is busy. Releasing it at the
            // third expiry puts the end after about 3 x 60 = 180 ms.
            if (++timeOuts == 3)
                worker.release.storeRelease(1);
        });
        indicator.runWorker(&worker);
        QVERIFY(worker.isFinished());
        QCOMPARE(worker.result, 42);
        // The worker notices its release within about 5 ms, well before a fourth expiry.
        QCOMPARE(timeOuts, 3);

        // What the finished worker posted cannot end the next run early.
        Worker next(&indicator);
        // Raised so that no expiry disturbs the second run.
        indicator.setTimeLimit(5000);
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(200, &indicator, [&] { next.release.storeRelease(1); });
        indicator.runWorker(&next);
        // The release comes after 200 ms; 150 leaves slack for timing yet is far longer than a run
        // cut short by an old event.
        QVERIFY(clock.elapsed() >= 150);
        QCOMPARE(next.result, 42);
    }
};

QTEST_MAIN(TestKelvProgressIndicator)
#include "tst_kelvprogressindicator.moc"
