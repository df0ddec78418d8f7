#include "KelvAppTestSupport.h"
#include "KelvCrashReport.h"
#include "KelvIdeaBox.h"
#include "KelvMessageSink.h"
#include "KelvScratchProgram.h"
#include "KelvServerWindows.h"
#include "KelvTemporaryLedger.h"
#include "KelvTestDngWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The built program, started from a scratch copy of its application folder on an X
// server of the test's own: it opens the picture it is given, stays the only instance,
// and leaves a crash report when it dies of a fatal signal.
class TestKelvariProcess : public QObject
{
    Q_OBJECT

private:
    QString appPath(const QString &name) const { return m_app.filePath(name); }

    std::unique_ptr<QProcess> start(const QStringList &arguments,
                                    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // As a user starts it: no test's web-engine settings.
        environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("TMPDIR"), m_temporary.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(channels);
        process->start(appPath(QStringLiteral("Kelvari")), arguments);
        return process;
    }

    // Whether the screen shows the test picture's four quadrants in their places at 100 %
    // on the canvas, left of the right dock and above the picture wall (the dock's
    // swatches and the wall's thumbnail hold colours close to the quadrants'); waits for
    // it until the time-out. The last screen taken is kept in screen.
    static bool waitForPicture(QImage &screen, QList<KelvColourSpot> &spots, int timeout = 30000)
    {
        const auto shown = [&] {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            spots.clear();
            const QImage canvasSide = screen.copy(0, 0, screen.width() * 2 / 3, screen.height() * 3 / 5);
            for (const QColor &colour : quadrantColours())
                spots << findColour(canvasSide, colour);
            const int quadrant = 120 * 88;
            for (const KelvColourSpot &spot : spots) {
                if (spot.count < quadrant * 8 / 10 || spot.count > quadrant * 12 / 10)
                    return false;
            }
            return spots[0].centre.x() < spots[1].centre.x() - 100 && qAbs(spots[0].centre.y() - spots[1].centre.y()) < 3
                   && spots[0].centre.y() < spots[2].centre.y() - 80 && qAbs(spots[0].centre.x() - spots[2].centre.x()) < 3
                   && spots[3].centre.x() > spots[2].centre.x() + 100 && spots[3].centre.y() > spots[1].centre.y() + 80;
        };
        return QTest::qWaitFor(shown, timeout);
    }

    // Ctrl+Q to the process's main window until the program has ended, within a deadline:
    // the frame takes keys once it is shown and focused, which on a loaded machine may be
    // a while after the first window exists.
    static void quitWithKeys(QProcess &process)
    {
        (void)QTest::qWaitFor(
            [&] {
                const QStringList windows = visibleWindows(process.processId(), QStringLiteral("Kelvari"));
                if (!windows.isEmpty() && focusWindow(windows.first()))
                    kelvServerKeys(QStringLiteral("ctrl+q"));
                return process.state() == QProcess::NotRunning || process.waitForFinished(1000);
            },
            60000);
    }

    // Opens a menu path with keys: the first key opens the menu, each key of a step goes to
    // the menu open last, and a step waits until the process shows as many more windows
    // (menus) as it says. From the start again, within a deadline, when a menu did not open.
    static bool walkMenus(QProcess &process, const QString &mainWindow,
                          const QList<QPair<QStringList, int>> &steps)
    {
        return QTest::qWaitFor(
            [&] {
                const int before = visibleWindows(process.processId()).size();
                if (!focusWindow(mainWindow))
                    return false;
                for (const auto &step : steps) {
                    for (const QString &key : step.first)
                        kelvServerKeys(key);
                    const bool opened = QTest::qWaitFor(
                        [&] { return visibleWindows(process.processId()).size() >= before + step.second; }, 5000);
                    if (!opened) {
                        for (int i = 0; i < 3; ++i)
                            kelvServerKeys(QStringLiteral("Escape"));
                        return false;
                    }
                }
                return true;
            },
            60000);
    }

