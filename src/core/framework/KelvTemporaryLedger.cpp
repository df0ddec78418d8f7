#include "KelvTemporaryLedger.h"

#include "KelvConfig.h"
#include "KelvLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kLedgerSuffix[] = ".ledger";
// A ledger that a start sweeping at that moment takes away between its making and its
// locking is made again; more than a few such races in a row mean something else is wrong.
constexpr int kLedgerAttempts = 3;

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

// Removes a ledger while its lock is still held, so that no other start reads it meanwhile.
void removeLocked(const QFile &ledger)
{
    unlink(QFile::encodeName(ledger.fileName()).constData());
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

KelvTemporaryLedger::KelvTemporaryLedger(const QString &folder)
    : m_folder(QDir(folder).absolutePath())
{
}

KelvTemporaryLedger::~KelvTemporaryLedger()
{
    if (m_ledger && m_listed.isEmpty())
        removeLocked(*m_ledger);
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
    if (!QFileInfo::exists(m_folder)) {
        if (!QDir().mkpath(m_folder))
            return false;
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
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
    const QFileInfoList ledgers = QDir(m_folder).entryInfoList(
        {QLatin1Char('*') + QLatin1String(kLedgerSuffix)}, QDir::Files | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo &entry : ledgers) {
        if (m_ledger && entry.absoluteFilePath() == QFileInfo(m_ledger->fileName()).absoluteFilePath())
            continue;
        QFile ledger(entry.absoluteFilePath());
        // Locked: its process still runs, and what it lists is in use.
        if (!ledger.open(QIODevice::ReadOnly) || !lockExclusively(ledger))
            continue;
        removed += removeListed(ledger);
    }
    if (removed > 0)
        KelvLog::Instance()->Log("Removed %d temporary files left by earlier runs.\n", removed);
    return removed;
}

// Removes what an ended process's ledger lists, then the ledger. A ledger some of whose
// files could not be removed stays for the next start.
int KelvTemporaryLedger::removeListed(QFile &ledger)
{
    int removed = 0;
    bool settled = true;
    for (const QString &path : listedPaths(ledger)) {
        if (removeEntry(path))
            ++removed;
        else if (isUsersOwn(QFileInfo(path)))
            settled = false;
    }
    if (settled)
        removeLocked(ledger);
    return removed;
}

// Whether the entry is a file or folder of the user's own, not a link in its place.
bool KelvTemporaryLedger::isUsersOwn(const QFileInfo &entry)
{
    return !entry.isSymLink() && (entry.isFile() || entry.isDir()) && entry.ownerId() == getuid();
}

bool KelvTemporaryLedger::removeEntry(const QString &path)
{
    const QFileInfo entry(path);
    // A link in the place of what the process made is not it; whatever it points to stays.
    if (!isUsersOwn(entry))
        return false;
    return entry.isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
}
