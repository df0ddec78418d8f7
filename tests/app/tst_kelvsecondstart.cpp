#include "KelvAppTestSupport.h"
#include "KelvPrivateFolder.h"
#include "KelvScratchProgram.h"
#include "KelvServerWindows.h"
#include "KelvSquatterReady.h"
#include "KelvStartup.h"
#include "KelvStoppedProcess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// A second start of the built program, as a user makes it while the first runs: it
// brings the first forward without burying the question the first is asking, and it
// neither obeys nor talks to another user's program that got to its lock file and
// socket names first.
class TestKelvSecondStart : public QObject
{
    Q_OBJECT

private:
    QString appPath(const QString &name) const { return m_app.filePath(name); }

    // Started as a user starts it; given a temporary folder, with no runtime folder set,
    // as on a system that sets none.
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QString &temporary = QString())
    {
        if (temporary.isEmpty())
            return startScratchProgram(m_app.path(), m_runtime.path(), m_temporary.path(), arguments);
        return startScratchProgram(m_app.path(), QString(), temporary, arguments);
    }

    static void stop(QProcess &process) { stopScratchProgram(process); }

    // The id of the main window once it shows the picture.
    static QString waitForMainWindow(const QProcess &process, const QString &picture)
    {
        if (waitForWindow(process, QStringLiteral("Kelvari - ")) != QStringLiteral("Kelvari - ") + picture)
            return QString();
        return visibleWindows(process.processId(), QStringLiteral("Kelvari - ")).value(0);
    }

    static QString waitForNamed(const QProcess &process, const QString &name, int timeout = 30000)
    {
        return waitForNamedWindow(process, name, timeout);
    }

    // Return to the process's box, again until the process has ended, within a deadline.
    static bool answerWithReturn(QProcess &process, const QString &box)
    {
        return QTest::qWaitFor(
            [&] {
                if (focusWindow(box))
                    kelvServerKeys(QStringLiteral("Return"));
                return process.waitForFinished(1000);
            },
            60000);
    }

    // The save question of the program, brought up as a user does: an edit (Ctrl+I inverts
    // the picture) and Ctrl+Q, again until it shows, within a deadline.
    static QString askToQuit(QProcess &process, const QString &mainWindow)
    {
        QString question;
        (void)QTest::qWaitFor(
            [&] {
                if (focusWindow(mainWindow)) {
                    kelvServerKeys(QStringLiteral("ctrl+i"));
                    kelvServerKeys(QStringLiteral("ctrl+q"));
                }
                question = waitForNamed(process, QStringLiteral("Alert"), 3000);
                return !question.isEmpty() || process.state() != QProcess::Running;
            },
            60000);
        return question;
    }

    // Whether the question stands over the main window and has the X server's keyboard,
    // and keeps both for a while: the first program raises its windows a moment after it
    // has answered the second start.
    static bool keepsTopAndKeyboard(const QString &question, const QString &mainWindow)
    {
        const auto onTop = [&] {
            return stackedAbove(question, mainWindow) && kelvServerInputFocus() == question.toUInt();
        };
        if (!QTest::qWaitFor(onTop, 20000))
            return false;
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 1500) {
            if (!onTop())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    // The name under which a start of the program looks for a running one (its path and
    // the user's id), as another user can work it out.
    QString identity() const
    {
        const QByteArray key = QFileInfo(appPath(QStringLiteral("Kelvari"))).canonicalFilePath().toUtf8() + '/'
                               + QByteArray::number(getuid());
        return QStringLiteral("kelvari-")
               + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temporary.isValid());
        QVERIFY(prepareScratchStarts(m_windowManager, m_app, m_runtime, QStringLiteral("http://127.0.0.1:9")));
        m_picture = appPath(QStringLiteral("pictures/four quadrants.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
    }

    // The user asked to quit an edited picture and, before answering, starts the program
    // again from another window: the question stays over the main window with the
    // keyboard, and a click on its Discard button answers it.
    void questionStaysOnTop_data()
    {
        QTest::addColumn<bool>("fileGiven");
        QTest::newRow("no file") << false;
        QTest::newRow("a file") << true;
    }

    void questionStaysOnTop()
    {
        QFETCH(bool, fileGiven);
        auto first = start({m_picture});
        const auto cleanup = qScopeGuard([&] { stop(*first); });
        QVERIFY(first->waitForStarted());
        const QString mainWindow = waitForMainWindow(*first, m_picture);
        QVERIFY2(!mainWindow.isEmpty(), qPrintable(describeWindows(first->processId())));
        const QString question = askToQuit(*first, mainWindow);
        QVERIFY2(!question.isEmpty(), qPrintable(describeWindows(first->processId())));

        // Where the user starts it from: a window of another program, which has the keyboard.
        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("terminal"));
        elsewhere.setGeometry(40, 40, 300, 200);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        QVERIFY(focusWindow(QString::number(elsewhere.winId())));

        auto second = start(fileGiven ? QStringList{m_picture} : QStringList{});
        QVERIFY(second->waitForStarted());
        if (fileGiven) {
            // It says first that the file is not opened there; Return answers it.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const QString alert = visibleWindows(second->processId(), QStringLiteral("Alert")).value(0);
                    if (!alert.isEmpty() && focusWindow(alert))
                        kelvServerKeys(QStringLiteral("Return"));
                    return second->state() == QProcess::NotRunning || second->waitForFinished(1000);
                },
                60000));
        }
        QVERIFY(second->state() == QProcess::NotRunning || second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(visibleWindows(first->processId(), QStringLiteral("Alert")).contains(question),
                 qPrintable(describeWindows(first->processId())));
        const bool kept = keepsTopAndKeyboard(question, mainWindow);
        if (!kept)
            saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                     QStringLiteral("second-start-question-%1.png").arg(fileGiven));
        QVERIFY2(kept, qPrintable(describeWindows(first->processId())));
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("second-start-question-kept-%1.png").arg(fileGiven));

        // Discard, the middle button of the three at the foot of the question (Save,
        // Discard, Cancel): the program ends without saving.
        const QRect box = serverGeometry(question);
        const QList<QPoint> buttons = buttonsAtFoot(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(box));
        QCOMPARE(buttons.size(), 3);
        const QPoint discard = box.topLeft() + buttons[1];
        QVERIFY(QTest::qWaitFor(
            [&] {
                QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(discard.x()),
                                   QString::number(discard.y()), QStringLiteral("click"), QStringLiteral("1")});
                return first->waitForFinished(2000);
            },
            30000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
    }

    // A start with a file while the program runs: it hands the start over, then says in
    // an "Alert" box that the file is not opened there. No window of its own shows, so the
    // box stands in the middle of the screen (under a window manager too); Return answers
    // it and the start ends, the first still running.
    void alertStandsMidScreen()
    {
        auto first = start({m_picture});
        const auto cleanup = qScopeGuard([&] { stop(*first); });
        QVERIFY(first->waitForStarted());
        QVERIFY2(!waitForMainWindow(*first, m_picture).isEmpty(), qPrintable(describeWindows(first->processId())));

        auto second = start({m_picture});
        const auto cleanupSecond = qScopeGuard([&] { stop(*second); });
        QVERIFY(second->waitForStarted());
        const QString alert = waitForNamed(*second, QStringLiteral("Alert"), 30000);
        QVERIFY2(!alert.isEmpty(), qPrintable(describeWindows(second->processId())));
        // Placed before it is mapped; the window manager's frame may still be coming.
        QRect box;
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        const auto midScreen = [&] {
            box = serverGeometry(alert);
            return qAbs(box.center().x() - middle.x()) <= 20 && qAbs(box.center().y() - middle.y()) <= 20;
        };
        (void)QTest::qWaitFor(midScreen, 5000);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("second-start-alert-%1.png").arg(m_windowManager.state() == QProcess::Running));
        QVERIFY2(midScreen(), qPrintable(QStringLiteral("%1,%2 %3x%4; ").arg(box.x()).arg(box.y()).arg(box.width())
                                                .arg(box.height()) + describeWindows(second->processId())));
        QVERIFY(answerWithReturn(*second, alert));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // While a start's "Alert" waits, the user brings up another program whose window fills
    // the screen, over the alert's place, and types into it: that program keeps the
    // keyboard and gets every key, and the alert waits unanswered until the user comes
    // back to it and answers it with Return.
    void otherProgramKeepsTheKeyboardOverAnAlert()
    {
        auto first = start({m_picture});
        const auto cleanup = qScopeGuard([&] { stop(*first); });
        QVERIFY(first->waitForStarted());
        QVERIFY2(!waitForMainWindow(*first, m_picture).isEmpty(), qPrintable(describeWindows(first->processId())));
        auto second = start({m_picture});
        const auto cleanupSecond = qScopeGuard([&] { stop(*second); });
        QVERIFY(second->waitForStarted());
        const QString alert = waitForNamed(*second, QStringLiteral("Alert"), 30000);
        QVERIFY2(!alert.isEmpty(), qPrintable(describeWindows(second->processId())));
        // The alert has the keyboard once the running program has come up under it.
        QVERIFY2(QTest::qWaitFor([&] { return kelvServerInputFocus() == alert.toUInt(); }, 20000),
                 qPrintable(describeWindows(second->processId())));

        QLineEdit editor;
        editor.setWindowTitle(QStringLiteral("editor"));
        editor.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        editor.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString editorWindow = QString::number(editor.winId());
        QVERIFY(QTest::qWaitFor([&] { return serverGeometry(editorWindow).intersects(serverGeometry(alert)); }, 5000));
        // Activated as a user does, through the window manager where there is one.
        xdotool({QStringLiteral("windowactivate"), editorWindow});
        QVERIFY(focusWindow(editorWindow));
        // It keeps the keyboard: nothing takes it back a moment later.
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < 1500) {
            QVERIFY2(kelvServerInputFocus() == editorWindow.toUInt(), qPrintable(describeWindows(second->processId())));
            QTest::qWait(50);
        }
        for (int key = 0; key < 5; ++key)
            QVERIFY(kelvServerKeys(QStringLiteral("k")));
        QTRY_COMPARE_WITH_TIMEOUT(editor.text(), QStringLiteral("kkkkk"), 10000);
        QCOMPARE(second->state(), QProcess::Running);

        QVERIFY(answerWithReturn(*second, alert));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Six starts with a picture each at the same moment, as a file manager makes them for
    // six files opened with the program: one runs and shows its picture, and the other
    // five each say in an "Alert" box that their file is not opened there. Every box
    // stands above the running program's main window until it is answered, also as that
    // window is raised again after each answer; Return answers each, and each of those
    // starts ends with 0. Round after round, with no window manager and under one.
    void coincidingStartsKeepTheirAlertsOnTop()
    {
        constexpr int kStarts = 6;
        QStringList pictures;
        for (int i = 0; i < kStarts; ++i) {
            pictures << appPath(QStringLiteral("pictures/photo %1.jpg").arg(i));
            QVERIFY(QFile::exists(pictures.last()) || QFile::copy(m_picture, pictures.last()));
        }
        const int rounds = qMax(2, qEnvironmentVariableIntValue("KELV_TEST_ROUNDS"));
        for (int round = 1; round <= rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> starts;
            const auto stopAll = qScopeGuard([&starts] {
                for (const auto &started : starts)
                    stop(*started);
            });
            for (int i = 0; i < kStarts; ++i)
                starts.push_back(start({pictures[i]}));
            for (const auto &started : starts)
                QVERIFY(started->waitForStarted());
            int running = -1;
            QString mainWindow;
            QMap<int, QString> alerts;
            const auto look = [&] {
                alerts.clear();
                for (int i = 0; i < kStarts; ++i) {
                    const QString main = visibleWindows(starts[i]->processId(), QStringLiteral("Kelvari - ")).value(0);
                    if (!main.isEmpty() && windowName(main) == QStringLiteral("Kelvari - ") + pictures[i]) {
                        running = i;
                        mainWindow = main;
                    }
                    const QString alert = visibleWindows(starts[i]->processId(), QStringLiteral("Alert")).value(0);
                    if (!alert.isEmpty())
                        alerts.insert(i, alert);
                }
                return running >= 0 && alerts.size() == kStarts - 1 && !alerts.contains(running);
            };
            const auto alertsAbove = [&] {
                for (const QString &alert : std::as_const(alerts)) {
                    if (!stackedAbove(alert, mainWindow))
                        return false;
                }
                return true;
            };
            const auto where = [&] {
                QString said = QStringLiteral("round %1, running %2: ").arg(round).arg(running);
                for (const auto &started : starts)
                    said += describeWindows(started->processId()) + QStringLiteral(" | ");
                return said.toUtf8();
            };
            const bool shown = QTest::qWaitFor([&] { return look() && alertsAbove(); }, 120000);
            saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                     QStringLiteral("coinciding-starts-%1-%2.png")
                         .arg(m_windowManager.state() == QProcess::Running ? "managed" : "unmanaged")
                         .arg(round));
            QVERIFY2(shown, where().constData());
            while (!alerts.isEmpty()) {
                const int answered = alerts.firstKey();
                QVERIFY(answerWithReturn(*starts[answered], alerts.take(answered)));
                QCOMPARE(starts[answered]->exitStatus(), QProcess::NormalExit);
                QCOMPARE(starts[answered]->exitCode(), 0);
                // The running program was raised again as that start ended.
                QVERIFY2(QTest::qWaitFor(alertsAbove, 20000), where().constData());
            }
            QCOMPARE(starts[running]->state(), QProcess::Running);
        }
    }

    // The running program has stopped (or hangs) when the user opens a picture with it again:
    // the start says, in the user's language (German here, with the "Alert" title
    // "Hinweis"), that Kelvari does not respond and the file was not opened, rather than
    // ending after a wait without a word. Return answers the box and the start ends with an
    // error code; the stopped program goes on once it is continued.
    void stoppedProgramIsToldOf()
    {
        const QString config = appPath(QStringLiteral("settings/config.ini"));
        const QString language = QSettings(config, QSettings::IniFormat).value(QStringLiteral("language")).toString();
        QSettings(config, QSettings::IniFormat).setValue(QStringLiteral("language"), QStringLiteral("de_DE"));
        const auto restore = qScopeGuard(
            [&] { QSettings(config, QSettings::IniFormat).setValue(QStringLiteral("language"), language); });
        auto first = start({m_picture});
        const auto cleanup = qScopeGuard([&] {
            ::kill(pid_t(first->processId()), SIGCONT);
            stop(*first);
        });
        QVERIFY(first->waitForStarted());
        QVERIFY2(!waitForMainWindow(*first, m_picture).isEmpty(), qPrintable(describeWindows(first->processId())));
        QVERIFY(stopProcess(first->processId()));

        auto second = start({m_picture});
        const auto cleanupSecond = qScopeGuard([&] { stop(*second); });
        QVERIFY(second->waitForStarted());
        const QString box = waitForNamed(*second, QStringLiteral("Hinweis"), 60000);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("second-start-no-answer-de.png"));
        QVERIFY2(!box.isEmpty(), qPrintable(describeWindows(second->processId())));
        QVERIFY(answerWithReturn(*second, box));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), KelvStartup::kNoAnswerExitCode);
        QCOMPARE(::kill(pid_t(first->processId()), SIGCONT), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // With no runtime folder set, the first start ran while another user held the usual
    // name in the temporary folder, in a folder of the user's under another name; that
    // name has come free since. A later start finds the first and hands over to it rather
    // than running as a second copy beside it.
    void laterStartFindsTheFirstOnceTheNameIsFree()
    {
        if (geteuid() != 0)
            QSKIP("another user's folder needs root to be made");
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);
        const QByteArray taken = QFile::encodeName(temporary.filePath(KelvPrivateFolder::fallbackName()));
        QCOMPARE(::mkdir(taken.constData(), 0700), 0);
        QCOMPARE(::chown(taken.constData(), 65534, 65534), 0);
        auto first = start({m_picture}, temporary.path());
        const auto cleanup = qScopeGuard([&] { stop(*first); });
        QVERIFY(first->waitForStarted());
        const QString title = QStringLiteral("Kelvari - ") + m_picture;
        QCOMPARE(waitForWindow(*first, title), title);

        QCOMPARE(::rmdir(taken.constData()), 0);
        auto later = start({}, temporary.path());
        const auto cleanupLater = qScopeGuard([&] { stop(*later); });
        QVERIFY(later->waitForStarted());
        QVERIFY2(later->waitForFinished(30000), qPrintable(describeWindows(later->processId())));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // With no runtime folder set, another user made the runtime folder's usual name in the
    // temporary folder first, and holds the lock file (and listens on the socket) that a
    // start would use there and in the temporary folder itself. The start runs and shows
    // its window, that user's program hears nothing, and a later start still finds the first.
    void othersLockAndSocketAreNotObeyed_data()
    {
        QTest::addColumn<bool>("socket");
        QTest::addColumn<bool>("fileGiven");
        QTest::newRow("lock and socket, a file") << true << true;
        QTest::newRow("lock only, no file") << false << false;
    }

    void othersLockAndSocketAreNotObeyed()
    {
        if (geteuid() != 0)
            QSKIP("another user's files need root to be made");
        QFETCH(bool, socket);
        QFETCH(bool, fileGiven);
        constexpr uid_t nobody = 65534;
        // Shared by all users, as /tmp is.
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);
        const QString taken = temporary.filePath(KelvPrivateFolder::fallbackName());
        QCOMPARE(::mkdir(QFile::encodeName(taken).constData(), 0700), 0);
        QCOMPARE(::chown(QFile::encodeName(taken).constData(), nobody, nobody), 0);
        // The other user's program, from where that user can run it.
        const QString squatterPath = temporary.filePath(QStringLiteral("squatter"));
        QVERIFY(QFile::copy(QStringLiteral(KELV_LOCK_SQUATTER), squatterPath));
        QCOMPARE(::chmod(QFile::encodeName(squatterPath).constData(), 0755), 0);
        QStringList arguments{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), squatterPath};
        if (!socket)
            arguments << QStringLiteral("--no-socket");
        arguments << temporary.filePath(identity()) << QDir(taken).filePath(identity());
        QProcess squatter;
        squatter.start(QStringLiteral("setpriv"), arguments);
        const auto stopSquatter = qScopeGuard([&] { stop(squatter); });
        QByteArray heard = waitForSquatterReady(squatter);
        QVERIFY2(heard == "ready\n", heard.constData());

        auto started = start(fileGiven ? QStringList{m_picture} : QStringList{}, temporary.path());
        const auto cleanup = qScopeGuard([&] { stop(*started); });
        QVERIFY(started->waitForStarted());
        const QString title = fileGiven ? QStringLiteral("Kelvari - ") + m_picture : QStringLiteral("Kelvari");
        QCOMPARE(waitForWindow(*started, title), title);
        // Its lock is in a folder of the user's alone, under a name nobody could foresee.
        const QStringList own = QDir(temporary.path()).entryList({QStringLiteral("kelvari-runtime-*")}, QDir::Dirs);
        QCOMPARE(own.size(), 1);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(temporary.filePath(own.first())).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0700);
        QCOMPARE(status.st_uid, ::geteuid());
        QVERIFY(QFileInfo::exists(QDir(temporary.filePath(own.first())).filePath(identity() + QStringLiteral(".lock"))));

        auto later = start({}, temporary.path());
        QVERIFY(later->waitForFinished(30000));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(started->state(), QProcess::Running);
        heard += squatter.readAllStandardOutput();
        QCOMPARE(heard, QByteArray("ready\n"));
        QCOMPARE(squatter.state(), QProcess::Running);
    }

    void cleanupTestCase()
    {
        if (m_windowManager.state() == QProcess::Running) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished(5000);
        }
    }

