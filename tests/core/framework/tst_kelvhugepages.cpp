#include "KelvHugePages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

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

bool hugePagesOnRequest()
{
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && KelvHugePages::askingNeeded(mode.readAll());
}

} // namespace

// The program asks the C library for huge pages by starting itself again with its tunable.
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
