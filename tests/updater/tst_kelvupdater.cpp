/*
 * Tests an updater end to end against a loopback HTTP server, with its download folder inside a
 * temporary directory. A test registers routes for the signed list and the file bodies, starts the
 * updater on a local and a remote list, and turns the event loop until a quit code arrives or the
 * window says the update finished. It then compares what was requested, what lies on disk and
 * which message was shown. Message boxes go to a handler that records them and gives the answer
 * the test has set. Directory, server and recorded state are renewed before each test, and the
 * updater is destroyed before they are replaced. The tests near the end run the built program as a
 * process of its own, to kill it midway or start it twice.
 */
#include "KelvAppTestSupport.h"
#include "KelvBoundedReply.h"
#include "KelvDownloader.h"
#include "KelvHostileXml.h"
#include "KelvMessageSeam.h"
#include "KelvPeakMemory.h"
#include "KelvTestSigning.h"
#include "KelvUpdateList.h"
#include "KelvUpdater.h"
#include "KelvUpdaterUI.h"
#include "KelvVerifiedDownload.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A file list of <Item path time [type] url size sha256> entries: the size and digest
// are the body's, which a fetched entry must be served with.
struct ListEntry {
    // The defaulted body lets a test write a three-value entry where no content matters: the list
    // then gives size 0 and the digest of no bytes.
    ListEntry(const QString &path, const QString &time, const QString &type, const QByteArray &body = QByteArray())
        : path(path)
        , time(time)
        , type(type)
        , body(body)
    {
    }
    QString path;
    QString time;
    QString type;
    QByteArray body;
};

// Builds the list text the updater reads. The entry {"newer/n.txt", t1, {}, "new"} becomes an Item
// with size="3", the SHA-256 of "new" and a url of urlBase + "/newer/n.txt". Values are written
// without XML escaping, so a path with a quote or an ampersand would break the list. The text in
// extra goes in raw as the first child of the root, which is how a test plants a comment there.
QByteArray listXml(const QList<ListEntry> &entries, const QString &urlBase, const QByteArray &extra = QByteArray())
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<files>\n" + extra;
    for (const ListEntry &entry : entries) {
        // The md5 is the same fixed text in every entry; size and sha256 are the values derived
        // from the body.
        xml += "  <Item path=\"" + entry.path.toUtf8() + "\" time=\"" + entry.time.toUtf8() + "\" md5=\"x\" size=\""
               + QByteArray::number(entry.body.size()) + "\" sha256=\""
               + QCryptographicHash::hash(entry.body, QCryptographicHash::Sha256).toHex() + "\"";
        // A plain file gets no type attribute at all rather than an empty one.
        if (!entry.type.isEmpty())
            xml += " type=\"" + entry.type.toUtf8() + "\"";
        xml += " url=\"" + (urlBase + QLatin1Char('/') + entry.path).toUtf8() + "\"/>\n";
    }
    return xml + "</files>\n";
}

// This serves both as the route of the list and as the prefix by which fetchedFiles() leaves out
// the list and its signature.
const char kListPath[] = "/updateBase/filelist.xml";

} // namespace

// Qt Test calls the private slots as tests, except init, cleanup and initTestCase, which it runs
// around them. A slot ending in _data supplies the rows for the slot of the same name, which then
// runs once per row with init and cleanup around it.
class TestKelvUpdater : public QObject
{
    Q_OBJECT

private:
    // The messages the updater asked to show, oldest first; init() empties it.
    QList<KelvMessageSeam::Message> m_messages;
    // What the handler returns to the updater for a question. A test may change it between two
    // clicks.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KelvLoopbackServer> m_server;
    std::unique_ptr<KelvUpdater> m_updater;
    // It stays -1 until quitRequested arrives, so a value of 0 or more means that the updater gave
    // up or ended the program.
    int m_quitCode = -1;

    // The trailing slash is part of the value, as the tests append relative paths to it directly.
    QString base() const { return m_dir->filePath(QStringLiteral("downloadtemp")) + QLatin1Char('/'); }

    // Registers a body and, beside it at path + ".sig", the signature over exactly these bytes.
    // With signedBody false no route is set for the signature, and the test decides what is
    // answered there. Calling it again for the same path replaces both, which is how a test swaps
    // in other signed content.
    void serve(const QByteArray &path, const QByteArray &body, bool signedBody = true)
    {
        m_server->routes[path] = {200, body, false};
        if (signedBody)
            m_server->routes[path + ".sig"] = {200, kelvTestSign(body), false};
    }

    // Starts an updater on the local list (none when null) and the remote one, served
    // signed unless told otherwise.
    void startUpdater(const QByteArray &local, const QByteArray &remote, bool signedList = true)
    {
        // Null and empty differ here: a default QByteArray writes no local list, while an empty
        // text that is not null would write an empty file.
        if (!local.isNull())
            QVERIFY(writeFile(m_dir->filePath(QStringLiteral("filelist.xml")), local));
        serve(kListPath, remote, signedList);
        m_updater = std::make_unique<KelvUpdater>();
        // The signal is just recorded, so the test process goes on and can look at the code
        // afterwards.
        connect(m_updater.get(), &KelvUpdater::quitRequested, this, [this](int code) { m_quitCode = code; });
        m_updater->setLocalListName(m_dir->filePath(QStringLiteral("filelist.xml")));
        m_updater->setRemoteAddress(m_server->url() + QLatin1String(kListPath));
        m_updater->setBaseFolder(base());
        m_updater->start();
        // Several tests replace the list's routes right after this method returns and expect the
        // updater to meet the new ones. Nothing here may therefore wait or turn the event loop,
        // and the task still reads as it did at the start.
        QCOMPARE(m_updater->window()->task(), QStringLiteral("Check for update"));
    }

    // The same, waiting until the updater finished or gave up.
    void runUpdater(const QByteArray &local, const QByteArray &remote, bool signedList = true)
    {
        startUpdater(local, remote, signedList);
        // Both outcomes end the wait, so a run that fails where success was expected shows up in
        // the next comparison with its message instead of as a timeout.
        QTRY_VERIFY(m_quitCode >= 0 || m_updater->window()->task() == QStringLiteral("Update finished"));
    }

    // The built program laid out in the test's folder, its list's address on the server,
    // where the list is held unanswered; its path.
    QString layOutProgram()
    {
        // The program is copied next to a settings/config.ini of its own, so that it reads this
        // address and keeps its downloadtemp folder inside the test's directory. An empty string
        // tells the caller that the copy or the settings file could not be written.
        const QString program = m_dir->filePath(QStringLiteral("KelvUpdater"));
        // The last value holds the answer back: the program stays at the list request, a known
        // point at which a test can kill it or start a second one.
        m_server->routes[kListPath] = {200, {}, true};
        if (!QFile::copy(QStringLiteral(KELV_UPDATER_PROGRAM), program)
            || !writeFile(m_dir->filePath(QStringLiteral("settings/config.ini")),
                          "[Server]\nUpdater_List=" + (m_server->url() + QLatin1String(kListPath)).toUtf8() + "\n"))
            return QString();
        return program;
    }

