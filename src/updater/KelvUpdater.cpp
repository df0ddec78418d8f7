/*
 * Runs an update as a chain of downloads, one at a time: start() fetches the remote list,
 * onGetXmlDone() reads it and the local one, and workThroughEntries() then walks the remote
 * entries, fetching those that are new or have a later time. m_count is both the number of entries
 * done and the index of the current one, so it moves on only after an entry is finished. The first
 * failure ends the run through fail(), and m_stopped makes the slots ignore whatever still
 * arrives.
 */
#include "KelvUpdater.h"

#include "KelvDownloader.h"
#include "KelvMessageSeam.h"
#include "KelvUpdateList.h"
#include "KelvUpdaterUI.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

// Names the local list, looked up in the working directory, and the fetched one in the base
// folder. The two folders must differ, or the fetched list would replace the local one before they
// are compared.
const char kUpdaterListName[] = "filelist.xml";

} // namespace

KelvUpdater::KelvUpdater(QObject *parent)
    : QObject(parent)
    , m_downloader(new KelvDownloader(this))
    , m_window(new KelvUpdaterUI)
    , m_local(new KelvUpdateList(this))
    , m_remote(new KelvUpdateList(this))
{
    setBaseFolder(QStringLiteral("./downloadtemp/"));
    m_localListName = QLatin1String(kUpdaterListName);
    m_window->show();
    connect(m_downloader, &KelvDownloader::done, this, &KelvUpdater::onGetXmlDone);
    connect(m_downloader, &KelvDownloader::dataReadProgress, this, &KelvUpdater::onCurrentDownloadProgress);
    connect(m_window, &KelvUpdaterUI::closed, this, &KelvUpdater::stop);
}

KelvUpdater::~KelvUpdater()
{
    // The window was made without a parent, so nothing else deletes it with this object.
    delete m_window;
}

QString KelvUpdater::configuredRemoteAddress()
{
    const QSettings settings(QStringLiteral("settings/config.ini"), QSettings::IniFormat);
    const QString address = settings.value(QStringLiteral("Server/Updater_List")).toString().trimmed();
    // A missing, empty or blank setting falls back to the built-in address.
    return address.isEmpty() ? QStringLiteral("https://update.kelvari.invalid/updateBase/filelist.xml") : address;
}

