#include "KelvDownloader.h"

#include "KelvVerifiedDownload.h"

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

void KelvDownloader::get(const QString &url, const QString &path)
{
    m_url = url;
    m_path = path;
    const QString target = m_baseFolder + path;
    QDir().mkpath(QFileInfo(target).path());
    if (!m_download->start(QUrl(url), target)) {
        emit openFileError(target);
        emit done(true);
    }
}

void KelvDownloader::stop()
{
    m_download->discard();
}

QString KelvDownloader::errorText() const
{
    return m_download->errorText();
}

void KelvDownloader::onResponse(int result)
{
    emit done(result != KelvVerifiedDownload::Succeeded);
}
