#include "KelvLockFile.h"

#include "KelvPrivateFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <limits>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries at a lock whose file goes or is only looked at by other starts each time.
constexpr int kLockTries = 200;
// Tries that find the lock held shared only before its name is taken over: a look holds
// it so for a moment, while a process that keeps it shared holds nothing.
constexpr int kSharedTries = 50;
// Names tried for an entry moved aside from the lock's name.
constexpr int kAsideTries = 8;
// How long clearing the lock's name waits for other starts clearing it.
constexpr int kClearingMs = 2000;
// How much of the file the lines are read from: a first line longer names no process.
constexpr int kHeadBytes = 512;
// Without flock: how long a file that names no process yet may be one being written.
constexpr qint64 kSettlingMs = 10000;
// Without flock: how far the clocks that date a process's start and a file may differ.
constexpr qint64 kClockSlackMs = 1000;

bool isUsersFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// The program's own lock file: a file of the user's with no other name. One with more is
// a file of the user's linked here, which a lock's lines would overwrite.
bool isLockFile(const struct stat &status)
{
    return isUsersFile(status) && status.st_nlink == 1;
}

bool isSameEntry(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void rest(std::chrono::microseconds time)
{
    std::this_thread::sleep_for(time);
}

// The process number a lock's first line holds: digits alone.
std::optional<pid_t> processNumber(const QByteArray &line)
{
    if (line.isEmpty() || line.size() > 10)
        return std::nullopt;
    for (const char digit : line) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
    }
    const qint64 number = line.toLongLong();
    if (number <= 0 || number > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return pid_t(number);
}

bool runs(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The file name of the program the process runs; empty when it cannot be told.
QByteArray programName(pid_t pid)
{
    const QByteArray link = QFile::encodeName(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget());
    // A program file replaced since it started (an update) is still the same program.
    const QByteArray name = link.mid(link.lastIndexOf('/') + 1);
    return name.endsWith(" (deleted)") ? name.chopped(10) : name;
}

qint64 millisecondsOf(clockid_t clock)
{
    timespec now {};
    ::clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// When the process started, in milliseconds since the epoch; none when it cannot be told.
std::optional<qint64> processStart(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    // The fields after the command's name, which ends at the last ')': the state is the
    // third field, the start (in clock ticks after boot) the twenty-second.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartField = 22 - 3;
    bool number = false;
    const qint64 ticks = fields.value(kStartField).toLongLong(&number);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!number || perSecond <= 0)
        return std::nullopt;
    const qint64 sinceBoot = ticks * 1000 / perSecond;
    return millisecondsOf(CLOCK_REALTIME) - millisecondsOf(CLOCK_BOOTTIME) + sinceBoot;
}

// The lines that name this process as a lock's holder, as the toolkit's lock files do:
// its number, its program and its host.
QByteArray holderLines()
{
    QByteArray program = programName(::getpid());
    if (program.isEmpty())
        program = QCoreApplication::applicationName().toUtf8();
    return QByteArray::number(qint64(::getpid())) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n';
}

QByteArray readHead(int fd)
{
    QByteArray head(kHeadBytes, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < head.size()) {
        const ssize_t read = ::pread(fd, head.data() + size, size_t(head.size() - size), off_t(size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        size += read;
    }
    head.truncate(size);
    return head;
}

qint64 modifiedMs(const struct stat &status)
{
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

KelvLockFile::Holder judgeFile(int fd, const struct stat &status)
{
    return KelvLockFile::judgeLines(readHead(fd), modifiedMs(status));
}

bool namesProcess(const QByteArray &lines)
{
    const qsizetype end = lines.indexOf('\n');
    return end >= 0 && processNumber(lines.left(end));
}

// What a try at the lock's name opened.
struct Opened {
    enum State {
        File, // the user's file, open as fd
        Gone, // nothing there any more: try again
        Strange, // something else is in the way: a pipe, a link, a folder, another user's
                 // file, a file of the user's with another name or that cannot be written
        Held, // a file of the user's that cannot be written, which a live process holds
        Unusable, // no file can be made or opened there
    };
    State state = Unusable;
    int fd = -1;
    bool made = false; // made by this try
    struct stat status {}; // what was there, when something was
};

} // namespace

KelvLockFile::KelvLockFile(const KelvPrivateFolder &folder, const QString &name)
    : m_folder(folder)
    , m_name(QFile::encodeName(name))
{
}

KelvLockFile::~KelvLockFile()
{
    unlock();
}

namespace {

// Whether a process holds the file open as fd alone. Looked at without waiting and let go
// at once; a file held shared only has no holder.
bool isHeldAlone(int fd)
{
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0 || errno != EWOULDBLOCK)
        return false;
    return ::flock(fd, LOCK_SH | LOCK_NB) != 0;
}

// What a file of the user's at the lock's name that did not open for writing is: held by
// a live process (who may have made it read-only), or in the way.
Opened::State unwritableFile(int folder, const QByteArray &name, const struct stat &named)
{
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Opened::Strange;
    struct stat status {};
    const bool held = ::fstat(fd, &status) == 0 && isSameEntry(status, named) && isLockFile(status) && isHeldAlone(fd);
    ::close(fd);
    return held ? Opened::Held : Opened::Strange;
}

// Opens (or makes) the lock's name for writing, without following a link or waiting on
// a pipe; a file that is there is looked at for what it is only once it is open.
Opened openLock(int folder, const QByteArray &name)
{
    constexpr int kOpen = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Opened opened;
    opened.fd = ::openat(folder, name.constData(), kOpen | O_CREAT | O_EXCL, 0600);
    if (opened.fd >= 0) {
        opened.made = true;
        opened.state = Opened::File;
        return opened;
    }
    if (errno != EEXIST)
        return opened;
    opened.fd = ::openat(folder, name.constData(), kOpen);
    if (opened.fd < 0) {
        // What is there, looked at once it did not open: the user's own file that cannot
        // be written may still be held, anything else is in the way.
        if (::fstatat(folder, name.constData(), &opened.status, AT_SYMLINK_NOFOLLOW) != 0)
            opened.state = errno == ENOENT ? Opened::Gone : Opened::Unusable;
        else
            opened.state = isLockFile(opened.status) ? unwritableFile(folder, name, opened.status) : Opened::Strange;
        return opened;
    }
    const bool status = ::fstat(opened.fd, &opened.status) == 0;
    if (!status || !isLockFile(opened.status)) {
        ::close(opened.fd);
        opened.fd = -1;
        // A file with no name left was removed after it opened.
        opened.state = status && isUsersFile(opened.status) && opened.status.st_nlink == 0 ? Opened::Gone
                                                                                             : Opened::Strange;
        return opened;
    }
    opened.state = Opened::File;
    return opened;
}

} // namespace

KelvLockFile::Taking KelvLockFile::tryLock()
{
    if (m_fd >= 0)
        return Taking::Taken;
    const int folder = m_folder.handle();
    if (folder < 0)
        return Taking::Unusable;
    int sharedOnly = 0;
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        const Opened opened = openLock(folder, m_name);
        switch (opened.state) {
        case Opened::Gone:
            continue;
        case Opened::Held:
            return Taking::Held;
        case Opened::Strange:
            if (!clearName(opened.status))
                return Taking::Unusable;
            continue;
        case Opened::Unusable:
            return Taking::Unusable;
        case Opened::File:
            break;
        }
        const int fd = opened.fd;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                // Another start's look holds it shared for a moment; a holder holds it alone.
                const bool onlyLookedAt = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
                ::close(fd);
                if (!onlyLookedAt)
                    return Taking::Held;
                // Held shared for longer than any look: nobody holds it, its name is taken over.
                if (++sharedOnly >= kSharedTries) {
                    sharedOnly = 0;
                    if (!clearName(opened.status))
                        return Taking::Unusable;
                    continue;
                }
                rest(std::chrono::microseconds(200));
                continue;
            }
            if (error == EINTR) {
                ::close(fd);
                continue;
            }
            // No flock on this file system: a file made here by this try is this start's
            // (made exclusively); one that was there is judged by its lines and age.
            struct stat status {};
            if (!opened.made && (::fstat(fd, &status) != 0 || judgeFile(fd, status) != Holder::None)) {
                ::close(fd);
                return Taking::Held;
            }
            if (!opened.made) {
                // Stale: removed, unless another start put a file of its own there meanwhile,
                // and made again. Nothing makes this step atomic without flock.
                if (namesFile(fd))
                    ::unlinkat(folder, m_name.constData(), 0);
                ::close(fd);
                continue;
            }
            m_fd = fd;
            return Taking::Taken;
        }
        // A holder that let go removed the file after this try opened it: the lock is
        // the file at the name.
        if (!namesFile(fd)) {
            ::close(fd);
            continue;
        }
        // An earlier holder's lines go: this one has not settled yet.
        if (!opened.made && ::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return Taking::Unusable;
        }
        m_fd = fd;
        return Taking::Taken;
    }
    // Taken and let go again at each try: other starts are at it, and one of them holds it.
    return Taking::Held;
}

