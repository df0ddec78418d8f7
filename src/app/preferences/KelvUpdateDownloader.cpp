/*
 * Carries one installer from the address in the update reply to a file on disk. start() refuses a
 * mismatched offer, asks for folder and overwrite, then hands the target path and the manifest's
 * size and digest to KelvVerifiedDownload. From there that object's signals drive the widget:
 * progress moves the bar, and finished brings onResponse(), which tells the user the result. A
 * start() that returns false and a finished download both pass through end(), which releases the
 * dialog, so the object is not reusable afterwards.
 */
#include "KelvUpdateDownloader.h"

#include "ui_KelvUpdateDownloader.h"

#include "KelvDialog.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"
#include "KelvUpdateChecker.h"
#include "KelvVersion.h"
#include "KelvVerifiedDownload.h"

#include <QDir>
#include <QFileInfo>

KelvUpdateDownloader::KelvUpdateDownloader(const QString &address, const KelvUpdateManifest::File &installer,
                                           QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::KelvUpdateDownloaderClass)
    , m_address(address)
    , m_installer(installer)
    , m_download(new KelvVerifiedDownload(this))
{
    // setupUi() also connects slots by name, which is how on_pushButtonCancle_clicked() gets its
    // signal; renaming the slot or the button's object breaks Cancel without a compile error.
    m_ui->setupUi(this);
    connect(m_download, &KelvVerifiedDownload::finished, this, &KelvUpdateDownloader::onResponse);
    connect(m_download, &KelvVerifiedDownload::progress, this, &KelvUpdateDownloader::on_dataReadProgress);
    // The dialog holds this widget and takes it along when it goes.
    m_dialog = new KelvDialog(this, KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
}

KelvUpdateDownloader::~KelvUpdateDownloader()
{
    delete m_ui;
}

// Null once the dialog is destroyed, since m_dialog is a QPointer.
KelvDialog *KelvUpdateDownloader::dialog() const
{
    return m_dialog;
}

QUrl KelvUpdateDownloader::installerUrl(const QString &address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    // A relative address is appended to the server's own path: "/kelv" and "files/a.run" give
    // "/kelv/files/a.run". The slash is added only when the address does not begin with one.
    QUrl onServer(KelvShellSettings::updateServer());
    onServer.setPath(onServer.path() + (address.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                     + address);
    return onServer;
}

// Why the installer at the address is not the one the signed manifest offers; empty
// when it is.
QString KelvUpdateDownloader::refusal(const QString &name) const
{
    // plainName() returns an empty string for an unusable address; testing that first gives the
    // user this reason instead of the mismatch below.
    if (name.isEmpty())
        return tr("The installer's name in the update information is not a plain file name.");
    if (name != m_installer.name || !m_installer.installer)
        return tr("The installer at the address is not the one the publisher's signed list names.");
    // A version that does not compare counts as older.
    if (KelvVersion::compare(m_installer.version, KelvUpdateChecker::revision()).value_or(-1) < 0)
        return tr("The installer offered is older than the running version.");
    // An equal version is accepted: "5235" against "5235" compares as 0, and only a negative
    // result refuses.
    return QString();
}

bool KelvUpdateDownloader::start()
{
    const QString name = KelvUpdateManifest::plainName(m_address);
    // Judged before any question is put to the user, and before the name becomes part of a path.
    const QString refused = refusal(name);
    if (!refused.isEmpty()) {
        KelvMessageSink::showAsText(KelvMessageSink::Critical, tr("Critical Error"),
                    refused + QLatin1Char('\n') + tr("Nothing was downloaded."));
        end();
        return false;
    }
    const QString folder = KelvMessageSink::getExistingDirectory(nullptr, tr("Add a Folder"), QString());
    // The dialog exists since the constructor, so even a way out that never showed it has to go
    // through end().
    if (folder.isEmpty()) {
        end();
        return false;
    }
    // The name passed refusal(), so it holds no separator and the target lies directly in the
    // chosen folder.
    m_target = QDir(folder).filePath(name);
    if (QFileInfo::exists(m_target)
        && KelvMessageSink::question(tr("Downloader"),
                                     tr("%1 already exists. Do you want to replace it?")
                                         .arg(QDir::toNativeSeparators(m_target)))
               != QMessageBox::Yes) {
        end();
        return false;
    }
    // Both expected values come from the manifest entry, not from the server that delivers the
    // file.
    KelvVerifiedDownload::Expected expected;
    expected.size = m_installer.size;
    expected.sha256 = m_installer.sha256;
    if (!m_download->start(installerUrl(m_address), m_target, expected)) {
        KelvMessageSink::showAsText(KelvMessageSink::Critical, tr("Critical Error"),
                    failureText() + QLatin1Char('\n') + m_download->errorText());
        end();
        return false;
    }
    m_ui->labelInfo->setText(tr("Downloading....."));
    setVisible(true);
    m_dialog->show(true);
    return true;
}

void KelvUpdateDownloader::on_dataReadProgress(qint64 done, qint64 total)
{
    // An unknown total shows a busy bar.
    if (total <= 0) {
        m_ui->progressBar->setRange(0, 0);
        return;
    }
    // Set again on each call, because an earlier unknown total may have left the range at 0 to 0.
    m_ui->progressBar->setRange(0, 100);
    // Multiplied before dividing, as 50 / 200 would already be 0 in integers: 50 * 100 / 200 gives
    // 25. qMin keeps the bar at 100 when more arrives than was announced.
    m_ui->progressBar->setValue(int(qMin(done, total) * 100 / total));
}

void KelvUpdateDownloader::on_pushButtonCancle_clicked()
{
    // Only asks for the abort; the message and the clean-up belong to the Aborted case in
    // onResponse().
    if (KelvMessageSink::question(tr("Downloader"), tr("Do you want to cancle download new version?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, this)
        == QMessageBox::Yes)
        m_download->abort();
}

QString KelvUpdateDownloader::failureText() const
{
    return tr("Failed to download the new Kelvari installer, please check your network connection.");
}

void KelvUpdateDownloader::onResponse(int result)
{
    // Hidden first, so that the progress window is gone while a result message is up.
    m_dialog->hide();
    switch (result) {
    case KelvVerifiedDownload::Succeeded:
        // A verified installer is not started on this system: the user runs it.
        KelvMessageSink::showAsText(KelvMessageSink::Information, tr("Downloader"),
                    tr("Download Finished") + QStringLiteral(":\n") + QDir::toNativeSeparators(m_target)
                        + QStringLiteral("\n\n") + tr("The installer is verified. Close Kelvari and run it to update."));
        break;
    case KelvVerifiedDownload::Aborted:
        KelvMessageSink::information(tr("Aborted"), tr("The download was cancelled. You can also download the new "
                                                       "installer from %1.")
                                                        .arg(KelvShellSettings::webSite()));
        break;
    case KelvVerifiedDownload::VerificationFailed:
        // Deleted only when nothing was left behind: the reason then names what is.
        KelvMessageSink::showAsText(KelvMessageSink::Critical, tr("Critical Error"),
                    (m_download->leftover().isEmpty()
                         ? tr("The downloaded installer failed verification and was deleted: %1")
                         : tr("The downloaded installer failed verification: %1"))
                        .arg(m_download->errorText()));
        break;
    default:
        // The reason (a server that did not answer in time, a file removed under the
        // download, the server's own words) follows when there is one.
        KelvMessageSink::showAsText(KelvMessageSink::Critical, tr("Critical Error"),
                                    m_download->errorText().isEmpty()
                                        ? failureText()
                                        : failureText() + QLatin1Char('\n') + m_download->errorText());
        break;
    }
    // Comes last because the messages above still read m_target and m_download, which go with this
    // widget.
    end();
}

void KelvUpdateDownloader::end()
{
    close();
    // deleteLater() and not delete: end() can run inside a signal of m_download, a child of this
    // widget, and deleting at once would destroy the sender while it is still emitting.
    if (m_dialog)
        m_dialog->deleteLater();
}
