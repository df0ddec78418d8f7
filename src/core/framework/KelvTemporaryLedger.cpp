#include "KelvTemporaryLedger.h"

#include "KelvConfig.h"
#include "KelvLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kLedgerSuffix[] = ".ledger";
// A ledger that a start sweeping at that moment takes away between its making and its
// locking is made again; more than a few such races in a row mean something else is wrong.
constexpr int kLedgerAttempts = 3;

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

// Removes the ledger at path while its lock is still held, so that no other start reads
// it meanwhile.
void removeLocked(const QString &path)
{
    unlink(QFile::encodeName(path).constData());
}

bool lockExclusively(const QFile &file)
{
    return flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
}

// The open file is still the one the path names: nobody removed it before it was locked.
bool stillNamed(const QFile &file)
{
    struct stat opened {};
    struct stat named {};
    return fstat(file.handle(), &opened) == 0 && stat(QFile::encodeName(file.fileName()).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the ledger at path for reading when it is a plain file of the user's own that
// nobody else may change: another user's ledger is not obeyed.
bool openUsersLedger(const QString &path, QFile &ledger)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::getuid() || (file.st_mode & 022) != 0
        || !ledger.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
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

// The ledgers' folder, when it may be used: a folder of the user's own that is no link and
// that nobody else may read or change (one open to others is closed first, since it was
// the user's to close). Made so when missing and asked to.
bool KelvTemporaryLedger::useFolder(bool create) const
{
    const QByteArray path = QFile::encodeName(m_folder);
    const QFileInfo entry(m_folder);
    if (!entry.exists() && !entry.isSymLink()) {
        if (!create)
            return false;
        QDir().mkpath(entry.absolutePath());
        // Something else that takes the name meanwhile is looked at below.
        ::mkdir(path.constData(), 0700);
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat folder {};
    const bool usable = fd >= 0 && ::fstat(fd, &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == ::getuid()
                        && ((folder.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!usable)
        KelvLog::Instance()->Log("The folder %s is a link or not the user's alone: temporary files are not listed there\n",
                                 qPrintable(m_folder));
    return usable;
}

KelvTemporaryLedger::~KelvTemporaryLedger()
{
    if (m_ledger && m_listed.isEmpty())
        removeLocked(m_ledger->fileName());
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
    if (!useFolder(true))
        return false;
    const QString nameTemplate = QDir(m_folder).filePath(QString::number(QCoreApplication::applicationPid())
                                                         + QStringLiteral("-XXXXXX") + QLatin1String(kLedgerSuffix));
    for (int attempt = 0; attempt < kLedgerAttempts; ++attempt) {
        auto ledger = std::make_unique<QTemporaryFile>(nameTemplate);
        ledger->setAutoRemove(false);
        if (!ledger->open())
            return false;
        // A start that sweeps at this moment sees an empty ledger of nobody's and may
        // remove it: it is ours only once locked under its name.
        if (lockExclusively(*ledger) && stillNamed(*ledger)) {
            m_ledger = std::move(ledger);
            return true;
        }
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
    if (!useFolder(false))
        return 0;
    const QFileInfoList ledgers = QDir(m_folder).entryInfoList(
        {QLatin1Char('*') + QLatin1String(kLedgerSuffix)}, QDir::Files | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &entry : ledgers) {
        if (m_ledger && entry.absoluteFilePath() == QFileInfo(m_ledger->fileName()).absoluteFilePath())
            continue;
        const QString path = entry.absoluteFilePath();
        QFile ledger;
        // Locked: its process still runs, and what it lists is in use.
        if (!openUsersLedger(path, ledger) || !lockExclusively(ledger))
            continue;
        if (removeListed(ledger, &removed))
            removeLocked(path);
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
        if (!isMadeHere(path))
            continue;
        if (removeEntry(path))
            ++*removed;
        else
            settled = false;
    }
    return settled;
}

// Whether path is what this program makes, as it lies on the disk now: a file or folder
// of the user's own (no link), with one of the program's names for its kind, right in one
// of its temporary places (not below one), named without "." or "..".
bool KelvTemporaryLedger::isMadeHere(const QString &path) const
{
    const QFileInfo entry(path);
    if (!entry.isAbsolute() || !isUsersOwn(entry))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
        return false;
    const QString folder = QDir::cleanPath(entry.path());
    const QStringList where = places();
    if (std::none_of(where.cbegin(), where.cend(), [&folder](const QString &place) {
            return !place.isEmpty() && QDir::cleanPath(QDir(place).absolutePath()) == folder;
        }))
        return false;
    return (entry.isDir() ? madeFolderName() : madeFileName()).match(entry.fileName()).hasMatch();
}

// Whether the entry is a file or folder of the user's own, not a link in its place.
bool KelvTemporaryLedger::isUsersOwn(const QFileInfo &entry)
{
    return !entry.isSymLink() && (entry.isFile() || entry.isDir()) && entry.ownerId() == getuid();
}

// A folder goes with what it holds; a link inside it goes, not what it points to.
bool KelvTemporaryLedger::removeEntry(const QString &path)
{
    return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
}
