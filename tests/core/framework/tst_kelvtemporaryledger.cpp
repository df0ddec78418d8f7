#include "KelvTemporaryLedger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run as "--make <ledger folder> <temporary folder>": a run of the program that makes a
// file and a folder of its own and lists them, makes and removes one more file, prints
// the three paths and then works on until it is killed or its input closes.
constexpr char kMakeArgument[] = "--make";

int makeAndWait(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    KelvTemporaryLedger ledger(QString::fromLocal8Bit(argv[2]), {QString::fromLocal8Bit(argv[3])});
    const QDir temporary(QString::fromLocal8Bit(argv[3]));
    const std::unique_ptr<QTemporaryFile> copy = ledger.createFile(temporary.filePath("kelvari_temp_XXXXXX.tmp"));
    QTemporaryDir folder(temporary.filePath("kelvari_raw-XXXXXX"));
    if (!copy || copy->write("a copy") != 6 || !copy->flush() || !folder.isValid()
        || !ledger.record(folder.path()))
        return 3;
    QFile inside(folder.filePath("kelvari_temp_1_2.CR2"));
    if (!inside.open(QIODevice::WriteOnly) || inside.write("inside") != 6)
        return 4;
    inside.close();
    std::unique_ptr<QTemporaryFile> done = ledger.createFile(temporary.filePath("kelvari_temp_XXXXXX.tmp"));
    if (!done)
        return 5;
    const QString donePath = done->fileName();
    done.reset();
    printf("%s\n%s\n%s\n", qPrintable(copy->fileName()), qPrintable(folder.path()), qPrintable(donePath));
    fflush(stdout);
    while (getchar() != EOF) {
    }
    return 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ledger's line that lists path as made.
QByteArray ledgerLine(const QString &path)
{
    return '+' + path.toUtf8().toPercentEncoding("/") + '\n';
}

// A folder of the user's photos, each file holding its own name.
bool writePhotos(const QDir &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString name = QString("photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        if (!writeFile(folder.filePath(name), name.toUtf8()))
            return false;
    }
    return true;
}

// The photos of writePhotos() that are still there, whole.
int photosKept(const QDir &folder, int count)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = QString("photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        kept += contents(folder.filePath(name)) == name.toUtf8() ? 1 : 0;
    }
    return kept;
}

// Keeps exchanging two names in one step, as someone racing a start's sweep would, until
// stopped.
class NameSwapper
{
public:
    NameSwapper(const QString &one, const QString &other)
        : m_one(QFile::encodeName(one))
        , m_other(QFile::encodeName(other))
        , m_thread([this] { run(); })
    {
    }

    ~NameSwapper() { stop(); }

    // How many exchanges there were.
    long stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_swaps;
    }

    bool exchange() const
    {
        return ::renameat2(AT_FDCWD, m_one.constData(), AT_FDCWD, m_other.constData(), RENAME_EXCHANGE) == 0;
    }

private:
    void run()
    {
        while (!m_stop) {
            if (exchange())
                ++m_swaps;
        }
    }

    const QByteArray m_one;
    const QByteArray m_other;
    std::atomic<bool> m_stop{false};
    long m_swaps = 0;
    std::thread m_thread;
};

} // namespace

// Only what a run of the program listed goes, only once that run has ended, and never
// through a link that took the place of what it made.
class TestKelvTemporaryLedger : public QObject
{
    Q_OBJECT

private:
    QString ledgerFolder() const { return m_root.filePath("ledgers"); }
    QString temporary(const QString &name = QString()) const { return QDir(m_root.filePath("tmp")).filePath(name); }
    QStringList ledgers() const { return QDir(ledgerFolder()).entryList({"*.ledger"}, QDir::Files); }

