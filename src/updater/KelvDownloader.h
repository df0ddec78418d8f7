#ifndef KELVDOWNLOADER_H
#define KELVDOWNLOADER_H

#include <QObject>
#include <QString>

class KelvVerifiedDownload;

// Fetches one file at a time into the base folder, keeping it only when its signature
// verifies.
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
    // Ends the request still open, if any, without a result.
    void stop();
    // Why the last download failed, for the user.
    QString errorText() const;

signals:
    void done(bool error);
    // total is -1 while unknown.
    void dataReadProgress(int done, int total);
    void openFileError(const QString &path);

private slots:
    void onResponse(int result);

private:
    KelvVerifiedDownload *m_download = nullptr;
    QString m_url;
    QString m_path;
    QString m_baseFolder;
};

#endif // KELVDOWNLOADER_H
