#ifndef KELVUPDATEDOWNLOADER_H
#define KELVUPDATEDOWNLOADER_H

#include "KelvUpdateManifest.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KelvDialog;
class KelvVerifiedDownload;

namespace Ui {
class KelvUpdateDownloaderClass;
}

// Downloads the installer that the update reply names into a folder the user picks,
// with a progress bar and Cancel. The file is kept only when it is the one the signed
// manifest names (plain name, version not older than the running one, size and
// SHA-256) and its own signature verifies; it is not started here: the user is told
// where it is. One downloader serves one download and deletes itself with its dialog
// when it ends.
class KelvUpdateDownloader : public QWidget
{
    Q_OBJECT

public:
    // installer: the manifest's entry that the address must give.
    KelvUpdateDownloader(const QString &address, const KelvUpdateManifest::File &installer, QWidget *parent = nullptr);
    ~KelvUpdateDownloader() override;

    // Asks for the folder and starts the download; false when nothing was started.
    bool start();

    // The address to fetch: a full http(s) address as it stands, anything else as a
    // path on the update server.
    static QUrl installerUrl(const QString &address);
    QString target() const { return m_target; }
    KelvDialog *dialog() const;

public slots:
    void on_pushButtonCancle_clicked();
    void onResponse(int result);
    void on_dataReadProgress(qint64 done, qint64 total);

private:
    void end();
    QString failureText() const;
    QString refusal(const QString &name) const;

    Ui::KelvUpdateDownloaderClass *m_ui = nullptr;
    QString m_address;
    KelvUpdateManifest::File m_installer;
    QString m_target;
    KelvVerifiedDownload *m_download = nullptr;
    QPointer<KelvDialog> m_dialog;
};

#endif // KELVUPDATEDOWNLOADER_H
