#include "KelvThumbnailCache.h"

#include "KelvConfig.h"

#include <QDateTime>
#include <QFileInfo>

QImage KelvThumbnailCache::fit(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    return picture.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QImage KelvThumbnailCache::loadFresh(const QString &picturePath)
{
    const QFileInfo cache(KelvConfig::getInstance()->getCacheFileName(picturePath));
    if (!cache.exists() || cache.lastModified() < QFileInfo(picturePath).lastModified())
        return QImage();
    return QImage(cache.filePath(), "BMP");
}

bool KelvThumbnailCache::store(const QString &picturePath, const QImage &picture)
{
    const QImage thumbnail = fit(picture);
    return !thumbnail.isNull() && thumbnail.save(KelvConfig::getInstance()->getCacheFileName(picturePath), "BMP");
}