private:
    // The middles of the buttons in a row at the foot of a window's image, left to right:
    // from the bottom up, the first row of pixels that crosses runs of at least 40 pixels
    // unlike the window's edge, and narrower than half of it (the buttons' lower borders),
    // at a few pixels above it.
    static QList<QPoint> buttonsAtFoot(const QImage &window)
    {
        for (int y = window.height() - 2; y > window.height() / 2; --y) {
            const QRgb background = window.pixel(1, y);
            QList<QPoint> middles;
            int start = -1;
            for (int x = 1; x < window.width() - 1; ++x) {
                const bool unlike = !closeTo(window.pixel(x, y), QColor(background), 12);
                if (unlike && start < 0)
                    start = x;
                if ((!unlike || x == window.width() - 2) && start >= 0) {
                    if (x - start >= 40 && x - start < window.width() / 2)
                        middles << QPoint((start + x) / 2, y - 6);
                    start = -1;
                }
            }
            if (!middles.isEmpty())
                return middles;
        }
        return {};
    }

    QTemporaryDir m_app;
    QTemporaryDir m_runtime;
    QTemporaryDir m_temporary; // the program's TMPDIR
    QString m_picture;
    QProcess m_windowManager;
};

QTEST_MAIN(TestKelvSecondStart)
#include "tst_kelvsecondstart.moc"
