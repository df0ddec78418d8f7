#include "KelvAppTestSupport.h"
#include "KelvMessageRecorder.h"
#include "KelvLockFile.h"
#include "KelvPrivateFolder.h"
#include "KelvSingleInstance.h"
#include "KelvSquatterReady.h"
#include "KelvStartup.h"
#include "KelvStoppedProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// One running instance per identity: a later one finds it, delivers its text through the
// user's own socket and raises the window of the first.
class TestKelvSingleInstance : public QObject
{
    Q_OBJECT

private:
    // Sends from another thread, as a second process would: the running instance needs
    // its event loop meanwhile.
    static bool sendFromElsewhere(const QString &identity, const QString &folder, const QString &text,
                                  QSignalSpy &received)
    {
        bool delivered = false;
        std::thread sender([&] {
            KelvSingleInstance second(identity, folder);
            delivered = second.isRunning() && second.sendMessage(text, 5000);
        });
        while (!received.size() && received.wait(5000)) {
        }
        sender.join();
        return delivered;
    }

    // The runtime folder (unset when empty) and the temporary folder of starts made until
    // the guard ends.
    static auto useFolders(const QString &runtime, const QString &temporary)
    {
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temporaryBefore = qgetenv("TMPDIR");
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        return qScopeGuard([runtimeBefore, temporaryBefore] {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            qputenv("TMPDIR", temporaryBefore);
        });
    }

    // The kinds of folder a start may meet (column "kind"), and whether each is the user's
    // alone (the named column).
    static void addFolderKinds(const char *alone)
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>(alone);
        QTest::newRow("private") << "private" << true;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
        QTest::newRow("another user's") << "other" << false;
    }

    // The user's two folders in the temporary folder that a start with no runtime folder
    // set looks in: the usual name and one made under a name nobody can foresee, as when
    // another user held the usual name for a while.
    static QString makeUsersFolders(const QTemporaryDir &temporary)
    {
        const QString other = temporary.filePath(QStringLiteral("kelvari-runtime-%1-0earlier").arg(geteuid()));
        for (const QString &folder : {temporary.filePath(KelvPrivateFolder::fallbackName()), other}) {
            if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
                return QString();
        }
        return other;
    }

    // What a lock file may hold while no process holds it: what a crash between its
    // making and its writing leaves, junk, and the lines of a copy that was killed, whose
    // number a process named like the program has taken since (this one). By row name.
    static QList<std::pair<const char *, QByteArray>> unheldLocks()
    {
        const QByteArray live = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                + QCoreApplication::applicationName().toUtf8() + '\n'
                                + QSysInfo::machineHostName().toUtf8() + '\n';
        return {{"empty", QByteArray()},
                {"garbage", QByteArray("\x01\xfe not a lock\n\n")},
                {"zero", QByteArray("0\n")},
                {"a first line of megabytes", QByteArray(3 << 20, '7')},
                {"a live process's number", live}};
    }

    // A start of the instance starter with the runtime folder set, let go at once. Run by
    // root, it may not override the modes of files, as no other user may.
    static bool startStarter(QProcess &start, const QString &runtime, QByteArray &heard)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        start.setProcessEnvironment(environment);
        if (geteuid() == 0)
            start.start(QStringLiteral("setpriv"), {QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                                                    QStringLiteral(KELV_INSTANCE_STARTER), QStringLiteral("kelvtest")});
        else
            start.start(QStringLiteral(KELV_INSTANCE_STARTER), {QStringLiteral("kelvtest")});
        if (!linesUntil(start, {"ready"}, heard).contains("ready\n"))
            return false;
        heard.clear();
        start.write("go\n");
        return start.waitForBytesWritten(5000);
    }

    // The lines a process said, until it has said one of `last` or ended, within a deadline.
    static QByteArray linesUntil(QProcess &process, const QList<QByteArray> &last, QByteArray &heard)
    {
        (void)QTest::qWaitFor(
            [&] {
                process.waitForReadyRead(50);
                heard += process.readAllStandardOutput();
                for (const QByteArray &line : heard.split('\n')) {
                    if (last.contains(line))
                        return true;
                }
                return process.state() == QProcess::NotRunning;
            },
            30000);
        heard += process.readAllStandardOutput();
        return heard;
    }