QString KelvUpdater::configuredLanguage()
{
    const QSettings settings(QStringLiteral("settings/config.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("language")).toString();
}

QTranslator *KelvUpdater::installTranslator(const QString &language)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/Resources/kelvupdater_") + language + QStringLiteral(".qm")))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    // The application object is the parent and owns the translator from here on; after a failed
    // load the unique_ptr deletes it instead.
    return translator.release();
}

void KelvUpdater::setBaseFolder(const QString &folder)
{
    m_downloader->setBaseFolder(folder);
    // Read back because the downloader adds a missing final "/", which the joined paths here rely
    // on.
    m_baseFolder = m_downloader->baseFolder();
    m_remoteListPath = m_baseFolder + QLatin1String(kUpdaterListName);
}

void KelvUpdater::start()
{
    m_window->setTask(tr("Check for update"));
    // No entry describes the list itself, so it is fetched without an expected size and digest. A
    // refusal arrives as done(true) before get() returns.
    m_downloader->get(m_remoteAddress, QLatin1String(kUpdaterListName));
}

void KelvUpdater::stop()
{
    m_stopped = true;
    m_downloader->stop();
}

void KelvUpdater::fail(const QString &title, const QString &text, const QString &details)
{
    // Stopping first keeps late results from being handled while the message is shown.
    stop();
    KelvMessageSeam::Message message;
    message.icon = QMessageBox::Critical;
    message.title = title;
    message.text = text;
    message.informativeText = details;
    KelvMessageSeam::show(message);
    emit quitRequested(1);
}

void KelvUpdater::onGetXmlDone(bool error)
{
    if (m_stopped)
        return;
    if (error && m_downloader->failedVerification()) {
        fail(tr("Verification failed"), tr("The file list from the server failed verification.\n Click OK to exit"),
             m_downloader->errorText());
        return;
    }
    // A server that did not answer in time is named as the reason.
    if (error) {
        fail(tr("Cannot connect to server"),
             tr("We encountered a problem to connect the server, please try later.\n Click OK to exit"),
             m_downloader->timedOut() ? m_downloader->errorText() : QString());
        return;
    }
    // From now on done() means an entry, not the list. The switch must come before
    // workThroughEntries(), whose get() may emit done() at once. Qt does not call a connection
    // made during an emission for that same emission, so the list's own done() is not counted as
    // an entry.
    disconnect(m_downloader, &KelvDownloader::done, this, &KelvUpdater::onGetXmlDone);
    connect(m_downloader, &KelvDownloader::done, this, &KelvUpdater::onCurrentDone);
    // Read here on the window's thread: the remote list got this far only with the
    // publisher's signature, and the local one is part of the installation. Both are held
    // to the bounds and refusals of the update check's answer all the same.
    if (!m_local->parse(m_localListName)) {
        fail(tr("Error"), tr("Local XML format incorrect, click OK to exit"));
        return;
    }
    if (!m_remote->parse(m_remoteListPath)) {
        fail(tr("Error"), tr("Remote XML format incorrect, click OK to exit"));
        return;
    }
    m_count = 0;
    m_window->setTask(tr("Start downloading"));
    workThroughEntries();
}

// Entries that need nothing are counted here in one go, without a trip through the event loop.
void KelvUpdater::workThroughEntries()
{
    // With an up-to-date file, a missing folder and a changed file, the loop counts the first two,
    // starts the third with m_count at 2 and returns; onCurrentDone() counts it and calls this
    // again, which finds the end. An empty list is finished at once.
    while (!m_stopped) {
        if (m_count == m_remote->size()) {
            m_window->showFinished();
            return;
        }
        const KelvUpdateItem remote = m_remote->at(m_count);
        if (needsDownload(remote)) {
            m_window->setCurrentProgress(0, 100);
            KelvVerifiedDownload::Expected expected;
            expected.size = remote.size;
            expected.sha256 = remote.sha256;
            m_downloader->get(remote.url, remote.path, expected);
            return;
        }
        countDone();
    }
}

bool KelvUpdater::needsDownload(const KelvUpdateItem &remote)
{
    // Nothing is created or written outside the base folder: no absolute path, drive or
    // "..", and no symbolic link already there that leads out.
    if (!m_downloader->staysInside(remote.path))
        return false;
    bool found = false;
    // The search starts at the previous match, which is quick when both lists have a similar
    // order. A miss sets m_lastMatch to 0, so the next search starts at the front.
    const KelvUpdateItem local = m_local->find(remote, &found, &m_lastMatch, m_lastMatch);
    // Equal times count as current: a local 10:00:00 against a remote 10:00:00 is skipped, against
    // 10:00:01 it is fetched. A path missing from the local list goes on whatever its time.
    if (found && !(local.time < remote.time))
        return false;
    if (remote.isDir) {
        // A folder has nothing to fetch, so it is made right here and the entry is then counted.
        QDir().mkpath(m_baseFolder + remote.path);
        return false;
    }
    return true;
}

void KelvUpdater::countDone()
{
    ++m_count;
    m_window->setCurrentProgress(100, 100);
    m_window->setTotalProgress(m_count, m_remote->size());
}

void KelvUpdater::onCurrentDone(bool error)
{
    if (m_stopped)
        return;
    if (error) {
        // m_count has not moved since get(), so it still points at the entry that failed.
        const QString path = m_count < m_remote->size() ? m_remote->at(m_count).path : QString();
        fail(tr("Download err"), tr("Click OK to exit"), path + QStringLiteral(": ") + m_downloader->errorText());
        return;
    }
    countDone();
    workThroughEntries();
}

void KelvUpdater::onCurrentDownloadProgress(int done, int total)
{
    if (!m_stopped)
        m_window->setCurrentProgress(done, total);
}
