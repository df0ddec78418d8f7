#ifndef KELVTEMPORARYLEDGER_H
#define KELVTEMPORARYLEDGER_H

#include "KelvCoreGlobal.h"
#include "KelvFileHandle.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QTemporaryFile;

// The list of the temporary files and folders this process made (undo swap files, private
// copies of raw files), so that what a killed run left behind goes at the next start and
// nothing else does: not a user's file that merely looks like one of ours, nor a file of
// another copy of the program that is still running.
//
// Each process keeps its list in a file of its own in a per-user folder ("<name>.ledger")
// and holds an exclusive lock on it for as long as it runs; the system drops the lock
// when the process ends, however it ends. A ledger that can be locked therefore belongs
// to a process that is gone, and what it lists can go. The list is only ever appended to
// ("+path" made, "-path" removed, one line each), so a run killed while writing it loses
// at most the line it was writing.
//
// A ledger is a file on disk, so what it says is checked before anything goes: only the
// user's own ledgers are read, only from a folder of the user's alone that is no link
// (one open to others is closed first), and only what the program makes is removed: a
// file or folder of one of its names, right in one of its temporary places:
//   kelvari_temp_XXXXXX.<suffix>   a private copy of a picture (raw develop, reading)
//   kelvari-swap-<pid>-XXXXXX      an undo step's swap file
//   kelvari_raw-XXXXXX/            the picture wall's folder for a raw file's copy
// (XXXXXX as QTemporaryFile and QTemporaryDir fill it in). What goes is looked at and
// removed through handles that never follow a link, so that a link put in its place after
// the look is not followed either.
class KELVCORE_EXPORT KelvTemporaryLedger
{
public:
    // The ledger of this process, in the program's per-user folder.
    static KelvTemporaryLedger *getInstance();

    // A ledger in `folder`, made owner-only when it does not exist yet; the ledger file
    // itself is made with the first entry. What is made in `places` can be listed and
    // removed; none given: the system's temporary folder and the configured one, as they
    // are when asked.
    explicit KelvTemporaryLedger(const QString &folder, const QStringList &places = QStringList());
    // Drops the lock; an empty ledger goes with it.
    ~KelvTemporaryLedger();

    KelvTemporaryLedger(const KelvTemporaryLedger &) = delete;
    KelvTemporaryLedger &operator=(const KelvTemporaryLedger &) = delete;

    // A new temporary file named after `nameTemplate` (as QTemporaryFile takes it), open
    // and listed; deleting it removes the file and takes it off the list. Null when the
    // file cannot be made. The ledger must outlive it.
    std::unique_ptr<QTemporaryFile> createFile(const QString &nameTemplate);
    // Lists a file or folder this process made; false when it could not be written down
    // (the file then simply stays after a crash).
    bool record(const QString &path);
    // Takes a path off the list once it is gone from the disk; one that is still there
    // stays listed, so that a later start removes it.
    void forget(const QString &path);
    // Removes what the ledgers of ended processes list, and those ledgers; returns how
    // many files and folders went. Only what the program makes goes (see above), of the
    // user's own, never through a symbolic link. Called once at start.
    int removeLeftovers();

    QString folder() const { return m_folder; }
    // Where what this process makes may lie.
    QStringList places() const;

private:
    KelvFileHandle openFolder(bool create) const;
    bool openOwnLedger();
    bool append(char mark, const QString &path);
    bool removeListed(QFile &ledger, int *removed) const;
    QString placeOf(const QString &path) const;

    QString m_folder;
    QStringList m_places;
    QMutex m_mutex; // files are made on the GUI thread and on reader threads alike
    KelvFileHandle m_ledgerFolder; // where m_ledger lies, to remove it from there
    QByteArray m_ledgerName;
    std::unique_ptr<QFile> m_ledger;
    QSet<QString> m_listed;
};

#endif // KELVTEMPORARYLEDGER_H
