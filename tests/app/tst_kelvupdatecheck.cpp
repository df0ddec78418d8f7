#include "KelvAppTestSupport.h"
#include "KelvBoundedReply.h"
#include "KelvDeadlineWorker.h"
#include "KelvDialog.h"
#include "KelvFilterContainer.h"
#include "KelvHostileXml.h"
#include "KelvMessageSink.h"
#include "KelvPeakMemory.h"
#include "KelvShellSettings.h"
#include "KelvTitleWidget.h"
#include "KelvTestDir.h"
#include "KelvTestSigning.h"
#include "KelvUpdateAnswer.h"
#include "KelvUpdateChecker.h"
#include "KelvUpdateDownloader.h"
#include "KelvUpdateManifest.h"
#include "KelvUpdateTestSupport.h"
#include "KelvVerifiedDownload.h"
#include "KelvVersion.h"

#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QPushButton>
#include <QSettings>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <zlib.h>

namespace {

const char kInstallerName[] = "KelvariSetup.run";
const char kInstallerPath[] = "/files/KelvariSetup.run";
const char kOldInstallerPath[] = "/old/KelvariSetup.run";
const char kListPath[] = "/updateBase/filelist.xml";
const char kCheckPath[] = "/updateChecker.php?revision=5235&lang=en&branch=WIN32&os=WIN64&cnfree=true";

// The new installer and an older one of the same length, each genuinely signed, and
// another signed file of the publisher's (an updater list).
QByteArray newInstaller()
{
    return QByteArray("installer of version 1.9.6\n").repeated(600);
}

QByteArray oldInstaller()
{
    return QByteArray("installer of version 1.9.0\n").repeated(600);
}

// Another file the publisher signs and lists beside the installer.
QByteArray tools()
{
    return QByteArray("tools of version 1.9.6\n").repeated(100);
}

QByteArray updaterList()
{
    return "<files><Item path=\"a.txt\" time=\"2026-01-01 10:00:00\" url=\"http://h/a.txt\"/></files>";
}

// What the user had in the chosen folder before: none of it may change. The last one
// looks like a temporary file of ours.
QMap<QString, QByteArray> usersFiles()
{
    return {{QString::fromLatin1(kInstallerName), "the user's own file of that name"},
            {QStringLiteral("KelvariSetup.run.part"), "the user's file with the old partial name"},
            {QStringLiteral("notes.txt"), "notes"},
            {QStringLiteral(".kelvdownload-AAAAAA"), "looks like ours, is the user's"}};
}

// The argument that makes the test program a child that starts an installer download
// and waits to be killed; the folder and the address follow it.
const char kHangingDownload[] = "--hanging-download";

// The child: the real downloader, into the folder it is given, until it is killed.
int runHangingDownload(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    KelvMessageSink::getInstance()->setQueryHandler([folder](const KelvMessageSink::Query &) {
        KelvMessageSink::Answer answer;
        answer.accepted = true;
        answer.files << folder;
        return answer;
    });
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &message) {
        return message.kind == KelvMessageSink::Question ? QMessageBox::Yes : QMessageBox::Ok;
    });
    auto *downloader = new KelvUpdateDownloader(QString::fromLocal8Bit(argv[3]),
                                                kelvManifestEntry(QString::fromLatin1(kInstallerName), "5236", newInstaller()));
    return downloader->start() ? application.exec() : 1;
}

// The argument that makes the test program a second copy that does what the program does
// at its start with the unverified downloads on its list; kNoLocks after it makes every
// lock fail as it does on a file system without locks.
const char kSecondCopyStart[] = "--second-copy-start";
const char kNoLocks[] = "--no-locks";

// flock where the system has no locks to give.
int failingLock(int, int)
{
    errno = ENOLCK;
    return -1;
}

int runSecondCopyStart(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 2 && std::strcmp(argv[2], kNoLocks) == 0)
        KelvVerifiedDownload::setLockCall(failingLock);
    KelvVerifiedDownload::removeLeftovers();
    return 0;
}

// The argument that makes the test program a child that quits while a worker still reads.
const char kQuitWhileReading[] = "--quit-while-reading";

// The child: a worker reads 100,000 attributes with no look before the reader, some
// 20 s in one token, and the program quits while it does; 0 when it was still reading.
int runQuitWhileReading(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    auto started = std::make_shared<QAtomicInt>();
    auto ended = std::make_shared<QAtomicInt>();
    // Kept to the end, as the update window is.
    auto *worker = new KelvDeadlineWorker;
    worker->start(
        [started, ended] {
            started->ref();
            QXmlStreamReader reader("<r" + kelvNumberedAttributes(100000) + "/>");
            while (!reader.atEnd())
                reader.readNext();
            ended->ref();
        },
        60000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (started->loadRelaxed() == 0)
            return;
        poll.stop();
        QTimer::singleShot(200, &application, &QCoreApplication::quit);
    });
    poll.start(10);
    application.exec();
    return ended->loadRelaxed() == 0 ? 0 : 2;
}

