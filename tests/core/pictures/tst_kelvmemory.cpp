/*
 * Tests the allocator's bookkeeping, its store of freed buffers and its behaviour when memory runs
 * short. Before each test or data row, init installs replacements for the machine's status and the
 * recovery hooks; the hooks append to m_steps, so a test can read back which steps ran and in what
 * order. The allocator is a singleton that outlives each test, so whatever a test books has to be
 * returned. cleanup removes the replacements and compares the used figure with the one taken in
 * init.
 */
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExitHook.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"
#include "KelvSystemMemory.h"
#include "KelvTestDir.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <cstdlib>

namespace {

// Being qint64, it makes products such as 16000 * MiB 64-bit; in int they would overflow.
constexpr qint64 MiB = qint64(1) << 20;

KelvMemoryStatus plenty()
{
    // Far above the shortage level, which the tests place between 250 and 300 MiB, so a test sees
    // a short machine only if it installs its own provider.
    KelvMemoryStatus status;
    status.totalPhysical = status.availablePhysical = 16000 * MiB;
    status.totalVirtual = status.availableVirtual = 100000 * MiB;
    return status;
}

} // namespace

// The allocator against a simulated machine: the memory status, the heap, the
// recovery steps, the message sink and the exit hook are all replaced.
class TestKelvMemory : public QObject
{
    Q_OBJECT

private:
    KelvMemory *memory() { return KelvMemory::getInstance(); }

    // A current document whose recovery steps are recorded in m_steps.
    void openDocument()
    {
        // The test owns the context and gives the manager a bare pointer, so it has to stay alive
        // until cleanup.
        m_context = std::make_unique<KelvContext>();
        KelvContextManager::getInstance()->addContext(m_context.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(m_context.get()));
    }