    // Starts a run that lists its files; its three paths, empty when it failed.
    QStringList startRun(QProcess &run) const
    {
        run.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kMakeArgument), ledgerFolder(), temporary()});
        QStringList paths;
        while (paths.size() < 3 && run.waitForReadyRead(20000)) {
            while (run.canReadLine() && paths.size() < 3)
                paths << QString::fromLocal8Bit(run.readLine()).trimmed();
        }
        return paths;
    }

    static void kill(QProcess &run)
    {
        ::kill(pid_t(run.processId()), SIGKILL);
        run.waitForFinished(10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir().mkpath(temporary()));
    }

    void cleanup()
    {
        QDir(m_root.filePath("Documents")).removeRecursively();
        QDir(ledgerFolder()).removeRecursively();
        QDir(temporary()).removeRecursively();
        QVERIFY(QDir().mkpath(temporary()));
    }

    // A run that is killed leaves its files; a start meanwhile leaves them to it, the
    // start after its end removes them, and the user's files of our names stay.
    void leftoversOfAKilledRunGoOnlyOnceItEnded()
    {
        QProcess ended;
        ended.start("true", {});
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QStringList users{QString("kelvari-swap-%1-aB3dE9").arg(deadPid), "kelvari_temp_7_8.tmp",
                                "kelvari-swap-notes.txt"};
        for (const QString &name : users)
            QVERIFY(writeFile(temporary(name), "the user's"));

        QProcess run;
        const QStringList paths = startRun(run);
        QCOMPARE(paths.size(), 3);
        const QString copy = paths[0], folder = paths[1], removedByRun = paths[2];
        QVERIFY(QFileInfo(copy).isFile());
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!QFileInfo::exists(removedByRun));
        QFileInfo ledgerInfo(ledgerFolder());
        QCOMPARE(int(ledgerInfo.permissions() & 0x0077), 0); // nobody else's to read or change
        QCOMPARE(ledgers().size(), 1);

        // Another copy starting while the run goes on.
        KelvTemporaryLedger start(ledgerFolder(), {temporary()});
        QCOMPARE(start.removeLeftovers(), 0);
        QVERIFY(QFileInfo(copy).isFile());
        QVERIFY(QFileInfo::exists(QDir(folder).filePath("kelvari_temp_1_2.CR2")));

        kill(run);
        QVERIFY(QFileInfo(copy).isFile());
        // The name the run freed again is the user's now.
        QVERIFY(writeFile(removedByRun, "made later"));

        QCOMPARE(start.removeLeftovers(), 2);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(contents(removedByRun), QByteArray("made later"));
        for (const QString &name : users)
            QCOMPARE(contents(temporary(name)), QByteArray("the user's"));
        QVERIFY(ledgers().isEmpty());
        QCOMPARE(start.removeLeftovers(), 0);
    }

    // Links put in the places of what the run made are not followed: what they point to
    // stays, and so do they.
    void linksInTheListedPlacesAreNotFollowed()
    {
        QProcess run;
        const QStringList paths = startRun(run);
        QCOMPARE(paths.size(), 3);
        kill(run);
        const QString usersFile = temporary("holiday.jpg");
        const QString usersFolder = temporary("holiday");
        QVERIFY(writeFile(usersFile, "the user's"));
        QVERIFY(QDir().mkpath(usersFolder));
        QVERIFY(writeFile(QDir(usersFolder).filePath("one.jpg"), "the user's"));
        QVERIFY(QFile::remove(paths[0]));
        QVERIFY(QDir(paths[1]).removeRecursively());
        QVERIFY(QFile::link(usersFile, paths[0]));
        QVERIFY(QFile::link(usersFolder, paths[1]));

        KelvTemporaryLedger start(ledgerFolder(), {temporary()});
        QCOMPARE(start.removeLeftovers(), 0);
        QCOMPARE(contents(usersFile), QByteArray("the user's"));
        QCOMPARE(contents(QDir(usersFolder).filePath("one.jpg")), QByteArray("the user's"));
        QVERIFY(QFileInfo(paths[0]).isSymLink());
        QVERIFY(QFileInfo(paths[1]).isSymLink());
    }

    // A listed folder of ours that keeps changing places with a link to the user's photos
    // while starts sweep: the sweep either takes the folder or leaves the name, and never
    // reaches through the link, however the two interleave. Not raced, the folder goes.
    void aLinkSwappedInForAListedFolderIsNotFollowed()
    {
        constexpr int kPhotos = 200;
        constexpr int kRounds = 400;
        const QDir photos(m_root.filePath("Documents"));
        QVERIFY(writePhotos(photos, kPhotos));
        const QString listed = temporary("kelvari_raw-aB3dE9");
        const QString link = temporary("holiday");
        QVERIFY(QFile::link(photos.path(), link));
        const QString ledger = QDir(ledgerFolder()).filePath("1-aB3dE9.ledger");
        QVERIFY(QDir().mkpath(ledgerFolder()));
        QCOMPARE(::chmod(QFile::encodeName(ledgerFolder()).constData(), 0700), 0);
        // A run's leftover folder again where the sweep took it. Only the listed name loses
        // its entry, and until it is back nothing is exchanged.
        const auto leaveFolder = [&] {
            if (!QFileInfo::exists(listed) && !QFileInfo(listed).isSymLink())
                QVERIFY(QDir().mkdir(listed));
            QVERIFY(writeFile(ledger, ledgerLine(listed)));
        };

        int swept = 0;
        NameSwapper swapper(listed, link);
        for (int round = 0; round < kRounds; ++round) {
            leaveFolder();
            KelvTemporaryLedger start(ledgerFolder(), {temporary()});
            swept += start.removeLeftovers();
        }
        QVERIFY(swapper.stop() > kRounds);
        QCOMPARE(photosKept(photos, kPhotos), kPhotos);
        QCOMPARE(photos.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), kPhotos);
        qInfo("%d of %d raced sweeps took the folder", swept, kRounds);

        // Not raced, the folder goes with what the run left in it.
        QVERIFY(!QFileInfo(listed).isSymLink() || swapper.exchange());
        leaveFolder();
        QVERIFY(writeFile(QDir(listed).filePath("kelvari_temp_1_2.CR2"), "the run's"));
        KelvTemporaryLedger start(ledgerFolder(), {temporary()});
        QCOMPARE(start.removeLeftovers(), 1);
        QVERIFY(!QFileInfo::exists(listed));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(ledgers().isEmpty());
        QCOMPARE(photosKept(photos, kPhotos), kPhotos);
    }

    // What lies in a listed folder goes as it is: a link goes as a link, to a folder or to a
    // file, also below a folder inside; what the links point to stays.
    void linksInsideAListedFolderGoAsLinks()
    {
        const QDir photos(m_root.filePath("Documents"));
        QVERIFY(writePhotos(photos, 3));
        const QDir listed(temporary("kelvari_raw-aB3dE9"));
        QVERIFY(writeFile(listed.filePath("kelvari_temp_1_2.CR2"), "the run's"));
        QVERIFY(writeFile(listed.filePath("sub/deeper/kelvari_temp_1_3.CR2"), "the run's"));
        QVERIFY(QFile::link(photos.path(), listed.filePath("photos")));
        QVERIFY(QFile::link(photos.filePath("photo-000.jpg"), listed.filePath("photo.jpg")));
        QVERIFY(QFile::link(photos.path(), listed.filePath("sub/photos")));
        QVERIFY(QFile::link(photos.filePath("photo-001.jpg"), listed.filePath("sub/deeper/photo.jpg")));
        QVERIFY(QDir().mkpath(ledgerFolder()));
        QCOMPARE(::chmod(QFile::encodeName(ledgerFolder()).constData(), 0700), 0);
        QVERIFY(writeFile(QDir(ledgerFolder()).filePath("1-aB3dE9.ledger"), ledgerLine(listed.path())));

        KelvTemporaryLedger start(ledgerFolder(), {temporary()});
        QCOMPARE(start.removeLeftovers(), 1);
        QVERIFY(!QFileInfo::exists(listed.path()));
        QCOMPARE(photosKept(photos, 3), 3);
        QVERIFY(ledgers().isEmpty());
    }

    // Files that a process removes itself leave it: once nothing is listed the ledger is
    // empty again, and the ledger of a process that ends cleanly goes with it.
    void filesRemovedInTimeLeaveTheLedger()
    {
        {
            KelvTemporaryLedger ledger(ledgerFolder(), {temporary()});
            std::unique_ptr<QTemporaryFile> first = ledger.createFile(temporary("kelvari-swap-1-XXXXXX"));
            std::unique_ptr<QTemporaryFile> second = ledger.createFile(temporary("kelvari-swap-1-XXXXXX"));
            QVERIFY(first && second);
            QCOMPARE(ledgers().size(), 1);
            const QString ledgerPath = QDir(ledgerFolder()).filePath(ledgers().first());
            first.reset();
            QVERIFY(QFileInfo(ledgerPath).size() > 0);
            second.reset();
            QCOMPARE(QFileInfo(ledgerPath).size(), qint64(0));
        }
        QVERIFY(ledgers().isEmpty());
        QVERIFY(QDir(temporary()).isEmpty());
    }

    // Only what the program makes goes: a file or folder of one of its names, right in one
    // of its temporary places. A ledger that names anything else (the user's Documents, a
    // name of ours elsewhere, a way out through "..", the place itself) is not obeyed.
    void onlyOurNamesInOurPlacesGo_data()
    {
        // Relative to the test's root; a trailing "/" makes a folder (with a file in it).
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("goes");
        QTest::newRow("a copy") << "tmp/kelvari_temp_aB3dE9.tmp" << true;
        QTest::newRow("a copy with the picture's suffix") << "tmp/kelvari_temp_aB3dE9.CR2" << true;
        QTest::newRow("a swap file") << "tmp/kelvari-swap-4711-aB3dE9" << true;
        QTest::newRow("a raw folder") << "tmp/kelvari_raw-aB3dE9/" << true;
        QTest::newRow("the user's Documents") << "Documents/" << false;
        QTest::newRow("the user's file") << "Documents/letter.odt" << false;
        QTest::newRow("our name outside our places") << "Documents/kelvari_temp_aB3dE9.tmp" << false;
        QTest::newRow("our name below a place") << "tmp/sub/kelvari_temp_aB3dE9.tmp" << false;
        QTest::newRow("out through ..") << "tmp/../Documents/" << false;
        QTest::newRow("the place itself") << "tmp/" << false;
        QTest::newRow("another name in the place") << "tmp/holiday.jpg" << false;
        QTest::newRow("a folder of a file's name") << "tmp/kelvari_temp_aB3dE9.tmp/" << false;
        QTest::newRow("a file of a folder's name") << "tmp/kelvari_raw-aB3dE9" << false;
        QTest::newRow("a name like ours") << "tmp/kelvari-swap-notes.txt" << false;
    }

    void onlyOurNamesInOurPlacesGo()
    {
        QFETCH(QString, listed);
        QFETCH(bool, goes);
        const bool folder = listed.endsWith(QLatin1Char('/'));
        const QString path = m_root.filePath(folder ? listed.chopped(1) : listed);
        const QString inside = folder ? QDir(path).filePath("one.jpg") : path;
        QVERIFY(writeFile(inside, "the user's"));
        QVERIFY(QDir().mkpath(ledgerFolder()));
        QVERIFY(QFile::setPermissions(ledgerFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(writeFile(QDir(ledgerFolder()).filePath("1-aB3dE9.ledger"), ledgerLine(path)));

        KelvTemporaryLedger start(ledgerFolder(), {temporary()});
        QCOMPARE(start.removeLeftovers(), goes ? 1 : 0);
        QCOMPARE(QFileInfo::exists(inside), !goes);
        if (!goes)
            QCOMPARE(contents(inside), QByteArray("the user's"));
    }

    // The ledgers are kept only in a folder of the user's alone: a folder that is a link is
    // neither read nor written, one open to others is closed to them, and a ledger in it
    // that another user wrote is not obeyed.
    void ledgerFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link") << "link";
        QTest::newRow("open to everyone") << "open";
        QTest::newRow("another user's ledger") << "others";
    }

    void ledgerFolderIsTheUsersAlone()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("others") && geteuid() != 0)
            QSKIP("a file of another user's needs root to be made");
        // What a ledger of ours would remove: made by a run of ours that still works on it.
        const QString inUse = temporary("kelvari_temp_aB3dE9.tmp");
        QVERIFY(writeFile(inUse, "in use"));
        const QString elsewhere = m_root.filePath("elsewhere");
        if (kind == QLatin1String("link")) {
            QVERIFY(writeFile(QDir(elsewhere).filePath("1-aB3dE9.ledger"), ledgerLine(inUse)));
            QVERIFY(QFile::link(elsewhere, ledgerFolder()));
        } else {
            QVERIFY(QDir().mkpath(ledgerFolder()));
            QCOMPARE(::chmod(QFile::encodeName(ledgerFolder()).constData(), kind == QLatin1String("open") ? 0777 : 0700), 0);
        }
        if (kind == QLatin1String("others")) {
            const QString others = QDir(ledgerFolder()).filePath("2-fG7hJ2.ledger");
            QVERIFY(writeFile(others, ledgerLine(inUse)));
            QCOMPARE(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
        }
        {
            KelvTemporaryLedger start(ledgerFolder(), {temporary()});
            QCOMPARE(start.removeLeftovers(), 0);
            QCOMPARE(contents(inUse), QByteArray("in use"));
            // Made all the same, listed only in a folder of the user's alone.
            const std::unique_ptr<QTemporaryFile> made = start.createFile(temporary("kelvari-swap-1-XXXXXX"));
            QVERIFY(made);
        }
        if (kind == QLatin1String("link")) {
            QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList{"1-aB3dE9.ledger"});
            QVERIFY(QFile::remove(ledgerFolder()));
            QDir(elsewhere).removeRecursively();
        } else {
            struct stat folder {};
            QCOMPARE(::lstat(QFile::encodeName(ledgerFolder()).constData(), &folder), 0);
            QCOMPARE(int(folder.st_mode & 0777), 0700);
        }
    }

private:
    QTemporaryDir m_root;
};

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], kMakeArgument) == 0)
        return makeAndWait(argc, argv);
    QCoreApplication application(argc, argv);
    TestKelvTemporaryLedger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvtemporaryledger.moc"