    QStringList reports() const
    {
        return QDir(appPath(QStringLiteral("logs"))).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
        // The variant under a window manager starts the one it names on its X server. Only
        // the first start below is about the welcome screen, which it turns on again.
        QVERIFY(m_temporary.isValid());
        QVERIFY(prepareScratchStarts(m_windowManager, m_app, m_runtime, m_server.url()));
        m_picture = m_app.filePath(QStringLiteral("pictures/four quadrants.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
    }

    // A shown window is found while other windows of the display come and go, as when
    // the last round's program ends or the splash goes: a search that ended at a window
    // destroyed on its way would find none, and the keys would go to no window.
    void windowsAreFoundWhileOthersGo()
    {
        QWidget shown;
        shown.setWindowTitle(QStringLiteral("shown while others go"));
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        std::atomic<bool> stop(false);
        std::thread others([&stop] {
            xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            while (!stop) {
                QList<xcb_window_t> windows;
                for (int i = 0; i < 20; ++i) {
                    windows << xcb_generate_id(connection);
                    xcb_create_window(connection, XCB_COPY_FROM_PARENT, windows.last(), root, 0, 0, 10, 10, 0,
                                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
                }
                xcb_flush(connection);
                QThread::msleep(1);
                for (const xcb_window_t window : windows)
                    xcb_destroy_window(connection, window);
                xcb_flush(connection);
                QThread::msleep(1);
            }
            xcb_disconnect(connection);
        });
        const auto joined = qScopeGuard([&] {
            stop = true;
            others.join();
        });
        const QStringList expected{QString::number(shown.winId())};
        for (int search = 0; search < 50; ++search)
            QCOMPARE(visibleWindows(QCoreApplication::applicationPid(), shown.windowTitle()), expected);
    }

    // A first start greets the user with the welcome screen over the window, which
    // Escape closes; then the canvas shows the picture.
    void opensThePictureItIsGiven()
    {
        const QString wizardKey = QStringLiteral("Startup/Show_Wizard_When_Start");
        QCOMPARE(QSettings(QStringLiteral(KELV_SHIPPED_CONFIG), QSettings::IniFormat).value(wizardKey).toString(),
                 QStringLiteral("true"));
        QSettings(appPath(QStringLiteral("settings/config.ini")), QSettings::IniFormat).setValue(wizardKey, QStringLiteral("true"));
        m_first = start({m_picture});
        QVERIFY(m_first->waitForStarted());
        QCOMPARE(waitForWindow(*m_first, QStringLiteral("Kelvari - ")), QStringLiteral("Kelvari - ") + m_picture);
        // The welcome screen: a shown window of the program that stands over its main
        // window (the splash, which may still be leaving, stands over none of them).
        const qint64 pid = m_first->processId();
        QStringList mainWindow;
        QTRY_VERIFY_WITH_TIMEOUT(!(mainWindow = visibleWindows(pid, QStringLiteral("Kelvari - "))).isEmpty(), 20000);
        const QByteArray overMain = "window id # 0x" + QByteArray::number(mainWindow.first().toULongLong(), 16);
        const auto welcomeScreen = [&] {
            for (const QString &window : visibleWindows(pid)) {
                QProcess transient;
                transient.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")});
                transient.waitForFinished(5000);
                if (transient.readAllStandardOutput().trimmed().endsWith(overMain))
                    return window;
            }
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!welcomeScreen().isEmpty(), 20000);
        const QString welcome = welcomeScreen();
        QTest::qWait(500);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("process-welcome.png"));
        // Escape, as a user closes it; the key goes again until the screen has gone,
        // within a deadline.
        const auto welcomeShown = [&] { return visibleWindows(pid).contains(welcome); };
        QElapsedTimer closing;
        closing.start();
        while (welcomeShown() && closing.elapsed() < 30000) {
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), welcome, QStringLiteral("key"),
                     QStringLiteral("Escape")});
            QTest::qWait(300);
        }
        QVERIFY(!welcomeShown());
        QCOMPARE(m_first->state(), QProcess::Running);
        // The later starts of this test are not about it.
        QSettings(appPath(QStringLiteral("settings/config.ini")), QSettings::IniFormat).setValue(wizardKey, QStringLiteral("false"));

