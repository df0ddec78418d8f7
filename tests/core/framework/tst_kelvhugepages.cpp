#include "KelvHugePages.h"
#include "KelvPagePrefault.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Run as "--probe": asks for the restart, then prints the tunables the process ended with
// and the name the system knows it by.
constexpr char kProbeArgument[] = "--probe";

int probe(char **argv)
{
    KelvHugePages::relaunchWithHugePages(argv);
    const char *tunables = getenv("GLIBC_TUNABLES");
    QFile name(QStringLiteral("/proc/self/comm"));
    if (!name.open(QIODevice::ReadOnly))
        return 1;
    printf("%s\n%s", tunables ? tunables : "", name.readAll().constData());
    return 0;
}

// An anonymous mapping of its own, so that every page of it starts unmapped.
class FreshBlock
{
public:
    explicit FreshBlock(size_t bytes)
        : m_bytes(bytes)
    {
        void *base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m_base = base == MAP_FAILED ? nullptr : static_cast<char *>(base);
    }
    ~FreshBlock()
    {
        if (m_base)
            munmap(m_base, m_bytes);
    }
    char *data() const { return m_base; }
    // How many of the block's pages the process has mapped.
    size_t residentPages() const
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> resident((m_bytes + page - 1) / page);
        if (mincore(m_base, m_bytes, resident.data()) != 0)
            return 0;
        size_t count = 0;
        for (unsigned char flags : resident)
            count += flags & 1;
        return count;
    }
    FreshBlock(const FreshBlock &) = delete;
    FreshBlock &operator=(const FreshBlock &) = delete;

private:
    char *m_base = nullptr;
    size_t m_bytes = 0;
};

unsigned char patternByte(size_t i)
{
    return static_cast<unsigned char>(i * 7 + (i >> 12));
}

bool hugePagesOnRequest()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && KelvHugePages::askingNeeded(mode.readAll());
}

} // namespace

// The program asks the C library for huge pages by starting itself again with its tunable,
// and has the kernel map a fresh block's pages ahead of the writer filling it.
class TestKelvHugePages : public QObject
{
    Q_OBJECT

private slots:
    void tunables_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("none") << QByteArray() << QByteArray("glibc.malloc.hugetlb=1");
        QTest::newRow("others kept") << QByteArray("glibc.malloc.arena_max=2")
                                     << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1");
        // A setting of the user's own is left alone, whatever it says.
        QTest::newRow("switched off") << QByteArray("glibc.malloc.hugetlb=0") << QByteArray();
        QTest::newRow("among others") << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2")
                                      << QByteArray();
        QTest::newRow("similar name") << QByteArray("glibc.malloc.hugetlbx=0")
                                      << QByteArray("glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1");
    }
    void tunables()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(KelvHugePages::tunablesWithHugePages(before), after);
    }

    void modes_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("asking");
        QTest::newRow("madvise") << QByteArray("always [madvise] never\n") << true;
        QTest::newRow("always") << QByteArray("[always] madvise never\n") << false;
        QTest::newRow("never") << QByteArray("always madvise [never]\n") << false;
        QTest::newRow("unreadable") << QByteArray() << false;
    }
    void modes()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, asking);
        QCOMPARE(KelvHugePages::askingNeeded(mode), asking);
    }

    // Whatever the writer puts into the block while its pages are mapped stays there, the
    // bytes around an unaligned block included.
    void prefaultKeepsContents_data()
    {
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("active");
        QTest::newRow("large") << 32 << 0 << true;
        QTest::newRow("large, unaligned") << 32 << 100 << true;
        QTest::newRow("too small for a thread") << 1 << 0 << false;
    }
    void prefaultKeepsContents()
    {
        QFETCH(int, mebibytes);
        QFETCH(int, offset);
        QFETCH(bool, active);
        const size_t bytes = size_t(mebibytes) << 20;
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        FreshBlock block(bytes + 2 * page);
        QVERIFY(block.data());
        char *start = block.data() + page + offset;
        start[-1] = 'a';
        start[bytes] = 'z';
        {
            KelvPagePrefault prefault(start, bytes);
            QCOMPARE(prefault.isActive(), active);
            for (size_t i = 0; i < bytes; ++i)
                start[i] = char(patternByte(i));
        }
        QCOMPARE(start[-1], 'a');
        QCOMPARE(start[bytes], 'z');
        for (size_t i = 0; i < bytes; ++i) {
            if (static_cast<unsigned char>(start[i]) != patternByte(i))
                QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
    }

    // Without a writer the thread maps every page of the block, and leaves them zero.
    void prefaultMapsPages()
    {
        const size_t bytes = size_t(32) << 20;
        FreshBlock probeBlock(size_t(sysconf(_SC_PAGESIZE)));
        if (madvise(probeBlock.data(), size_t(sysconf(_SC_PAGESIZE)), MADV_POPULATE_WRITE) != 0)
            QSKIP("this kernel cannot map pages in advance");
        FreshBlock block(bytes);
        QVERIFY(block.data());
        QCOMPARE(block.residentPages(), size_t(0));
        KelvPagePrefault prefault(block.data(), bytes);
        QTRY_COMPARE_WITH_TIMEOUT(block.residentPages(), bytes / size_t(sysconf(_SC_PAGESIZE)), 20000);
        QVERIFY(std::all_of(block.data(), block.data() + bytes, [](char c) { return c == 0; }));
        QVERIFY(!KelvPagePrefault(nullptr, bytes).isActive());
    }

    // The restarted process has the setting once and keeps its name, and a user's own
    // setting survives.
    void restart_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("nothing given") << QByteArray() << QByteArray("glibc.malloc.hugetlb=1");
        QTest::newRow("user's choice") << QByteArray("glibc.malloc.hugetlb=0") << QByteArray("glibc.malloc.hugetlb=0");
    }
    void restart()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, expected);
        if (!hugePagesOnRequest() && given.isEmpty())
            QSKIP("this kernel gives huge pages without asking, or never");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("GLIBC_TUNABLES"));
        if (!given.isEmpty())
            environment.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(given));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProbeArgument)});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        QCOMPARE(lines.value(0), expected);
        // The kernel keeps the first 15 bytes of a process name.
        QCOMPARE(QString::fromLatin1(lines.value(1)), QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], kProbeArgument) == 0)
        return probe(argv);
    QCoreApplication application(argc, argv);
    TestKelvHugePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvhugepages.moc"
