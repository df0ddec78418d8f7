#include "KelvTemporaryLedger.h"

#include "KelvConfig.h"
#include "KelvLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kLedgerSuffix[] = ".ledger";
// A ledger that a start sweeping at that moment takes away between its making and its
// locking is made again; more than a few such races in a row mean something else is wrong.
constexpr int kLedgerAttempts = 3;
// How far down a listed folder is emptied. The program puts its files right in it: what
// lies deeper than this was not made by it, and stays with its ledger.
constexpr int kFolderDepth = 8;

// The names of what the program makes in its temporary places, by kind.
const QRegularExpression &madeFileName()
{
    static const QRegularExpression name(
        QStringLiteral("^(kelvari_temp_[A-Za-z0-9]{6,}\\.[^/\\x00-\\x1f]*|kelvari-swap-[0-9]+-[A-Za-z0-9]{6,})$"));
    return name;
}

const QRegularExpression &madeFolderName()
{
    static const QRegularExpression name(QStringLiteral("^kelvari_raw-[A-Za-z0-9]{6,}$"));
    return name;
}

// A temporary file that takes itself off its ledger once it is gone.
class LedgeredFile : public QTemporaryFile
{
public:
    LedgeredFile(const QString &nameTemplate, KelvTemporaryLedger *ledger)
        : QTemporaryFile(nameTemplate)
        , m_ledger(ledger)
    {
    }

    ~LedgeredFile() override
    {
        const QString path = fileName();
        if (path.isEmpty())
            return;
        remove();
        m_ledger->forget(path);
    }

private:
    KelvTemporaryLedger *m_ledger;
};

// What became of a listed entry.
enum class Removal { NotOurs, Removed, Failed };

bool lockExclusively(int fd)
{
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// A fresh name for this process's ledger, "<pid>-XXXXXX.ledger".
QByteArray freshLedgerName()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QByteArray::number(QCoreApplication::applicationPid()) + '-';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters)) - 1)];
    return name + kLedgerSuffix;
}

// The open file is still the one the folder names: nobody removed it before it was locked.
bool stillNamed(int folder, const QByteArray &name, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the folder `name`, relative to the folder open as `at`, when it is a folder of the
// user's own and no link; what the opened folder is goes to *status. Closed otherwise.
KelvFileHandle openUsersFolder(int at, const QByteArray &name, struct stat *status)
{
    KelvFileHandle folder(::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen() || ::fstat(folder.get(), status) != 0 || !S_ISDIR(status->st_mode)
        || status->st_uid != ::getuid())
        return {};
    return folder;
}

// Opens the ledger `name` in the ledgers' folder open as `folder` for reading when it is a
// plain file of the user's own that nobody else may change: another user's ledger is not
// obeyed.
bool openUsersLedger(int folder, const QByteArray &name, QFile &ledger)
{
    KelvFileHandle file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & 022) != 0
        || !ledger.open(file.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    file.release();
    return true;
}

// The paths a ledger lists now: made and not yet taken off again. A last line without its
// end was cut short by the end of its process and counts for nothing.
QStringList listedPaths(QFile &ledger)
{
    QStringList paths;
    const QList<QByteArray> lines = ledger.readAll().split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.size() < 2)
            continue;
        const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(1)));
        if (line[0] == '+' && !paths.contains(path))
            paths << path;
        else if (line[0] == '-')
            paths.removeAll(path);
    }
    return paths;
}

// The names in the folder open as `folder`, read through a handle of their own (a copy of
// the folder's would share its reading position).
QList<QByteArray> namesIn(int folder)
{
    QList<QByteArray> names;
    KelvFileHandle listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *entries = listing.isOpen() ? ::fdopendir(listing.get()) : nullptr;
    if (!entries)
        return names;
    listing.release(); // closed with the listing
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(entries);
    return names;
}

// Empties the folder open as `folder` through handles alone, so that nothing is reached
// through a link: a link inside goes as a link, and a folder inside is opened without
// following one and emptied the same way, `depth` levels down at most. Whether all of it
// went.
bool removeContents(int folder, int depth)
{
    bool emptied = true;
    for (const QByteArray &name : namesIn(folder)) {
        struct stat entry {};
        if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile; whatever else lies there keeps the folder, which goes only empty
        if (!S_ISDIR(entry.st_mode)) {
            // A folder that took the name since is refused here, not emptied.
            emptied = ::unlinkat(folder, name.constData(), 0) == 0 && emptied;
            continue;
        }
        const KelvFileHandle inner(
            depth > 0 ? ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1);
        emptied = inner.isOpen() && removeContents(inner.get(), depth - 1)
                  && ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0 && emptied;
    }
    return emptied;
}

