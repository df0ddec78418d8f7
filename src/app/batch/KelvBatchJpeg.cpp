/*
 * Reads JPEG files into picture hosts within size limits, and writes images as JPEG by encoding
 * them in memory first.
 */
#include "KelvBatchJpeg.h"

#include "KelvGlobalSettings.h"
#include "KelvJpegFastReader.h"
#include "KelvSaveThread.h"

#include <QFile>

KelvPictureHost *KelvBatchJpeg::readJpegToHost(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    return readJpegToHost(file.readAll(), settings->getImageLimitSize(), settings->getImageLimitPixel());
}

KelvPictureHost *KelvBatchJpeg::readJpegToHost(const QByteArray &file, QSize limitSize, qint64 limitPixels,
                                               bool *damaged)
{
    const QSize size = KelvJpegFastReader::probe(file);
    // The size is checked before read() is called. A limit of 100 allows 104,857,600 pixels: 10000
    // x 10000 passes, 10300 x 10300 does not. On this return *damaged is left unwritten.
    if (size.isEmpty() || size.width() > limitSize.width() || size.height() > limitSize.height()
        || qint64(size.width()) * size.height() > limitPixels * (qint64(1) << 20))
        return nullptr;
    return KelvJpegFastReader::read(file, damaged);
}

bool KelvBatchJpeg::writeJpegFile(const QImage &image, const QString &path, int quality)
{
    // The file is only touched once the encoding has succeeded.
    QByteArray bytes;
    return KelvSaveThread::encodeToMemory(image, quality, KelvSaveThread::samplingFor(quality), &bytes)
           && KelvSaveThread::writeBytes(path, bytes);
}