private slots:
    void laterInstanceFindsTheFirst()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QVERIFY(!first.isRunning()); // decided once
        KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(second.isRunning());
        KelvSingleInstance other(QStringLiteral("kelvother"), folder.path());
        QVERIFY(!other.isRunning());
        // The running instance sends nothing to itself.
        QVERIFY(!first.sendMessage(QStringLiteral("x"), 100));
    }

    void socketIsTheUsersOnly()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        const QFileInfo socket(first.socketPath());
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void deliversText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("raise") << QStringLiteral("Raise Kelvari!");
        QTest::newRow("empty") << QString();
        QTest::newRow("unicode") << QStringLiteral("Öffne /tmp/bild-äöü-图片.jpg");
        QTest::newRow("long") << QString(100000, QLatin1Char('k'));
    }

    void deliversText()
    {
        QFETCH(QString, text);
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        QVERIFY(sendFromElsewhere(QStringLiteral("kelvtest"), folder.path(), text, received));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toString(), text);
    }

    void nothingRunsNothingDelivered()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        // A second instance whose first stopped listening gives up at its time-out.
        KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(second.isRunning());
        QFile::remove(first.socketPath());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!second.sendMessage(QStringLiteral("Raise Kelvari!"), 300));
        QVERIFY(clock.elapsed() < 3000);
    }

    void messageRaisesTheWindow()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMinimized);
        first.setActivationWindow(&window, true);
        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        QVERIFY(sendFromElsewhere(QStringLiteral("kelvtest"), folder.path(), QStringLiteral("Raise Kelvari!"),
                                  received));
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));

        // Without activation on message the window stays as it is.
        window.setWindowState(Qt::WindowMinimized);
        first.setActivationWindow(&window, false);
        received.clear();
        QVERIFY(sendFromElsewhere(QStringLiteral("kelvtest"), folder.path(), QStringLiteral("x"), received));
        QVERIFY(window.windowState() & Qt::WindowMinimized);
    }

    // The runtime folder holds the lock and socket only when it is the user's alone: a
    // directory of theirs, mode 0700, not a link. Else a folder of theirs in the temporary
    // folder does.
    void runtimeFolderIsTheUsersAlone_data()
    {
        addFolderKinds("used");
    }

    void runtimeFolderIsTheUsersAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        if (kind == QLatin1String("other") && geteuid() != 0)
            QSKIP("another user's folder needs root to be made");
        QTemporaryDir base;
        QTemporaryDir temporary;
        const QString real = base.filePath(QStringLiteral("real"));
        QCOMPARE(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
        QString runtime = real;
        if (kind == QLatin1String("open"))
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0755), 0);
        else if (kind == QLatin1String("other"))
            QCOMPARE(::chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(real, runtime = base.filePath(QStringLiteral("link"))));
        const auto restore = useFolders(runtime, temporary.path());
        KelvSingleInstance instance(QStringLiteral("kelvtest"));
        QVERIFY(!instance.isRunning());
        const QFileInfo folder(QFileInfo(QFileInfo(instance.socketPath()).path()).canonicalFilePath());
        QVERIFY(QFileInfo::exists(instance.socketPath()));
        if (used) {
            QCOMPARE(folder.filePath(), QFileInfo(real).canonicalFilePath());
            return;
        }
        QCOMPARE(folder.path(), QFileInfo(temporary.path()).canonicalFilePath());
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(folder.filePath()).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0700);
        QCOMPARE(status.st_uid, ::geteuid());
    }

    // With no runtime folder set, a start looks for a running instance in each folder of
    // the user's alone in the temporary folder: one that ran while another user held the
    // usual name, in a folder under a name nobody can foresee, is found once the name is
    // free. A lock in a link, in a folder open to others or in another user's folder is not.
    void runningInstanceIsFoundInTheUsersOtherFolder_data()
    {
        addFolderKinds("found");
        QTest::newRow("private, nothing running") << "ended" << false;
    }

    void runningInstanceIsFoundInTheUsersOtherFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, found);
        if (kind == QLatin1String("other") && geteuid() != 0)
            QSKIP("another user's folder needs root to be made");
        QTemporaryDir base;
        QTemporaryDir temporary;
        const QString name = QStringLiteral("kelvari-runtime-%1-0running").arg(geteuid());
        const bool linked = kind == QLatin1String("link");
        const QString real = linked ? base.filePath(QStringLiteral("real")) : temporary.filePath(name);
        QCOMPARE(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
        QLockFile held(QDir(real).filePath(QStringLiteral("kelvtest.lock")));
        if (kind != QLatin1String("ended"))
            QVERIFY(held.tryLock(0));
        if (kind == QLatin1String("open"))
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0777), 0);
        else if (linked)
            QVERIFY(QFile::link(real, temporary.filePath(name)));
        else if (kind == QLatin1String("other"))
            QCOMPARE(::chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
        const auto restore = useFolders(QString(), temporary.path());
        KelvSingleInstance later(QStringLiteral("kelvtest"));
        QCOMPARE(later.isRunning(), found);
        const QString folder = QFileInfo(QFileInfo(later.socketPath()).path()).canonicalFilePath();
        QCOMPARE(folder, found ? QFileInfo(real).canonicalFilePath()
                               : QDir(QFileInfo(temporary.path()).canonicalFilePath()).filePath(KelvPrivateFolder::fallbackName()));
    }

    // With no runtime folder set and another user holding the usual name, a start takes
    // the folder of the user's that an earlier start made under a name nobody can foresee,
    // rather than one more.
    void earlierFolderIsTakenAgain()
    {
        if (geteuid() != 0)
            QSKIP("another user's folder needs root to be made");
        QTemporaryDir temporary;
        const QByteArray taken = QFile::encodeName(temporary.filePath(KelvPrivateFolder::fallbackName()));
        QCOMPARE(::mkdir(taken.constData(), 0700), 0);
        QCOMPARE(::chown(taken.constData(), 65534, 65534), 0);
        const QString earlier = temporary.filePath(QStringLiteral("kelvari-runtime-%1-0earlier").arg(geteuid()));
        QCOMPARE(::mkdir(QFile::encodeName(earlier).constData(), 0700), 0);
        const auto restore = useFolders(QString(), temporary.path());
        KelvSingleInstance start(QStringLiteral("kelvtest"));
        QVERIFY(!start.isRunning());
        QCOMPARE(QFileInfo(QFileInfo(start.socketPath()).path()).canonicalFilePath(),
                 QFileInfo(earlier).canonicalFilePath());
        QCOMPARE(QDir(temporary.path()).entryList({QStringLiteral("kelvari-runtime-*")}, QDir::Dirs).size(), 1);
    }

    // A lock in the user's folder that another user owns says nothing about the user's own
    // programs: the start runs on its own and sends nothing.
    void othersLockIsNotObeyed()
    {
        if (geteuid() != 0)
            QSKIP("another user's lock needs root to be made");
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QCOMPARE(::chown(QFile::encodeName(folder.filePath(QStringLiteral("kelvtest.lock"))).constData(), 65534, 65534), 0);
        KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!second.isRunning());
        QVERIFY(!second.sendMessage(QStringLiteral("Raise Kelvari!"), 100));
    }

    // A socket in the user's folder whose listener runs as another user gets no message,
    // even beside a lock of the user's own.
    void othersSocketGetsNoMessage()
    {
        if (geteuid() != 0)
            QSKIP("another user's listener needs root to be started");
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.path());
        // Open a moment for the other user to listen in it.
        QCOMPARE(::chmod(path.constData(), 0777), 0);
        const QString squatterPath = folder.filePath(QStringLiteral("squatter"));
        QVERIFY(QFile::copy(QStringLiteral(KELV_LOCK_SQUATTER), squatterPath));
        QCOMPARE(::chmod(QFile::encodeName(squatterPath).constData(), 0755), 0);
        QProcess squatter;
        squatter.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                   QStringLiteral("--clear-groups"), squatterPath,
                                                   folder.filePath(QStringLiteral("kelvtest"))});
        const auto stop = qScopeGuard([&] {
            squatter.kill();
            squatter.waitForFinished(10000);
        });
        QByteArray heard = waitForSquatterReady(squatter);
        QCOMPARE(heard, QByteArray("ready\n"));
        QCOMPARE(::chmod(path.constData(), 0700), 0);
        QCOMPARE(::chown(QFile::encodeName(folder.filePath(QStringLiteral("kelvtest.lock"))).constData(), 0, 0), 0);

        KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(second.isRunning());
        QVERIFY(!second.sendMessage(QStringLiteral("Raise Kelvari!"), 2000));
        squatter.waitForReadyRead(500);
        heard += squatter.readAllStandardOutput();
        QVERIFY2(!heard.contains("received"), heard.constData());
    }

    // A lock and socket in a folder that is not the user's alone are neither obeyed nor
    // made: every start runs on its own.
    void folderOpenToOthersIsNotUsed()
    {
        QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!second.isRunning());
        QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    }

    // A later start whose running instance is stopped (or hung) and takes no message: it
    // tells the user that Kelvari does not respond and ends with an error, rather than
    // ending without a word after a wait. The stopped one keeps its lock and socket.
    void stoppedInstanceIsToldOf()
    {
        QTemporaryDir folder;
        QProcess stopped;
        stopped.start(QStringLiteral(KELV_LOCK_SQUATTER), {folder.filePath(QStringLiteral("kelvtest"))});
        const auto resume = qScopeGuard([&] {
            ::kill(pid_t(stopped.processId()), SIGCONT);
            stopped.kill();
            stopped.waitForFinished(10000);
        });
        const QByteArray heard = waitForSquatterReady(stopped);
        QCOMPARE(heard, QByteArray("ready\n"));
        QVERIFY(stopProcess(stopped.processId()));

        KelvMessageRecorder recorder;
        KelvSingleInstance later(QStringLiteral("kelvtest"), folder.path());
        int exitCode = 0;
        QVERIFY(!KelvStartup::startsAlone(later, false, &exitCode));
        QCOMPARE(exitCode, KelvStartup::kNoAnswerExitCode);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().kind, KelvMessageSink::Warning);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Alert"));
        QCOMPARE(recorder.messages.first().text,
                 QStringLiteral("Kelvari is running but does not respond. Wait until it responds, or end it, and "
                                "start Kelvari again."));
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("kelvtest.lock"))));
    }

    // A start that found the instance running, which then quit (or died) before the text
    // reached it: the socket is gone or refuses, and nobody holds the lock any more. The
    // start stops sending at once, far within its time-out, and runs as the one instance.
    void sendingStopsOnceNobodyHoldsTheLock_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("quit") << false;
        QTest::newRow("killed, its files left") << true;
    }

    void sendingStopsOnceNobodyHoldsTheLock()
    {
        QFETCH(bool, killed);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(KELV_INSTANCE_STARTER), {QStringLiteral("kelvtest")});
        QByteArray heard;
        QVERIFY(linesUntil(first, {"ready"}, heard).contains("ready\n"));
        first.write("go\n");
        QVERIFY(linesUntil(first, {"running"}, heard).contains("running\n"));
        KelvSingleInstance later(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(later.isRunning());
        if (killed)
            first.kill();
        else
            first.closeWriteChannel(); // it quits
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("kelvtest.socket"))), killed);
        QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("kelvtest.lock"))), killed);

        QElapsedTimer clock;
        clock.start();
        constexpr int timeout = 60000;
        QVERIFY(!later.sendMessage(QStringLiteral("Raise Kelvari!"), timeout));
        QCOMPARE(later.handOver(QStringLiteral("Raise Kelvari!"), timeout, timeout),
                 KelvSingleInstance::HandOver::RunsHere);
        QVERIFY2(clock.elapsed() < timeout / 2, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(KelvSingleInstance(QStringLiteral("kelvtest"), folder.path()).isRunning());
    }

    // A lock file that no process holds binds nobody, whatever it holds: the next start
    // takes it over and runs, holding it, named on its first line.
    void lockNobodyHoldsIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("lines");
        for (const auto &[name, lines] : unheldLocks())
            QTest::newRow(name) << lines;
    }

    void lockNobodyHoldsIsTakenOver()
    {
        QFETCH(QByteArray, lines);
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("kelvtest.lock")), lines));
        KelvSingleInstance start(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!start.isRunning());
        QVERIFY(KelvSingleInstance(QStringLiteral("kelvtest"), folder.path()).isRunning());
        QFile lock(folder.filePath(QStringLiteral("kelvtest.lock")));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readLine(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    }

    // With no runtime folder set, such a lock in another of the user's folders leads no
    // start there: with nothing running the start runs in the usual folder, and beside a
    // copy running in the other folder, one in the usual folder does not outrank it.
    void lockNobodyHoldsLeadsNoStartAway_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("copyRuns");
        for (const bool copyRuns : {false, true}) {
            const char *where = copyRuns ? "in the usual folder, a copy running in the other" : "in the other folder";
            for (const auto &[name, lines] : unheldLocks())
                QTest::addRow("%s, %s", name, where) << lines << copyRuns;
        }
    }

    void lockNobodyHoldsLeadsNoStartAway()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, copyRuns);
        QTemporaryDir temporary;
        const QString other = makeUsersFolders(temporary);
        QVERIFY(!other.isEmpty());
        const QString usual = temporary.filePath(KelvPrivateFolder::fallbackName());
        const auto restore = useFolders(QString(), temporary.path());
        std::unique_ptr<KelvSingleInstance> running;
        if (copyRuns) {
            running = std::make_unique<KelvSingleInstance>(QStringLiteral("kelvtest"), other);
            QVERIFY(!running->isRunning());
        }
        QVERIFY(writeFile(QDir(copyRuns ? usual : other).filePath(QStringLiteral("kelvtest.lock")), lines));
        KelvSingleInstance start(QStringLiteral("kelvtest"));
        QCOMPARE(start.isRunning(), copyRuns);
        QCOMPARE(QFileInfo(QFileInfo(start.socketPath()).path()).canonicalFilePath(),
                 QFileInfo(copyRuns ? other : usual).canonicalFilePath());
    }

    // Something else at the lock's name, which a start must neither wait on nor read
    // without end nor take for a lock nor write: it is cleared away, or moved aside in
    // the folder when it may hold something of the user's, and the start runs holding a
    // lock of its own there, which a later start obeys.
    void strangeEntryAtTheLockIsCleared_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("movedAside");
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("a link to /dev/zero") << "zero" << false;
        QTest::newRow("a link to a file of the user's elsewhere") << "link" << false;
        QTest::newRow("a link to another user's file") << "other" << false;
        QTest::newRow("an empty folder") << "folder" << false;
        QTest::newRow("a hard link to a file of the user's elsewhere") << "hard link" << false;
        QTest::newRow("a folder with a file in it") << "full folder" << true;
        QTest::newRow("the user's lock made read-only (0400)") << "read-only" << true;
        QTest::newRow("a lock a process of the user's holds shared") << "shared" << true;
    }

    void strangeEntryAtTheLockIsCleared()
    {
        QFETCH(QString, kind);
        QFETCH(bool, movedAside);
        if (kind == QLatin1String("other") && geteuid() != 0)
            QSKIP("another user's file needs root to be made");
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString lock = folder.filePath(QStringLiteral("kelvtest.lock"));
        const QString target = elsewhere.filePath(QStringLiteral("file"));
        const QByteArray targetLines("notes of the user's, no lock\n");
        // What was at the lock's name and is kept aside: a photo in a folder, or the lines
        // of a file.
        const QByteArray kept("a photo of the user's\n");
        const QString keptName = kind == QLatin1String("full folder") ? QStringLiteral("photo.jpg") : QString();
        int sharedHolder = -1;
        const auto letGo = qScopeGuard([&sharedHolder] {
            if (sharedHolder >= 0)
                ::close(sharedHolder);
        });
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(lock));
        } else if (kind == QLatin1String("full folder")) {
            QVERIFY(QDir().mkdir(lock));
            QVERIFY(writeFile(QDir(lock).filePath(keptName), kept));
        } else if (kind == QLatin1String("read-only") || kind == QLatin1String("shared")) {
            QVERIFY(writeFile(lock, kept));
            if (kind == QLatin1String("read-only"))
                QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0400), 0);
            else
                QVERIFY((sharedHolder = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC)) >= 0
                        && ::flock(sharedHolder, LOCK_SH) == 0);
        } else if (kind == QLatin1String("hard link")) {
            QVERIFY(writeFile(target, targetLines));
            QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(lock).constData()), 0);
        } else {
            QVERIFY(writeFile(target, targetLines));
            if (kind == QLatin1String("other"))
                QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
            QVERIFY(QFile::link(target, lock));
        }
        QProcess start;
        const auto stopStart = qScopeGuard([&] {
            start.kill();
            start.waitForFinished(10000);
        });
        QByteArray heard;
        QVERIFY(startStarter(start, folder.path(), heard));
        QVERIFY2(linesUntil(start, {"running", "handed", "unanswered"}, heard).contains("running\n"),
                 heard.constData());
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        KelvSingleInstance later(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(later.isRunning());
        QVERIFY(later.sendMessage(QStringLiteral("later"), 5000));
        QVERIFY(linesUntil(start, {"received later"}, heard).contains("received later\n"));
        // What a link led to is left as it was.
        if (kind.contains(QLatin1String("link")) || kind == QLatin1String("other")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), targetLines);
        }
        // What may be the user's is beside the lock, whole.
        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("kelvtest.lock?*")}, QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), movedAside ? 1 : 0);
        if (movedAside) {
            QFile file(QDir(folder.filePath(aside.first())).filePath(keptName));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kept);
        }
        start.closeWriteChannel();
        QVERIFY(start.waitForFinished(10000));
    }

    // Where the file system has no flock, a lock's lines judge it: a live process named
    // as they say that started before they were written holds it, or, naming none, a
    // file made only a moment ago may be one being written.
    void linesJudgeALockWithoutFlock_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<qint64>("writtenMsAgo");
        QTest::addColumn<int>("holder");
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        constexpr qint64 kLongAgo = 400LL * 24 * 3600 * 1000;
        using Holder = KelvLockFile::Holder;
        QTest::newRow("this process, just now") << pid + '\n' + program + "\nhost\n" << 0LL << int(Holder::Settled);
        QTest::newRow("this process's number, before it started")
            << pid + '\n' + program + "\nhost\n" << kLongAgo << int(Holder::None);
        QTest::newRow("this process's number, another program's name")
            << pid + "\nanother-program\nhost\n" << 0LL << int(Holder::None);
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        ended.waitForStarted();
        const qint64 endedPid = ended.processId();
        ended.waitForFinished();
        QTest::newRow("an ended process") << QByteArray::number(endedPid) + '\n' + program + '\n' << 0LL
                                          << int(Holder::None);
        QTest::newRow("nothing, just now") << QByteArray() << 0LL << int(Holder::Settling);
        QTest::newRow("nothing, a minute ago") << QByteArray() << 60000LL << int(Holder::None);
        QTest::newRow("garbage, a minute ago") << QByteArray("\x01\xfe\n") << 60000LL << int(Holder::None);
        QTest::newRow("zero, a minute ago") << QByteArray("0\n") << 60000LL << int(Holder::None);
        QTest::newRow("a first line of megabytes, a minute ago") << QByteArray(3 << 20, '7') << 60000LL
                                                                  << int(Holder::None);
    }

    void linesJudgeALockWithoutFlock()
    {
        QFETCH(QByteArray, lines);
        QFETCH(qint64, writtenMsAgo);
        QFETCH(int, holder);
        const qint64 written = QDateTime::currentMSecsSinceEpoch() - writtenMsAgo;
        QCOMPARE(int(KelvLockFile::judgeLines(lines, written)), holder);
    }

    // A program still starting (its window not shown yet) takes a message at once, busy
    // as it is, and acts on it once it gets to it: a later start is not told that it does
    // not respond. Once its window shows, a message is taken only as the program acts on
    // it, so that a start whose program hangs can tell.
    void busyProgramTakesMessagesWhileStarting()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        const auto sendWhileBusy = [&folder](const QString &text, int timeout) {
            bool delivered = false;
            // This thread runs no events until the sender is done: the program is busy.
            std::thread([&] {
                KelvSingleInstance later(QStringLiteral("kelvtest"), folder.path());
                delivered = later.isRunning() && later.sendMessage(text, timeout);
            }).join();
            return delivered;
        };
        QVERIFY(sendWhileBusy(QStringLiteral("starting"), 10000));
        QVERIFY(received.wait(10000));
        QCOMPARE(received.first().first().toString(), QStringLiteral("starting"));

        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first.setActivationWindow(&window, true);
        QVERIFY(!sendWhileBusy(QStringLiteral("hung"), 500));
        QVERIFY(received.wait(10000));
        QCOMPARE(received.last().first().toString(), QStringLiteral("hung"));
    }

    // A later start whose running program acts on its message only after a while (longer
    // than the first part of the wait), then is busy again: the start waits for the
    // receipt of the message it sent and is not told that the program does not respond
    // because a message sent again later goes unanswered.
    void messageTakenLateIsDelivered()
    {
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first.setActivationWindow(&window, true);
        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        auto handed = KelvSingleInstance::HandOver::NoAnswer;
        std::thread later([&] {
            KelvSingleInstance start(QStringLiteral("kelvtest"), folder.path());
            handed = start.handOver(QStringLiteral("Raise Kelvari!"), 300, 4000);
        });
        // Busy past the first 300 ms, acting on the first message that reaches it, then busy
        // past the whole wait.
        QThread::msleep(1000);
        QVERIFY(received.wait(10000));
        QThread::msleep(5000);
        later.join();
        QCOMPARE(handed, KelvSingleInstance::HandOver::Delivered);
    }

    // With no runtime folder set, a start looks for a running instance in each folder of
    // the user's by reading the lock files there: it makes, locks and removes none, since
    // other starts may be judging them at that moment. One that names a process that has
    // ended stays as it is.
    void lookingForTheInstanceChangesNoFolder_data()
    {
        QTest::addColumn<bool>("endedLock");
        QTest::newRow("no lock") << false;
        QTest::newRow("a lock of a process that has ended") << true;
    }

    void lookingForTheInstanceChangesNoFolder()
    {
        QFETCH(bool, endedLock);
        QTemporaryDir temporary;
        const QString other = makeUsersFolders(temporary);
        QVERIFY(!other.isEmpty());
        const QString lock = QDir(other).filePath(QStringLiteral("kelvtest.lock"));
        if (endedLock) {
            QProcess ended;
            ended.start(QStringLiteral("true"), {});
            QVERIFY(ended.waitForStarted());
            const qint64 pid = ended.processId();
            QVERIFY(ended.waitForFinished());
            QVERIFY(writeFile(lock, QByteArray::number(pid) + "\nkelv_instance_starter\n\n"));
        }
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(other).constData(),
                                    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY)
                >= 0);

        const auto restore = useFolders(QString(), temporary.path());
        KelvSingleInstance start(QStringLiteral("kelvtest"));
        QVERIFY(!start.isRunning());
        QCOMPARE(QFileInfo(QFileInfo(start.socketPath()).path()).canonicalFilePath(),
                 QFileInfo(temporary.filePath(KelvPrivateFolder::fallbackName())).canonicalFilePath());
        char events[4096];
        const ssize_t changes = ::read(watch, events, sizeof(events));
        QVERIFY2(changes < 0 && errno == EAGAIN, "the other folder was changed");
        QCOMPARE(QFileInfo::exists(lock), endedLock);
    }

    // Starts made at the same moment, with no runtime folder set, round after round:
    // exactly one runs, holding its lock and socket where a later start finds it; every
    // other hands over to it. The user has two folders in the temporary folder; or
    // another user holds the usual name and the user has no folder yet, so that starts
    // make folders of their own at the same moment.
    void coincidingStartsLeaveOneInstance_data()
    {
        QTest::addColumn<bool>("othersUsualName");
        QTest::newRow("two folders of the user's") << false;
        QTest::newRow("another user's usual name, no folder of the user's") << true;
    }

    void coincidingStartsLeaveOneInstance()
    {
        QFETCH(bool, othersUsualName);
        if (othersUsualName && geteuid() != 0)
            QSKIP("another user's folder needs root to be made");
        QTemporaryDir temporary;
        if (othersUsualName) {
            const QByteArray taken = QFile::encodeName(temporary.filePath(KelvPrivateFolder::fallbackName()));
            QCOMPARE(::mkdir(taken.constData(), 0700), 0);
            QCOMPARE(::chown(taken.constData(), 65534, 65534), 0);
        } else {
            QVERIFY(!makeUsersFolders(temporary).isEmpty());
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        const int rounds = qMax(30, qEnvironmentVariableIntValue("KELV_TEST_ROUNDS"));
        constexpr int kStarts = 6;
        for (int round = 1; round <= rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> starts;
            const auto stopAll = qScopeGuard([&starts] {
                for (const auto &start : starts) {
                    start->kill();
                    start->waitForFinished(10000);
                }
            });
            QList<QByteArray> heard(kStarts);
            for (int i = 0; i < kStarts; ++i) {
                starts.push_back(std::make_unique<QProcess>());
                starts.back()->setProcessEnvironment(environment);
                starts.back()->start(QStringLiteral(KELV_INSTANCE_STARTER), {QStringLiteral("kelvtest")});
            }
            for (int i = 0; i < kStarts; ++i)
                QVERIFY(linesUntil(*starts[i], {"ready"}, heard[i]).contains("ready\n"));
            // Let go together, or a few milliseconds apart as starts made from a shell are:
            // a start then looks at the folders while another is at its lock.
            for (const auto &start : starts) {
                start->write("go\n");
                start->waitForBytesWritten(1000);
                QThread::usleep((round % 5) * 1000);
            }
            int running = -1;
            QString said;
            for (int i = 0; i < kStarts; ++i) {
                heard[i].clear();
                const QByteArray lines = linesUntil(*starts[i], {"running", "handed", "unanswered"}, heard[i]);
                said += QStringLiteral("start %1: %2; ").arg(i).arg(QString::fromUtf8(lines).simplified());
                if (lines.contains("running\n")) {
                    QVERIFY2(running < 0, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(said)));
                    running = i;
                }
            }
            const QString where = QStringLiteral("round %1: %2").arg(round).arg(said);
            QVERIFY2(running >= 0, qPrintable(where));
            for (int i = 0; i < kStarts; ++i) {
                if (i != running)
                    QVERIFY2(heard[i].contains("handed\n"), qPrintable(where));
            }
            // A later start finds it through its lock and socket.
            const auto restore = useFolders(QString(), temporary.path());
            KelvSingleInstance later(QStringLiteral("kelvtest"));
            QVERIFY2(later.isRunning(), qPrintable(where));
            QVERIFY2(later.sendMessage(QStringLiteral("later"), 5000), qPrintable(where));
            QVERIFY2(linesUntil(*starts[running], {"received later"}, heard[running]).contains("received later\n"),
                     qPrintable(where));
            starts[running]->closeWriteChannel();
            QVERIFY(starts[running]->waitForFinished(10000));
            // The next round finds no folder of the user's again.
            if (othersUsualName) {
                const QStringList made =
                    QDir(temporary.path()).entryList({QStringLiteral("kelvari-runtime-*")}, QDir::Dirs);
                for (const QString &folder : made)
                    QVERIFY(QDir(temporary.filePath(folder)).removeRecursively());
            }
        }
    }

    // More connections held open against the running copy, sending nothing, than its
    // usual limit of open files allows: the copy keeps listening, and a start with a file
    // is answered and says that the file is not opened there.
    void idleConnectionsLeaveStartsAnswered()
    {
        constexpr rlim_t kUsualLimit = 1024;
        constexpr int kIdle = 1100;
        // The test's own ends of them need more than that.
        rlimit own {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
        if (own.rlim_max != RLIM_INFINITY && own.rlim_max < rlim_t(kIdle) + 256)
            QSKIP("the test's own open-file limit cannot hold its connections");
        own.rlim_cur = qMax<rlim_t>(own.rlim_cur, rlim_t(kIdle) + 256);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &own), 0);

        QTemporaryDir folder;
        QProcess first;
        first.setChildProcessModifier([] {
            const rlimit usual{kUsualLimit, kUsualLimit};
            ::setrlimit(RLIMIT_NOFILE, &usual);
        });
        const auto stopFirst = qScopeGuard([&] {
            first.kill();
            first.waitForFinished(10000);
        });
        QByteArray heard;
        QVERIFY(startStarter(first, folder.path(), heard));
        QVERIFY2(linesUntil(first, {"running"}, heard).contains("running\n"), heard.constData());

        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("kelvtest.socket")));
        QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
        std::copy(path.begin(), path.end(), address.sun_path);
        std::vector<int> idle;
        const auto closeIdle = qScopeGuard([&idle] {
            for (const int fd : idle)
                ::close(fd);
        });
        // Connected one after another as the copy takes them, until its socket refuses.
        const QDeadlineTimer deadline(60000);
        while (int(idle.size()) < kIdle && !deadline.hasExpired()) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0) {
                idle.push_back(fd);
                continue;
            }
            const int error = errno;
            ::close(fd);
            if (error != EAGAIN)
                break;
            QThread::msleep(1);
        }

        KelvMessageRecorder recorder;
        KelvSingleInstance later(QStringLiteral("kelvtest"), folder.path());
        int exitCode = -1;
        QVERIFY(!KelvStartup::startsAlone(later, true, &exitCode));
        QCOMPARE(exitCode, 0);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().text,
                 QStringLiteral("Kelvari is running, please open this file in Kelvari."));
        QVERIFY(linesUntil(first, {"received Raise Kelvari!"}, heard).contains("received Raise Kelvari!\n"));
    }

    // A lock's name that can be neither cleared nor moved aside (the user's file there made
    // immutable): the start runs and says so, once; a later start reaches it at its socket
    // and runs no second copy.
    void lockThatCannotBeMadeIsToldOnce()
    {
        QTemporaryDir folder;
        const QString lock = folder.filePath(QStringLiteral("kelvtest.lock"));
        QVERIFY(writeFile(lock, QByteArray("kept\n")));
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), lock}) != 0)
            QSKIP("no immutable files here");
        const auto mutableAgain =
            qScopeGuard([&lock] { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), lock}); });
        KelvMessageRecorder recorder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(KelvStartup::startsAlone(first, false));
        QVERIFY(first.runsWithoutLock());
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().kind, KelvMessageSink::Warning);
        QVERIFY(recorder.messages.first().text.contains(QFileInfo(folder.path()).canonicalFilePath()
                                                        + QStringLiteral("/kelvtest.lock")));

        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        bool alone = true;
        std::unique_ptr<QThread> later(QThread::create([&] {
            KelvSingleInstance instance(QStringLiteral("kelvtest"), folder.path());
            alone = KelvStartup::startsAlone(instance, false);
        }));
        later->start();
        QVERIFY(QTest::qWaitFor([&] { return later->isFinished(); }, 30000));
        QVERIFY(!alone);
        QVERIFY(received.size() == 1 || received.wait(5000));
        QCOMPARE(recorder.messages.size(), 1);
    }

    // A later start raises the first, then says that the file is not opened there, ends with 0.
    void handOver_data()
    {
        QTest::addColumn<bool>("fileGiven");
        QTest::newRow("file") << true;
        QTest::newRow("no file") << false;
    }

    void handOver()
    {
        QFETCH(bool, fileGiven);
        QTemporaryDir folder;
        KelvSingleInstance first(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first.isRunning());
        QSignalSpy received(&first, &KelvSingleInstance::messageReceived);
        KelvMessageRecorder recorder;
        bool alone = true;
        // The recorder is only read here once the sender has finished; the first answers
        // meanwhile.
        std::unique_ptr<QThread> second(QThread::create([&] {
            KelvSingleInstance instance(QStringLiteral("kelvtest"), folder.path());
            alone = KelvStartup::startsAlone(instance, fileGiven);
        }));
        second->start();
        QVERIFY(QTest::qWaitFor([&] { return second->isFinished(); }, 20000));
        QVERIFY(!alone);
        QVERIFY(!received.isEmpty());
        for (const QList<QVariant> &message : std::as_const(received))
            QCOMPARE(message.first().toString(), QStringLiteral("Raise Kelvari!"));
        QCOMPARE(recorder.messages.size(), fileGiven ? 1 : 0);
        if (fileGiven) {
            QCOMPARE(recorder.messages.first().title, QStringLiteral("Alert"));
            QCOMPARE(recorder.messages.first().text,
                     QStringLiteral("Kelvari is running, please open this file in Kelvari."));
        }
    }

    // A start while the running instance is ending after a quit: the ending one answers
    // no more, and the start runs as the one instance instead of ending with nothing shown
    // (or, given a file, telling the user to open it in a program that is going away).
    // The first's window is shown and raised on messages, as the program's main window is.
    void startWhileTheFirstEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("fileGiven");
        QTest::newRow("released at its last window") << "released" << true;
        QTest::newRow("its main window closed") << "closed" << true;
        QTest::newRow("busy ending, then gone") << "busy" << false;
        QTest::newRow("busy ending, then gone, a file") << "busy" << true;
    }

    void startWhileTheFirstEnds()
    {
        QFETCH(QString, ending);
        QFETCH(bool, fileGiven);
        QTemporaryDir folder;
        auto first = std::make_unique<KelvSingleInstance>(QStringLiteral("kelvtest"), folder.path());
        QVERIFY(!first->isRunning());
        QWidget window;
        first->setActivationWindow(&window, true);
        first->releaseAtClose(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (ending == QLatin1String("released"))
            first->release();
        else if (ending == QLatin1String("closed"))
            QVERIFY(window.close());
        KelvMessageRecorder recorder;
        bool alone = false;
        bool answersLaterStarts = false;
        std::unique_ptr<QThread> starting(QThread::create([&] {
            KelvSingleInstance second(QStringLiteral("kelvtest"), folder.path());
            alone = KelvStartup::startsAlone(second, fileGiven);
            answersLaterStarts = KelvSingleInstance(QStringLiteral("kelvtest"), folder.path()).isRunning();
        }));
        starting->start();
        // The first takes no events while it ends; then its process is gone.
        QThread::msleep(500);
        first.reset();
        QVERIFY(starting->wait(20000));
        QVERIFY(alone);
        QVERIFY(answersLaterStarts);
        QCOMPARE(recorder.messages.size(), 0);
    }
};

QTEST_MAIN(TestKelvSingleInstance)
#include "tst_kelvsingleinstance.moc"
