/*
 * Puts a path check in front of one KelvVerifiedDownload and reports a finished or refused fetch
 * as done(error). setBaseFolder() must come first, since staysInside() refuses every path while
 * that folder does not exist. fetch() either starts the transfer, which ends in onResponse(), or
 * goes to refuse(); both store the result before they emit, so a connected slot can ask for the
 * reason at once.
 */
#include "KelvDownloader.h"

#include "KelvUpdateItem.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <QUrl>

#include <limits>

namespace {

// The window's bars take ints: both counts are scaled down together until they fit.
QPair<int, int> downloaderUnits(qint64 received, qint64 total)
{
    if (total < 0)
        return {int(qMin<qint64>(received, std::numeric_limits<int>::max())), -1};
    // One shift for both keeps their ratio: 1,000,000,000 of 3,000,000,000 bytes needs shift 1 and
    // becomes 500,000,000 of 1,500,000,000.
    int shift = 0;
    while ((total >> shift) > std::numeric_limits<int>::max())
        ++shift;
    return {int(qMin(received, total) >> shift), int(total >> shift)};
}

} // namespace

KelvDownloader::KelvDownloader(QObject *parent)
    : QObject(parent)
    , m_download(new KelvVerifiedDownload(this))
{
    connect(m_download, &KelvVerifiedDownload::finished, this, &KelvDownloader::onResponse);
    connect(m_download, &KelvVerifiedDownload::progress, this, [this](qint64 received, qint64 total) {
        const QPair<int, int> units = downloaderUnits(received, total);
        emit dataReadProgress(units.first, units.second);
    });
}

void KelvDownloader::setBaseFolder(const QString &folder)
{
    m_baseFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QDir().mkpath(m_baseFolder);
}

bool KelvDownloader::staysInside(const QString &path) const
{
    const QString base = QFileInfo(m_baseFolder).canonicalFilePath();
    if (base.isEmpty() || !KelvUpdateItem::isSafePath(path))
        return false;
    // The deepest part that is already there decides: below it everything is made anew.
    QString existing = QFileInfo(m_baseFolder + path).absoluteFilePath();
    // exists() follows links and is false for one that dangles, so isSymLink() has to stop the
    // climb there; otherwise the link would be passed over and its parent judged instead.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink())
        existing = QFileInfo(existing).path();
    // A link that leads nowhere would be created wherever it points.
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    // The added slash keeps siblings out: with the base /a/temp, the path /a/temp2/x does not
    // pass.
    return !resolved.isEmpty() && (resolved == base || resolved.startsWith(base + QLatin1Char('/')));
}

void KelvDownloader::get(const QString &url, const QString &path)
{
    fetch(url, path, KelvVerifiedDownload::Expected());
}

void KelvDownloader::get(const QString &url, const QString &path, const KelvVerifiedDownload::Expected &expected)
{
    if (!expected.isSet()) {
        m_url = url;
        m_path = path;
        refuse(KelvVerifiedDownload::VerificationFailed, tr("The update list gives no size and SHA-256 for this file."));
        return;
    }
    fetch(url, path, expected);
}

void KelvDownloader::fetch(const QString &url, const QString &path, const KelvVerifiedDownload::Expected &expected)
{
    // Ends an earlier request before the fields change, so its result cannot be taken for the new
    // one's.
    m_download->discard();
    m_url = url;
    m_path = path;
    m_refusal.clear();
    const QString target = m_baseFolder + path;
    // Must precede mkpath(), which would follow a link and create folders outside the base folder.
    if (!staysInside(path)) {
        emit openFileError(target);
        refuse(KelvVerifiedDownload::OpenFailed, tr("%1 leads out of the download folder.").arg(QDir::toNativeSeparators(target)));
        return;
    }
    QDir().mkpath(QFileInfo(target).path());
    if (!m_download->start(QUrl(url), target, expected)) {
        emit openFileError(target);
        refuse(KelvVerifiedDownload::OpenFailed, m_download->errorText());
    }
}

// Ends a download that never started, with its reason.
void KelvDownloader::refuse(int result, const QString &reason)
{
    m_download->discard();
    m_refusal = reason;
    m_lastResult = result;
    emit done(true);
}

void KelvDownloader::stop()
{
    m_download->discard();
}

QString KelvDownloader::errorText() const
{
    // A refusal comes first because m_download did not produce it; fetch() clears it for the next
    // download.
    return m_refusal.isEmpty() ? m_download->errorText() : m_refusal;
}

void KelvDownloader::onResponse(int result)
{
    m_lastResult = result;
    emit done(result != KelvVerifiedDownload::Succeeded);
}
