#ifndef KELVLOCKFILE_H
#define KELVLOCKFILE_H

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

class KelvPrivateFolder;

// A lock file in a folder of the user's alone. It is held while a process holds its
// flock, so a file that a crash or a kill left behind binds nobody, whatever it holds,
// and the next start takes it over. It is reached through the folder's handle and
// opened without following a link or waiting on what it is; anything else at its name
// (a pipe, a link, another user's file, a file of the user's with another name) is
// cleared away before the lock is made, and what may hold something of the user's (a
// folder with entries, a file they cannot write) is moved aside in the folder. A file
// that a process holds only shared has no holder: it is moved aside as well. Its
// first line names the holding process once that has settled as the holder, the
// toolkit's lock file format. Where the file system has no flock, those lines judge it:
// a live process named as they say that started before they were written, or, naming
// none, a file made only a moment ago.
class KelvLockFile
{
public:
    // The lock name in folder, which must outlive it.
    KelvLockFile(const KelvPrivateFolder &folder, const QString &name);
    ~KelvLockFile();
    KelvLockFile(const KelvLockFile &) = delete;
    KelvLockFile &operator=(const KelvLockFile &) = delete;

    enum class Taking {
        Taken, // this process holds it now, its lines empty until markHolder()
        Held, // a live process holds it
        Unusable, // no lock can be made here (a folder that cannot be written in)
    };
    // Takes the lock when nobody holds it. Never waits on another holder.
    Taking tryLock();
    // Writes this process's lines into a taken lock: it has settled as the holder.
    bool markHolder();
    // Removes the file and lets it go.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

    enum class Holder {
        None, // nobody holds it (or there is no such file of the user's)
        Settling, // a live process holds it but has not named itself yet
        Settled, // a live process holds it and names itself
    };
    // Who holds the lock name in folder. Only looked at: nothing is made, changed or
    // removed, and the lock is tried shared for a moment without waiting, never kept.
    static Holder holder(const KelvPrivateFolder &folder, const QString &name);
    // Without flock: whether lines written at modifiedMs (ms since the epoch) name a
    // live process that wrote them, or, naming none, were written a moment ago.
    static Holder judgeLines(const QByteArray &lines, qint64 modifiedMs);

private:
    // Clears what was found in the way (inTheWay) from the lock's name, when it is still there.
    bool clearName(const struct stat &inTheWay) const;
    // Renames what is at the lock's name to a name of its own in the folder.
    bool moveAside() const;
    // Whether the lock's name still refers to the file open as fd.
    bool namesFile(int fd) const;

    const KelvPrivateFolder &m_folder;
    QByteArray m_name;
    int m_fd = -1;
};

#endif // KELVLOCKFILE_H
