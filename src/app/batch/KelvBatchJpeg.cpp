#include "KelvBatchJpeg.h"

#include "KelvGlobalSettings.h"
#include "KelvJpegCodec.h"
#include "KelvPictureHost.h"
#include "KelvSaveThread.h"

#include <QByteArray>

#include <memory>
#include <new>

void KelvBatchJpeg::copyJpegRowsToPixels(const unsigned char *rows, KelvPictureHost *picture)
{
    const int width = picture->getWidth(), height = int(picture->getHeight());
    const qint64 stride = KelvJpegCodec::rowBytes(width);
    unsigned char *pixels = picture->getData();
#pragma omp parallel for schedule(static)
    for (int y = 0; y < height; ++y) {
        const unsigned char *source = rows + stride * y;
        unsigned char *target = pixels + qint64(y) * width * 4;
        for (int x = 0; x < width; ++x, source += 3, target += 4) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 255;
        }
    }
}

KelvPictureHost *KelvBatchJpeg::readJpegToHost(const QString &path)
{
    KelvJpegCodec::Params params;
    if (!KelvJpegCodec::readParams(path, &params) || params.width <= 0 || params.height <= 0)
        return nullptr;
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const QSize limit = settings->getImageLimitSize();
    if (params.width > limit.width() || params.height > limit.height()
        || qint64(params.width) * params.height > qint64(settings->getImageLimitPixel()) * (qint64(1) << 20))
        return nullptr;
    const qint64 bytes = KelvJpegCodec::rowBytes(params.width) * params.height;
    std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[size_t(bytes)]);
    if (!rows || !KelvJpegCodec::readWhole(path, rows.get(), params.width, params.height))
        return nullptr;
    auto picture = std::make_unique<KelvPictureHost>(unsigned(params.width), unsigned(params.height), 4u);
    if (!picture->getData())
        return nullptr;
    copyJpegRowsToPixels(rows.get(), picture.get());
    return picture.release();
}

bool KelvBatchJpeg::writeJpegFile(const QImage &image, const QString &path, int quality)
{
    QByteArray bytes;
    return KelvSaveThread::encodeToMemory(image, quality, KelvSaveThread::samplingFor(quality), &bytes)
           && KelvSaveThread::writeBytes(path, bytes);
}
