#include "KelvAppTestSupport.h"
#include "KelvCrashReport.h"
#include "KelvIdeaBox.h"
#include "KelvMessageSink.h"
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

#include <csignal>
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

    // The name of the first window whose name starts so, within the time-out; empty when none.
    static QString waitForWindow(const QString &prefix, int timeout = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeout) {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--name"), QLatin1Char('^') + prefix,
                          QStringLiteral("getwindowname"), QStringLiteral("%@")});
            search.waitForFinished(5000);
            const QString names = QString::fromUtf8(search.readAllStandardOutput()).trimmed();
            if (!names.isEmpty())
                return names.split(QLatin1Char('\n')).first();
            QTest::qWait(100);
        }
        return QString();
    }

    // What xdotool prints for `arguments`, trimmed.
    static QString xdotool(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // Sends keys one at a time to the program's main window, so that each menu is open
    // before the next key comes.
    static void sendKeys(const QStringList &keys)
    {
        for (const QString &key : keys) {
            QProcess send;
            send.start(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Kelvari"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                        QStringLiteral("key"), key});
            send.waitForFinished(10000);
            QTest::qWait(700);
        }
    }

    QStringList reports() const
    {
        return QDir(appPath(QStringLiteral("logs"))).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.isValid() && m_runtime.isValid() && m_temporary.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The scratch copy: program, libraries, settings and data, no logs or plug-ins of
        // earlier runs.
        const QDir source(qEnvironmentVariable("KELV_APP_DIR"));
        QVERIFY(QFile::exists(source.filePath(QStringLiteral("Kelvari"))));
        QVERIFY(layOutApplicationFolder(source.path(), m_app.path()));
        {
            // The shipped settings, with the servers of the test.
            QSettings config(appPath(QStringLiteral("settings/config.ini")), QSettings::IniFormat);
            config.setValue(QStringLiteral("Server/Crash_Report_Host"), m_server.url());
            config.setValue(QStringLiteral("Server/Help_Host"), QStringLiteral("http://127.0.0.1:9"));
            config.setValue(QStringLiteral("Server/Update_Server"), QStringLiteral("http://127.0.0.1:9"));
        }
        m_picture = m_app.filePath(QStringLiteral("pictures/four quadrants.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
    }

    // A first start greets the user with the welcome screen over the window, which
    // Escape closes; then the canvas shows the picture.
    void opensThePictureItIsGiven()
    {
        m_first = start({m_picture});
        QVERIFY(m_first->waitForStarted());
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari - ")), QStringLiteral("Kelvari - ") + m_picture);
        // The welcome screen: a shown window of the program that stands over its main
        // window (the splash, which may still be leaving, stands over none of them).
        const auto shownWindows = [](const QStringList &search) {
            return xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + search)
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QStringList mainWindow;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(mainWindow = shownWindows({QStringLiteral("--name"), QStringLiteral("^Kelvari - ")})).isEmpty(), 20000);
        const QByteArray overMain = "window id # 0x" + QByteArray::number(mainWindow.first().toULongLong(), 16);
        const QString pid = QString::number(m_first->processId());
        const auto welcomeScreen = [&] {
            for (const QString &window : shownWindows({QStringLiteral("--pid"), pid})) {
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
        const auto welcomeShown = [&] { return shownWindows({QStringLiteral("--pid"), pid}).contains(welcome); };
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
        QSettings(appPath(QStringLiteral("settings/config.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("false"));

        // The canvas shows the four quadrants in their places, at 100 %.
        QList<KelvColourSpot> spots;
        QImage screen;
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(200);
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            spots.clear();
            // The canvas lies left of the right dock, whose swatches hold colours close to
            // the quadrants', and above the picture wall, which shows the picture's thumbnail.
            const QImage canvasSide = screen.copy(0, 0, screen.width() * 2 / 3, screen.height() * 3 / 5);
            for (const QColor &colour : quadrantColours())
                spots << findColour(canvasSide, colour);
        } while (std::any_of(spots.begin(), spots.end(), [](const KelvColourSpot &s) { return s.count < 8000; })
                 && clock.elapsed() < 15000);
        saveShot(screen, QStringLiteral("process-window.png"));
        const int quadrant = 120 * 88;
        for (const KelvColourSpot &spot : spots)
            QVERIFY2(spot.count > quadrant * 8 / 10 && spot.count < quadrant * 12 / 10,
                     qPrintable(QString::number(spot.count)));
        QVERIFY(spots[0].centre.x() < spots[1].centre.x() - 100 && qAbs(spots[0].centre.y() - spots[1].centre.y()) < 3);
        QVERIFY(spots[0].centre.y() < spots[2].centre.y() - 80 && qAbs(spots[0].centre.x() - spots[2].centre.x()) < 3);
        QVERIFY(spots[3].centre.x() > spots[2].centre.x() + 100 && spots[3].centre.y() > spots[1].centre.y() + 80);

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
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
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
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
        // The frame takes keys once it is shown and focused, which on a loaded machine
        // may be a while after the first window exists: the key goes again until the
        // program has ended, within a deadline.
        QElapsedTimer clock;
        clock.start();
        while (process->state() == QProcess::Running && clock.elapsed() < 60000) {
            QProcess keys;
            keys.start(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Kelvari"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                        QStringLiteral("key"), QStringLiteral("ctrl+q")});
            QVERIFY(keys.waitForFinished(10000));
            process->waitForFinished(1000);
        }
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
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari - ")), QStringLiteral("Kelvari - ") + m_picture);
        QTest::qWait(1000);
        // File, six items down to Share, its second item (Tencent Weibo).
        sendKeys({"alt+f", "Down", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"});
        // The box of the sign-in, titled "Login to Tencent Weibo" in Chinese.
        QCOMPARE(waitForWindow(QString::fromUtf8("登录腾讯微博")), QString::fromUtf8("登录腾讯微博"));
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), QStringLiteral("sign-in-as-root.png"));
        QCOMPARE(process->state(), QProcess::Running);
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari - "), 1000), QStringLiteral("Kelvari - ") + m_picture);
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
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari Raw")),
                 QStringLiteral("Kelvari Raw ---- Non-destructive 16-bit adjustment!"));
        const QStringList left = copies();
        QCOMPARE(left.size(), 1);
        QCOMPARE(QFileInfo(temporary.filePath(left.first())).size(), QFileInfo(raw).size());
        ::kill(pid_t(developing->processId()), SIGKILL);
        QVERIFY(developing->waitForFinished(10000));
        QCOMPARE(copies(), left);

        auto next = start({});
        QVERIFY(next->waitForStarted());
        QCOMPARE(waitForWindow(QStringLiteral("Kelvari")), QStringLiteral("Kelvari"));
        QVERIFY2(copies().isEmpty(), qPrintable(copies().join(QLatin1Char(' '))));
        for (const QString &name : users) {
            QFile file(temporary.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's"));
        }
        next->terminate();
        QVERIFY(next->waitForFinished(10000));
    }

    void cleanupTestCase()
    {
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
};

QTEST_MAIN(TestKelvariProcess)
#include "tst_kelvariprocess.moc"
