/*
 * Drives the process-wide KelvLog::Instance() through LogEx() and compares the exact bytes that
 * land in test-log.txt, ConsoleLog.txt and MasterLog.csv. QtTest calls init() before and cleanup()
 * after each test function, and for masterLogCap() around each data row, so a case starts with a
 * new directory and a log name inside it. The logger itself outlives the cases, which makes the
 * order of closing, renaming and writing matter: a new name or a truncating open takes effect only
 * once the file has been closed.
 */
#include "KelvLog.h"
#include "KelvTestDir.h"

#include <QTest>
#include <QThread>

#include <functional>
#include <vector>

// Each case runs in its own current directory and closes the log files at the end,
// so the process-wide file handles start closed for the next case.
class TestKelvLog : public QObject
{
    Q_OBJECT

private:
    KelvLog *log() { return KelvLog::Instance(); }
    // Closes both files without writing to the console.
    void closeFiles() { log()->LogEx(KelvLog::ToFile | KelvLog::CloseAfter, 0, ""); }

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        log()->SetLogFileName(qPrintable(m_dir->filePath("test-log.txt")));
    }
    void cleanup()
    {
        // Closing comes before the directory goes; otherwise the logger would keep its handles on
        // files of the old directory, and the next case would go on writing there.
        closeFiles();
        m_dir.reset();
    }

    void formatTable()
    {
        // The write is a callable because LogEx() takes a variable argument list, whose types and
        // count differ from row to row and do not fit a plain column.
        struct Row {
            const char *expected;
            std::function<void()> write;
        };
        const int f = KelvLog::ToFile;
        const std::vector<Row> rows = {
            {"plain text", [&] { log()->LogEx(f, 0, "plain text"); }},
            {"-42 7", [&] { log()->LogEx(f, 0, "%d %i", -42, 7); }},
            {"4294967295", [&] { log()->LogEx(f, 0, "%u", 4294967295u); }},
            {"abc", [&] { log()->LogEx(f, 0, "%s", "abc"); }},
            {"1.500000", [&] { log()->LogEx(f, 0, "%f", 1.5); }},
            {"1.500000e+00 1.500000e+00", [&] { log()->LogEx(f, 0, "%e %E", 1.5, 1.5); }},
            {"3.14", [&] { log()->LogEx(f, 0, "%.2f", 3.14159); }},
            {"abc", [&] { log()->LogEx(f, 0, "%.3s", "abcdef"); }},
            {"1.5E+00", [&] { log()->LogEx(f, 0, "%.1E", 1.5); }},
            {"007", [&] { log()->LogEx(f, 0, "%.3d", 7); }},
            // Two digits of precision: nothing printed, no argument taken, then the f.
            {"f 9", [&] { log()->LogEx(f, 0, "%.12f %d", 9); }},
            {"5d", [&] { log()->LogEx(f, 0, "%5d"); }},
            {"100% x", [&] { log()->LogEx(f, 0, "100%% %x"); }},
            {"end", [&] { log()->LogEx(f, 0, "end%"); }},
            {"end", [&] { log()->LogEx(f, 0, "end%.2"); }},
            {"(null)", [&] { log()->LogEx(f, 0, "%s", static_cast<const char *>(nullptr)); }},
        };
        for (const Row &row : rows) {
            closeFiles(); // the next write truncates the file again
            row.write();
            // The file is still open here and has no closing separator yet, so the expected text
            // is its whole content.
            QCOMPARE(m_dir->read("test-log.txt"), QByteArray(row.expected));
        }
    }

    void errorHeaderAndSeparator()
    {
        // A nonzero error number comes back as the result and puts a header with that number
        // before the text; with 0, as in formatTable(), the text stands alone.
        QCOMPARE(log()->LogEx(18, 7, "x"), 7);
        QCOMPARE(m_dir->read("test-log.txt"), QByteArray("\n !!! Error # 7 at x"));
        closeFiles();
        // Closing adds 59 dashes and a line break. The header line has no break of its own, so the
        // dashes follow directly after the x.
        QCOMPARE(m_dir->read("test-log.txt"),
                 QByteArray("\n !!! Error # 7 at x") + QByteArray(59, '-') + '\n');
    }

    void closeFlagReopensTruncated()
    {
        log()->LogEx(KelvLog::ToFile, 0, "first");
        log()->LogEx(KelvLog::ToFile | KelvLog::CloseAfter, 0, " second");
        log()->LogEx(KelvLog::ToFile, 0, "third");
        // "first second" and its separator are gone: the close after the second write made the
        // third one open the file anew, and without AppendOnOpen that empties it.
        QCOMPARE(m_dir->read("test-log.txt"), QByteArray("third"));
        closeFiles();
        log()->LogEx(KelvLog::ToFile | KelvLog::AppendOnOpen, 0, " appended");
        QCOMPARE(m_dir->read("test-log.txt"), "third" + QByteArray(59, '-') + "\n appended");
    }

    void defaultNameAndLateRename()
    {
        // A name counts only from the next open, so the file is closed before the name changes.
        closeFiles();
        // A fresh instance state is not possible, so the default name is checked by
        // setting the null name back.
        log()->SetLogFileName(nullptr);
        // The old contents show that the default file is emptied on opening, not appended to.
        QVERIFY(m_dir->write("ConsoleLog.txt", "old contents"));
        log()->LogEx(KelvLog::ToFile, 0, "new");
        QCOMPARE(m_dir->read("ConsoleLog.txt"), QByteArray("new"));
        // Renaming while open keeps writing to the open file.
        log()->SetLogFileName("other.txt");
        log()->LogEx(KelvLog::ToFile, 0, " more");
        QCOMPARE(m_dir->read("ConsoleLog.txt"), QByteArray("new more"));
        QVERIFY(!QFile::exists(m_dir->filePath("other.txt")));
    }

    void masterLogCap_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("emptied");
        // The two sizes lie on either side of the limit: 50000 bytes stay and one more is too
        // many, so a slip from "greater than" to "at least" would fail the first row.
        QTest::newRow("50000 kept") << 50000 << false;
        QTest::newRow("50001 emptied") << 50001 << true;
    }
    void masterLogCap()
    {
        QFETCH(int, size);
        QFETCH(bool, emptied);
        QVERIFY(m_dir->write("MasterLog.csv", QByteArray(size, 'm')));
        log()->LogEx(KelvLog::ToFile | KelvLog::ToMaster, 0, "line");
        const QByteArray master = m_dir->read("MasterLog.csv");
        // At the limit the line is appended, which gives 50004 bytes; one byte above it only the 4
        // bytes of "line" remain.
        QCOMPARE(master, emptied ? QByteArray("line") : QByteArray(size, 'm') + "line");
        // Without the file bit the master log is not written.
        log()->LogEx(KelvLog::ToMaster, 0, "lost");
        QCOMPARE(m_dir->read("MasterLog.csv"), master);
        QVERIFY(!m_dir->read("test-log.txt").contains("lost"));
    }

    void openFailureReturnsNegatedError()
    {
        closeFiles();
        log()->SetLogFileName(qPrintable(m_dir->filePath("missing/folder/log.txt")));
        // The parent folders do not exist, so the open fails. A negative result stays apart from
        // the error number that a successful call hands back.
        QVERIFY(log()->LogEx(KelvLog::ToFile, 0, "x") < 0);
        // cleanup() logs through the same instance, so it gets a name that can be opened again.
        log()->SetLogFileName(qPrintable(m_dir->filePath("test-log.txt")));
    }

    void concurrentLinesStayWhole()
    {
        constexpr int kThreads = 8;
        constexpr int kLines = 400;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value, since the loop variable changes while the
            // threads already run.
            threads.emplace_back(QThread::create([this, t] {
                for (int i = 0; i < kLines; ++i)
                    log()->LogEx(KelvLog::ToFile | KelvLog::ToMaster, 0,
                                 "thread %d line %d %s\n", t, i, "abcdefghijklmnopqrstuvwxyz");
            }));
            threads.back()->start();
        }
        // Waiting starts only after all threads have been started, so that their writes overlap.
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));

        const QList<QByteArray> lines = m_dir->read("test-log.txt").split('\n');
        // 8 threads with 400 lines make 3200 lines; the last line break leaves one empty part
        // after it, so split() gives 3201.
        QCOMPARE(lines.size(), kThreads * kLines + 1);
        QVector<int> next(kThreads, 0);
        for (int i = 0; i < kThreads * kLines; ++i) {
            const QList<QByteArray> words = lines[i].split(' ');
            // A whole line has five words: "thread", its number, "line", the line number and the
            // alphabet. Text mixed in from another thread would change the count or the last word.
            QCOMPARE(words.size(), 5);
            QCOMPARE(words[4], QByteArray("abcdefghijklmnopqrstuvwxyz"));
            const int t = words[1].toInt();
            QCOMPARE(words[3].toInt(), next[t]++); // each thread's lines in order
        }
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_GUILESS_MAIN(TestKelvLog)
#include "tst_kelvlog.moc"
