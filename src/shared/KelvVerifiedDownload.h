#ifndef KELVVERIFIEDDOWNLOAD_H
#define KELVVERIFIEDDOWNLOAD_H

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one file over HTTP into a target path and keeps it only when the publisher
// signed it: the body goes to a temporary file beside the target, then the detached
// signature at the file's address followed by ".sig" is fetched and checked, and only a
// file that verifies replaces the target. Anything else leaves the target as it was and
// no temporary file behind. A status other than 2xx is a failure.
class KelvVerifiedDownload : public QObject
{
    Q_OBJECT

public:
    enum Result { Succeeded, OpenFailed, TransferFailed, VerificationFailed, Aborted };

    explicit KelvVerifiedDownload(QObject *parent = nullptr);
    ~KelvVerifiedDownload() override;

    // Starts the transfer, silently dropping one still running; false when the temporary file cannot be opened, in which case
    // nothing is sent and no signal follows.
    bool start(const QUrl &url, const QString &target);
    // Ends a running transfer with Aborted.
    void abort();
    // Ends a running transfer without a signal, leaving no temporary file.
    void discard();
    bool isRunning() const;

    QString target() const { return m_target; }
    // What went wrong, for the user; empty after success.
    QString errorText() const { return m_error; }
    // Where the body is written until it has been verified.
    static QString temporaryPath(const QString &target);
    // Whether the reply finished without error and with a 2xx status.
    static bool succeeded(QNetworkReply *reply);

signals:
    // total is -1 while unknown.
    void progress(qint64 received, qint64 total);
    // One of Result, once per started transfer.
    void finished(int result);

private:
    void writeBody();
    void onBodyFinished();
    void onSignatureFinished();
    void finish(Result result, const QString &error);
    void dropReply();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QUrl m_url;
    QString m_target;
    QString m_error;
};

#endif // KELVVERIFIEDDOWNLOAD_H
