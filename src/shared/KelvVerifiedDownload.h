#ifndef KELVVERIFIEDDOWNLOAD_H
#define KELVVERIFIEDDOWNLOAD_H

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>
#include <QUrl>

#include "KelvBoundedReply.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one file over HTTP into a target path and keeps it only when the publisher
// signed it: the body goes to a temporary file of our own making beside the target
// (never a name the server chose), is checked against the size and SHA-256 that the
// publisher's signed list gives for it, then the detached signature at the file's
// address followed by ".sig" is fetched and checked, and only a file that passes both
// is renamed over the target. Anything else leaves the target as it was and no
// temporary file behind; one that cannot be deleted is named in the error text. A
// status other than 2xx is a failure. A file is read no longer than the signed list says
// (a file without an entry, such as a list, no longer than KelvBoundedReply::kAnswerLimit).
// Each temporary file is put on this program's list in the per-user settings while it
// exists, so that one left by a run that was killed is removed by the next download; a
// download holds a lock on its file while it runs, so that another copy of the program
// leaves it alone. A list or a signature must come within KelvBoundedReply's time for a
// whole reply, a file with a signed entry must not stall for its idle time (TimedOut).
class KelvVerifiedDownload : public QObject
{
    Q_OBJECT

public:
    enum Result { Succeeded, OpenFailed, TransferFailed, VerificationFailed, Aborted, TimedOut };

    // What the publisher's signed list says the file is. One not set asks nothing
    // beyond the file's own signature (a signed list itself).
    struct Expected {
        qint64 size = -1;
        // 32 raw bytes.
        QByteArray sha256;
        bool isSet() const { return size >= 0 && sha256.size() == 32; }
    };

    explicit KelvVerifiedDownload(QObject *parent = nullptr);
    ~KelvVerifiedDownload() override;

    // Starts the transfer, silently dropping one still running; false when the target
    // holds a control character, is a folder or no temporary file can be made beside it,
    // in which case nothing is sent and no signal follows.
    bool start(const QUrl &url, const QString &target, const Expected &expected);
    // The same for a file that needs no list's entry (a signed list itself).
    bool start(const QUrl &url, const QString &target);
    // Ends a running transfer with Aborted.
    void abort();
    // Ends a running transfer without a signal, leaving no temporary file.
    void discard();
    bool isRunning() const;

    QString target() const { return m_target; }
    // What went wrong, for the user; empty after success.
    QString errorText() const { return m_error; }
    // A temporary file that should have been deleted after a failure but is still
    // there; empty when nothing was left.
    QString leftover() const { return m_leftover; }
    // Whether the reply finished without error and with a 2xx status.
    static bool succeeded(QNetworkReply *reply);
    // Whether text holds a character below a space or DEL: no file name we write does.
    static bool holdsControlCharacter(const QString &text);
    // Removes the temporary files on this program's list that no download of this process
    // is writing (those of a run that was killed or could not delete them); returns how
    // many. Each goes only while this process holds its lock, so that one another copy is
    // writing stays, and so does every one where no lock can be had. Every start does it
    // first; the program calls it at start-up too.
    static int removeLeftovers();

    // The call that locks a download's file, with flock's arguments and result; tests put
    // one in its place that fails as it does where the file system has no locks. Null
    // puts flock back.
    using LockCall = int (*)(int fd, int operation);
    static void setLockCall(LockCall call);

signals:
    // total is -1 while unknown.
    void progress(qint64 received, qint64 total);
    // One of Result, once per started transfer.
    void finished(int result);

private:
    void writeBody(const QByteArray &bytes);
    void onBodyFinished();
    bool matchesExpected();
    bool temporaryVanished();
    void watchReply(qint64 limit, KelvBoundedReply::Mode mode, KelvBoundedReply::Timing timing);
    void onSignatureFinished();
    bool replaceTarget();
    void finish(Result result, const QString &error);
    void removeTemporary();
    void dropReply();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    // Reads m_reply; its child.
    KelvBoundedReply *m_bounded = nullptr;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_temporaryPath;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
    Expected m_expected;
    QUrl m_url;
    QString m_target;
    QString m_error;
    QString m_leftover;
};

#endif // KELVVERIFIEDDOWNLOAD_H
