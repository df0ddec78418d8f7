/*
 * Checks the numbers KelvRandom::rand() returns: their range and even spread, that a seed repeats
 * its sequence, and that the state belongs to the calling thread. Since the state lasts from one
 * draw to the next, each case seeds first and then collects values through draw(), which advances
 * the sequence of whichever thread calls it.
 */
#include "KelvRandom.h"

#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

// The random generator: rand()'s range and seeding, one sequence per thread.
class TestKelvRandom : public QObject
{
    Q_OBJECT

private:
    static std::vector<int> draw(int count)
    {
        std::vector<int> values;
        for (int i = 0; i < count; ++i)
            values.push_back(KelvRandom::rand());
        return values;
    }

private slots:
    void rangeCoversZeroTo32767()
    {
        KelvRandom::srand(7);
        int lowest = KelvRandom::kMax, highest = 0;
        std::vector<int> histogram(8, 0);
        for (int value : draw(200000)) {
            QVERIFY(value >= 0 && value <= KelvRandom::kMax);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // Shifting by 12 sorts the values into 8 buckets of 4096: 4095 goes to bucket 0, 4096
            // to bucket 1 and 32767 to bucket 7. The range check above keeps the index valid.
            ++histogram[size_t(value >> 12)];
        }
        // With 200000 draws over 32768 values each value comes up about six times, so some of the
        // eight lowest and eight highest must appear.
        QVERIFY(lowest < 8);
        QVERIFY(highest > KelvRandom::kMax - 8);
        for (int bucket : histogram) // about 25000 each
            QVERIFY2(bucket > 23500 && bucket < 26500, qPrintable(QString::number(bucket)));
    }

    // The same seed gives the same sequence; an unseeded thread acts as seeded with 1.
    void seedFixesTheSequence()
    {
        KelvRandom::srand(12345);
        const std::vector<int> first = draw(100);
        KelvRandom::srand(12345);
        QCOMPARE(draw(100), first);
        KelvRandom::srand(12346);
        QVERIFY(draw(100) != first);

        KelvRandom::srand(1);
        const std::vector<int> seededWithOne = draw(50);
        std::vector<int> fresh;
        std::unique_ptr<QThread> thread(QThread::create([&fresh] { fresh = draw(50); }));
        thread->start();
        QVERIFY(thread->wait(10000));
        // The other thread fills the vector, so it is read only after wait() has confirmed that
        // the thread ended.
        QCOMPARE(fresh, seededWithOne);
        // Fixed values catch a changed generator that would still repeat itself.
        QCOMPARE(std::vector<int>(seededWithOne.begin(), seededWithOne.begin() + 3), (std::vector<int>{16838, 5758, 10113}));
    }

    // Draws on another thread leave this thread's sequence where it was.
    void threadsKeepTheirOwnState()
    {
        KelvRandom::srand(99);
        const std::vector<int> expected = draw(20);
        KelvRandom::srand(99);
        std::vector<int> got = draw(10);
        std::unique_ptr<QThread> thread(QThread::create([] {
            KelvRandom::srand(5);
            draw(1000);
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        const std::vector<int> rest = draw(10);
        got.insert(got.end(), rest.begin(), rest.end());
        // Ten draws, a thousand elsewhere and ten more must equal twenty in one go; shared state
        // would spoil the second half.
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestKelvRandom)
#include "tst_kelvrandom.moc"
