#include "KelvSaveThread.h"

#include "KelvKvdFile.h"
#include "KelvProgressIndicator.h"

#include <QImageWriter>
#include <QSaveFile>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// Pictures this small on either side go to the toolkit's JPEG writer.
constexpr int kSmallSide = 20;

bool isJpeg(const QString &suffix)
{
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

bool isTiff(const QString &suffix)
{
    return suffix == QLatin1String("tif") || suffix == QLatin1String("tiff");
}

} // namespace

KelvSaveThread::KelvSaveThread(QObject *parent)
    : QThread(parent)
{
}

void KelvSaveThread::setParams(QImage *picture, int quality, QString fileName, QString suffix, KelvContext *document,
                               QObject *indicator, int documentVersion)
{
    m_picture = picture;
    m_quality = quality;
    m_fileName = fileName;
    m_suffix = suffix;
    m_document = document;
    m_indicator = indicator;
    m_documentVersion = documentVersion;
}

void KelvSaveThread::run()
{
    if (m_estimateOnly) {
        if (isJpeg(m_suffix)) {
            encodeJpeg(false);
            emit gotSize(nullptr, m_encodedSize);
        }
        return;
    }
    m_saved = save();
    if (m_indicator)
        KelvProgressIndicator::postClose(m_indicator);
}

bool KelvSaveThread::save()
{
    if (!m_picture)
        return false;
    if (m_suffix == QLatin1String("kvd"))
        return KelvKvdFile::write(m_fileName, m_document, *m_picture, m_documentVersion);
    if (m_suffix == QLatin1String("png"))
        return writeWithToolkit(*m_picture, m_fileName, "png", -1, -1);
    const bool jpeg = isJpeg(m_suffix);
    if (!jpeg || m_picture->width() <= kSmallSide || m_picture->height() <= kSmallSide)
        return writeWithToolkit(*m_picture, m_fileName, m_suffix.toLatin1(), jpeg ? m_quality : -1,
                                isTiff(m_suffix) ? m_compression : -1);
    m_saved = false;
    if (encodeJpeg(true))
        return m_saved;
    return writeWithToolkit(*m_picture, m_fileName, "jpg", m_quality, -1);
}

bool KelvSaveThread::encodeJpeg(bool writeFile)
{
    m_encodedSize = 0;
    if (!m_picture)
        return false;
    QByteArray bytes;
    if (!encodeToMemory(*m_picture, m_quality, samplingFor(m_quality), &bytes))
        return false;
    m_encodedSize = int(qMin<qsizetype>(bytes.size(), std::numeric_limits<int>::max()));
    if (writeFile)
        m_saved = writeBytes(m_fileName, bytes);
    return true;
}

KelvJpegCodec::Sampling KelvSaveThread::samplingFor(int quality)
{
    if (quality >= 70)
        return KelvJpegCodec::SamplingNone;
    if (quality >= 50)
        return KelvJpegCodec::Sampling422;
    return KelvJpegCodec::Sampling420;
}

bool KelvSaveThread::encodeToMemory(const QImage &picture, int quality, KelvJpegCodec::Sampling sampling,
                                    QByteArray *out)
{
    if (picture.isNull())
        return false;
    // Only the reading side is touched here: the picture may be shared with another thread.
    const QImage argb = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width(), height = argb.height();
    const qint64 stride = KelvJpegCodec::rowBytes(width);
    std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[size_t(stride * height)]);
    if (!rows)
        return false;
#pragma omp parallel for
    for (int y = 0; y < height; ++y) {
        const uchar *source = argb.constScanLine(y);
        unsigned char *target = rows.get() + stride * y;
        for (int x = 0; x < width; ++x, source += 4, target += 3) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(source)[0];
            target[0] = uchar(qBlue(pixel));
            target[1] = uchar(qGreen(pixel));
            target[2] = uchar(qRed(pixel));
        }
        std::memset(target, 0, size_t(stride - qint64(width) * 3));
    }
    return KelvJpegCodec::encode(rows.get(), width, height, quality, sampling, out);
}

bool KelvSaveThread::writeWithToolkit(const QImage &picture, const QString &fileName, const QByteArray &format,
                                      int quality, int compression)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    return writer.write(picture) && file.commit();
}

bool KelvSaveThread::writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