        QImage screen;
        QList<KelvColourSpot> spots;
        const bool shown = waitForPicture(screen, spots);
        saveShot(screen, QStringLiteral("process-window.png"));
        QVERIFY(shown);
        // Below the canvas, the picture wall's backdrop: its gradient's brightest band
        // runs across the window.
        const KelvColourSpot wall = findColour(screen, QColor(82, 84, 87), 4);
        QVERIFY2(wall.count > 5000, qPrintable(QString::number(wall.count)));
        QVERIFY(wall.centre.y() > spots[3].centre.y() + 100);
    }

    void secondStartLeavesAtOnce()
    {
        QVERIFY(m_first && m_first->state() == QProcess::Running);
        auto second = start({});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(m_first->state(), QProcess::Running);
    }

    // Killed by a fatal signal, it leaves one report; the next start offers it, sends it
    // on OK and keeps none; the lock of the dead process does not stop that start.
    void crashLeavesOneReport()
    {
        QVERIFY(m_first && m_first->state() == QProcess::Running);
        QVERIFY(reports().isEmpty());
        ::kill(pid_t(m_first->processId()), SIGSEGV);
        QVERIFY(m_first->waitForFinished(10000));
        QCOMPARE(m_first->exitStatus(), QProcess::CrashExit);
        const QStringList left = reports();
        QCOMPARE(left.size(), 1);
        QFile report(appPath(QStringLiteral("logs/") + left.first()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray contents = report.readAll();
        QVERIFY2(contents.startsWith("prod=Kelvari\nver=1.9.5\nsignal=11\nbacktrace:\n"), contents.constData());

        // What the next start does with it, answered OK.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_app.path());
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *frame) {
            auto *box = frame->findChild<KelvIdeaBox *>();
            box->textEdit()->setPlainText(QStringLiteral("killed on purpose"));
            box->okButton()->click();
            return frame->result();
        });
        QCOMPARE(submitPendingCrashReports(), 1);
        KelvMessageSink::getInstance()->setDialogHandler({});
        QDir::setCurrent(previous);
        QCOMPARE(m_server.requests.size(), 1);
        const auto parts = KelvLoopbackServer::formParts(m_server.requests.first());
        QCOMPARE(parts.value(QStringLiteral("prod")).second, QByteArray("Kelvari"));
        QCOMPARE(parts.value(QStringLiteral("ver")).second, QByteArray("1.9.5"));
        QCOMPARE(parts.value(QStringLiteral("idea")).second, QByteArray("killed on purpose"));
        QCOMPARE(parts.value(QStringLiteral("upload_file_minidump")).second, contents);
        QVERIFY(reports().isEmpty());

        auto next = start({});
        QVERIFY(next->waitForStarted());
        QCOMPARE(waitForWindow(*next, QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
        QCOMPARE(next->state(), QProcess::Running);
        next->terminate();
        QVERIFY(next->waitForFinished(10000));
    }

    // Ctrl+Q on an untouched document ends the program without a question, with exit
    // code 0: it writes both settings files and reports no GL trouble on its way out.
    void exitsWithCodeZero()
    {
        const QString lastRun = appPath(QStringLiteral("data/lastrun.ini"));
        QFile::remove(lastRun);
        QDir logFolder(appPath(QStringLiteral("logs")));
        for (const QString &log : logFolder.entryList({QStringLiteral("*-log.txt")}, QDir::Files))
            QVERIFY(logFolder.remove(log));
        auto process = start({}, QProcess::SeparateChannels);
        QVERIFY(process->waitForStarted());
        QCOMPARE(waitForWindow(*process, QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
        quitWithKeys(*process);
        QVERIFY2(process->state() == QProcess::NotRunning, process->readAllStandardError().constData());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(!errors.contains(QRegularExpression(QStringLiteral("OpenGL|GL_|GL error|[Cc]ontext"))),
                 qPrintable(errors));
        QVERIFY(QFile::exists(lastRun));
        QVERIFY(QSettings(appPath(QStringLiteral("settings/config.ini")), QSettings::IniFormat)
                    .contains(QStringLiteral("UI/Show_Tips_When_Start")));
        // The log names every GL error code it looks at; none but 0 may show.
        const QStringList logs = logFolder.entryList({QStringLiteral("*-log.txt")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(logFolder.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(log.readAll());
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("GL Error[^\\n]*:\\s*[1-9]"))), qPrintable(text));
    }

    // Quit with Ctrl+Q and started again, round after round on one display (under a
    // window manager too, in the variant that names one): every start shows its window
    // with the picture, and a start made as soon as the last window has gone, while that
    // program may still be ending, runs on its own rather than handing over to it.
    void startsAgainAfterAQuit()
    {
        QVERIFY(!m_first || m_first->state() == QProcess::NotRunning); // a start would hand over
        const int rounds = qMax(3, qEnvironmentVariableIntValue("KELV_TEST_ROUNDS"));
        std::unique_ptr<QProcess> ending;
        for (int round = 1; round <= rounds; ++round) {
            auto process = start({m_picture});
            QVERIFY(process->waitForStarted());
            const QString where = QStringLiteral("round %1 of %2: ").arg(round).arg(rounds);
            const bool listed = waitForWindow(*process, QStringLiteral("Kelvari - ")) == QStringLiteral("Kelvari - ") + m_picture;
            QVERIFY2(listed, qPrintable(where + describeWindows(process->processId())));
            QImage screen;
            QList<KelvColourSpot> spots;
            const bool shown = waitForPicture(screen, spots);
            if (!shown)
                saveShot(screen, QStringLiteral("start-after-quit-%1.png").arg(round));
            QVERIFY2(shown, qPrintable(where + describeWindows(process->processId())));
            if (ending) {
                QVERIFY(ending->state() == QProcess::NotRunning || ending->waitForFinished(30000));
                QCOMPARE(ending->exitStatus(), QProcess::NormalExit);
                QCOMPARE(ending->exitCode(), 0);
            }
            const QString window = visibleWindows(process->processId(), QStringLiteral("Kelvari - ")).value(0);
            QVERIFY2(!window.isEmpty(), qPrintable(where + describeWindows(process->processId())));
            const auto gone = [&] { return visibleWindows(process->processId()).isEmpty(); };
            const bool quit = QTest::qWaitFor(
                [&] {
                    if (gone())
                        return true;
                    if (focusWindow(window))
                        kelvServerKeys(QStringLiteral("ctrl+q"));
                    return QTest::qWaitFor(gone, 2000);
                },
                60000);
            if (!quit)
                saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                         QStringLiteral("quit-%1.png").arg(round));
            QVERIFY2(quit, qPrintable(where + describeWindows(process->processId())));
            ending = std::move(process);
        }
        QVERIFY(ending->state() == QProcess::NotRunning || ending->waitForFinished(30000));
        QCOMPARE(ending->exitStatus(), QProcess::NormalExit);
        QCOMPARE(ending->exitCode(), 0);
    }

    // A display that cannot be opened ends the start with a plain line on standard error
    // and a non-zero code: no abort, so no crash report for the next start to offer.
    void noDisplayIsNoCrash()
    {
        QVERIFY(reports().isEmpty());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711")); // no server there
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        // Started from its own folder, where a report of a crash this early would land.
        process.setWorkingDirectory(m_app.path());
        process.start(appPath(QStringLiteral("Kelvari")), {m_picture});
        QVERIFY(process.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() != 0, qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("Kelvari: no display could be opened (DISPLAY=:4711)")),
                 qPrintable(errors));
        QVERIFY2(reports().isEmpty(), qPrintable(reports().join(QLatin1Char(' '))));
    }

    // Started as root, with no sandbox setting in its environment, the program makes no
    // web view: sharing to Tencent Weibo (File > Share in the Simplified Chinese menus,
    // picked with the keyboard) says that signing in needs a normal user account, and the
    // program and its picture stay. An older stored login that cannot be read (no open
    // key) goes with its token on the way.
    void signInAsRoot()
    {
        if (geteuid() != 0)
            QSKIP("the root path needs root");
        const QString config = appPath(QStringLiteral("settings/config.ini"));
        QFile previous(config);
        QVERIFY(previous.open(QIODevice::ReadOnly));
        const QByteArray kept = previous.readAll();
        previous.close();
        const auto restore = qScopeGuard([config, kept] { writeFile(config, kept); });
        QVERIFY(writeFile(config, QByteArray(kept).replace("language=en", "language=zh_CN")));
        const QString storeKey = QStringLiteral("qqWeiboUserInfo");
        {
            QSettings login(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvast"),
                            QStringLiteral("Kelvari"));
            login.setValue(storeKey, QStringLiteral("OPENid7||plainTOKENk9"));
        }

        auto process = start({m_picture});
        QVERIFY(process->waitForStarted());
        QCOMPARE(waitForWindow(*process, QStringLiteral("Kelvari - ")), QStringLiteral("Kelvari - ") + m_picture);
        const QString mainWindow = visibleWindows(process->processId(), QStringLiteral("Kelvari - ")).value(0);
        QImage screen;
        QList<KelvColourSpot> spots;
        QVERIFY(waitForPicture(screen, spots));
        // File, six items down to Share (its submenu opens), its second item (Tencent
        // Weibo); the box of the sign-in is titled "Login to Tencent Weibo" in Chinese.
        const QString signIn = QString::fromUtf8("登录腾讯微博");
        const bool signInShown = QTest::qWaitFor(
            [&] {
                const QStringList down{QStringLiteral("Down")};
                if (!walkMenus(*process, mainWindow,
                               {{{QStringLiteral("alt+f")}, 1}, {down + down + down + down + down + down
                                                                     + QStringList{QStringLiteral("Right")},
                                                                 2}}))
                    return false;
                kelvServerKeys(QStringLiteral("Down"));
                kelvServerKeys(QStringLiteral("Return"));
                return waitForWindow(*process, signIn, 15000) == signIn;
            },
            120000);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("sign-in-as-root.png"));
        QVERIFY(signInShown);
        QCOMPARE(process->state(), QProcess::Running);
        QCOMPARE(waitForWindow(*process, QStringLiteral("Kelvari - "), 1000), QStringLiteral("Kelvari - ") + m_picture);
        QVERIFY(!QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvast"),
                           QStringLiteral("Kelvari"))
                     .contains(storeKey));
        process->kill();
        QVERIFY(process->waitForFinished(10000));
    }

    // Killed while the develop dialog is up, it leaves its copy of the raw file; the next
    // start removes that copy, and only that: the user's files of names like ours stay.
    void copyOfAKilledDevelopGoesAtTheNextStart()
    {
        QVERIFY(!m_first || m_first->state() == QProcess::NotRunning); // a second start would hand over
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QDir temporary(m_temporary.path());
        const QStringList users{QStringLiteral("kelvari-swap-%1-aB3dE9").arg(deadPid),
                                QStringLiteral("kelvari_temp_7_8.tmp")};
        for (const QString &name : users)
            QVERIFY(writeFile(temporary.filePath(name), "the user's"));
        KelvTestDngWriter writer;
        writer.width = 64;
        writer.height = 48;
        writer.layout = KelvTestDngWriter::Linear;
        const QString raw = m_app.filePath(QStringLiteral("pictures/shot.dng"));
        QVERIFY(writer.write(raw));
        const auto copies = [&temporary, &users] {
            QStringList names = temporary.entryList({QStringLiteral("kelvari_temp_*")}, QDir::Files);
            for (const QString &name : users)
                names.removeAll(name);
            return names;
        };

        auto developing = start({raw});
        QVERIFY(developing->waitForStarted());
        QCOMPARE(waitForWindow(*developing, QStringLiteral("Kelvari Raw")),
                 QStringLiteral("Kelvari Raw ---- Non-destructive 16-bit adjustment!"));
        const QStringList left = copies();
        QCOMPARE(left.size(), 1);
        QCOMPARE(QFileInfo(temporary.filePath(left.first())).size(), QFileInfo(raw).size());
        ::kill(pid_t(developing->processId()), SIGKILL);
        QVERIFY(developing->waitForFinished(10000));
        QCOMPARE(copies(), left);

        auto next = start({});
        QVERIFY(next->waitForStarted());
        QCOMPARE(waitForWindow(*next, QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
        QVERIFY2(copies().isEmpty(), qPrintable(copies().join(QLatin1Char(' '))));
        for (const QString &name : users) {
            QFile file(temporary.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's"));
        }
        next->terminate();
        QVERIFY(next->waitForFinished(10000));
    }

    // The ledger of temporary files is obeyed only as far as it names what the program
    // makes in its own temporary folder, and only from a ledger folder of the user's alone:
    // a start after a ledger that names the user's Documents leaves them, closes a ledger
    // folder open to everyone, and neither obeys another user's ledger nor follows a
    // ledger folder that is a link.
    void ledgerIsObeyedOnlyForWhatTheProgramMakes()
    {
        QVERIFY(!m_first || m_first->state() == QProcess::NotRunning); // a second start would hand over
        // The program's own, in the home folder it shares with the test.
        const QString folder = KelvTemporaryLedger::getInstance()->folder();
        const auto line = [](const QString &path) { return '+' + path.toUtf8().toPercentEncoding("/") + '\n'; };
        const QString letter = QDir::home().filePath(QStringLiteral("Documents/letter.txt"));
        const QDir temporary(m_temporary.path());
        const QString leftover = temporary.filePath(QStringLiteral("kelvari_temp_aB3dE9.tmp"));
        const QString othersListed = temporary.filePath(QStringLiteral("kelvari_temp_fG7hJ2.tmp"));
        const QString linkedListed = temporary.filePath(QStringLiteral("kelvari-swap-4711-kL4mN5"));
        for (const QString &path : {letter, leftover, othersListed, linkedListed})
            QVERIFY(writeFile(path, "kept"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("1-aB3dE9.ledger")),
                          line(QFileInfo(letter).path()) + line(leftover)));
        const bool root = geteuid() == 0;
        if (root) {
            const QString others = QDir(folder).filePath(QStringLiteral("2-fG7hJ2.ledger"));
            QVERIFY(writeFile(others, line(othersListed)));
            QCOMPARE(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
        }
        const auto startAndEnd = [this] {
            auto next = start({});
            QVERIFY(next->waitForStarted());
            QCOMPARE(waitForWindow(*next, QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
            next->terminate();
            QVERIFY(next->waitForFinished(10000));
        };
        startAndEnd();
        QVERIFY(!QFileInfo::exists(leftover));
        QFile kept(letter);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(QFileInfo::exists(othersListed));
        struct stat mode {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &mode), 0);
        QCOMPARE(int(mode.st_mode & 0777), 0700);

        // The ledger folder's place taken by a link to a folder with a ledger in it.
        const QString elsewhere = m_app.filePath(QStringLiteral("elsewhere"));
        QVERIFY(writeFile(QDir(elsewhere).filePath(QStringLiteral("1-kL4mN5.ledger")), line(linkedListed)));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere, folder));
        startAndEnd();
        QVERIFY(QFileInfo::exists(linkedListed));
        QVERIFY(QFile::remove(folder));
        if (!root)
            qInfo("another user's ledger needs root to be made: not tried");
    }

    void cleanupTestCase()
    {
        if (m_windowManager.state() == QProcess::Running) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished(5000);
        }
        if (m_first && m_first->state() == QProcess::Running) {
            m_first->kill();
            m_first->waitForFinished();
        }
    }

private:
    QTemporaryDir m_app;
    QTemporaryDir m_runtime;
    QTemporaryDir m_temporary; // the program's TMPDIR
    KelvLoopbackServer m_server;
    QString m_picture;
    std::unique_ptr<QProcess> m_first;
    QProcess m_windowManager;
};

QTEST_MAIN(TestKelvariProcess)
#include "tst_kelvariprocess.moc"