bool KelvLockFile::markHolder()
{
    if (m_fd < 0)
        return false;
    const QByteArray lines = holderLines();
    return ::ftruncate(m_fd, 0) == 0 && ::pwrite(m_fd, lines.constData(), size_t(lines.size()), 0) == lines.size();
}

void KelvLockFile::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no start takes the file on its way out: one that
    // opened it meanwhile finds that the name no longer refers to it.
    if (namesFile(m_fd))
        ::unlinkat(m_folder.handle(), m_name.constData(), 0);
    ::close(m_fd);
    m_fd = -1;
}

bool KelvLockFile::namesFile(int fd) const
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0
           && ::fstatat(m_folder.handle(), m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool KelvLockFile::clearName(const struct stat &inTheWay) const
{
    const int folder = m_folder.handle();
    // One start at a time clears the name, so that none removes a lock file that another
    // made there after it was cleared: starts make the file only where the name is free,
    // and nobody but a clearing start puts anything else in its place.
    const QDeadlineTimer deadline(kClearingMs);
    bool serialised = true;
    while (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            serialised = false; // no flock here
            break;
        }
        if (deadline.hasExpired())
            return false;
        rest(std::chrono::milliseconds(10));
    }
    bool cleared = true;
    struct stat status {};
    // Only what was judged is cleared; anything else there now is judged afresh.
    if (::fstatat(folder, m_name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && isSameEntry(status, inTheWay)) {
        // What holds nothing of the user's goes (a pipe, a link, an empty folder, another
        // user's file, the lock's name of a file that has another); what may is kept aside.
        const bool usersOwn = isLockFile(status);
        cleared = !usersOwn
                  && ::unlinkat(folder, m_name.constData(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) == 0;
        if (!cleared)
            cleared = moveAside();
    }
    if (serialised)
        ::flock(folder, LOCK_UN);
    return cleared;
}

bool KelvLockFile::moveAside() const
{
    const int folder = m_folder.handle();
    for (int attempt = 0; attempt < kAsideTries; ++attempt) {
        const QByteArray aside = m_name + ".aside-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        if (::renameat2(folder, m_name.constData(), folder, aside.constData(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

KelvLockFile::Holder KelvLockFile::holder(const KelvPrivateFolder &folder, const QString &name)
{
    if (folder.handle() < 0)
        return Holder::None;
    const int fd = ::openat(folder.handle(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Holder::None;
    Holder holder = Holder::None;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && isLockFile(status)) {
        int locked = 0;
        do {
            locked = ::flock(fd, LOCK_SH | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0)
            ::flock(fd, LOCK_UN); // nobody holds it alone
        else if (errno == EWOULDBLOCK)
            holder = namesProcess(readHead(fd)) ? Holder::Settled : Holder::Settling;
        else
            holder = judgeFile(fd, status); // no flock here
    }
    ::close(fd);
    return holder;
}

KelvLockFile::Holder KelvLockFile::judgeLines(const QByteArray &lines, qint64 modifiedMs)
{
    const qsizetype end = lines.indexOf('\n');
    const std::optional<pid_t> pid = end < 0 ? std::nullopt : processNumber(lines.left(end));
    if (!pid) {
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - modifiedMs;
        return qAbs(age) < kSettlingMs ? Holder::Settling : Holder::None;
    }
    if (!runs(*pid))
        return Holder::None;
    // A number that another program took over since, or a process that started after the
    // lines were written, is not the holder.
    const QByteArray rest = lines.mid(end + 1);
    const qsizetype stop = rest.indexOf('\n');
    const QByteArray program = stop < 0 ? rest : rest.left(stop);
    const QByteArray running = programName(*pid);
    if (!program.isEmpty() && !running.isEmpty() && running != program)
        return Holder::None;
    const std::optional<qint64> started = processStart(*pid);
    if (started && *started > modifiedMs + kClockSlackMs)
        return Holder::None;
    return Holder::Settled;
}
