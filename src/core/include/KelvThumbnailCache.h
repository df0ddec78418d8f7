#ifndef KELVTHUMBNAILCACHE_H
#define KELVTHUMBNAILCACHE_H

#include "KelvCoreGlobal.h"

#include <QImage>
#include <QString>

// The per-user thumbnail cache that the picture wall's readers and the raw image-format
// plug-in share: one BMP file a picture path (KelvConfig::getCacheFileName) holding the
// picture scaled to fit 160 x 120. Safe from several threads, one picture per thread.
class KELVCORE_EXPORT KelvThumbnailCache
{
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    // The picture scaled to fit 160 x 120, aspect ratio kept, nearest sampling; opaque,
    // with transparent pixels over the canvas's checkerboard.
    static QImage fit(const QImage &picture);
    // The cached thumbnail of a picture when its cache file is at least as new as the
    // picture; null when missing, stale, unreadable or written by a build that kept
    // transparent pixels black.
    static QImage loadFresh(const QString &picturePath);
    // Caches the picture's thumbnail; false when it could not be written.
    static bool store(const QString &picturePath, const QImage &picture);
};

#endif // KELVTHUMBNAILCACHE_H