    // A heap that refuses the first `refusals` requests.
    void refuseHeap(int refusals)
    {
        // The counter goes up on every request, granted or not. With 10 refusals, requests 0 to 9
        // return null and the eleventh reaches malloc, leaving m_requests at 11.
        m_requests = 0;
        memory()->setHeap([this, refusals](size_t size) -> void * {
            return m_requests++ < refusals ? nullptr : malloc(size);
        });
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        KelvSystemMemory::getInstance()->setProvider(plenty);
        KelvMemoryRecovery::setClearHistoryStep([this](KelvContext *) { m_steps << "clear history"; });
        KelvMemoryRecovery::setDropTexturesStep([this](KelvContext *) { m_steps << "drop textures"; });
        // Answers Ok at once, so no test waits for someone to close a message.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &m) {
            m_steps << m.title + ": " + m.text;
            return QMessageBox::Ok;
        });
        // Records the code and returns, so a test carries on after the allocator's last resort.
        KelvExitHook::getInstance()->setHandler([this](int code) { m_steps << QString("exit %1").arg(code); });
        m_steps.clear();
        // Tests compare with this figure and not with zero, since the singleton keeps its count
        // from one test to the next.
        m_baseline = memory()->getUsed();
    }
    void cleanup()
    {
        // An empty function takes a replacement away. The lambdas capture this or a test's locals,
        // so none may outlast its test.
        memory()->setHeap({});
        KelvSystemMemory::getInstance()->setProvider({});
        KelvMemoryRecovery::setClearHistoryStep({});
        KelvMemoryRecovery::setDropTexturesStep({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvExitHook::getInstance()->setHandler({});
        m_context.reset();
        QCOMPARE(memory()->getUsed(), m_baseline); // every test gives back what it booked
        m_dir.reset();
    }

    void budgetSignalStillAllocates()
    {
        const qint64 budget = memory()->getBudget();
        QCOMPARE(budget, qint64(1258291200));
        const qint64 half = budget / 2;
        // takeAway accepts at most half the budget in one call, so 1190 of the 1200 MiB are booked
        // as 600 and 590. The 20 MiB request then ends 10 MiB over, the figure the signal carries.
        const qint64 rest = budget - half - 10 * MiB;
        memory()->takeAway(half);
        memory()->takeAway(rest);
        QSignalSpy spy(memory(), &KelvMemory::memoryNotEnough);
        unsigned char *buffer = memory()->alloc(20 * MiB);
        QVERIFY(buffer);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toLongLong(), 10 * MiB);
        QCOMPARE(memory()->getUsed(), m_baseline + budget + 10 * MiB);
        QVERIFY(memory()->release(buffer));
        memory()->returnBack(rest);
        memory()->returnBack(half);
    }

    void takeAwayLimit()
    {
        const qint64 half = memory()->getBudget() / 2;
        // One byte past the limit, 629145601, is ignored as a whole and not cut down to what would
        // fit.
        memory()->takeAway(half + 1);
        QCOMPARE(memory()->getUsed(), m_baseline);
        QVERIFY(!m_dir->read("ConsoleLog.txt").contains("taken away"));
        memory()->takeAway(half);
        QCOMPARE(memory()->getUsed(), m_baseline + half);
        memory()->returnBack(half);
    }

    void releaseRules()
    {
        QVERIFY(!memory()->release(nullptr));
        auto *foreign = static_cast<unsigned char *>(malloc(16));
        // A pointer that alloc did not hand out is accepted, but the used figure stays put because
        // nothing was booked for it.
        QVERIFY(memory()->release(foreign));
        QCOMPARE(memory()->getUsed(), m_baseline);

        // Any order of release keeps the used figure at the sum of what remains.
        unsigned char *a = memory()->alloc(100);
        unsigned char *b = memory()->alloc(200);
        unsigned char *c = memory()->alloc(300);
        QCOMPARE(memory()->getUsed(), m_baseline + 600);
        memory()->release(b);
        QCOMPARE(memory()->getUsed(), m_baseline + 400);
        memory()->release(a);
        QCOMPARE(memory()->getUsed(), m_baseline + 300);
        memory()->release(c);
    }

    void bookingsAre64Bit()
    {
        // Booked sizes above 4 GiB must not wrap; takeAway is limited to half the
        // budget, so book through a heap that hands out a small stand-in buffer.
        memory()->setHeap([](size_t) { return malloc(16); });
        // 5 GiB, which would shrink to 1 GiB if cut to 32 bits. Only 16 bytes lie behind the
        // pointer, so the buffer must not be filled.
        const qint64 huge = 5 * 1024 * MiB;
        unsigned char *buffer = memory()->alloc(huge);
        QVERIFY(buffer);
        QCOMPARE(memory()->getUsed(), m_baseline + huge);
        memory()->release(buffer);
    }

    // A freed large buffer serves the next request of its size, at most two are kept
    // (the oldest goes first), and all go when the machine runs short.
    void freedBuffersAreKept()
    {
        // Buffers kept by an earlier test would upset the sums below.
        memory()->dropKeptBuffers();
        unsigned char *a = memory()->alloc(4 * MiB);
        QVERIFY(a);
        QVERIFY(memory()->release(a));
        QCOMPARE(memory()->getKeptBytes(), 4 * MiB);
        // A kept buffer no longer counts as used.
        QCOMPARE(memory()->getUsed(), m_baseline);
        unsigned char *again = memory()->alloc(4 * MiB);
        QCOMPARE(again, a);
        QCOMPARE(memory()->getKeptBytes(), qint64(0));
        QCOMPARE(memory()->getUsed(), m_baseline + 4 * MiB);

        unsigned char *b = memory()->alloc(6 * MiB);
        unsigned char *c = memory()->alloc(8 * MiB);
        // Released in the order 4, 6, 8 MiB: the third pushes out the 4, leaving 6 + 8 = 14.
        memory()->release(again);
        memory()->release(b);
        memory()->release(c);
        QCOMPARE(memory()->getKeptBytes(), 14 * MiB);
        unsigned char *other = memory()->alloc(5 * MiB); // no kept buffer of its size
        QCOMPARE(memory()->getKeptBytes(), 14 * MiB);
        // The 6 MiB buffer is now the oldest and makes room, leaving 8 + 5 = 13.
        memory()->release(other);
        QCOMPARE(memory()->getKeptBytes(), 13 * MiB);

        KelvSystemMemory::getInstance()->setProvider([] {
            KelvMemoryStatus status = plenty();
            status.availablePhysical = 100 * MiB;
            return status;
        });
        KelvMemory::clearMemory();
        QCOMPARE(memory()->getKeptBytes(), qint64(0));
    }

    void buffersNotKept_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("testHeap");
        QTest::addColumn<bool>("nearTheBudget");
        QTest::newRow("under 2 MiB") << MiB << false << false;
        QTest::newRow("from a test heap") << 4 * MiB << true << false;
        QTest::newRow("past the budget with what is in use") << 4 * MiB << false << true;
    }
    void buffersNotKept()
    {
        QFETCH(qint64, size);
        QFETCH(bool, testHeap);
        QFETCH(bool, nearTheBudget);
        memory()->dropKeptBuffers();
        // This heap is plain malloc too, so what rules out keeping the buffer is that a heap was
        // set, not how it behaves.
        if (testHeap)
            memory()->setHeap([](size_t bytes) { return malloc(bytes); });
        const qint64 half = memory()->getBudget() / 2;
        // Leaves 2 MiB of the budget: 600 + 598 = 1198 MiB are booked, and a kept 4 MiB would
        // bring the total to 1202.
        const qint64 rest = memory()->getBudget() - half - 2 * MiB;
        if (nearTheBudget) {
            memory()->takeAway(half);
            memory()->takeAway(rest);
        }
        QVERIFY(memory()->release(memory()->alloc(size)));
        QCOMPARE(memory()->getKeptBytes(), qint64(0));
        if (nearTheBudget) {
            memory()->returnBack(rest);
            memory()->returnBack(half);
        }
    }

    void shortMachineClearsHistoryFirst_data()
    {
        QTest::addColumn<qint64>("physical");
        QTest::addColumn<qint64>("virtualSpace");
        QTest::addColumn<bool>("cleared");
        // Either figure alone is enough to call the machine short.
        QTest::newRow("250 MiB physical") << 250 * MiB << 1000 * MiB << true;
        QTest::newRow("250 MiB address space") << 1000 * MiB << 250 * MiB << true;
        QTest::newRow("300 MiB each") << 300 * MiB << 300 * MiB << false;
    }
    void shortMachineClearsHistoryFirst()
    {
        QFETCH(qint64, physical);
        QFETCH(qint64, virtualSpace);
        QFETCH(bool, cleared);
        KelvSystemMemory::getInstance()->setProvider([=] {
            KelvMemoryStatus status = plenty();
            status.availablePhysical = physical;
            status.availableVirtual = virtualSpace;
            return status;
        });
        openDocument();
        // Recording the heap request too shows that the history goes before the heap is asked, not
        // after a refusal.
        memory()->setHeap([this](size_t size) {
            m_steps << "heap";
            return malloc(size);
        });
        memory()->release(memory()->alloc(64));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m_steps, (cleared ? QStringList{"clear history", "heap"} : QStringList{"heap"}));

        m_steps.clear();
        KelvMemory::clearMemory();
        QCOMPARE(m_steps, (cleared ? QStringList{"clear history"} : QStringList{}));
    }

    void heapRefusals_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("allocated");
        // Ten refusals are waited out. After that each recovery step earns one more request: with
        // 12 refusals, the twelfth request fails after the history is cleared and the thirteenth
        // succeeds after the textures are dropped.
        QTest::newRow("ten waits suffice") << 10 << true << QStringList() << true;
        QTest::newRow("history frees it") << 11 << true << QStringList{"clear history"} << true;
        QTest::newRow("textures free it") << 12 << true << QStringList{"clear history", "drop textures"} << true;
        QTest::newRow("last resort")
            << 1000 << true
            << QStringList{"clear history", "drop textures", "Error: Out of Memory!", "exit 3"} << false;
        QTest::newRow("no document to relieve")
            << 1000 << false << QStringList{"Error: Out of Memory!", "exit 3"} << false;
    }
    void heapRefusals()
    {
        QFETCH(int, refusals);
        QFETCH(bool, document);
        QFETCH(QStringList, steps);
        QFETCH(bool, allocated);
        if (document)
            openDocument();
        refuseHeap(refusals);
        unsigned char *buffer = memory()->alloc(1024);
        QCOMPARE(m_steps, steps);
        QCOMPARE(buffer != nullptr, allocated);
        if (refusals <= 10)
            QCOMPARE(m_requests, refusals + 1);
        // In the rows that end in an exit the buffer is null, which release turns down without
        // harm to the count.
        memory()->release(buffer);
        QVERIFY(KelvMemory::kOutOfMemoryExitCode != 0);
    }

    void loaderThreadQueuesRecoveryToGuiThread()
    {
        openDocument();
        // The step writes to this local by reference, so it has to run before the test returns;
        // the QTRY_COMPARE below waits for it.
        QThread *stepThread = nullptr;
        KelvMemoryRecovery::setClearHistoryStep([&](KelvContext *) { stepThread = QThread::currentThread(); });
        KelvSystemMemory::getInstance()->setProvider([] {
            KelvMemoryStatus status = plenty();
            status.availablePhysical = 100 * MiB;
            return status;
        });
        unsigned char *buffer = nullptr;
        std::unique_ptr<QThread> loader(QThread::create([&] { buffer = memory()->alloc(4096); }));
        loader->start();
        // Waiting blocks this thread without running its events, so a step queued to it cannot run
        // yet. alloc therefore has to return without waiting for the step, or both threads would
        // stall until the timeout.
        QVERIFY(loader->wait(10000));
        QVERIFY(buffer);
        QCOMPARE(stepThread, nullptr); // not on the loader thread
        // Runs the event loop until the queued step has been called on this thread.
        QTRY_COMPARE(stepThread, QThread::currentThread());
        memory()->release(buffer);
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvContext> m_context;
    // Filled by the hooks in call order, so comparing the whole list checks order and repeats as
    // well as presence.
    QStringList m_steps;
    int m_requests = 0;
    qint64 m_baseline = 0;
};

// Provides a QCoreApplication, whose event loop the queued recovery step needs, without requiring
// a display.
QTEST_GUILESS_MAIN(TestKelvMemory)
#include "tst_kelvmemory.moc"
