#ifndef KELVDOWNLOADER_H
#define KELVDOWNLOADER_H

#include <QObject>
#include <QString>

#include "KelvVerifiedDownload.h"

// Fetches one file at a time into the base folder, keeping it only when its signature
// verifies and, for a file of the list, when it is the one its entry names.
class KelvDownloader : public QObject
{
    Q_OBJECT

public:
    explicit KelvDownloader(QObject *parent = nullptr);

    // The folder every path is relative to, created with its parents; ends with "/".
    void setBaseFolder(const QString &folder);
    QString baseFolder() const { return m_baseFolder; }
    // Fetches url into base folder + path, ending any request still open. The result
    // comes as done(error), synchronously when the file cannot be written.
    void get(const QString &url, const QString &path);
    // The same for a file of the signed list: it is kept only with the entry's size and
    // SHA-256; an entry without them is refused.
    void get(const QString &url, const QString &path, const KelvVerifiedDownload::Expected &expected);
    // Whether base folder + path stays inside the base folder: a relative path without
    // drive or "..", whose symbolic links on the way, followed, lead nowhere else.
    // Nothing is created or written where this says no.
    bool staysInside(const QString &path) const;
    // Ends the request still open, if any, without a result.
    void stop();
    // Why the last download failed, for the user.
    QString errorText() const;
    // Whether the last download failed its verification (rather than its transfer).
    bool failedVerification() const { return m_lastResult == KelvVerifiedDownload::VerificationFailed; }
    // Whether the server took too long with the last download.
    bool timedOut() const { return m_lastResult == KelvVerifiedDownload::TimedOut; }

signals:
    void done(bool error);
    // total is -1 while unknown.
    void dataReadProgress(int done, int total);
    void openFileError(const QString &path);

private slots:
    void onResponse(int result);

private:
    void fetch(const QString &url, const QString &path, const KelvVerifiedDownload::Expected &expected);
    void refuse(int result, const QString &reason);

    KelvVerifiedDownload *m_download = nullptr;
    QString m_url;
    QString m_path;
    QString m_baseFolder;
    QString m_refusal;
    int m_lastResult = KelvVerifiedDownload::Succeeded;
};

#endif // KELVDOWNLOADER_H