// A gzip stream of `size` zero bytes: a few hundred KiB that expand a thousandfold.
QByteArray gzipOfZeros(qint64 size)
{
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    QByteArray chunk(1 << 16, '\0');
    for (qint64 left = size; left >= 0; left -= zeros.size()) {
        const bool last = left <= zeros.size();
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(last ? left : zeros.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(chunk.constData(), chunk.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&stream);
    return out;
}

// What the window says of an answer in a form no genuine one has.
QString foreignFormText()
{
    return QStringLiteral("The update information has an encoding or markup that its format does not allow and was refused.");
}

} // namespace

// The update check and the installer download against a server on 127.0.0.1, through
// the real update window, its buttons and the downloader: everything the answer
// announces must be backed by the publisher's signed manifest, and every downloaded
// file must be the one it names. Whatever is refused leaves the user's folder as it was
// and tells what happened.
class TestKelvUpdateCheck : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvLoopbackServer> m_server;
    QList<KelvMessageSink::Message> m_messages;
    int m_folderQueries = 0;

    QString chosen() const { return m_dir->filePath(QStringLiteral("chosen")); }

    void serveSigned(const QByteArray &path, const QByteArray &bytes)
    {
        m_server->routes[path] = {200, bytes, false};
        m_server->routes[path + ".sig"] = {200, kelvTestSign(bytes), false};
    }

    // Every file of the chosen folder with its bytes, hidden ones included.
    QMap<QString, QByteArray> folderContents() const
    {
        QMap<QString, QByteArray> contents;
        QDirIterator it(chosen(), QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            contents.insert(QDir(chosen()).relativeFilePath(path),
                            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not a file>"));
        }
        return contents;
    }

    QStringList downloadRequests() const
    {
        QStringList paths;
        for (const QByteArray &path : m_server->requestPaths()) {
            if (path != kCheckPath)
                paths << QString::fromUtf8(path);
        }
        return paths;
    }

    static QByteArray answer(const QByteArray &id, const QString &download, const QByteArray &manifest,
                             const QString &name = QStringLiteral("1.9.6"), const QString &date = QStringLiteral("2026-05-01"),
                             const QString &log = QStringLiteral("Fixes."))
    {
        return "<revisions><revision name=\"" + name.toHtmlEscaped().toUtf8() + "\" id=\"" + id + "\" date=\""
               + date.toHtmlEscaped().toUtf8() + "\" download=\"" + download.toUtf8() + "\">"
               + log.toHtmlEscaped().toUtf8() + "</revision>" + manifest + "</revisions>";
    }

    // The genuine answer: version 1.9.6 (5236), its installer at kInstallerPath.
    QByteArray genuineAnswer(const QString &name = QStringLiteral("1.9.6"), const QString &date = QStringLiteral("2026-05-01"),
                             const QString &log = QStringLiteral("Fixes.")) const
    {
        return answer("5236", m_server->url() + QLatin1String(kInstallerPath),
                      kelvTestManifestElement(kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller()}})),
                      name, date, log);
    }

    // The temporary file of the download running in the chosen folder; empty when none.
    QString temporaryInChosen() const
    {
        const QMap<QString, QByteArray> now = folderContents();
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!usersFiles().contains(it.key()))
                return QDir(chosen()).filePath(it.key());
        }
        return QString();
    }

    // The downloader started for the genuine installer into the chosen folder.
    QPointer<KelvUpdateDownloader> startGenuineDownload()
    {
        QPointer<KelvUpdateDownloader> downloader = new KelvUpdateDownloader(
            m_server->url() + QLatin1String(kInstallerPath),
            kelvManifestEntry(QString::fromLatin1(kInstallerName), "5236", newInstaller()));
        if (!downloader->start())
            return nullptr;
        return downloader;
    }

    // Starts the genuine installer's download with the server holding the installer's
    // bytes back until the test releases them.
    void startHeldDownload(QPointer<KelvUpdateDownloader> &downloader)
    {
        m_server->routes[kInstallerPath] = {200, {}, true};
        m_server->routes[QByteArray(kInstallerPath) + ".sig"] = {200, kelvTestSign(newInstaller()), false};
        downloader = startGenuineDownload();
        QVERIFY(downloader);
        QTRY_COMPARE(downloadRequests(), QStringList({QString::fromLatin1(kInstallerPath)}));
    }

    // Clicks Update in the window of an announced version and waits for the download's
    // last message.
    void downloadThroughTheWindow(KelvUpdateChecker *checker)
    {
        auto *update = control<QPushButton>(checker, "pushButtonUpdate");
        QVERIFY(update->isVisible());
        QTest::mouseClick(update, Qt::LeftButton);
        QTRY_VERIFY(!m_messages.isEmpty() && m_messages.last().kind != KelvMessageSink::Question);
    }

    static QString shown(const KelvMessageSink::Message &message)
    {
        return message.title + QLatin1Char('|') + message.text;
    }

    template <typename T>
    static T *control(QWidget *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Installs the preferences' translation for language (none for English) and drops the
    // update window, so that the next one is built in that language.
    static bool useLanguage(QTranslator &translator, const QString &language)
    {
        if (language != QLatin1String("en")) {
            if (!translator.load(QStringLiteral(":/Resources/kelvsettings_") + language + QStringLiteral(".qm")))
                return false;
            QCoreApplication::installTranslator(&translator);
        }
        dropChecker();
        return true;
    }

    // Drops the update window, so that the next one is built anew (in the language then
    // installed).
    static void dropChecker()
    {
        QPointer<KelvUpdateChecker> checker = KelvUpdateChecker::getInstance();
        delete checker->container();
        delete checker.data();
    }

    // The check as the Update action starts it; the reply is in when the text shows.
    KelvUpdateChecker *checkNow()
    {
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        if (checker->container())
            checker->container()->hide();
        const int before = m_server->requests.size();
        checker->check(1);
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        // The window says at once that it is looking; the answer replaces that.
        [&] {
            QTRY_VERIFY(m_server->requests.size() > before && !info->toPlainText().isEmpty()
                        && info->toPlainText() != KelvUpdateChecker::lookingText());
        }();
        return checker;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        m_server = std::make_unique<KelvLoopbackServer>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                             "language=en\n[Server]\nUpdate_Server=" + m_server->url().toUtf8()
                                 + "\nWeb_Site=http://127.0.0.1:9/site\n"));
        const QMap<QString, QByteArray> files = usersFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(writeFile(QDir(chosen()).filePath(it.key()), it.value()));
        m_messages.clear();
        m_folderQueries = 0;
        // The user picks the folder, says yes to replacing a file of the installer's
        // name and reads every message.
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Directory) {
                ++m_folderQueries;
                answer.accepted = true;
                answer.files << chosen();
            }
            return answer;
        });
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return message.kind == KelvMessageSink::Question ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    void initTestCase()
    {
        // What the program runs with, before any test shortens them.
        QCOMPARE(KelvBoundedReply::requestTimeLimit(), 20000);
        QCOMPARE(KelvBoundedReply::idleTimeLimit(), 30000);
        QCOMPARE(KelvUpdateChecker::readTimeLimit(), 5000);
    }

    void cleanup()
    {
        KelvBoundedReply::setTimeLimits(20000, 30000);
        KelvUpdateChecker::setReadTimeLimit(5000);
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        m_server.reset();
        m_dir.reset();
    }

    // Each attack on the answer or the download, and the genuine update.
    void refusedOrAccepted_data()
    {
        QTest::addColumn<QString>("download");
        // Which manifest the answer carries.
        QTest::addColumn<QString>("manifest");
        // What the installer's address gives.
        QTest::addColumn<QString>("served");
        // What the user is told: the update window's text, or the last message.
        QTest::addColumn<QString>("told");
        const QString installer = QString::fromLatin1(kInstallerPath);
        const QString check = QStringLiteral("The update information failed verification: ");
        const QString notPlain = check + QStringLiteral("The installer's name is not a plain file name.");
        const QString notNamed = check + QStringLiteral("The signed list of files does not name the installer.");
        const QString unsigned_ = check + QStringLiteral("The list of files is not signed by the publisher.");
        const QString refused =
            QStringLiteral("Critical Error|The downloaded installer failed verification and was deleted: ");
        const QString otherDigest = refused + QStringLiteral("The file is not the one the publisher's signed list names (SHA-256).");
        const QString otherSize = refused + QStringLiteral("The file's size is not the one the publisher's signed list gives.");

        QTest::newRow("genuine") << installer << "new" << "new" << "Downloader|Download Finished:\n";
        QTest::newRow("NUL in the name") << installer + "%00x" << "new" << "new" << notPlain;
        QTest::newRow("NUL before a suffix") << installer + "%00.txt" << "new" << "new" << notPlain;
        QTest::newRow("dots only") << "/files/.." << "new" << "new" << notPlain;
        QTest::newRow("hidden name") << "/files/.bashrc" << "new" << "new" << notNamed;
        QTest::newRow("space before a dot") << "/files/%20.profile" << "new" << "new" << notNamed;
        QTest::newRow("space inside") << "/files/Kelvari%20Setup.run" << "new" << "new" << notPlain;
        QTest::newRow("tab only") << "/files/%09" << "new" << "new" << notPlain;
        QTest::newRow("line break inside") << "/files/Kelvari%0ASetup.run" << "new" << "new" << notPlain;
        QTest::newRow("older installer, own signature") << installer << "new" << "old" << otherDigest;
        QTest::newRow("older manifest replayed")
            << installer << "old" << "old" << check + QStringLiteral("The signed list of files gives the installer another version.");
        QTest::newRow("another signed file") << installer << "new" << "list" << otherSize;
        QTest::newRow("redirect to the older installer") << installer << "new" << "redirect old" << otherDigest;
        QTest::newRow("redirect to another signed file") << installer << "new" << "redirect list" << otherSize;
        QTest::newRow("tampered manifest") << installer << "tampered" << "old" << unsigned_;
        QTest::newRow("manifest under another key") << installer << "other key" << "new" << unsigned_;
        QTest::newRow("no manifest")
            << installer << "none" << "new" << check + QStringLiteral("The answer carries no signed list of files.");
        // Only the entry the signed manifest marks as the installer is offered as one.
        const QString notMarked = check + QStringLiteral("The signed list of files does not mark this file as the installer.");
        QTest::newRow("second entry of the manifest") << "/files/KelvariTools.zip" << "with tools" << "new" << notMarked;
        QTest::newRow("no entry marked") << installer << "unmarked" << "new" << notMarked;
        QTest::newRow("truncated payload") << installer << "new" << "short" << otherSize;
        QTest::newRow("transfer cut short")
            << installer << "new" << "cut"
            << "Critical Error|Failed to download the new Kelvari installer, please check your network connection.";
    }

    void refusedOrAccepted()
    {
        QFETCH(QString, download);
        QFETCH(QString, manifest);
        QFETCH(QString, served);
        QFETCH(QString, told);
        const QByteArray genuine = kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller()}});
        const QByteArray older = kelvTestManifest({{QString::fromLatin1(kInstallerName), "5230", oldInstaller()}});
        QByteArray element;
        if (manifest == QLatin1String("new"))
            element = kelvTestManifestElement(genuine);
        else if (manifest == QLatin1String("old"))
            element = kelvTestManifestElement(older);
        else if (manifest == QLatin1String("tampered"))
            element = kelvTestManifestElement(
                QByteArray(genuine).replace(QCryptographicHash::hash(newInstaller(), QCryptographicHash::Sha256).toHex(),
                                            QCryptographicHash::hash(oldInstaller(), QCryptographicHash::Sha256).toHex()),
                kelvTestSign(genuine));
        else if (manifest == QLatin1String("other key"))
            element = kelvTestManifestElement(genuine, kelvTestSign(genuine, QByteArray(32, '\x05')));
        else if (manifest == QLatin1String("with tools"))
            element = kelvTestManifestElement(kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller()},
                                                                {QStringLiteral("KelvariTools.zip"), "5236", tools(), false}}));
        else if (manifest == QLatin1String("unmarked"))
            element = kelvTestManifestElement(
                kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller(), false}}));
        m_server->routes[kCheckPath] = {200, answer("5236", m_server->url() + download, element), false};

        serveSigned(kOldInstallerPath, oldInstaller());
        serveSigned(kListPath, updaterList());
        serveSigned("/files/KelvariTools.zip", tools());
        const QByteArray redirect = "Location: ";
        if (served == QLatin1String("new"))
            serveSigned(kInstallerPath, newInstaller());
        else if (served == QLatin1String("old"))
            serveSigned(kInstallerPath, oldInstaller());
        else if (served == QLatin1String("list"))
            serveSigned(kInstallerPath, updaterList());
        else if (served == QLatin1String("redirect old"))
            m_server->routes[kInstallerPath] = {302, {}, false, redirect + kOldInstallerPath + "\r\n"};
        else if (served == QLatin1String("redirect list"))
            m_server->routes[kInstallerPath] = {302, {}, false, redirect + m_server->url().toUtf8() + kListPath + "\r\n"};
        else if (served == QLatin1String("short"))
            serveSigned(kInstallerPath, newInstaller().left(newInstaller().size() / 2));
        else if (served == QLatin1String("cut"))
            m_server->routes[kInstallerPath] = {200, newInstaller().left(1000), false, {}, newInstaller().size()};

        KelvUpdateChecker *checker = checkNow();
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        auto *update = control<QPushButton>(checker, "pushButtonUpdate");
        QMap<QString, QByteArray> expected = usersFiles();
        if (told.startsWith(QLatin1String("The update information"))) {
            // Refused by the check: the window says why and offers nothing to download.
            QCOMPARE(info->toPlainText(), told);
            QVERIFY(checker->container()->isVisible());
            QVERIFY(!update->isVisible());
            QVERIFY(!KelvUpdateChecker::isNewest());
            QCOMPARE(downloadRequests(), QStringList());
        } else {
            QVERIFY(update->isVisible());
            QCOMPARE(checker->installer().name, QString::fromLatin1(kInstallerName));
            QTest::mouseClick(update, Qt::LeftButton);
            QVERIFY(!checker->container()->isVisible());
            QTRY_VERIFY(!m_messages.isEmpty() && m_messages.last().kind != KelvMessageSink::Question);
            QCOMPARE(m_folderQueries, 1);
            // The user was asked before a file of the installer's name could be replaced.
            QCOMPARE(m_messages.first().kind, KelvMessageSink::Question);
            QVERIFY(m_messages.first().text.endsWith(QLatin1String("already exists. Do you want to replace it?")));
            QCOMPARE(m_messages.size(), 2);
            QVERIFY2(shown(m_messages.last()).startsWith(told), qPrintable(shown(m_messages.last())));
            QVERIFY(downloadRequests().contains(QString::fromLatin1(kInstallerPath)));
            if (told.startsWith(QLatin1String("Downloader"))) {
                expected[QString::fromLatin1(kInstallerName)] = newInstaller();
                QVERIFY(m_messages.last().text.contains(QDir(chosen()).filePath(QString::fromLatin1(kInstallerName))));
            }
        }
        // Nothing new in the folder, and the user's files byte for byte as they were.
        QCOMPARE(folderContents(), expected);
    }

    // A downloader handed an installer the check did not back refuses before it asks
    // for a folder or sends anything.
    void downloaderRefusesWhatTheManifestDoesNotBack_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("told");
        const QString notNamed = QStringLiteral("The installer at the address is not the one the publisher's signed list names.");
        QTest::newRow("older than the running version")
            << "/files/KelvariSetup.run" << "5230" << true << "The installer offered is older than the running version.";
        // Part by part 52.36 is older than 5235; with its dot dropped it once read as 5236.
        QTest::newRow("older with dots") << "/files/KelvariSetup.run" << "52.36" << true
                                         << "The installer offered is older than the running version.";
        QTest::newRow("another name") << "/files/Other.run" << "5236" << true << notNamed;
        QTest::newRow("not marked as the installer") << "/files/KelvariSetup.run" << "5236" << false << notNamed;
        QTest::newRow("NUL in the name") << "/files/KelvariSetup.run%00x" << "5236" << true
                                         << "The installer's name in the update information is not a plain file name.";
    }

    void downloaderRefusesWhatTheManifestDoesNotBack()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QFETCH(bool, marked);
        QFETCH(QString, told);
        serveSigned(kInstallerPath, oldInstaller());
        QPointer<KelvUpdateDownloader> downloader = new KelvUpdateDownloader(
            m_server->url() + address, kelvManifestEntry(QString::fromLatin1(kInstallerName), version, oldInstaller(), marked));
        QVERIFY(!downloader->start());
        QTRY_VERIFY(downloader.isNull());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(shown(m_messages[0]), QStringLiteral("Critical Error|") + told + QStringLiteral("\nNothing was downloaded."));
        QCOMPARE(m_folderQueries, 0);
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(folderContents(), usersFiles());
    }

    // A folder whose name holds a control character is refused before anything is sent.
    void controlCharacterInTheFolder()
    {
        const QString folder = m_dir->filePath(QStringLiteral("tab\there"));
        QVERIFY(QDir().mkpath(folder));
        KelvMessageSink::getInstance()->setQueryHandler([folder](const KelvMessageSink::Query &) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            answer.files << folder;
            return answer;
        });
        serveSigned(kInstallerPath, newInstaller());
        QPointer<KelvUpdateDownloader> downloader = new KelvUpdateDownloader(
            m_server->url() + QLatin1String(kInstallerPath),
            kelvManifestEntry(QString::fromLatin1(kInstallerName), "5236", newInstaller()));
        QVERIFY(!downloader->start());
        QTRY_VERIFY(downloader.isNull());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(shown(m_messages[0]), QStringLiteral("Critical Error|Failed to download the new Kelvari installer, please "
                                                     "check your network connection.\nThe file name holds a control "
                                                     "character."));
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A temporary file that cannot be deleted after a failed verification is named, and
    // the user is not told that it was deleted.
    void leftoverIsReported()
    {
        m_server->routes[kInstallerPath] = {200, {}, true};
        QPointer<KelvUpdateDownloader> downloader = new KelvUpdateDownloader(
            m_server->url() + QLatin1String(kInstallerPath),
            kelvManifestEntry(QString::fromLatin1(kInstallerName), "5236", newInstaller()));
        QVERIFY(downloader->start());
        QTRY_COMPARE(downloadRequests(), QStringList({QString::fromLatin1(kInstallerPath)}));
        // Ours is the one temporary file the user did not have; a folder takes its place.
        const QMap<QString, QByteArray> during = folderContents();
        QString temporary;
        for (auto it = during.cbegin(); it != during.cend(); ++it) {
            if (!usersFiles().contains(it.key()))
                temporary = it.key();
        }
        QVERIFY(temporary.startsWith(QLatin1String(".kelvdownload-")));
        const QString path = QDir(chosen()).filePath(temporary);
        QVERIFY(QFile::remove(path));
        QVERIFY(writeFile(path + QStringLiteral("/inside"), "x"));
        m_server->release(kInstallerPath, {200, oldInstaller(), false});
        QTRY_VERIFY(downloader.isNull());
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(shown(m_messages.last()),
                 QStringLiteral("Critical Error|The downloaded installer failed verification: The file is not the one the "
                                "publisher's signed list names (SHA-256). The unverified file %1 could not be deleted.")
                     .arg(path));
        QVERIFY(QFile::remove(path + QStringLiteral("/inside")) && QDir().rmdir(path));
        QCOMPARE(folderContents(), usersFiles());
    }

    // Without an address of the user's own the check asks over https.
    void addressDefaultsToHttps()
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\n"));
        QCOMPARE(QUrl(KelvShellSettings::updateServer()).scheme(), QStringLiteral("https"));
    }

    // What the window shows for an answer it cannot trust, in English and in German.
    void refusalInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // Whether the answer comes behind a processing instruction, not with a bad signature.
        QTest::addColumn<bool>("instruction");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << "en" << false
                                 << "The update information failed verification: The list of files is not "
                                    "signed by the publisher.";
        QTest::newRow("German") << "de_DE" << false
                                << QString::fromUtf8("Die Update-Informationen haben die Prüfung nicht bestanden: Die "
                                                     "Dateiliste ist nicht vom Herausgeber signiert.");
        QTest::newRow("instruction, English") << "en" << true << foreignFormText();
        QTest::newRow("instruction, German")
            << "de_DE" << true
            << QString::fromUtf8("Die Update-Informationen haben eine Kodierung oder ein Markup, das ihr Format nicht "
                                 "erlaubt, und wurden abgelehnt.");
    }

    void refusalInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, instruction);
        QFETCH(QString, told);
        QTranslator translator;
        QVERIFY(useLanguage(translator, language));
        const QByteArray manifest = kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller()}});
        m_server->routes[kCheckPath] = {
            200,
            instruction ? "<?x \"?>" + genuineAnswer()
                        : answer("5236", m_server->url() + QLatin1String(kInstallerPath),
                                 kelvTestManifestElement(manifest, kelvTestSign(manifest + " "))),
            false};
        KelvUpdateChecker *checker = checkNow();
        QCOMPARE(control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText(), told);
        saveShot(checker->container()->grab().toImage(),
                 QStringLiteral("update-refused-%1%2.png").arg(language, instruction ? QStringLiteral("-form") : QString()));
        // Refresh in the window asks again.
        QTest::mouseClick(control<QPushButton>(checker, "pushButtonRefresh"), Qt::LeftButton);
        QTRY_COMPARE(m_server->requests.size(), 2);
        QTRY_COMPARE(control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText(), told);
        QCoreApplication::removeTranslator(&translator);
        dropChecker();
    }

    // An answer far past its bound is cut off as it arrives, whether or not it announces
    // its length: the server sees the connection closed long before its end, the memory
    // stays low, and the window says why.
    void oversizedAnswerIsRefusedAsItArrives_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        const QString told = QStringLiteral("The update information is larger than 1 MiB and was refused.");
        QTest::newRow("length announced") << true << "en" << told;
        QTest::newRow("length not announced") << false << "en" << told;
        QTest::newRow("German") << false << "de_DE"
                                << QString::fromUtf8("Die Update-Informationen sind größer als 1 MiB und wurden abgelehnt.");
    }

    void oversizedAnswerIsRefusedAsItArrives()
    {
        QFETCH(bool, announced);
        QFETCH(QString, language);
        QFETCH(QString, told);
        QTranslator translator;
        QVERIFY(useLanguage(translator, language));
        constexpr qint64 total = 128 * KelvPeakMemory::kMiB;
        m_server->routes[kCheckPath] = KelvLoopbackServer::oversized("<revisions><revision name=\"", total, announced);
        KelvPeakMemory peak;
        QVERIFY2(peak.start(), "the peak resident size cannot be reset here");
        KelvUpdateChecker *checker = checkNow();
        QCOMPARE(control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText(), told);
        QVERIFY(checker->container()->isVisible());
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-too-large-%1.png").arg(language));
        QVERIFY(!control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        QVERIFY(!KelvUpdateChecker::isNewest());
        QTRY_VERIFY(m_server->fillerEnded(kCheckPath));
        const QString problem = kelvOversizedAnswerProblem(*m_server, kCheckPath, total, peak.growth());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(downloadRequests(), QStringList());
        QCoreApplication::removeTranslator(&translator);
        dropChecker();
    }

    // The answer's name is the server's and unsigned: the window shows its markup as text,
    // cut to one short line, in English and in German.
    void nameWithMarkupIsShownAsText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << "en" << "The newest version:";
        QTest::newRow("German") << "de_DE" << QStringLiteral("Neueste Version:");
    }

    void nameWithMarkupIsShownAsText()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QTranslator translator;
        QVERIFY(useLanguage(translator, language));
        const QString name = QStringLiteral("<b>URGENT:</b> <a href=\"https://fix.invalid/\">run the attached fix</a>");
        m_server->routes[kCheckPath] = {200, genuineAnswer(name), false};
        KelvUpdateChecker *checker = checkNow();
        auto *shown = control<QLabel>(checker, "labelNewVersion");
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        // One line of a few dozen characters.
        QCOMPARE(shown->text(), label + name.left(39) + QChar(0x2026));
        QVERIFY(control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        for (QLabel *other : checker->findChildren<QLabel *>())
            QCOMPARE(other->textFormat(), Qt::PlainText);
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-markup-name-%1.png").arg(language));
        QCoreApplication::removeTranslator(&translator);
        dropChecker();
    }

    // A download killed midway leaves its unverified bytes behind; the next download
    // removes them, and only them: the user's files, a ".part" and a name that merely
    // looks like ours stay.
    void killedDownloadsLeftoverGoesAtTheNextDownload()
    {
        m_server->routes[kInstallerPath] = {200, {}, true};
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kHangingDownload), chosen(), m_server->url() + QLatin1String(kInstallerPath)});
        QVERIFY(child.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(downloadRequests(), QStringList({QString::fromLatin1(kInstallerPath)}), 60000);
        child.kill();
        QVERIFY(child.waitForFinished());
        QStringList left = folderContents().keys();
        for (const QString &users : usersFiles().keys())
            left.removeAll(users);
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].startsWith(QLatin1String(".kelvdownload-")));

        m_server->routes[kCheckPath] = {200, genuineAnswer(), false};
        serveSigned(kInstallerPath, newInstaller());
        downloadThroughTheWindow(checkNow());
        QVERIFY2(shown(m_messages.last()).startsWith(QLatin1String("Downloader|Download Finished:\n")),
                 qPrintable(shown(m_messages.last())));
        QMap<QString, QByteArray> expected = usersFiles();
        expected[QString::fromLatin1(kInstallerName)] = newInstaller();
        QCOMPARE(folderContents(), expected);
    }

    // An answer of deeply nested elements, or of far more entries than were ever released,
    // is refused as it is read, with the event loop turning all along; whether the user
    // asked or the check ran at start.
    void answerBeyondItsFormIsRefusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("flag");
        const int depth = (256 << 10) / 3;
        const QByteArray nested = "<revisions>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth)
                                  + "</revisions>";
        QTest::newRow("256 KiB of nested elements, asked") << nested << 1;
        QTest::newRow("256 KiB of nested elements, at start") << nested << 0;
        QTest::newRow("nested inside a change log")
            << "<revisions><revision name=\"1.9.6\" id=\"5236\">" + QByteArray("<b>").repeated(depth) << 1;
        QTest::newRow("5000 revisions")
            << "<revisions>" + QByteArray("<revision name=\"1\" id=\"1\"/>").repeated(5000) + "</revisions>" << 1;
    }

    void answerBeyondItsFormIsRefusedAtOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, flag);
        QVERIFY(body.size() < KelvBoundedReply::kAnswerLimit);
        m_server->routes[kCheckPath] = {200, body, false};
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        const QString told =
            QStringLiteral("The update information has more levels or entries than its format allows and was refused.");
        KelvStallWatch watch;
        checker->check(flag);
        QTRY_COMPARE(info->toPlainText(), told);
        QVERIFY2(watch.longest() < 1000, qPrintable(QString::number(watch.longest())));
        QVERIFY(!control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        QVERIFY(!KelvUpdateChecker::isNewest());
        QCOMPARE(checker->container() && checker->container()->isVisible(), flag == 1);
        dropChecker();
    }

    // An entry with more attributes, or a longer name or value, than any answer has is
    // refused before it is read: the reader checks each attribute against all before it,
    // so an answer of 100,000 (989 KB) froze the window for many seconds at every start.
    // Nor does an answer in a form no genuine one has get that far: a processing
    // instruction whose quote hid the attributes from the look before the reader, UTF-16
    // whose U+013E ends a tag there, or a comment opened as if closed. The window's thread
    // never stalls, also not over a change log of a size no real one has; an entry of 32
    // attributes is still read.
    void answerWithAnOversizedEntryIsRefusedUnread_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("flag");
        // What the window says when the answer is refused; empty when it is read.
        QTest::addColumn<QString>("told");
        const QString oversized = QStringLiteral("The update information has an entry larger than its format allows and was refused.");
        const QString foreign = foreignFormText();
        // "revision" has four attributes of its own.
        QTest::newRow("100,000 attributes, at start") << "attributes" << 100000 - 4 << 0 << oversized;
        QTest::newRow("33 attributes, asked") << "attributes" << 29 << 1 << oversized;
        QTest::newRow("32 attributes, asked") << "attributes" << 28 << 1 << QString();
        QTest::newRow("a name of 200,000 characters, at start") << "value" << 200000 << 0 << oversized;
        QTest::newRow("an attribute's name of 1,000 characters") << "attribute name" << 1000 << 1 << oversized;
        QTest::newRow("an element's name of 1,000 characters") << "element name" << 1000 << 1 << oversized;
        QTest::newRow("a processing instruction's quote before 100,000 attributes, at start")
            << "instruction" << 100000 - 4 << 0 << foreign;
        QTest::newRow("UTF-16 with U+013E before 62,000 attributes, at start") << "UTF-16" << 62000 << 0 << foreign;
        // "<!-->" opens a comment without closing it: the look took what follows as markup.
        QTest::newRow("a comment opened as if closed before 100,000 attributes, at start")
            << "comment" << 100000 - 4 << 0 << oversized;
        // Read, and shown no longer than the window lays out at once.
        QTest::newRow("a change log of one line of 1,000,000 characters") << "log" << 1000000 << 1 << QString();
        QTest::newRow("a change log of 400,000 lines") << "log lines" << 400000 << 1 << QString();
    }

    void answerWithAnOversizedEntryIsRefusedUnread()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, flag);
        QFETCH(QString, told);
        QByteArray body = genuineAnswer();
        if (kind == QLatin1String("attributes")) {
            body.replace("<revision ", "<revision" + kelvNumberedAttributes(count) + " ");
        } else if (kind == QLatin1String("instruction")) {
            body = "<?x \"?>" + body.replace("<revision ", "<revision" + kelvNumberedAttributes(count) + " ");
        } else if (kind == QLatin1String("comment")) {
            body = "<!--> <a b=\"-->" + body.replace("<revision ", "<revision" + kelvNumberedAttributes(count) + " ");
        } else if (kind == QLatin1String("UTF-16")) {
            body.replace("<revision ", "<revision \xc4\xbe=\"\"" + kelvLetteredAttributes(count) + " ");
            body = kelvUtf16(body, true);
        } else if (kind == QLatin1String("value")) {
            body = genuineAnswer(QString(count, QLatin1Char('a')));
        } else if (kind == QLatin1String("log")) {
            body = genuineAnswer(QStringLiteral("1.9.6"), QStringLiteral("2026-05-01"), QString(count, QLatin1Char('x')));
        } else if (kind == QLatin1String("log lines")) {
            body = genuineAnswer(QStringLiteral("1.9.6"), QStringLiteral("2026-05-01"), QStringLiteral("x\n").repeated(count));
        } else if (kind == QLatin1String("attribute name")) {
            body.replace("<revision ", "<revision " + QByteArray(count, 'x') + "=\"\" ");
        } else {
            body.replace("</revisions>", "<" + QByteArray(count, 'r') + "/></revisions>");
        }
        QVERIFY2(body.size() < KelvBoundedReply::kAnswerLimit, qPrintable(QString::number(body.size())));
        m_server->routes[kCheckPath] = {200, body, false};
        QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).remove(QStringLiteral("Announced Version"));
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        auto *label = control<QLabel>(checker, "labelNewVersion");
        KelvStallWatch watch(50);
        checker->check(flag);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->requests.isEmpty() && label->text() != QLatin1String("getting the newest version...."),
                                 60000);
        qInfo("longest stall %lld ms", watch.longest());
        QVERIFY2(watch.longest() < 1000, qPrintable(QString::number(watch.longest())));
        auto *update = control<QPushButton>(checker, "pushButtonUpdate");
        if (!told.isEmpty()) {
            QCOMPARE(info->toPlainText(), told);
            QVERIFY(!update->isVisible());
            QCOMPARE(checker->container() && checker->container()->isVisible(), flag == 1);
        } else {
            QVERIFY(update->isVisible());
            QVERIFY2(info->toPlainText().startsWith(QLatin1String("Version:1.9.6")), qPrintable(info->toPlainText().left(100)));
            // The log under its heading, and the blank line after it.
            const QString log = info->toPlainText().section(QStringLiteral("Change log:\n"), 1).chopped(2);
            QVERIFY2(log.size() <= 64 * 1024, qPrintable(QString::number(log.size())));
        }
        QVERIFY(!KelvUpdateChecker::isNewest());
        dropChecker();
    }

    // An answer not read by its deadline is refused and told as a failed check; the next
    // check, given the time, reads it.
    void answerNotReadInTimeIsRefused()
    {
        KelvUpdateChecker::setReadTimeLimit(0);
        m_server->routes[kCheckPath] = {200, genuineAnswer(), false};
        KelvUpdateChecker *checker = checkNow();
        auto *update = control<QPushButton>(checker, "pushButtonUpdate");
        QCOMPARE(control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText(),
                 QStringLiteral("The update information could not be read in time and was refused."));
        QCOMPARE(checker->windowTitle(), QStringLiteral("Update check failed"));
        QVERIFY(!update->isVisible());
        QVERIFY(!KelvUpdateChecker::isNewest());
        KelvUpdateChecker::setReadTimeLimit(5000);
        checkNow();
        QVERIFY(update->isVisible());
        dropChecker();
    }

    // Work past its deadline is given up while the window's thread turns, a later start is
    // answered, and the given-up work delivers nothing when it ends; nor does work whose
    // worker went.
    void workGivenUpDeliversNothing()
    {
        auto gate = std::make_shared<QSemaphore>();
        auto ended = std::make_shared<QAtomicInt>();
        const auto blocked = [gate, ended] {
            gate->acquire();
            ended->ref();
        };
        auto worker = std::make_unique<KelvDeadlineWorker>();
        int finished = 0;
        int timedOut = 0;
        connect(worker.get(), &KelvDeadlineWorker::finished, this, [&finished] { ++finished; });
        connect(worker.get(), &KelvDeadlineWorker::timedOut, this, [&timedOut] { ++timedOut; });
        KelvStallWatch watch;
        worker->start(blocked, 300);
        QTRY_COMPARE(timedOut, 1);
        QVERIFY2(watch.longest() < 1000, qPrintable(QString::number(watch.longest())));
        worker->start([] {}, 5000);
        QTRY_COMPARE(finished, 1);
        gate->release();
        QTRY_COMPARE(ended->loadRelaxed(), 1);
        // A delivery would come at once after its end.
        QTest::qWait(200);
        QCOMPARE(finished, 1);
        QCOMPARE(timedOut, 1);
        worker->start(blocked, 5000);
        worker.reset();
        gate->release();
        QTRY_COMPARE(ended->loadRelaxed(), 2);
        QTest::qWait(200);
        QCOMPARE(finished, 1);
    }

    // Quitting while an answer is still being read waits for nothing and does not crash.
    void quitWhileReadingEndsAtOnce()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kQuitWhileReading)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // The reading alone takes some 20 s.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    }

    // Each way tried past the look before the reader, in front of (or around) 100,000
    // attributes, and each form no genuine answer has: refused at once as what it is,
    // while what a genuine answer may hold is still read.
    void answerFormsAreRefusedOrRead_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("verdict");
        // As genuineAnswer() gives it: read here, before the server is up.
        const QByteArray genuine = answer(
            "5236", QStringLiteral("http://127.0.0.1:9") + QLatin1String(kInstallerPath),
            kelvTestManifestElement(kelvTestManifest({{QString::fromLatin1(kInstallerName), "5236", newInstaller()}})));
        // With 100,000 attributes in its "revision"; what is put inside the document
        // element, or before the first of those attributes.
        const QByteArray many =
            QByteArray(genuine).replace("<revision ", "<revision" + kelvNumberedAttributes(100000 - 4) + " ");
        const auto inside = [&many](const QByteArray &what) {
            return QByteArray(many).replace("<revisions>", "<revisions>" + what);
        };
        const auto before = [&many](const QByteArray &what) {
            return QByteArray(many).replace("<revision a0=", "<revision " + what + " a0=");
        };
        // For UTF-16: U+013E, whose low byte is ">", then 62,000 attributes.
        const QByteArray utf16Many =
            QByteArray(genuine).replace("<revision ", "<revision \xc4\xbe=\"\"" + kelvLetteredAttributes(62000) + " ");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const int foreign = KelvUpdateAnswer::ForeignForm;
        const int oversized = KelvUpdateAnswer::OversizedEntry;
        const int newer = KelvUpdateAnswer::Newer;
        // A processing instruction's text is free: refused wherever it stands.
        QTest::newRow("an instruction's quote") << "<?x \"?>" + many << foreign;
        QTest::newRow("an instruction's apostrophe") << "<?x '?>" + many << foreign;
        QTest::newRow("an instruction in the document") << inside("<?x \"?>") << foreign;
        QTest::newRow("an instruction after the declaration") << declaration + "<?x \"?>" + many << foreign;
        QTest::newRow("a style sheet") << "<?xml-stylesheet href=\"a\"?>" + genuine << foreign;
        QTest::newRow("a declaration not at the start") << " " + declaration + genuine << foreign;
        QTest::newRow("a declaration in capitals") << "<?XML version=\"1.0\"?>" + genuine << foreign;
        // The look reads UTF-8.
        QTest::newRow("UTF-16, U+013E, a mark") << kelvUtf16(utf16Many, true) << foreign;
        QTest::newRow("UTF-16, U+013E, no mark") << kelvUtf16(utf16Many, false) << foreign;
        QTest::newRow("UTF-16 big-endian, no mark") << kelvUtf16(genuine, false, true) << foreign;
        QStringEncoder utf32(QStringConverter::Utf32LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-32, a mark") << QByteArray(utf32(QString::fromUtf8(genuine))) << foreign;
        QTest::newRow("a NUL byte") << QByteArray(genuine).replace("Fixes.", QByteArray("Fi\0xes.", 7)) << foreign;
        QTest::newRow("ISO-8859-1 declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + genuine << foreign;
        QTest::newRow("UTF-16 declared in UTF-8") << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + genuine << foreign;
        QTest::newRow("UTF-7 declared, its tags encoded")
            << "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + QByteArray(many).replace("<", "+ADw-") << foreign;
        // What a genuine answer may have.
        QTest::newRow("UTF-8 declared") << declaration + genuine << newer;
        QTest::newRow("a UTF-8 mark, utf-8 declared in apostrophes")
            << "\xef\xbb\xbf<?xml version='1.0' encoding='utf-8'?>" + genuine << newer;
        QTest::newRow("a UTF-8 mark before 100,000 attributes") << "\xef\xbb\xbf" + many << oversized;
        QTest::newRow("the declaration before 100,000 attributes") << declaration + many << oversized;
        // Comments, character data and quotes where a look might lose its place.
        QTest::newRow("a comment opened as if closed") << "<!--> <a b=\"-->" + many << oversized;
        QTest::newRow("a comment opened as if closed, one dash more") << "<!---> <a b=\"-->" + many << oversized;
        QTest::newRow("a quote in a comment") << "<!-- \" -->" + many << oversized;
        QTest::newRow("a tag in a comment") << inside("<!-- <a b=\" -->") << oversized;
        QTest::newRow("a quote and a tag in character data")
            << inside("<revision id=\"1\"><![CDATA[ \" ' <a b=\" ]]></revision>") << oversized;
        QTest::newRow("a tag's end and quotes in values") << before("x=\">\" y='\"' z=\"'\"") << oversized;
        QTest::newRow("quotes and a tag's end in text") << inside("\" ' >") << oversized;
        QTest::newRow("references to quotes") << before("x=\"&quot;&#34;&#x22;&apos;\"") << oversized;
        QTest::newRow("an entity declared in a document type") << "<!DOCTYPE revisions [<!ENTITY q '\"'>]>" + many
                                                               << int(KelvUpdateAnswer::TooComplex);
        // The reader stops where the look may lose its place.
        QTest::newRow("a quote where a name goes") << QByteArray(many).replace("<revisions>", "<revisions x\"=\"\">")
                                                   << int(KelvUpdateAnswer::Unreadable);
    }

    void answerFormsAreRefusedOrRead()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, verdict);
        KelvUpdateAnswer answer;
        QCOMPARE(int(answer.read(body, KelvUpdateChecker::revision())), verdict);
    }

    // A version is remembered by its number: however the server spells the one announced
    // (leading zeros, trailing ".0" parts), the check at start does not announce it again,
    // and the settings keep the short, plain number, also in place of an older build's
    // spelling.
    void announcedVersionIsRememberedByItsNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("served");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("kept");
        const QString zeros = QStringLiteral(".0").repeated(1000);
        const QString manyZeros = QStringLiteral(".0").repeated(100000);
        QTest::newRow("as announced") << "5236" << "5236" << false << "5236";
        QTest::newRow("a leading zero") << "5236" << "05236" << false << "5236";
        QTest::newRow("two leading zeros") << "5236" << "005236" << false << "5236";
        QTest::newRow("1,000 trailing .0") << "5236" << "5236" + zeros << false << "5236";
        // Longer than any value of the format: refused unread.
        QTest::newRow("100,000 trailing .0") << "5236" << "5236" + manyZeros << false << "5236";
        QTest::newRow("kept with leading zeros") << "005236" << "5236" << false << "5236";
        QTest::newRow("kept with 100,000 trailing .0") << "5236" + manyZeros << "5236" << false << "5236";
        QTest::newRow("a newer version") << "5236" << "05237.0" << true << "5237";
        QTest::newRow("nothing kept") << "" << "05236.0" << true << "5236";
        QTest::newRow("kept text is no version") << "5236x" << "5236" << true << "5236";
    }

    void announcedVersionIsRememberedByItsNumber()
    {
        QFETCH(QString, stored);
        QFETCH(QString, served);
        QFETCH(bool, announced);
        QFETCH(QString, kept);
        {
            QSettings settings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"));
            if (stored.isEmpty())
                settings.remove(QStringLiteral("Announced Version"));
            else
                settings.setValue(QStringLiteral("Announced Version"), stored);
        }
        const QByteArray manifest = kelvTestManifest({{QString::fromLatin1(kInstallerName), kept.toLatin1(), newInstaller()}});
        m_server->routes[kCheckPath] = {
            200, answer(served.toLatin1(), m_server->url() + QLatin1String(kInstallerPath), kelvTestManifestElement(manifest)),
            false};
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *label = control<QLabel>(checker, "labelNewVersion");
        checker->check(0);
        QTRY_VERIFY(!m_server->requests.isEmpty() && label->text() != QLatin1String("getting the newest version...."));
        QCOMPARE(checker->container() && checker->container()->isVisible(), announced);
        QCOMPARE(control<QPushButton>(checker, "pushButtonUpdate")->isVisible(), announced);
        QCOMPARE(QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).value(QStringLiteral("Announced Version")).toString(),
                 kept);
        dropChecker();
    }

    // The highest version announced is kept: answers of 5236, 5237, 5236 and 5237 at four
    // starts in turn open the window at the first two only; a check the user asks for
    // still shows the older one.
    void onlyAHigherVersionIsAnnouncedAtStart()
    {
        QSettings settings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"));
        settings.remove(QStringLiteral("Announced Version"));
        const auto serve = [this](const QByteArray &id) {
            const QByteArray manifest = kelvTestManifest({{QString::fromLatin1(kInstallerName), id, newInstaller()}});
            m_server->routes[kCheckPath] = {
                200, answer(id, m_server->url() + QLatin1String(kInstallerPath), kelvTestManifestElement(manifest)), false};
        };
        QList<bool> shown;
        for (const QByteArray id : {"5236", "5237", "5236", "5237"}) {
            serve(id);
            // Each start builds the window anew.
            dropChecker();
            KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
            auto *label = control<QLabel>(checker, "labelNewVersion");
            checker->check(0);
            QTRY_VERIFY(label->text().startsWith(QLatin1String("The newest version:")));
            shown << (checker->container() && checker->container()->isVisible());
        }
        QCOMPARE(shown, QList<bool>({true, true, false, false}));
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Announced Version")).toString(), QStringLiteral("5237"));
        serve("5236");
        KelvUpdateChecker *checker = checkNow();
        QVERIFY(checker->container()->isVisible());
        QVERIFY(control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Announced Version")).toString(), QStringLiteral("5237"));
        dropChecker();
    }

    // A change log of exactly its bound, 64 KiB, is shown whole; one character more is cut
    // with an ellipsis.
    void changeLogIsShownUpToItsBound_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("64 KiB") << 0;
        QTest::newRow("64 KiB and a character") << 1;
    }

    void changeLogIsShownUpToItsBound()
    {
        QFETCH(int, extra);
        constexpr int bound = 64 * 1024;
        // Lines of 64 characters, none cut on its own.
        const QString line = QStringLiteral("Fixed how a thing works.").leftJustified(63, QLatin1Char('.'));
        QString log = (line + QLatin1Char('\n')).repeated(bound / 64 - 1);
        log += QStringLiteral("The last line.").leftJustified(64, QLatin1Char('.'));
        log += QString(extra, QLatin1Char('!'));
        QCOMPARE(log.size(), bound + extra);
        m_server->routes[kCheckPath] = {200, genuineAnswer(QStringLiteral("1.9.6"), QStringLiteral("2026-05-01"), log), false};
        KelvUpdateChecker *checker = checkNow();
        const QString shown = control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText();
        QVERIFY(control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        if (extra == 0) {
            QVERIFY2(shown.contains(log), qPrintable(shown.right(100)));
            QVERIFY(!shown.contains(QChar(0x2026)));
        } else {
            QVERIFY2(shown.contains(log.left(bound - 1) + QChar(0x2026)), qPrintable(shown.right(100)));
        }
        dropChecker();
    }

    // The window says what came of the check and nothing else: no "New version found" over
    // a failure, no "getting the newest version" under an answer; English and German.
    void windowSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("told");
        const QString failed = QStringLiteral("Update check failed");
        const QString failedLabel = QStringLiteral("The check for a newer version failed.");
        const QString network = QStringLiteral("please check your network connection and press refresh button");
        QTest::newRow("refusal") << "refusal" << "en" << failed << failedLabel << network;
        QTest::newRow("time-out") << "time-out" << "en" << failed << failedLabel
                                  << "The update server did not answer in time.";
        QTest::newRow("no network") << "no network" << "en" << failed << failedLabel << network;
        QTest::newRow("newest") << "newest" << "en" << "No newer version" << "No newer version is available."
                                << "Your Version is The Lastest Version";
        QTest::newRow("newer") << "newer" << "en" << "New version found" << "The newest version:1.9.6" << "Version:1.9.6";
        const QString failedDe = QString::fromUtf8("Update-Prüfung fehlgeschlagen");
        const QString failedLabelDe = QString::fromUtf8("Die Suche nach einer neueren Version ist fehlgeschlagen.");
        const QString networkDe = QString::fromUtf8("Bitte prüfen Sie Ihre Netzwerkverbindung und klicken Sie auf Aktualisieren");
        QTest::newRow("refusal, German") << "refusal" << "de_DE" << failedDe << failedLabelDe << networkDe;
        QTest::newRow("time-out, German") << "time-out" << "de_DE" << failedDe << failedLabelDe
                                          << "Der Update-Server hat nicht rechtzeitig geantwortet.";
        QTest::newRow("no network, German") << "no network" << "de_DE" << failedDe << failedLabelDe << networkDe;
        QTest::newRow("newest, German") << "newest" << "de_DE" << "Keine neuere Version"
                                        << "Es ist keine neuere Version verfügbar."
                                        << "Sie verwenden bereits die neueste Version";
    }

    void windowSaysWhatHappened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, told);
        QTranslator translator;
        QVERIFY(useLanguage(translator, language));
        KelvBoundedReply::setTimeLimits(1500, 1500);
        if (kind == QLatin1String("refusal")) {
            m_server->routes[kCheckPath] = {200, "0", false};
        } else if (kind == QLatin1String("time-out")) {
            m_server->routes[kCheckPath] = {200, {}, true};
        } else if (kind == QLatin1String("no network")) {
            // A port on this machine that nothing listens on.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const quint16 port = closed.serverPort();
            closed.close();
            QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                                 "language=en\n[Server]\nUpdate_Server=http://127.0.0.1:" + QByteArray::number(port) + "\n"));
        } else if (kind == QLatin1String("newest")) {
            m_server->routes[kCheckPath] = {
                200, answer("5235", m_server->url() + QLatin1String(kInstallerPath), QByteArray(), QStringLiteral("1.9.5")),
                false};
        } else {
            m_server->routes[kCheckPath] = {200, genuineAnswer(), false};
        }
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *newVersion = control<QLabel>(checker, "labelNewVersion");
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        const QString looking = newVersion->text();
        checker->check(1);
        QVERIFY(checker->container()->isVisible());
        // The title bar of its frame shows its title.
        const auto shownTitle = [checker] { return checker->container()->findChild<KelvTitleWidget *>()->title(); };
        // While it looks, it says so.
        QCOMPARE(shownTitle(), checker->windowTitle());
        QVERIFY(checker->windowTitle() != title);
        QTRY_COMPARE_WITH_TIMEOUT(newVersion->text(), label, 30000);
        QVERIFY2(info->toPlainText().startsWith(told), qPrintable(info->toPlainText()));
        QCOMPARE(checker->windowTitle(), title);
        QCOMPARE(shownTitle(), title);
        QCOMPARE(control<QPushButton>(checker, "pushButtonUpdate")->isVisible(), kind == QLatin1String("newer"));
        QVERIFY(QTest::qWaitForWindowExposed(checker->container()));
        // The title bar lays itself out anew for the longer title first.
        QCoreApplication::sendPostedEvents();
        saveShot(checker->container()->grab().toImage(),
                 QStringLiteral("update-%1-%2.png").arg(QString(kind).replace(QLatin1Char(' '), QLatin1Char('-')), language));
        // Refresh looks again, and says so.
        QTest::mouseClick(control<QPushButton>(checker, "pushButtonRefresh"), Qt::LeftButton);
        QCOMPARE(newVersion->text(), looking);
        QVERIFY(checker->windowTitle() != title);
        QTRY_COMPARE_WITH_TIMEOUT(newVersion->text(), label, 30000);
        QCOMPARE(checker->windowTitle(), title);
        QCoreApplication::removeTranslator(&translator);
        dropChecker();
    }

    // An answer that does not end in time is given up, with the user told in the window,
    // which the check the user asked for shows at once; English and German.
    void slowAnswerEndsInTime_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("looking");
        QTest::addColumn<QString>("told");
        const QString looking = QStringLiteral("Looking for the newest version...");
        const QString told = QStringLiteral("The update server did not answer in time.");
        QTest::newRow("a byte every half second") << "drip" << "en" << looking << told;
        QTest::newRow("512 MiB of gzip") << "gzip" << "en" << looking << told;
        QTest::newRow("German") << "drip" << "de_DE" << QStringLiteral("Suche nach der neuesten Version ...")
                                << QStringLiteral("Der Update-Server hat nicht rechtzeitig geantwortet.");
    }

    void slowAnswerEndsInTime()
    {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QString, looking);
        QFETCH(QString, told);
        QTranslator translator;
        QVERIFY(useLanguage(translator, language));
        KelvBoundedReply::setTimeLimits(2000, 2000);
        if (kind == QLatin1String("drip")) {
            m_server->routes[kCheckPath] = KelvLoopbackServer::dripped(genuineAnswer(), 500);
        } else {
            KelvLoopbackServer::Route gzip(200, gzipOfZeros(qint64(512) << 20), false, "Content-Encoding: gzip\r\n");
            QVERIFY(gzip.body.size() < (1 << 20));
            m_server->routes[kCheckPath] = gzip;
        }
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *info = control<QTextEdit>(checker, "textEditVersionInfo");
        QElapsedTimer clock;
        clock.start();
        KelvStallWatch watch;
        // The Update action asks as the user does.
        checker->check(1);
        QVERIFY(checker->container()->isVisible());
        QCOMPARE(info->toPlainText(), looking);
        QVERIFY(QTest::qWaitForWindowExposed(checker->container()));
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-looking-%1.png").arg(language));
        QTRY_COMPARE_WITH_TIMEOUT(info->toPlainText(), told, 30000);
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(watch.longest() < 1000, qPrintable(QString::number(watch.longest())));
        QVERIFY(checker->container()->isVisible());
        QVERIFY(!control<QPushButton>(checker, "pushButtonUpdate")->isVisible());
        QVERIFY(!KelvUpdateChecker::isNewest());
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-timed-out-%1.png").arg(language));
        QCoreApplication::removeTranslator(&translator);
        dropChecker();
    }

    // The installer may come slowly while it keeps coming, with its progress shown and
    // Cancel at hand; one that stalls, or a signature that trickles, is given up and told.
    void installerDownloadTimes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        const QString late = QStringLiteral("Critical Error|Failed to download the new Kelvari installer, please check "
                                            "your network connection.\nThe update server did not answer in time.");
        QTest::newRow("slow but moving") << "moving" << "Downloader|Download Finished:\n";
        QTest::newRow("stalled") << "stalled" << late;
        QTest::newRow("signature a byte a second") << "signature" << late;
    }

    void installerDownloadTimes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        // The whole-reply limit is shorter than the slow installer takes: only its idle
        // limit holds for it.
        KelvBoundedReply::setTimeLimits(1500, 1500);
        serveSigned(kInstallerPath, newInstaller());
        if (kind == QLatin1String("moving"))
            m_server->routes[kInstallerPath] = KelvLoopbackServer::dripped(newInstaller(), 300, 1500);
        else if (kind == QLatin1String("stalled"))
            m_server->routes[kInstallerPath] = {200, {}, true};
        else
            m_server->routes[QByteArray(kInstallerPath) + ".sig"] =
                KelvLoopbackServer::dripped(kelvTestSign(newInstaller()), 1000);
        QElapsedTimer clock;
        clock.start();
        QPointer<KelvUpdateDownloader> downloader = startGenuineDownload();
        QVERIFY(downloader);
        auto *bar = control<QProgressBar>(downloader, "progressBar");
        if (kind == QLatin1String("moving")) {
            QTRY_VERIFY(bar->value() > 0 && bar->value() < 100);
            QVERIFY(control<QPushButton>(downloader, "pushButtonCancle")->isVisible());
            QVERIFY(clock.elapsed() > 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(downloader.isNull(), 30000);
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(shown(m_messages.last()).startsWith(told), qPrintable(shown(m_messages.last())));
        QMap<QString, QByteArray> expected = usersFiles();
        if (kind == QLatin1String("moving")) {
            QVERIFY(clock.elapsed() > 1500);
            expected[QString::fromLatin1(kInstallerName)] = newInstaller();
        }
        QCOMPARE(folderContents(), expected);
    }

    // A second copy of the program that starts while the first downloads leaves the
    // first one's file alone, and the genuine installer arrives whole; also where no lock
    // can be taken at all.
    void secondCopyLeavesARunningDownloadAlone_data()
    {
        QTest::addColumn<bool>("locks");
        QTest::newRow("locks") << true;
        QTest::newRow("no locks (ENOLCK)") << false;
    }

    void secondCopyLeavesARunningDownloadAlone()
    {
        QFETCH(bool, locks);
        if (!locks)
            KelvVerifiedDownload::setLockCall(failingLock);
        const auto restore = qScopeGuard([] { KelvVerifiedDownload::setLockCall(nullptr); });
        QPointer<KelvUpdateDownloader> downloader;
        startHeldDownload(downloader);
        if (QTest::currentTestFailed())
            return;
        const QString temporary = temporaryInChosen();
        QVERIFY(QFileInfo(temporary).fileName().startsWith(QLatin1String(".kelvdownload-")));
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments{QString::fromLatin1(kSecondCopyStart)};
        if (!locks)
            arguments << QString::fromLatin1(kNoLocks);
        second.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(QFileInfo::exists(temporary));
        m_server->release(kInstallerPath, {200, newInstaller(), false});
        QTRY_VERIFY(downloader.isNull());
        QVERIFY2(shown(m_messages.last()).startsWith(QLatin1String("Downloader|Download Finished:\n")),
                 qPrintable(shown(m_messages.last())));
        QMap<QString, QByteArray> expected = usersFiles();
        expected[QString::fromLatin1(kInstallerName)] = newInstaller();
        QCOMPARE(folderContents(), expected);
    }

    // A file removed under a running download is told as such, not as a bad signature.
    void fileRemovedUnderADownloadIsToldAsSuch()
    {
        QPointer<KelvUpdateDownloader> downloader;
        startHeldDownload(downloader);
        if (QTest::currentTestFailed())
            return;
        const QString temporary = temporaryInChosen();
        QVERIFY(QFile::remove(temporary));
        m_server->release(kInstallerPath, {200, newInstaller(), false});
        QTRY_VERIFY(downloader.isNull());
        QCOMPARE(shown(m_messages.last()),
                 QStringLiteral("Critical Error|Failed to download the new Kelvari installer, please check your network "
                                "connection.\nThe downloaded file %1 was removed by something else before it could be "
                                "checked.")
                     .arg(temporary));
        QCOMPARE(folderContents(), usersFiles());
    }

    // Three checks at start-up that each bring a new, long, unsigned name for the same
    // verified version: the version is announced once, and the settings hardly grow. (A
    // name longer than any value of the answer's format is refused unread.)
    void newNamesDoNotGrowTheSettings()
    {
        dropChecker();
        QSettings settings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"));
        settings.remove(QStringLiteral("Announced Version"));
        // An old per-name key stays readable and is simply not looked at.
        settings.setValue(QStringLiteral("Version Update:1.9.6"), QStringLiteral("poped"));
        settings.sync();
        const qint64 before = QFileInfo(settings.fileName()).size();
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        auto *label = control<QLabel>(checker, "labelNewVersion");
        for (int check = 0; check < 3; ++check) {
            const QString name = QString(8000, QChar(u'a' + check));
            m_server->routes[kCheckPath] = {200, genuineAnswer(name), false};
            checker->check(0);
            QTRY_VERIFY(label->text().startsWith(QLatin1String("The newest version:")));
            QCOMPARE(label->text(), QStringLiteral("The newest version:") + name.left(39) + QChar(0x2026));
            QCOMPARE(checker->container() && checker->container()->isVisible(), check == 0);
            if (checker->container())
                checker->container()->hide();
        }
        settings.sync();
        const qint64 growth = QFileInfo(settings.fileName()).size() - before;
        QVERIFY2(growth < 10 * 1024, qPrintable(QString::number(growth)));
        QCOMPARE(settings.value(QStringLiteral("Announced Version")).toString(), QStringLiteral("5236"));
        // A check the user asks for shows it again.
        checkNow();
        QVERIFY(checker->container()->isVisible());
        dropChecker();
    }

    // Text from the server cannot reorder itself or break its line on screen: name, date
    // and change log reach the window without direction overrides or separators.
    void networkTextCannotReorderItself()
    {
        const QString rlo = QString(QChar(0x202e));
        const QString pdf = QString(QChar(0x202c));
        const QString lineSeparator = QString(QChar(0x2028));
        const QString name = rlo + QStringLiteral("exe.tnegru") + pdf + lineSeparator + QStringLiteral("1.9.6");
        const QString date = rlo + QStringLiteral("6202") + QString(QChar(0x2066)) + QStringLiteral("-05-01")
                             + QString(QChar(0x2069));
        const QString log = QStringLiteral("First fix.") + lineSeparator + rlo + QStringLiteral("txt.emdaer")
                            + QString(QChar(0x2029)) + QStringLiteral("\nSecond line.");
        m_server->routes[kCheckPath] = {200, genuineAnswer(name, date, log), false};
        KelvUpdateChecker *checker = checkNow();
        const QString label = control<QLabel>(checker, "labelNewVersion")->text();
        const QString shownLog = control<QTextEdit>(checker, "textEditVersionInfo")->toPlainText();
        QCOMPARE(label, QStringLiteral("The newest version:exe.tnegru 1.9.6"));
        QVERIFY2(shownLog.contains(QStringLiteral("Version:exe.tnegru 1.9.6\t Released at:6202-05-01")), qPrintable(shownLog));
        // The change log keeps its ordinary line break.
        QVERIFY2(shownLog.contains(QStringLiteral("First fix. txt.emdaer \nSecond line.")), qPrintable(shownLog));
        for (const QString &text : {label, shownLog, checker->changeLog()}) {
            for (const QChar c : text)
                QVERIFY2(!(c.unicode() >= 0x202a && c.unicode() <= 0x202e) && !(c.unicode() >= 0x2066 && c.unicode() <= 0x2069)
                             && c.unicode() != 0x2028 && c.unicode() != 0x2029,
                         qPrintable(QString::number(c.unicode(), 16)));
        }
        // Messages with texts from outside pass through the same rules.
        KelvMessageSink::showAsText(KelvMessageSink::Critical, rlo + QStringLiteral("Title"),
                                    QStringLiteral("a") + lineSeparator + rlo + QStringLiteral("b\nc") + QChar(0x85));
        QCOMPARE(shown(m_messages.last()), QStringLiteral("Title|a b\nc "));
        saveShot(checker->container()->grab().toImage(), QStringLiteral("update-bidi-name.png"));
        dropChecker();
    }

    // Versions compare part by part as numbers, wherever they are compared.
    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // -1, 0 or 1 as a is older, the same or newer; 2 when the two do not compare.
        QTest::addColumn<int>("order");
        QTest::newRow("1.10 after 1.9.6") << "1.10" << "1.9.6" << 1;
        QTest::newRow("1.9.6 before 1.10") << "1.9.6" << "1.10" << -1;
        QTest::newRow("2.0 is 2.0.0") << "2.0" << "2.0.0" << 0;
        QTest::newRow("02.1 is 2.1") << "02.1" << "2.1" << 0;
        QTest::newRow("a missing part is 0") << "2" << "2.0.1" << -1;
        QTest::newRow("revisions") << "5236" << "5235" << 1;
        QTest::newRow("no dots dropped") << "52.36" << "5235" << -1;
        QTest::newRow("largest part") << "18446744073709551615" << "18446744073709551614" << 1;
        QTest::newRow("empty") << "" << "1.0" << 2;
        QTest::newRow("letters") << "1.9b" << "1.9" << 2;
        QTest::newRow("letters only") << "abc" << "1" << 2;
        QTest::newRow("25 digits") << "1234567890123456789012345" << "1" << 2;
        QTest::newRow("a part past 64 bits") << "1.18446744073709551616" << "1" << 2;
        QTest::newRow("empty part") << "1..2" << "1.2" << 2;
        QTest::newRow("trailing dot") << "1.2." << "1.2" << 2;
        QTest::newRow("sign") << "+1" << "1" << 2;
        QTest::newRow("space") << "1. 2" << "1.2" << 2;
        QTest::newRow("other script's digits") << QString::fromUtf8("\u0661.2") << "1.2" << 2;
        QTest::newRow("16 parts") << "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16" << "1.2" << 1;
        QTest::newRow("17 parts") << "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17" << "1.2" << 2;
        QTest::newRow("zeros past 16 parts") << "5236" + QStringLiteral(".0").repeated(100) << "05236" << 0;
    }

    void versionsCompareAsNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(KelvVersion::compare(a, b).value_or(2), order);
        QCOMPARE(KelvVersion::compare(b, a).value_or(2), order == 2 ? 2 : -order);
        // One spelling for one version.
        if (order == 0)
            QCOMPARE(KelvVersion::normalised(a), KelvVersion::normalised(b));
        QCOMPARE(KelvVersion::normalised(a).isEmpty(), !KelvVersion::isVersion(a));
    }
};

// Run with kHangingDownload the program is the child of
// killedDownloadsLeftoverGoesAtTheNextDownload, with kSecondCopyStart the second copy of
// secondCopyLeavesARunningDownloadAlone, with kQuitWhileReading the child of
// quitWhileReadingEndsAtOnce; otherwise the test.
int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], kHangingDownload) == 0)
        return runHangingDownload(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], kSecondCopyStart) == 0)
        return runSecondCopyStart(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], kQuitWhileReading) == 0)
        return runQuitWhileReading(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestKelvUpdateCheck test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}


#include "tst_kelvupdatecheck.moc"