// Removes `name` from the temporary place open as `place` when it is what the program
// makes there, as it lies on the disk now: a file or folder of the user's own, no link,
// with one of the program's names for its kind. Whatever takes the name meanwhile is not
// reached through, since only handles are used: a file's name goes as whatever holds it
// then (a link goes as a link); a folder is checked and emptied through a handle opened
// without following a link, and its name then goes only as an empty folder, so that
// neither a link nor a full folder swapped in for it goes.
Removal removeMade(int place, const QString &name)
{
    const QByteArray local = QFile::encodeName(name);
    struct stat entry {};
    if (::fstatat(place, local.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || entry.st_uid != ::getuid())
        return Removal::NotOurs;
    if (S_ISREG(entry.st_mode)) {
        if (!madeFileName().match(name).hasMatch())
            return Removal::NotOurs;
        return ::unlinkat(place, local.constData(), 0) == 0 ? Removal::Removed : Removal::Failed;
    }
    if (!S_ISDIR(entry.st_mode) || !madeFolderName().match(name).hasMatch())
        return Removal::NotOurs;
    struct stat opened {};
    const KelvFileHandle folder = openUsersFolder(place, local, &opened);
    if (!folder.isOpen() || !removeContents(folder.get(), kFolderDepth))
        return Removal::Failed;
    return ::unlinkat(place, local.constData(), AT_REMOVEDIR) == 0 ? Removal::Removed : Removal::Failed;
}

} // namespace

KelvTemporaryLedger *KelvTemporaryLedger::getInstance()
{
    // Lives until the process ends, when the system drops its lock.
    static KelvTemporaryLedger *instance =
        new KelvTemporaryLedger(KelvConfig::getInstance()->getKelvariHomePath() + QStringLiteral("/temporary files"));
    return instance;
}

KelvTemporaryLedger::KelvTemporaryLedger(const QString &folder, const QStringList &places)
    : m_folder(QDir(folder).absolutePath())
    , m_places(places)
{
}

QStringList KelvTemporaryLedger::places() const
{
    if (!m_places.isEmpty())
        return m_places;
    return {QDir::tempPath(), KelvConfig::getInstance()->getTempPath()};
}

// The ledgers' folder, open as a handle, when it may be used: a folder of the user's own
// that is no link and that nobody else may read or change (one open to others is closed
// first, since it was the user's to close). Made so when missing and asked to. What lies
// in it is reached through the handle alone, so that a link put in its place later is
// not followed.
KelvFileHandle KelvTemporaryLedger::openFolder(bool create) const
{
    const QByteArray path = QFile::encodeName(m_folder);
    if (create) {
        QDir().mkpath(QFileInfo(m_folder).absolutePath());
        // Something else that has the name already is looked at below.
        ::mkdir(path.constData(), 0700);
    }
    struct stat status {};
    KelvFileHandle folder = openUsersFolder(AT_FDCWD, path, &status);
    if (folder.isOpen() && ((status.st_mode & 077) == 0 || ::fchmod(folder.get(), 0700) == 0))
        return folder;
    // None yet is nothing to report.
    if (create || ::lstat(path.constData(), &status) == 0)
        KelvLog::Instance()->Log("The folder %s is a link or not the user's alone: temporary files are not listed there\n",
                                 qPrintable(m_folder));
    return {};
}

KelvTemporaryLedger::~KelvTemporaryLedger()
{
    // Removed while its lock is still held, so that no other start reads it meanwhile.
    if (m_ledger && m_listed.isEmpty())
        ::unlinkat(m_ledgerFolder.get(), m_ledgerName.constData(), 0);
}

std::unique_ptr<QTemporaryFile> KelvTemporaryLedger::createFile(const QString &nameTemplate)
{
    auto file = std::make_unique<LedgeredFile>(nameTemplate, this);
    if (!file->open())
        return nullptr;
    record(file->fileName());
    return file;
}

