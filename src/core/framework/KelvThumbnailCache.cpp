#include "KelvThumbnailCache.h"

#include "KelvConfig.h"
#include "KelvWholeFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

// Transparent pixels show over the canvas's own background: squares of 8 pixels, white
// at the top left and grey 204 beside it.
constexpr int kCheckerCell = 8;
const QRgb kCheckerLight = qRgb(255, 255, 255);
const QRgb kCheckerDark = qRgb(204, 204, 204);

// The BMP file header's reserved bytes, which readers skip: they tell a thumbnail drawn
// over the checkerboard from one that older builds wrote with its transparent pixels
// black.
constexpr int kMarkOffset = 6;
const QByteArray kMark = QByteArrayLiteral("KvT1");

QImage overChecker(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(kCheckerLight);
    QPainter painter(&flat);
    for (int y = 0; y < flat.height(); y += kCheckerCell) {
        for (int x = (y / kCheckerCell % 2 ? 0 : kCheckerCell); x < flat.width(); x += 2 * kCheckerCell)
            painter.fillRect(x, y, kCheckerCell, kCheckerCell, QColor(kCheckerDark));
    }
    painter.drawImage(0, 0, picture);
    return flat;
}

bool isMarked(const QByteArray &bytes)
{
    return bytes.mid(kMarkOffset, kMark.size()) == kMark;
}

} // namespace

QImage KelvThumbnailCache::fit(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    const QImage scaled = picture.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
    return scaled.hasAlphaChannel() ? overChecker(scaled) : scaled;
}

QImage KelvThumbnailCache::loadFresh(const QString &picturePath)
{
    const QFileInfo cache(KelvConfig::getInstance()->getCacheFileName(picturePath));
    if (!cache.exists() || cache.lastModified() < QFileInfo(picturePath).lastModified())
        return QImage();
    QFile file(cache.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    // Made again once: an older build's file may hold black where the picture is clear.
    if (!isMarked(bytes))
        return QImage();
    return QImage::fromData(bytes, "BMP");
}

bool KelvThumbnailCache::store(const QString &picturePath, const QImage &picture)
{
    const QImage thumbnail = fit(picture);
    if (thumbnail.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !thumbnail.save(&buffer, "BMP")
        || bytes.size() < kMarkOffset + kMark.size())
        return false;
    bytes.replace(kMarkOffset, kMark.size(), kMark);
    // Whole or not at all: a thumbnail cut short would still carry its mark.
    return KelvWholeFile::write(KelvConfig::getInstance()->getCacheFileName(picturePath), bytes);
}
