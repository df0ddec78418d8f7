#include "KelvVerifiedDownload.h"

#include "KelvBoundedReply.h"
#include "KelvSignatureCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QSettings>

#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reasons a download fails, translated when they are reported.
const char kDownloadCannotWrite[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "Cannot write %1");
const char kDownloadBadSignature[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The signature is not valid.");
const char kDownloadNoSignature[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file has no signature.");
const char kDownloadCancelled[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The download was cancelled.");
const char kDownloadControlCharacter[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file name holds a control character.");
const char kDownloadTooLong[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file is longer than the publisher's signed list says.");
const char kDownloadOtherSize[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file's size is not the one the publisher's signed list gives.");
const char kDownloadOtherDigest[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file is not the one the publisher's signed list names (SHA-256).");
const char kDownloadTooLarge[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The server sent more than %1 for this file; it was refused.");
const char kDownloadLeftover[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The unverified file %1 could not be deleted.");
const char kDownloadTimedOut[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The update server did not answer in time.");
const char kDownloadVanished[] =
    QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The downloaded file %1 was removed by something else before it could be checked.");

// The temporary file's name in the target's folder: ours, never the server's.
const char kDownloadPrefix[] = ".kelvdownload-";

// The per-user settings key that lists this program's temporary files still on disk, so
// that one left by a run that was killed is removed later.
const char kLedgerKey[] = "Unverified downloads";

// The temporary files that downloads of this process are writing now: never leftovers.
QSet<QString> &liveTemporaries()
{
    static QSet<QString> paths;
    return paths;
}

// Changes the list of this program's temporary files (each program keeps its own).
template <typename Change>
void changeLedger(Change change)
{
    QSettings settings(QStringLiteral("Norvast"), QCoreApplication::applicationName());
    QStringList paths = settings.value(QLatin1String(kLedgerKey)).toStringList();
    change(paths);
    if (paths.isEmpty())
        settings.remove(QLatin1String(kLedgerKey));
    else
        settings.setValue(QLatin1String(kLedgerKey), paths);
    settings.sync();
}

void recordTemporary(const QString &path)
{
    liveTemporaries().insert(path);
    changeLedger([&](QStringList &paths) {
        if (!paths.contains(path))
            paths << path;
    });
}

// Takes path off the list unless it is still there.
void forgetTemporary(const QString &path)
{
    liveTemporaries().remove(path);
    const QFileInfo left(path);
    if (left.exists() || left.isSymLink())
        return;
    changeLedger([&](QStringList &paths) { paths.removeAll(path); });
}

KelvVerifiedDownload::LockCall &lockCall()
{
    static KelvVerifiedDownload::LockCall call = ::flock;
    return call;
}

// Removes a leftover at path, only while holding its lock: a download that runs in
// another copy of the program holds it, and where no lock can be had at all (a file
// system without locks, ENOLCK) nothing tells a running download from a leftover, so the
// file stays. Only a plain file of the user's own that the path still names goes.
bool removeLockedLeftover(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool removed = lockCall()(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
                         && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid()
                         && ::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev
                         && named.st_ino == opened.st_ino && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

QString downloadText(const char *text)
{
    return QCoreApplication::translate("KelvVerifiedDownload", text);
}

QString downloadCannotWrite(const QString &path)
{
    return downloadText(kDownloadCannotWrite).arg(QDir::toNativeSeparators(path));
}

} // namespace

KelvVerifiedDownload::KelvVerifiedDownload(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

KelvVerifiedDownload::~KelvVerifiedDownload()
{
    discard();
}

void KelvVerifiedDownload::discard()
{
    if (!isRunning())
        return;
    dropReply();
    removeTemporary();
}

bool KelvVerifiedDownload::succeeded(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

bool KelvVerifiedDownload::holdsControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

void KelvVerifiedDownload::setLockCall(LockCall call)
{
    lockCall() = call ? call : ::flock;
}

bool KelvVerifiedDownload::isRunning() const
{
    return !m_reply.isNull();
}

bool KelvVerifiedDownload::start(const QUrl &url, const QString &target)
{
    return start(url, target, Expected());
}

bool KelvVerifiedDownload::start(const QUrl &url, const QString &target, const Expected &expected)
{
    discard();
    m_url = url;
    m_target = target;
    m_expected = expected;
    m_error.clear();
    m_leftover.clear();
    m_temporaryPath.clear();
    m_received = 0;
    m_hash.reset();
    // A NUL would cut the name short where the system reads it: another file than the one meant.
    if (holdsControlCharacter(target)) {
        m_error = downloadText(kDownloadControlCharacter);
        return false;
    }
    if (QFileInfo(target).isDir()) {
        m_error = downloadCannotWrite(target);
        return false;
    }
    removeLeftovers();
    m_file = std::make_unique<QTemporaryFile>(
        QDir(QFileInfo(target).path()).filePath(QLatin1String(kDownloadPrefix) + QLatin1String("XXXXXX")));
    // Named at once (the system may make it without a name until asked): a failure then
    // looks by that name whether anything is left.
    if (!m_file->open() || (m_temporaryPath = m_file->fileName()).isEmpty()) {
        m_file.reset();
        m_error = downloadCannotWrite(target);
        return false;
    }
    m_temporaryPath = QFileInfo(m_temporaryPath).absoluteFilePath();
    // Held until the file is closed: another copy of the program that looks for leftovers
    // sees that this one is being written. Taken before the file is listed. Where the file
    // system gives no locks, no other copy can take one either, and leaves the file alone.
    lockCall()(m_file->handle(), LOCK_EX | LOCK_NB);
    recordTemporary(m_temporaryPath);
    m_reply = m_network->get(QNetworkRequest(url));
    // Error pages too are read no further than a file may be long. A file of the signed
    // list may be large and slow, but must keep moving.
    watchReply(m_expected.isSet() ? qMax(m_expected.size, KelvBoundedReply::kAnswerLimit)
                                  : KelvBoundedReply::kAnswerLimit,
               KelvBoundedReply::HandOn, m_expected.isSet() ? KelvBoundedReply::WhileIdle : KelvBoundedReply::WholeReply);
    connect(m_bounded, &KelvBoundedReply::arrived, this, &KelvVerifiedDownload::writeBody);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &KelvVerifiedDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &KelvVerifiedDownload::onBodyFinished);
    return true;
}

void KelvVerifiedDownload::watchReply(qint64 limit, KelvBoundedReply::Mode mode, KelvBoundedReply::Timing timing)
{
    m_bounded = KelvBoundedReply::watch(m_reply, limit, mode, timing);
}

void KelvVerifiedDownload::writeBody(const QByteArray &bytes)
{
    // An error page is no part of the file; its status ends the transfer when it finishes.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status >= 300))
        return;
    m_received += bytes.size();
    // A file longer than the signed list says is refused before it fills the disk.
    if (m_expected.isSet() && m_received > m_expected.size) {
        finish(VerificationFailed, downloadText(kDownloadTooLong));
        return;
    }
    m_hash.addData(bytes);
    if (m_file->write(bytes) != bytes.size())
        finish(TransferFailed, downloadCannotWrite(m_target));
}

void KelvVerifiedDownload::onBodyFinished()
{
    if (m_bounded->timedOut()) {
        finish(TimedOut, downloadText(kDownloadTimedOut));
        return;
    }
    if (m_bounded->exceeded()) {
        finish(VerificationFailed, m_expected.isSet()
                                       ? downloadText(kDownloadTooLong)
                                       : downloadText(kDownloadTooLarge).arg(m_bounded->limitText()));
        return;
    }
    if (!succeeded(m_reply)) {
        const QString reason = m_reply->error() == QNetworkReply::NoError ? m_reply->attribute(
                                   QNetworkRequest::HttpReasonPhraseAttribute).toString()
                                                                          : m_reply->errorString();
        finish(TransferFailed, reason);
        return;
    }
    if (!isRunning() || temporaryVanished() || !matchesExpected())
        return;
    if (!m_file->flush()) {
        finish(TransferFailed, downloadCannotWrite(m_target));
        return;
    }
    dropReply();
    m_reply = m_network->get(QNetworkRequest(QUrl(m_url.toString() + KelvSignatureCheck::signatureSuffix())));
    watchReply(KelvBoundedReply::kSignatureLimit, KelvBoundedReply::KeepBody, KelvBoundedReply::WholeReply);
    connect(m_reply, &QNetworkReply::finished, this, &KelvVerifiedDownload::onSignatureFinished);
}

// The whole body against the signed list's size and digest; a mismatch ends the download.
bool KelvVerifiedDownload::matchesExpected()
{
    if (!m_expected.isSet())
        return true;
    if (m_received != m_expected.size) {
        finish(VerificationFailed, downloadText(kDownloadOtherSize));
        return false;
    }
    if (m_hash.result() != m_expected.sha256) {
        finish(VerificationFailed, downloadText(kDownloadOtherDigest));
        return false;
    }
    return true;
}

// A file that something else removed while it was written is told as such: its
// signature would not verify against what is no longer there, and that is not the
// publisher's fault.
bool KelvVerifiedDownload::temporaryVanished()
{
    const QFileInfo file(m_temporaryPath);
    if (file.exists() && !file.isSymLink())
        return false;
    const QString path = m_temporaryPath;
    finish(TransferFailed, downloadText(kDownloadVanished).arg(QDir::toNativeSeparators(path)));
    return true;
}

void KelvVerifiedDownload::onSignatureFinished()
{
    if (m_bounded->timedOut()) {
        finish(TimedOut, downloadText(kDownloadTimedOut));
        return;
    }
    if (temporaryVanished())
        return;
    // Much longer than 64 bytes is no signature.
    if (m_bounded->exceeded()) {
        finish(VerificationFailed, downloadText(kDownloadBadSignature));
        return;
    }
    if (!succeeded(m_reply)) {
        finish(VerificationFailed, downloadText(kDownloadNoSignature));
        return;
    }
    if (!KelvSignatureCheck::verifyFile(m_temporaryPath, m_bounded->body())) {
        finish(VerificationFailed, downloadText(kDownloadBadSignature));
        return;
    }
    if (!replaceTarget()) {
        finish(OpenFailed, downloadCannotWrite(m_target));
        return;
    }
    finish(Succeeded, QString());
}

// A file of the target's name gives way only to a verified one, in one step: the
// system's rename puts the new file in its place (a link there is replaced, not followed).
bool KelvVerifiedDownload::replaceTarget()
{
    // Renamed while still open, so that its lock holds until it has its final name.
    if (std::rename(QFile::encodeName(m_temporaryPath).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_file->close();
    m_file->setAutoRemove(false);
    m_file.reset();
    forgetTemporary(m_temporaryPath);
    m_temporaryPath.clear();
    return true;
}

void KelvVerifiedDownload::abort()
{
    if (isRunning())
        finish(Aborted, downloadText(kDownloadCancelled));
}

void KelvVerifiedDownload::finish(Result result, const QString &error)
{
    dropReply();
    m_error = error;
    if (result != Succeeded)
        removeTemporary();
    emit finished(result);
}

// Deletes the temporary file and looks whether it is really gone: a failure must not
// claim that nothing is left when something is.
void KelvVerifiedDownload::removeTemporary()
{
    if (!m_file)
        return;
    const QString path = m_temporaryPath;
    m_file->close();
    m_file->remove();
    m_file->setAutoRemove(false);
    m_file.reset();
    m_temporaryPath.clear();
    forgetTemporary(path);
    const QFileInfo left(path);
    if (left.exists() || left.isSymLink()) {
        m_leftover = path;
        const QString note = downloadText(kDownloadLeftover).arg(QDir::toNativeSeparators(path));
        m_error = m_error.isEmpty() ? note : m_error + QLatin1Char(' ') + note;
    }
}

void KelvVerifiedDownload::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_bounded = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// Only names on this program's list, made by a download that is not running now (in this
// process or, by its lock, in another), and only files: a folder or anything else of that
// name is the user's.
int KelvVerifiedDownload::removeLeftovers()
{
    int removed = 0;
    changeLedger([&](QStringList &paths) {
        QStringList kept;
        for (const QString &path : std::as_const(paths)) {
            if (liveTemporaries().contains(path)) {
                kept << path;
                continue;
            }
            const QFileInfo left(path);
            if (!left.exists() && !left.isSymLink())
                continue;
            // Not what a download made: what it points to, or the folder, is the user's.
            if (!left.fileName().startsWith(QLatin1String(kDownloadPrefix)) || left.isDir() || left.isSymLink()
                || left.ownerId() != ::getuid())
                continue;
            // Kept while another copy of the program is writing it, or may be.
            if (removeLockedLeftover(path))
                ++removed;
            else
                kept << path;
        }
        paths = kept;
    });
    return removed;
}