bool KelvTemporaryLedger::record(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&m_mutex);
    if (m_listed.contains(absolute))
        return true;
    if (!m_ledger && !openOwnLedger()) {
        KelvLog::Instance()->Log("Cannot list the temporary file %s in %s\n", qPrintable(absolute),
                                 qPrintable(m_folder));
        return false;
    }
    if (!append('+', absolute))
        return false;
    m_listed.insert(absolute);
    return true;
}

void KelvTemporaryLedger::forget(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QFileInfo left(absolute);
    if (left.exists() || left.isSymLink())
        return;
    QMutexLocker lock(&m_mutex);
    if (!m_listed.remove(absolute))
        return;
    // Nothing listed any more: the ledger starts afresh instead of growing.
    if (m_listed.isEmpty() && m_ledger->resize(0))
        return;
    append('-', absolute);
}

bool KelvTemporaryLedger::openOwnLedger()
{
    KelvFileHandle folder = openFolder(true);
    if (!folder.isOpen())
        return false;
    for (int attempt = 0; attempt < kLedgerAttempts; ++attempt) {
        const QByteArray name = freshLedgerName();
        KelvFileHandle file(
            ::openat(folder.get(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isOpen() && errno != EEXIST)
            return false;
        // A start that sweeps at this moment sees an empty ledger of nobody's and may
        // remove it: it is ours only once locked under its name.
        if (!file.isOpen() || !lockExclusively(file.get()) || !stillNamed(folder.get(), name, file.get()))
            continue;
        auto ledger = std::make_unique<QFile>();
        if (!ledger->open(file.get(), QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
            return false;
        file.release();
        m_ledger = std::move(ledger);
        m_ledgerFolder = std::move(folder);
        m_ledgerName = name;
        return true;
    }
    return false;
}

bool KelvTemporaryLedger::append(char mark, const QString &path)
{
    const QByteArray line = mark + path.toUtf8().toPercentEncoding("/") + '\n';
    return m_ledger->write(line) == line.size() && m_ledger->flush();
}

int KelvTemporaryLedger::removeLeftovers()
{
    QMutexLocker lock(&m_mutex);
    const KelvFileHandle folder = openFolder(false);
    if (!folder.isOpen())
        return 0;
    int removed = 0;
    for (const QByteArray &name : namesIn(folder.get())) {
        if (!name.endsWith(kLedgerSuffix) || (m_ledger && name == m_ledgerName))
            continue;
        QFile ledger;
        // Locked: its process still runs, and what it lists is in use.
        if (!openUsersLedger(folder.get(), name, ledger) || !lockExclusively(ledger.handle()))
            continue;
        // Removed while its lock is still held, so that no other start reads it meanwhile.
        if (removeListed(ledger, &removed))
            ::unlinkat(folder.get(), name.constData(), 0);
    }
    if (removed > 0)
        KelvLog::Instance()->Log("Removed %d temporary files left by earlier runs.\n", removed);
    return removed;
}

// Removes what an ended process's ledger lists, as far as the program made it, adding to
// *removed; whether all of it went, so that the ledger can go too (one that still lists
// something stays for the next start).
bool KelvTemporaryLedger::removeListed(QFile &ledger, int *removed) const
{
    bool settled = true;
    for (const QString &path : listedPaths(ledger)) {
        // Anything else is not ours to remove, whatever a ledger says.
        const QString place = placeOf(path);
        if (place.isEmpty())
            continue;
        const KelvFileHandle folder(::open(QFile::encodeName(place).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const Removal removal =
            folder.isOpen() ? removeMade(folder.get(), QFileInfo(path).fileName()) : Removal::NotOurs;
        if (removal == Removal::Removed)
            ++*removed;
        else if (removal == Removal::Failed)
            settled = false;
    }
    return settled;
}

// The temporary place that path lies right in (not below it), as the program names the
// place, when path is absolute and has no "." or ".." in it; empty otherwise. Only names
// are compared here: what lies there is looked at through a handle of the place.
QString KelvTemporaryLedger::placeOf(const QString &path) const
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!QDir::isAbsolutePath(path) || parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
        return QString();
    const QString folder = QDir::cleanPath(QFileInfo(path).path());
    const QStringList where = places();
    const auto place = std::find_if(where.cbegin(), where.cend(), [&folder](const QString &candidate) {
        return !candidate.isEmpty() && QDir::cleanPath(QDir(candidate).absolutePath()) == folder;
    });
    return place == where.cend() ? QString() : *place;
}
