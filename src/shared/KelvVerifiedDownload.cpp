#include "KelvVerifiedDownload.h"

#include "KelvSignatureCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// An Ed25519 signature is 64 bytes; a reply much longer than that is not one.
constexpr qint64 kLongestSignatureReply = 4096;

// The reasons a download fails, translated when they are reported.
const char kDownloadCannotWrite[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "Cannot write %1");
const char kDownloadBadSignature[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The signature is not valid.");
const char kDownloadNoSignature[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The file has no signature.");
const char kDownloadCancelled[] = QT_TRANSLATE_NOOP("KelvVerifiedDownload", "The download was cancelled.");

QString downloadText(const char *text)
{
    return QCoreApplication::translate("KelvVerifiedDownload", text);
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
    m_file.close();
    m_file.remove();
}

QString KelvVerifiedDownload::temporaryPath(const QString &target)
{
    return target + QStringLiteral(".part");
}

bool KelvVerifiedDownload::succeeded(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

bool KelvVerifiedDownload::isRunning() const
{
    return !m_reply.isNull();
}

bool KelvVerifiedDownload::start(const QUrl &url, const QString &target)
{
    discard();
    m_url = url;
    m_target = target;
    m_error.clear();
    m_file.setFileName(temporaryPath(target));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = downloadText(kDownloadCannotWrite).arg(QDir::toNativeSeparators(target));
        return false;
    }
    m_reply = m_network->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::readyRead, this, &KelvVerifiedDownload::writeBody);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &KelvVerifiedDownload::progress);
    connect(m_reply, &QNetworkReply::finished, this, &KelvVerifiedDownload::onBodyFinished);
    return true;
}

void KelvVerifiedDownload::writeBody()
{
    const QByteArray bytes = m_reply->readAll();
    if (m_file.write(bytes) != bytes.size())
        finish(TransferFailed, downloadText(kDownloadCannotWrite).arg(QDir::toNativeSeparators(m_target)));
}

void KelvVerifiedDownload::onBodyFinished()
{
    if (!succeeded(m_reply)) {
        const QString reason = m_reply->error() == QNetworkReply::NoError ? m_reply->attribute(
                                   QNetworkRequest::HttpReasonPhraseAttribute).toString()
                                                                          : m_reply->errorString();
        finish(TransferFailed, reason);
        return;
    }
    writeBody();
    if (!isRunning())
        return;
    m_file.close();
    dropReply();
    m_reply = m_network->get(QNetworkRequest(QUrl(m_url.toString() + KelvSignatureCheck::signatureSuffix())));
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > kLongestSignatureReply)
            finish(VerificationFailed, downloadText(kDownloadBadSignature));
    });
    connect(m_reply, &QNetworkReply::finished, this, &KelvVerifiedDownload::onSignatureFinished);
}

void KelvVerifiedDownload::onSignatureFinished()
{
    if (!succeeded(m_reply)) {
        finish(VerificationFailed, downloadText(kDownloadNoSignature));
        return;
    }
    const QByteArray signature = m_reply->readAll();
    if (!KelvSignatureCheck::verifyFile(m_file.fileName(), signature)) {
        finish(VerificationFailed, downloadText(kDownloadBadSignature));
        return;
    }
    // A file of the same name gives way only to a verified one.
    if (QFileInfo::exists(m_target) && !QFile::remove(m_target)) {
        finish(OpenFailed, downloadText(kDownloadCannotWrite).arg(QDir::toNativeSeparators(m_target)));
        return;
    }
    if (!m_file.rename(m_target)) {
        finish(OpenFailed, downloadText(kDownloadCannotWrite).arg(QDir::toNativeSeparators(m_target)));
        return;
    }
    finish(Succeeded, QString());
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
    if (result != Succeeded) {
        m_file.close();
        m_file.remove();
    }
    emit finished(result);
}

void KelvVerifiedDownload::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}
