#include "KelvAppTestSupport.h"
#include "KelvScratchProgram.h"
#include "KelvServerWindows.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString kChooser = QStringLiteral("Open an image, or a .kvd document");

// A photo as a camera leaves it: larger than the screen, with smooth light and grain.
bool writePhoto(const QString &path)
{
    QImage image(2400, 1600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(0.6, QColor(230, 200, 150));
    sky.setColorAt(1, QColor(60, 90, 40));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(240, 230, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(1700, 500), 220, 220);
    painter.end();
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(grain.bounded(17)) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "JPEG", 92);
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// The PDF and PostScript files under the folder: what Print or an export would leave.
QStringList printedFiles(const QString &folder)
{
    QStringList found;
    QDirIterator files(folder, {QStringLiteral("*.pdf"), QStringLiteral("*.ps"), QStringLiteral("*.eps")},
                       QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << files.next();
    return found;
}

} // namespace

// Space and Return in the built program, started as a user starts it on a photo, under the
// window manager KELV_TEST_WINDOW_MANAGER names (none when unset): where the keyboard is
// after the start, after a dialog closed and after the file chooser closed, they end
// nothing and ask nothing, also with an edit that a close would ask to save.
class TestKelvStartKeys : public QObject
{
    Q_OBJECT

private:
    QString appPath(const QString &name) const { return m_app.filePath(name); }

    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        return startScratchProgram(m_app.path(), m_runtime.path(), m_temporary.path(), arguments);
    }

    static void stop(QProcess &process) { stopScratchProgram(process); }

    static QString waitForNamed(const QProcess &process, const QString &name, int timeout = 30000)
    {
        return waitForNamedWindow(process, name, timeout);
    }

    // The main window once shown under the title: named so, and as wide as the main window
    // is at least (the splash screen, named as the program, is narrower).
    static QString waitForMainWindow(const QProcess &process, const QString &title)
    {
        QString window;
        (void)QTest::qWaitFor(
            [&] {
                const QStringList shown = visibleWindows(process.processId(), title);
                const auto main = std::find_if(shown.cbegin(), shown.cend(), [&](const QString &id) {
                    return windowName(id) == title && serverGeometry(id).width() >= 800;
                });
                window = main == shown.cend() ? QString() : *main;
                return !window.isEmpty() || process.state() != QProcess::Running;
            },
            60000);
        return window;
    }

    // The window of the process that holds the X server's keyboard and was made after the
    // main window (a program's X ids are handed out in order): a dialog over the main
    // window, not the splash screen that may still be going. Within the time-out.
    static QString waitForDialog(const QProcess &process, const QString &mainWindow, int timeout = 30000)
    {
        QString window;
        (void)QTest::qWaitFor(
            [&] {
                const quint32 focus = kelvServerInputFocus();
                const QStringList shown = visibleWindows(process.processId());
                const bool dialog = focus > mainWindow.toUInt() && shown.contains(QString::number(focus));
                window = dialog ? QString::number(focus) : QString();
                return !window.isEmpty() || process.state() != QProcess::Running;
            },
            timeout);
        return window;
    }

    // The program's own doing: the X server's keyboard comes to the main window without
    // the test giving it, once the start is over (the splash screen gone) and whenever a
    // window over it closed; no other window of the program shows.
    static bool keyboardComesTo(const QProcess &process, const QString &mainWindow)
    {
        return QTest::qWaitFor(
            [&] {
                return kelvServerInputFocus() == mainWindow.toUInt()
                       && visibleWindows(process.processId()) == QStringList{mainWindow};
            },
            20000);
    }

    // The key to the window, given the keyboard as a click on it would, again until it
    // went.
    static bool closeWithKey(const QProcess &process, const QString &window, const QString &key)
    {
        const auto shown = [&] { return visibleWindows(process.processId()).contains(window); };
        return QTest::qWaitFor(
            [&] {
                if (shown() && focusWindow(window))
                    kelvServerKeys(key);
                return QTest::qWaitFor([&] { return !shown(); }, 3000);
            },
            60000);
    }

    // Space and Return where the keyboard is, then Ctrl+O: once the file chooser shows,
    // the keys before it have been taken. The program runs on, the chooser is the only
    // window it showed beside the main window, and Escape closes the chooser again.
    void spaceAndReturnDoNothing(QProcess &process, const QString &mainWindow, const QString &where)
    {
        const auto windows = [&] { return where + QLatin1String(": ") + describeWindows(process.processId()); };
        QVERIFY2(keyboardComesTo(process, mainWindow), qPrintable(windows()));
        QVERIFY(kelvServerKeys(QStringLiteral("space")));
        QVERIFY(kelvServerKeys(QStringLiteral("Return")));
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+o")));
        const QString chooser = waitForNamed(process, kChooser);
        saveShot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                 QStringLiteral("start-keys-%1.png").arg(QString(where).replace(QLatin1Char(' '), QLatin1Char('-'))));
        QVERIFY2(process.state() == QProcess::Running, qPrintable(where + QLatin1String(": the program ended")));
        QVERIFY2(!chooser.isEmpty(), qPrintable(windows()));
        QStringList shown = visibleWindows(process.processId());
        shown.sort();
        QStringList expected{mainWindow, chooser};
        expected.sort();
        QVERIFY2(shown == expected, qPrintable(windows()));
        QVERIFY(closeWithKey(process, chooser, QStringLiteral("Escape")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temporary.isValid());
        // A home of its own, where Print would leave its file.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QVERIFY(prepareScratchStarts(m_windowManager, m_app, m_runtime, QStringLiteral("http://127.0.0.1:9")));
        m_photo = m_pictures.filePath(QStringLiteral("holiday photo.jpg"));
        QVERIFY(writePhoto(m_photo));
    }

    void spaceAndReturnAnswerNothing_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("edited");
        QTest::newRow("a photo") << false << false << false;
        QTest::newRow("a photo, edited") << false << false << true;
        QTest::newRow("first start: the welcome screen, closed") << true << false << true;
        QTest::newRow("no photo: a click on the canvas, a photo opened") << false << true << false;
    }

    void spaceAndReturnAnswerNothing()
    {
        QFETCH(bool, welcome);
        QFETCH(bool, chosen);
        QFETCH(bool, edited);
        const QString config = appPath(QStringLiteral("settings/config.ini"));
        QSettings(config, QSettings::IniFormat)
            .setValue(QStringLiteral("Startup/Show_Wizard_When_Start"), welcome ? QStringLiteral("true") : QStringLiteral("false"));
        const auto welcomeOff = qScopeGuard([&] {
            QSettings(config, QSettings::IniFormat).setValue(QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("false"));
        });

        auto program = start(chosen ? QStringList{} : QStringList{m_photo});
        const auto cleanup = qScopeGuard([&] { stop(*program); });
        QVERIFY(program->waitForStarted());
        const QString title = QStringLiteral("Kelvari - ") + m_photo;
        const QString mainWindow = waitForMainWindow(*program, chosen ? QStringLiteral("Kelvari") : title);
        QVERIFY2(!mainWindow.isEmpty(), qPrintable(describeWindows(program->processId())));
        if (welcome) {
            const QString screen = waitForDialog(*program, mainWindow, 60000);
            QVERIFY2(!screen.isEmpty(), qPrintable(describeWindows(program->processId())));
            QVERIFY(closeWithKey(*program, screen, QStringLiteral("Escape")));
        }
        if (chosen) {
            QVERIFY(keyboardComesTo(*program, mainWindow));
            QVERIFY(kelvServerClickAt(serverGeometry(mainWindow).center()));
            QVERIFY(kelvServerKeys(QStringLiteral("ctrl+o")));
            const QString chooser = waitForNamed(*program, kChooser);
            QVERIFY2(!chooser.isEmpty(), qPrintable(describeWindows(program->processId())));
            QVERIFY(focusWindow(chooser));
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), m_photo}), 0);
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QVERIFY2(waitForMainWindow(*program, title) == mainWindow, qPrintable(describeWindows(program->processId())));
        }
        if (edited) {
            QVERIFY(keyboardComesTo(*program, mainWindow));
            QVERIFY(kelvServerKeys(QStringLiteral("ctrl+i"))); // inverts the photo
        }
        spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("after the start"));
        if (QTest::currentTestFailed())
            return;
        spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("after the chooser"));
        if (QTest::currentTestFailed())
            return;

        // Settings, closed with Escape.
        QVERIFY(keyboardComesTo(*program, mainWindow));
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+k")));
        const QString settings = waitForDialog(*program, mainWindow);
        QVERIFY2(!settings.isEmpty(), qPrintable(describeWindows(program->processId())));
        QVERIFY(closeWithKey(*program, settings, QStringLiteral("Escape")));
        spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("after a dialog"));
    }

    // Tab, pressed up to twelve times, never puts the keyboard on a button of the tool bars,
    // the side bar or the docks: Space and Return after each Tab open, save and print
    // nothing, also after the file chooser closed. With the menu bar folded away by F6, the
    // menus' keys still work.
    void tabLeavesNothingToPress()
    {
        const QByteArray photo = fileHash(m_photo);
        auto program = start({m_photo});
        const auto cleanup = qScopeGuard([&] { stop(*program); });
        QVERIFY(program->waitForStarted());
        const QString mainWindow = waitForMainWindow(*program, QStringLiteral("Kelvari - ") + m_photo);
        QVERIFY2(!mainWindow.isEmpty(), qPrintable(describeWindows(program->processId())));
        for (int tabs = 1; tabs <= 12; ++tabs) {
            QVERIFY(keyboardComesTo(*program, mainWindow));
            QVERIFY(kelvServerKeys(QStringLiteral("Tab")));
            spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("after %1 Tab").arg(tabs));
            if (QTest::currentTestFailed())
                return;
        }
        spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("after Tab and the chooser"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fileHash(m_photo), photo);
        QCOMPARE(QDir(m_pictures.path()).entryList(QDir::Files), QStringList{QFileInfo(m_photo).fileName()});
        QCOMPARE(printedFiles(m_home.path()), QStringList());

        QVERIFY(keyboardComesTo(*program, mainWindow));
        QVERIFY(kelvServerKeys(QStringLiteral("F6")));
        spaceAndReturnDoNothing(*program, mainWindow, QStringLiteral("the menu bar folded away"));
    }

    void cleanupTestCase()
    {
        if (m_windowManager.state() == QProcess::Running) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished(5000);
        }
    }

private:
    QTemporaryDir m_app;
    QTemporaryDir m_runtime;
    QTemporaryDir m_temporary; // the program's TMPDIR
    QTemporaryDir m_pictures;
    QTemporaryDir m_home;
    QString m_photo;
    QProcess m_windowManager;
};

QTEST_MAIN(TestKelvStartKeys)
#include "tst_kelvstartkeys.moc"