    // The paths fetched after the list and its signature, signatures left out.
    QStringList fetchedFiles() const
    {
        // The order is that of the requests, so a comparison also checks the order of the
        // downloads. The leading slash is cut, turning "/newer/n.txt" into "newer/n.txt" to match
        // the paths in the list.
        QStringList files;
        for (const QByteArray &path : m_server->requestPaths()) {
            if (!path.startsWith(kListPath) && !path.endsWith(".sig"))
                files << QString::fromUtf8(path.mid(1));
        }
        return files;
    }

    // A file that cannot be opened gives "<missing>", so it cannot be mistaken for one that exists
    // but is empty.
    QByteArray contents(const QString &relative) const
    {
        QFile file(base() + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every file below the base folder, relative to it.
    QStringList filesBelowBase() const
    {
        // Hidden files are included because the temporary downloads start with a dot; without them
        // a leftover would go unnoticed. Folders are not listed, so tests check those separately.
        // Sorting makes the result independent of the order in which the file system lists its
        // entries.
        QStringList files;
        QDirIterator it(base(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(base()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // Title and text are joined by a bar, as in "Download err|Click OK to exit"; an empty string
    // means that no message was shown. The informative text is not part of it and is compared on
    // its own.
    QString lastMessage() const
    {
        return m_messages.isEmpty() ? QString() : m_messages.last().title + QLatin1Char('|') + m_messages.last().text;
    }

private slots:
    // Qt Test runs this before each test and each data row, so no row sees the files, routes or
    // messages of the one before.
    void init()
    {
        m_messages.clear();
        m_answer = QMessageBox::Ok;
        m_quitCode = -1;
        // The handler reads m_answer when it is called, not when it is installed, which lets
        // cancelAsksFirst() answer No and then Yes.
        KelvMessageSeam::setHandler([this](const KelvMessageSeam::Message &message) {
            m_messages << message;
            return m_answer;
        });
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<KelvLoopbackServer>();
    }

    // Runs once before the other tests and pins the default limits. cleanup() puts the same two
    // numbers back, so a change of the defaults has to be made in both places.
    void initTestCase()
    {
        QCOMPARE(KelvBoundedReply::requestTimeLimit(), 20000);
        QCOMPARE(KelvBoundedReply::idleTimeLimit(), 30000);
    }

    // Runs even after a failed test. The updater goes first, while its handler, server and folder
    // still exist. The time limits are shared by the whole process, so the short ones set by
    // slowListEndsInTime() would otherwise carry over into later tests.
    void cleanup()
    {
        m_updater.reset();
        KelvMessageSeam::setHandler({});
        KelvBoundedReply::setTimeLimits(20000, 30000);
    }

    // What each attribute reads as, and the child nodes that make a list invalid.
    void listReading_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("valid");
        // This counts the entries in the list after parsing, also when the list is invalid: an
        // Item read before the offending node stays in it.
        QTest::addColumn<int>("entries");
        // The first Item carries every attribute, with the type in capitals and a digest of 64 hex
        // digits. The second has just a digest that is one digit short.
        QTest::newRow("items") << QByteArray("<l><Item path='a/b.txt' time='2026-01-02 03:04:05' md5='m' type='DIR' "
                                             "url='http://h/x' size='12' sha256='" + QByteArray(64, 'A')
                                             + "'/><Item sha256='" + QByteArray(63, 'a') + "'/></l>")
                               << true << 2;
        QTest::newRow("comment") << QByteArray("<l><Item path='a'/><!-- note --></l>") << false << 1;
        QTest::newRow("other element") << QByteArray("<l><Item path='a'/><File path='b'/></l>") << false << 1;
        // The text comes before the Item, so reading stops with no entry, while the two rows above
        // had already taken one.
        QTest::newRow("text") << QByteArray("<l>words<Item path='a'/></l>") << false << 0;
        QTest::newRow("not xml") << QByteArray("<l><Item path='a'>") << false << 0;
        // A root without children is a valid list, which the other tests rely on when they pass
        // listXml({}, ...) as their local list.
        QTest::newRow("empty list") << QByteArray("<l/>") << true << 0;
    }

    void listReading()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, valid);
        QFETCH(int, entries);
        const QString path = m_dir->filePath(QStringLiteral("list.xml"));
        QVERIFY(writeFile(path, xml));
        KelvUpdateList list;
        QCOMPARE(list.parse(path), valid);
        QCOMPARE(list.size(), entries);
        // Bad content is reported through the return value alone; a file that cannot be opened
        // also shows a message, as listFileMissing() checks.
        QVERIFY(m_messages.isEmpty());
        // The attribute checks below fit just the row with two entries; for the others index 1
        // would lie outside the list.
        if (QByteArray(QTest::currentDataTag()) != "items")
            return;
        const KelvUpdateItem &item = list.at(0);
        QCOMPARE(item.path, QStringLiteral("a/b.txt"));
        // Times in the list are read as UTC, so the comparison of local and remote entries does
        // not depend on the time zone of the machine.
        QCOMPARE(item.time, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // The row says 'DIR', and other tests write "dir": the type is recognised in either case.
        QVERIFY(item.isDir);
        QCOMPARE(item.url, QStringLiteral("http://h/x"));
        QCOMPARE(item.size, 12);
        // Two hex digits make one byte, so 64 times 'A' becomes 32 bytes of 0xAA; capitals are
        // accepted.
        QCOMPARE(item.sha256, QByteArray(32, '\xaa'));
        const KelvUpdateItem &bare = list.at(1);
        // Absent attributes leave an empty text, an invalid time and a plain file instead of
        // making the list invalid.
        QVERIFY(bare.path.isEmpty() && bare.url.isEmpty() && !bare.time.isValid() && !bare.isDir);
        QCOMPARE(bare.size, 0);
        // 63 hex digits are no digest.
        QVERIFY(bare.sha256.isEmpty());
    }

    void listFileMissing()
    {
        // Here the failure is both returned and shown, with the path at the end of the text so
        // that the user can tell which file is meant.
        KelvUpdateList list;
        const QString path = m_dir->filePath(QStringLiteral("absent.xml"));
        QVERIFY(!list.parse(path));
        QCOMPARE(lastMessage(), QStringLiteral("Critical Error|Cannot open file ") + path);
    }

    void timeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // In much of Europe the clocks skip this very half hour on that night. It must still be
        // valid, since the text is read as UTC, where the hour exists.
        QTest::newRow("stamp") << "2026-03-29 02:30:00" << true;
        QTest::newRow("date only") << "2026-03-29" << false;
        QTest::newRow("iso T") << "2026-03-29T02:30:00" << false;
        // This row has the right shape but names no real date, so matching the pattern is not
        // enough.
        QTest::newRow("month 13") << "2026-13-01 00:00:00" << false;
        QTest::newRow("empty") << "" << false;
    }

    void timeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(KelvUpdateItem::parseTime(text).isValid(), valid);
    }

    // Forward from the start, then backward; nothing found gives index 0.
    void lookup()
    {
        const QString path = m_dir->filePath(QStringLiteral("list.xml"));
        QVERIFY(writeFile(path, "<l><Item path='a'/><Item path='b'/><Item path='c'/><Item path='b'/></l>"));
        KelvUpdateList list;
        QVERIFY(list.parse(path));
        // The list is a, b, c, b at indexes 0 to 3. Looking for b from 2 goes forward to 3, past
        // the nearer one at 1. Looking for a from 3 finds nothing ahead and turns back to 0. The
        // starts 99 and -5 lie outside the list and must still work: c is found at 2 and b at 1.
        const struct {
            const char *path;
            int start;
            bool found;
            int index;
        } cases[] = {{"b", 0, true, 1}, {"b", 2, true, 3}, {"a", 3, true, 0}, {"c", 99, true, 2},
                     {"b", -5, true, 1}, {"z", 2, false, 0}};
        for (const auto &c : cases) {
            KelvUpdateItem key;
            key.path = QLatin1String(c.path);
            // Both outputs start with values that would fail the comparison, so find() has to
            // write them even when it finds nothing.
            bool found = !c.found;
            int index = -1;
            const KelvUpdateItem item = list.find(key, &found, &index, c.start);
            QCOMPARE(found, c.found);
            QCOMPARE(index, c.index);
            // Without a match the returned item has an empty path, not that of some neighbouring
            // entry.
            QCOMPARE(item.path, c.found ? key.path : QString());
        }
    }

    void safePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "bin/Kelvari" << true;
        // Two dots are refused just as a whole path part; inside a name such as "..b" or "c..d"
        // they are ordinary characters.
        QTest::newRow("dots in a name") << "a/..b/c..d" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("parent inside") << "a/../../x" << false;
        // A backslash counts as a separator on every platform, so this is read as a, .. and x and
        // refused like its form with slashes.
        QTest::newRow("backslash parent") << "a\\..\\x" << false;
        QTest::newRow("absolute") << "/etc/x" << false;
        QTest::newRow("absolute backslash") << "\\x" << false;
        QTest::newRow("drive") << "C:/x" << false;
        // A colon is refused in later parts too, not just as a drive letter at the start of the
        // path.
        QTest::newRow("drive later") << "a/d:x" << false;
    }

    void safePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, safe);
        KelvUpdateItem item;
        item.path = path;
        QCOMPARE(item.hasSafePath(), safe);
    }

    // Identical lists need nothing after the list itself; the total bar is full at once.
    void identicalListsFinishAtOnce()
    {
        // The same bytes serve as local and remote list. No body is registered for the two files,
        // as neither should be requested.
        const QByteArray list = listXml({{"a.txt", "2026-01-01 10:00:00", {}}, {"sub/b.txt", "2026-01-01 10:00:00", {}}},
                                        m_server->url());
        runUpdater(list, list);
        QCOMPARE(m_updater->window()->task(), QStringLiteral("Update finished"));
        // The signature is fetched even though nothing has changed, since the list is verified
        // before it is compared.
        QCOMPARE(m_server->requestPaths(), QList<QByteArray>({kListPath, QByteArray(kListPath) + ".sig"}));
        QCOMPARE(m_updater->window()->totalProgress(), 100);
        QCOMPARE(m_updater->window()->findChild<QPushButton *>("finishBtn")->isEnabled(), true);
        QCOMPARE(m_updater->window()->findChild<QPushButton *>("cancelBtn")->isEnabled(), false);
        // The verified remote list itself stays in the base folder.
        QCOMPARE(filesBelowBase(), QStringList({"filelist.xml"}));
        QVERIFY(m_messages.isEmpty());
        saveShot(m_updater->window()->grab().toImage(), QStringLiteral("updater-finished.png"));
        // Finish is enabled once the update has ended, and clicking it closes the window.
        QTest::mouseClick(m_updater->window()->findChild<QPushButton *>("finishBtn"), Qt::LeftButton);
        QVERIFY(!m_updater->window()->isVisible());
    }

    // Newer and missing entries are fetched into the base folder, in the remote order;
    // a reversed local list still matches every path.
    void changedEntriesAreFetched()
    {
        // The two times lie one second apart, the smallest step the format can express.
        const QString t0 = QStringLiteral("2026-01-01 10:00:00");
        const QString t1 = QStringLiteral("2026-01-01 10:00:01");
        const QByteArray local = listXml({{"zeta.txt", t0, {}}, {"same.txt", t0, {}}, {"newer/n.txt", t0, {}},
                                          {"older.txt", t1, {}}, {"olddir", t0, "dir"}},
                                         m_server->url());
        // Compared with the local list, older.txt is older and same.txt and zeta.txt are equal, so
        // all three are skipped. newer/n.txt is one second newer and is fetched. fresh/f.txt is
        // unknown locally and is fetched although its time cannot be read. made and olddir are
        // folders and are just created.
        const QByteArray remote = listXml({{"older.txt", t0, {}}, {"newer/n.txt", t1, {}, "new"}, {"same.txt", t0, {}},
                                           {"fresh/f.txt", "not a time", {}, "fresh"}, {"made", t0, "DIR"},
                                           {"olddir", t1, "dir"}, {"zeta.txt", t0, {}}},
                                          m_server->url());
        serve("/newer/n.txt", "new");
        serve("/fresh/f.txt", "fresh");
        runUpdater(local, remote);
        QCOMPARE(lastMessage(), QString());
        // The bodies of the skipped files are not served, and a request for one of them would
        // appear in this list.
        QCOMPARE(fetchedFiles(), QStringList({"newer/n.txt", "fresh/f.txt"}));
        QCOMPARE(contents(QStringLiteral("newer/n.txt")), QByteArray("new"));
        QCOMPARE(contents(QStringLiteral("fresh/f.txt")), QByteArray("fresh"));
        // Folders are created, never fetched, even when newer.
        QVERIFY(QFileInfo(base() + QStringLiteral("made")).isDir());
        QVERIFY(QFileInfo(base() + QStringLiteral("olddir")).isDir());
        QCOMPARE(filesBelowBase(), QStringList({"filelist.xml", "fresh/f.txt", "newer/n.txt"}));
        // Two of seven entries were downloaded and the bar is still full: skipped files and
        // created folders count towards the total.
        QCOMPARE(m_updater->window()->totalProgress(), 100);
        QCOMPARE(m_updater->window()->currentProgress(), 100);
    }

    // Entries that climb out of the base folder or name a root or a drive write nothing
    // and count as done.
    void unsafeEntriesWriteNothing()
    {
        const QString t = QStringLiteral("2026-01-01 10:00:00");
        // This is where three of the entries would land: "../escaped.txt", "a/../../escaped.txt"
        // and the absolute path all name this one file, so a single existence check covers them.
        const QString outside = QFileInfo(m_dir->filePath(QStringLiteral("escaped.txt"))).absoluteFilePath();
        const QByteArray remote = listXml({{"../escaped.txt", t, {}}, {"a/../../escaped.txt", t, {}},
                                           {"../escaped", t, "dir"}, {outside, t, {}}, {"C:/escaped.txt", t, {}},
                                           {"ok.txt", t, {}, "ok"}},
                                          m_server->url());
        serve("/ok.txt", "ok");
        m_server->replyBody = "should never be fetched";
        // An empty local list makes every remote entry count as new, so it is the path that keeps
        // the others from being fetched, not their time.
        runUpdater(listXml({}, m_server->url()), remote);
        QCOMPARE(lastMessage(), QString());
        // The refused entries are dropped before any request, not after their download.
        QCOMPARE(fetchedFiles(), QStringList({"ok.txt"}));
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("escaped"))));
        QCOMPARE(filesBelowBase(), QStringList({"filelist.xml", "ok.txt"}));
        // If refused entries did not count as done, the bar would stop short and the update would
        // not finish.
        QCOMPARE(m_updater->window()->totalProgress(), 100);
    }

    // A symbolic link already inside the base folder is followed to where it leads: an
    // entry that would land outside writes nothing there and counts as done, like one
    // that climbs out with "..".
    void linksOutOfTheBaseAreRefused()
    {
        const QString t0 = QStringLiteral("2026-01-01 10:00:00");
        const QString outside = m_dir->filePath(QStringLiteral("outside"));
        QVERIFY(writeFile(outside + QStringLiteral("/victim.txt"), "the user's own"));
        QVERIFY(QDir().mkpath(base() + QStringLiteral("inner")));
        // QFile::link() takes the target first and the name of the link second: "away" in the base
        // folder leads to the outside folder.
        QVERIFY(QFile::link(outside, base() + QStringLiteral("away")));
        QVERIFY(QFile::link(outside + QStringLiteral("/victim.txt"), base() + QStringLiteral("victim.txt")));
        // Nothing exists at the target of this link. Creating a folder or file through it would
        // bring "nowhere" into being, which is checked further down.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), base() + QStringLiteral("dangling")));
        // A link that stays inside is fine.
        QVERIFY(QFile::link(base() + QStringLiteral("inner"), base() + QStringLiteral("here")));
        // Followed through the links, away/new.txt and away/sub would be made in the outside
        // folder, victim.txt and away/victim.txt would overwrite the user's file, and the two
        // dangling entries would create "nowhere". Just here/ok.txt ends inside the base folder,
        // as inner/ok.txt.
        const QByteArray remote =
            listXml({{"away/new.txt", t0, {}, "x"}, {"away/sub", t0, "dir"}, {"victim.txt", t0, {}, "x"},
                     {"away/victim.txt", t0, {}, "x"}, {"dangling/x.txt", t0, {}, "x"}, {"dangling", t0, "dir"},
                     {"here/ok.txt", t0, {}, "ok"}},
                    m_server->url());
        serve("/here/ok.txt", "ok");
        m_server->replyBody = "should never be fetched";
        runUpdater(listXml({}, m_server->url()), remote);
        QCOMPARE(lastMessage(), QString());
        QCOMPARE(fetchedFiles(), QStringList({"here/ok.txt"}));
        // Listing the whole outside folder catches a new file, the folder "sub" and a hidden
        // temporary file alike.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"victim.txt"}));
        QFile victim(outside + QStringLiteral("/victim.txt"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("the user's own"));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("nowhere"))));
        // The file is read under its real folder, which shows that the link "here" was followed
        // and not replaced.
        QCOMPARE(contents(QStringLiteral("inner/ok.txt")), QByteArray("ok"));
        QCOMPARE(m_updater->window()->totalProgress(), 100);

        // The downloader itself refuses such a target too.
        KelvDownloader downloader;
        downloader.setBaseFolder(base());
        QSignalSpy done(&downloader, &KelvDownloader::done);
        QSignalSpy refused(&downloader, &KelvDownloader::openFileError);
        downloader.get(m_server->url() + QStringLiteral("/x"), QStringLiteral("away/new.txt"));
        // Both signals are there without the event loop having turned, so get() refuses the target
        // before it returns. The true that done carries goes with the error.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), true);
        QCOMPARE(refused.size(), 1);
        QVERIFY(downloader.errorText().contains(QLatin1String("leads out of the download folder")));
        QVERIFY(!downloader.staysInside(QStringLiteral("dangling/x.txt")));
        QVERIFY(!downloader.staysInside(QStringLiteral("victim.txt")));
        QVERIFY(!downloader.staysInside(QStringLiteral("../x.txt")));
        // Folders that do not exist yet are no obstacle: what decides is where the part of the
        // path that does exist leads.
        QVERIFY(downloader.staysInside(QStringLiteral("here/new/deeper.txt")));
        QVERIFY(downloader.staysInside(QStringLiteral("fresh/file.txt")));
    }

    // A target holding a control character is refused before anything is sent or made: a
    // NUL would cut the name short where the system reads it, naming another file.
    void controlCharactersInTargetsAreRefused()
    {
        // With the folder in place, a refusal can come from the name alone and not from a folder
        // that is not there.
        QVERIFY(QDir().mkpath(base()));
        // The names hold a line feed, a NUL, a DEL (0x7f) and a tab. The tab sits in a folder
        // part, so the whole target is looked at and not just the last name.
        const QStringList names = {QStringLiteral("a\nb.txt"), QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt"),
                                   QStringLiteral("a\x7f.txt"), QStringLiteral("a\tb/c.txt")};
        for (const QString &name : names) {
            KelvVerifiedDownload download;
            QSignalSpy finished(&download, &KelvVerifiedDownload::finished);
            // The refusal is told by the return value and errorText(); finished is not emitted, so
            // a caller must not wait for it after start() has returned false.
            QVERIFY(!download.start(QUrl(m_server->url() + QStringLiteral("/a")), base() + name));
            QCOMPARE(download.errorText(), QStringLiteral("The file name holds a control character."));
            QVERIFY(finished.isEmpty());
        }
        // The tilde is 0x7e, right below DEL, and a letter outside ASCII is no control character
        // either, so ordinary names pass.
        QVERIFY(!KelvVerifiedDownload::holdsControlCharacter(QString::fromUtf8("plain n\u00e4me ~.txt")));
        // Turning the event loop for a moment gives a request sent by mistake the time to reach
        // the server before its absence is checked.
        QTest::qWait(50);
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(filesBelowBase(), QStringList());
    }

    // Each failure ends the program with its message and keeps no unverified file.
    void failuresEndWithTheirMessage_data()
    {
        // This names the fault that the test sets up. The message is the title and text of the
        // box, and the reason is a piece of its informative text.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        const QString download = QStringLiteral("Download err|Click OK to exit");
        QTest::newRow("404") << "404" << download << "Not Found";
        QTest::newRow("bad signature") << "bad signature" << download << "signature is not valid";
        QTest::newRow("no signature") << "no signature" << download << "no signature";
        // The comment is in the list before it is signed, so the list passes its verification and
        // is refused by the parser.
        QTest::newRow("comment in remote list")
            << "comment" << "Error|Remote XML format incorrect, click OK to exit" << "";
        QTest::newRow("local list missing")
            << "no local list" << "Error|Local XML format incorrect, click OK to exit" << "";
        // A list that fails its verification says so, not that the server is out of reach.
        const QString unverified = QStringLiteral("Verification failed|The file list from the server failed "
                                                  "verification.\n Click OK to exit");
        QTest::newRow("unsigned list") << "unsigned list" << unverified << "no signature";
        QTest::newRow("badly signed list") << "badly signed list" << unverified << "signature is not valid";
        QTest::newRow("list not found")
            << "list not found"
            << "Cannot connect to server|We encountered a problem to connect the server, please try later.\n Click OK to exit"
            << "";
        QTest::newRow("target is a folder") << "folder" << download << "Cannot write";
        // Each file is bound to its entry of the signed list by its size and SHA-256.
        QTest::newRow("another signed file") << "swapped" << download << "SHA-256";
        QTest::newRow("longer than listed") << "longer" << download << "longer than";
        QTest::newRow("entry without a digest") << "no digest" << download << "no size and SHA-256";
    }

    void failuresEndWithTheirMessage()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        const QString t = QStringLiteral("2026-01-01 10:00:00");
        // The first file is sound in every row. Faults in a download are placed in the second, so
        // the test also shows what becomes of a file that is already finished.
        QByteArray remote = listXml({{"first.txt", t, {}, "one"}, {"second.txt", t, {}, "two"}}, m_server->url(),
                                    failure == QLatin1String("comment") ? "<!-- c -->" : "");
        serve("/first.txt", "one");
        serve("/second.txt", "two");
        // The text "own" is validly signed and has three bytes like "two", so neither signature
        // nor size gives it away; the digest in the list does.
        if (failure == QLatin1String("swapped"))
            serve("/second.txt", "own");
        // The list gives 3 bytes and the server sends 12, again with a valid signature.
        if (failure == QLatin1String("longer"))
            serve("/second.txt", "two and more");
        // The digest is taken out before startUpdater() signs the list, so the list itself still
        // verifies and the entry is what gets refused.
        if (failure == QLatin1String("no digest"))
            remote.replace("sha256=\"" + QCryptographicHash::hash("two", QCryptographicHash::Sha256).toHex() + "\"", "");
        if (failure == QLatin1String("404"))
            m_server->routes["/second.txt"] = {404, "gone", false};
        // This is a genuine signature, but over other bytes.
        if (failure == QLatin1String("bad signature"))
            m_server->routes["/second.txt.sig"] = {200, kelvTestSign("other"), false};
        if (failure == QLatin1String("no signature"))
            m_server->routes["/second.txt.sig"] = {404, {}, false};
        // A folder already bears the name of the target, so the finished file cannot be put in its
        // place.
        if (failure == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(base() + QStringLiteral("second.txt")));
        startUpdater(failure == QLatin1String("no local list") ? QByteArray() : listXml({}, m_server->url()), remote,
                     failure != QLatin1String("unsigned list"));
        // These routes can be changed only after startUpdater(), which registers the list and its
        // signature itself and would overwrite them. The updater has started by then but has not
        // yet been answered.
        if (failure == QLatin1String("unsigned list"))
            m_server->routes[QByteArray(kListPath) + ".sig"] = {404, {}, false};
        if (failure == QLatin1String("badly signed list"))
            m_server->routes[QByteArray(kListPath) + ".sig"] = {200, kelvTestSign("another list"), false};
        if (failure == QLatin1String("list not found"))
            m_server->routes[kListPath] = {404, {}, false};
        QTRY_VERIFY(m_quitCode >= 0 || m_updater->window()->task() == QStringLiteral("Update finished"));
        QCOMPARE(m_quitCode, 1);
        QCOMPARE(lastMessage(), message);
        QVERIFY2(m_messages.last().informativeText.contains(reason), qPrintable(m_messages.last().informativeText));
        // In the "folder" row second.txt does exist, but as a folder, and filesBelowBase() lists
        // files alone.
        QVERIFY(!filesBelowBase().contains(QStringLiteral("second.txt")));
        for (const QString &file : filesBelowBase())
            QVERIFY2(!file.endsWith(QLatin1String(".part")) && !file.contains(QLatin1String(".kelvdownload-")),
                     qPrintable(file));
        // What was downloaded and verified before the failure is kept; the updater does not roll
        // it back.
        if (message.startsWith(QLatin1String("Download err")))
            QCOMPARE(contents(QStringLiteral("first.txt")), QByteArray("one"));
    }

    // Cancel asks first: No goes on, Yes closes the window and stops the download,
    // leaving no partial file.
    void cancelAsksFirst()
    {
        const QString t = QStringLiteral("2026-01-01 10:00:00");
        // The answer is held back, so the download is still running whenever the test gets round
        // to clicking Cancel.
        m_server->routes["/slow.txt"] = {200, {}, true};
        startUpdater(listXml({}, m_server->url()), listXml({{"slow.txt", t, {}}}, m_server->url()));
        KelvUpdaterUI *window = m_updater->window();
        // The request shows that the list has been verified and read and the updater has moved on
        // to the file.
        QTRY_COMPARE(fetchedFiles(), QStringList({"slow.txt"}));
        QCOMPARE(window->task(), QStringLiteral("Start downloading"));
        // The body goes to a temporary file of the updater's own making beside the target.
        QCOMPARE(filesBelowBase().size(), 2);
        // The list is sorted and a dot comes before letters, so the temporary file stands ahead of
        // filelist.xml.
        QVERIFY(filesBelowBase().constFirst().startsWith(QLatin1String(".kelvdownload-")));
        saveShot(window->grab().toImage(), QStringLiteral("updater-downloading.png"));
        // The current bar follows the transfer; an unknown total makes it busy.
        auto *current = window->findChild<QProgressBar *>("currentProgressBar");
        // The slot is called directly, as the held answer brings no progress of its own. A total
        // of -1 means the length is not known, and a QProgressBar whose minimum and maximum are
        // both 0 shows itself as busy.
        m_updater->onCurrentDownloadProgress(10, -1);
        QCOMPARE(current->maximum(), 0);
        m_updater->onCurrentDownloadProgress(50, 200);
        QCOMPARE(current->maximum(), 100);
        // The bar counts in percent: 50 of 200 bytes gives 25 of 100, whatever the size of the
        // file.
        QCOMPARE(current->value(), 25);

        auto *cancel = window->findChild<QPushButton *>("cancelBtn");
        // No leaves the window open and the download as it was; the checks up to the next answer
        // belong to this first click.
        m_answer = QMessageBox::No;
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        const KelvMessageSeam::Message question = m_messages.first();
        QCOMPARE(question.title, QStringLiteral("Alert"));
        QCOMPARE(question.text, QStringLiteral("Do you really want to cancel the update progress?"));
        QCOMPARE(question.informativeText, QStringLiteral("Yes to cancel, No to resume update."));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QVERIFY(window->isVisible());

        m_answer = QMessageBox::Yes;
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        // The temporary file is gone, while the list, which was verified before the download
        // began, stays.
        QCOMPARE(filesBelowBase(), QStringList({"filelist.xml"}));
        QCOMPARE(m_messages.size(), 2);
        // Cancelling closes the window without asking for a quit code, unlike the failures, which
        // request 1.
        QCOMPARE(m_quitCode, -1);
    }

    // The updater speaks the language of ./settings/config.ini through its compiled-in
    // translation, the shared download's failure reasons included.
    void speaksTheConfiguredLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<QString>("unverified");
        QTest::newRow("German") << "de_DE" << "Aktualisierung abgeschlossen"
                                << QString::fromUtf8("Der Download wurde abgebrochen.")
                                << QString::fromUtf8("Prüfung fehlgeschlagen");
        QTest::newRow("simplified Chinese") << "zh_CN" << QString::fromUtf8("更新完成")
                                            << QString::fromUtf8("下载已取消。") << QString::fromUtf8("验证失败");
    }

    void speaksTheConfiguredLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, finished);
        QFETCH(QString, cancelled);
        QFETCH(QString, unverified);
        // The language key stands at the top of the file, outside any section, whereas the address
        // of the list belongs to [Server].
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("settings/config.ini")),
                          "language=" + language.toLatin1() + "\n"));
        // The settings are looked up relative to the current directory, so the test steps into its
        // own folder. It goes back before comparing the language, so that a mismatch there does
        // not leave later tests in a folder that is about to be removed.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        const QString configured = KelvUpdater::configuredLanguage();
        // Without an address of the user's own the list is fetched over https.
        QCOMPARE(QUrl(KelvUpdater::configuredRemoteAddress()).scheme(), QStringLiteral("https"));
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(configured, language);

        // The caller owns the returned translator and has to keep it for as long as the language
        // is wanted.
        std::unique_ptr<QTranslator> translator(KelvUpdater::installTranslator(configured));
        QVERIFY(translator);
        QCOMPARE(QCoreApplication::translate("KelvUpdaterUI", "Update finished"), finished);
        // The context is the name of the class that holds the text. The three contexts tested here
        // show that one translation covers the window, the shared download and the updater itself.
        QCOMPARE(QCoreApplication::translate("KelvVerifiedDownload", "The download was cancelled."), cancelled);
        QCOMPARE(QCoreApplication::translate("KelvUpdater", "Verification failed"), unverified);
        translator.reset(); // out of the application again
        QCOMPARE(QCoreApplication::translate("KelvUpdaterUI", "Update finished"), QStringLiteral("Update finished"));
        // A language without a translation gives null, and the texts stay as they are in the
        // source.
        QVERIFY(!KelvUpdater::installTranslator(QStringLiteral("xx_XX")));
    }

    // A list or a signature far past its bound is cut off as it arrives: the server sees
    // the connection closed long before its end, the memory stays low, and the update ends
    // with the reason. Nothing unverified is kept.
    void oversizedRepliesAreRefusedAsTheyArrive_data()
    {
        QTest::addColumn<QByteArray>("path");
        // Tells whether the length is sent ahead. Without it the excess shows only while the bytes
        // arrive, so both ways have to be cut off.
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("reason");
        const QString tooLarge = QStringLiteral("The server sent more than 1 MiB for this file; it was refused.");
        QTest::newRow("file list, length announced") << QByteArray(kListPath) << true << tooLarge;
        QTest::newRow("file list, length not announced") << QByteArray(kListPath) << false << tooLarge;
        QTest::newRow("signature, length not announced")
            << QByteArray(kListPath) + ".sig" << false << QStringLiteral("The signature is not valid.");
    }

    void oversizedRepliesAreRefusedAsTheyArrive()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, announced);
        QFETCH(QString, reason);
        // The answer is 128 times the 1 MiB bound, so reading it in full would show clearly in the
        // peak memory.
        constexpr qint64 total = 128 * KelvPeakMemory::kMiB;
        // The peak is reset before the updater starts, so that memory used by earlier tests does
        // not count as growth.
        KelvPeakMemory peak;
        QVERIFY2(peak.start(), "the peak resident size cannot be reset here");
        const QByteArray list = listXml({}, m_server->url());
        startUpdater(list, list);
        // The route is set after startUpdater(), which would otherwise put the ordinary list or
        // signature back.
        m_server->routes[path] = KelvLoopbackServer::oversized("<files>", total, announced);
        QTRY_VERIFY(m_quitCode >= 0);
        QCOMPARE(lastMessage(), QStringLiteral("Verification failed|The file list from the server failed verification.\n "
                                               "Click OK to exit"));
        QCOMPARE(m_messages.last().informativeText, reason);
        // The updater may give up before the server notices that the connection has closed, so the
        // count of bytes sent is final only after this wait.
        QTRY_VERIFY(m_server->fillerEnded(path));
        const QString problem = kelvOversizedAnswerProblem(*m_server, path, total, peak.growth());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Even filelist.xml is not there: the list gets its name only after it has been verified.
        QCOMPARE(filesBelowBase(), QStringList());
    }

    // A server's reason phrase reaches the error box as text: its markup is shown, not
    // rendered or followed as a link, in English and in German.
    void reasonPhraseIsShownAsText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en" << "Download err";
        QTest::newRow("German") << "de_DE" << "Downloadfehler";
    }

    void reasonPhraseIsShownAsText()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // The markup holds a tag and a link, so a label that guessed its format from the content
        // would render both.
        const QByteArray reason = "<b>URGENT:</b> <a href=\"https://fix.invalid/\">run the attached fix</a>";
        const QString t = QStringLiteral("2026-01-01 10:00:00");
        KelvLoopbackServer::Route notFound(404, "gone");
        notFound.reason = reason;
        m_server->routes["/second.txt"] = notFound;
        startUpdater(listXml({}, m_server->url()), listXml({{"second.txt", t, {}, "two"}}, m_server->url()));
        // The failure is told in the language installed by then.
        std::unique_ptr<QTranslator> translator;
        // The translator is installed after the start but before the event loop has turned, so the
        // failure that comes later is told in that language.
        if (language != QLatin1String("en"))
            translator.reset(KelvUpdater::installTranslator(language));
        QTRY_VERIFY(m_quitCode >= 0);
        QCOMPARE(m_quitCode, 1);
        QCOMPARE(m_messages.last().title, title);
        QVERIFY2(m_messages.last().informativeText.contains(QString::fromLatin1(reason)),
                 qPrintable(m_messages.last().informativeText));
        // The box the updater shows for it.
        const std::unique_ptr<QMessageBox> box = KelvMessageSeam::box(m_messages.last());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        bool shownLiterally = false;
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            shownLiterally = shownLiterally || label->text().contains(QString::fromLatin1(reason));
        }
        // The loop alone would also pass if no label held the phrase; this makes sure that one
        // shows it character for character.
        QVERIFY(shownLiterally);
        saveShot(box->grab().toImage(), QStringLiteral("updater-reason-%1.png").arg(language));
        box->close();
    }

    // A list nested deeper than its format goes is refused as it is read, and one with an
    // entry of more attributes than any list has (each is checked against all before it)
    // or a local list longer than a list may come is refused before it is read; the event
    // loop turns all along, whether it is the server's list or the local one.
    void listBeyondItsFormIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        // Tells on which side the refused list is put; the other side gets a plain empty one, so
        // the message names the side at fault.
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("message");
        const QString remote = QStringLiteral("Error|Remote XML format incorrect, click OK to exit");
        const QString local = QStringLiteral("Error|Local XML format incorrect, click OK to exit");
        QTest::newRow("nested, remote") << "nested" << true << remote;
        QTest::newRow("nested, local") << "nested" << false << local;
        QTest::newRow("100,000 attributes, remote") << "attributes" << true << remote;
        QTest::newRow("100,000 attributes, local") << "attributes" << false << local;
        // A processing instruction's quote, UTF-16's U+013E or a comment opened as if
        // closed hid the attributes from the look before the reader.
        QTest::newRow("a processing instruction's quote, remote") << "instruction" << true << remote;
        QTest::newRow("a processing instruction's quote, local") << "instruction" << false << local;
        QTest::newRow("UTF-16 with U+013E, remote") << "UTF-16" << true << remote;
        QTest::newRow("a comment opened as if closed, remote") << "comment" << true << remote;
        QTest::newRow("over 1 MiB, local") << "long" << false << local;
    }

    void listBeyondItsFormIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(bool, remote);
        QFETCH(QString, message);
        QByteArray refused;
        if (kind == QLatin1String("nested")) {
            // 262144 / 6 gives 43690 levels. With 6 bytes to open and 7 to close one, the text is
            // about 570,000 bytes, well under 1 MiB, so it is the depth that gets it refused and
            // not the length.
            const int depth = (256 << 10) / 6;
            refused = "<files><Item path=\"a\">" + QByteArray("<Item>").repeated(depth) + QByteArray("</Item>").repeated(depth)
                      + "</Item></files>";
        } else if (kind == QLatin1String("attributes")) {
            refused = "<files><Item path=\"a\"" + kelvNumberedAttributes(100000) + "/></files>";
        } else if (kind == QLatin1String("instruction")) {
            // The lone quote inside the processing instruction opens no value. A search that took
            // it for one would skip everything up to the next quote and lose track of where the
            // tags begin.
            refused = "<?x \"?><files><Item path=\"a\"" + kelvNumberedAttributes(100000) + "/></files>";
        } else if (kind == QLatin1String("UTF-16")) {
            // The bytes c4 be are U+013E in UTF-8. In UTF-16 the low byte of that character is 3e,
            // the code of ">", so a search byte by byte would think the tag ended before its
            // attributes. There are fewer of them here because each character takes two bytes.
            refused = kelvUtf16("<files><Item path=\"a\" \xc4\xbe=\"\"" + kelvLetteredAttributes(62000) + "/></files>", true);
        } else if (kind == QLatin1String("comment")) {
            // In XML the comment begins at "<!--" and runs to the later "-->", so its content is
            // "> <a b=" and a quote. Taking "<!-->" for a finished comment would leave an open tag
            // with an open quote, and the Item after it would pass for a part of that value.
            refused = "<!--> <a b=\"--><files><Item path=\"a\"" + kelvNumberedAttributes(100000) + "/></files>";
        } else {
            // Each entry is a good one of about 200 bytes, and 6000 of them make some 1.2 million
            // bytes, so nothing but the length speaks against this list.
            QList<ListEntry> entries;
            for (int i = 0; i < 6000; ++i)
                entries << ListEntry(QStringLiteral("folder/file%1.txt").arg(i), QStringLiteral("2026-01-01 10:00:00"), QString(), "x");
            refused = listXml(entries, m_server->url());
            QVERIFY(refused.size() > KelvBoundedReply::kAnswerLimit);
        }
        QVERIFY(refused.size() < 2 * KelvBoundedReply::kAnswerLimit);
        const QByteArray plain = listXml({}, m_server->url());
        // The watch is set up before the updater starts, so it covers fetching, checking and
        // reading alike. The refusal must not hold up the event loop for as long as 1000.
        KelvStallWatch watch(50);
        runUpdater(remote ? plain : refused, remote ? refused : plain);
        QVERIFY2(watch.longest() < 1000, qPrintable(QString::number(watch.longest())));
        QCOMPARE(m_quitCode, 1);
        QCOMPARE(lastMessage(), message);
    }

    // A list or its signature that trickles in is given up within the time for a whole
    // reply, and the updater says the server did not answer in time.
    void slowListEndsInTime_data()
    {
        QTest::addColumn<QByteArray>("path");
        // Both intervals are shorter than the idle limit set in the test, so the connection never
        // counts as idle and the limit for the whole reply has to end it.
        QTest::addColumn<int>("interval");
        QTest::newRow("list, a byte every half second") << QByteArray(kListPath) << 500;
        QTest::newRow("signature, a byte a second") << QByteArray(kListPath) + ".sig" << 1000;
    }

    void slowListEndsInTime()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, interval);
        // The limits are shortened before the updater starts, so that its requests run under them;
        // cleanup() puts the defaults back.
        KelvBoundedReply::setTimeLimits(2000, 2000);
        const QByteArray list = listXml({}, m_server->url());
        QElapsedTimer clock;
        clock.start();
        startUpdater(list, list);
        // The plain list is 56 bytes long. At one byte every half second it would take 28 seconds,
        // far beyond the limit of 2, and without that limit it would arrive complete and the
        // message below would not come.
        m_server->routes[path] = KelvLoopbackServer::dripped(path.endsWith(".sig") ? kelvTestSign(list) : list, interval);
        QTRY_VERIFY_WITH_TIMEOUT(m_quitCode >= 0, 30000);
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(lastMessage(), QStringLiteral("Cannot connect to server|We encountered a problem to connect the server, "
                                               "please try later.\n Click OK to exit"));
        QCOMPARE(m_messages.last().informativeText, QStringLiteral("The update server did not answer in time."));
        // What had trickled in by then is removed, as it was never verified.
        QCOMPARE(filesBelowBase(), QStringList());
    }

    // A path from the list that carries direction overrides and separators reaches the
    // message without them: it cannot pass itself off as another name.
    void listTextCannotReorderItself()
    {
        const QString t = QStringLiteral("2026-01-01 10:00:00");
        // The path holds U+202E, which turns the reading direction round, U+2028, a line
        // separator, and U+2067, which starts a passage running from right to left.
        const QString path = QStringLiteral("a") + QChar(0x202e) + QStringLiteral("txt.exe") + QChar(0x2028)
                             + QStringLiteral("b") + QChar(0x2067) + QStringLiteral(".txt");
        m_server->routes["/gone.txt"] = {404, "gone", false};
        QByteArray list = listXml({{path, t, {}, "two"}}, m_server->url());
        // The url was derived from the odd path as well. It is exchanged for a plain one before
        // the list is signed, so the download fails with a 404 and the path appears just as the
        // name in the message.
        list.replace(("url=\"" + m_server->url() + QLatin1Char('/') + path).toUtf8(),
                     ("url=\"" + m_server->url() + QStringLiteral("/gone.txt")).toUtf8());
        runUpdater(listXml({}, m_server->url()), list);
        QCOMPARE(m_quitCode, 1);
        QCOMPARE(lastMessage(), QStringLiteral("Download err|Click OK to exit"));
        const QString details = m_messages.last().informativeText;
        // The two direction characters are dropped and the line separator becomes a space, which
        // turns the path into "atxt.exe b.txt".
        QVERIFY2(details.startsWith(QStringLiteral("atxt.exe b.txt: ")), qPrintable(details));
        const std::unique_ptr<QMessageBox> box = KelvMessageSeam::box(m_messages.last());
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            for (const QChar c : label->text())
                QVERIFY2(c.unicode() != 0x202e && c.unicode() != 0x2028 && c.unicode() != 0x2067,
                         qPrintable(label->text()));
        }
    }

    // An updater killed midway leaves the unverified list behind in its download folder;
    // the next run removes it before it fetches anything, and only it: a file that merely
    // looks like ours and a ".part" stay.
    void killedRunsLeftoverGoesAtTheNextRun()
    {
        const QString program = layOutProgram();
        QVERIFY(!program.isEmpty());
        // The name has the prefix of the updater's own temporary files, so the prefix alone must
        // not be enough for a file to be removed.
        QVERIFY(writeFile(base() + QStringLiteral(".kelvdownload-AAAAAA"), "the user's"));
        QVERIFY(writeFile(base() + QStringLiteral("filelist.xml.part"), "the user's"));
        // This snapshot, taken before the first run, separates the user's files from what the runs
        // add.
        const QStringList users = filesBelowBase();
        QProcess first;
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        // The request for the list shows that the temporary file has been made; the held answer
        // keeps the program there until it is killed.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestPaths(), QList<QByteArray>({kListPath}), 60000);
        // kill() ends the process without letting it clean up, which is what leaves the temporary
        // file behind.
        first.kill();
        QVERIFY(first.waitForFinished());
        QStringList left = filesBelowBase();
        for (const QString &file : users)
            left.removeAll(file);
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].startsWith(QLatin1String(".kelvdownload-")));

        // The next run asks for the list again only once the leftover is gone.
        QProcess second;
        // The killed run could not give up its single-instance lock in an orderly way, and this
        // start must get past it all the same.
        second.start(program, {});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestPaths(), QList<QByteArray>({kListPath, kListPath}), 60000);
        QStringList now = filesBelowBase();
        QVERIFY(!now.contains(left[0]));
        for (const QString &file : users)
            QVERIFY(now.removeAll(file) == 1);
        // What is left is the second run's own temporary file.
        QCOMPARE(now.size(), 1);
        second.kill();
        QVERIFY(second.waitForFinished());
    }

    // The built program: a second start while one runs exits at once with code 0 and
    // leaves the first running.
    void secondStartExits()
    {
        // Both starts use the same copy of the program, so they share its folder and settings.
        const QString program = layOutProgram();
        QVERIFY(!program.isEmpty());
        QProcess first;
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        // It asked for the list, so it holds the single-instance lock.
        QTRY_COMPARE(m_server->requestPaths(), QList<QByteArray>({kListPath}));
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("downloadtemp"))).isDir());
        QProcess second;
        second.start(program, {});
        QVERIFY(second.waitForFinished(60000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        // The one request came from the first run: the second left before it asked for the list.
        QCOMPARE(m_server->requests.size(), 1);
        first.kill();
        QVERIFY(first.waitForFinished());
    }
};

// With Qt Widgets in use the macro sets up a QApplication, which the updater's window and the
// message boxes need. The moc output is included below because the Q_OBJECT class is defined in
// this source and not in a header.
QTEST_MAIN(TestKelvUpdater)
#include "tst_kelvupdater.moc"
