/*
 * Runs a save, or a JPEG size estimate, on a worker thread. The caller sets the parameters before
 * starting it, because run() reads the same fields without a lock. save() picks a writer by
 * suffix; the JPEG path encodes into memory, adds Exif data there if asked, and then writes the
 * bytes, while the toolkit path encodes straight into the file being written. The static helpers
 * use no object state, so they can be called without a thread object.
 */
#include "KelvSaveThread.h"

#include "KelvExivManager.h"
#include "KelvKvdFile.h"
#include "KelvLog.h"
#include "KelvProgressIndicator.h"
#include "KelvWholeFile.h"

#include <QBuffer>
#include <QImageWriter>

#include <limits>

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

// Only the JPEG path of a save uses this data. Nothing clears the flag again, so it also holds for
// later runs of the same object.
void KelvSaveThread::setExif(const KelvExifData &exif, const QImage &thumbnail)
{
    m_withExif = true;
    m_exif = exif;
    m_thumbnail = thumbnail;
}

void KelvSaveThread::run()
{
    if (m_estimateOnly) {
        // Only JPEG has an estimate: for another suffix gotSize is not emitted. A failed encoding
        // still emits it, with size 0. The size is that of the encoded picture alone, without Exif
        // data.
        if (isJpeg(m_suffix)) {
            encodeJpeg(false);
            emit gotSize(nullptr, m_encodedSize);
        }
        return;
    }
    // The result is stored before the close is posted, because whoever waits on the indicator may
    // ask isSaved() as soon as it ends. The close is posted after a failed save too, so the wait
    // ends either way.
    m_saved = save();
    if (m_indicator)
        KelvProgressIndicator::postClose(m_indicator);
}

bool KelvSaveThread::save()
{
    // A kvd save needs the picture as well, since its preview is made from it.
    if (!m_picture)
        return false;
    // The comparisons are case-sensitive, so the suffix must be lower case: "JPG" would miss the
    // JPEG path and its Exif step and go to the general writer at the end.
    if (m_suffix == QLatin1String("kvd"))
        return KelvKvdFile::write(m_fileName, m_document, *m_picture, m_documentVersion);
    if (m_suffix == QLatin1String("png"))
        return writeWithToolkit(*m_picture, m_fileName, "png", -1, -1);
    if (isJpeg(m_suffix))
        return saveJpeg();
    // The compression setting reaches TIFF only. Its default of 0 is still handed to the writer,
    // because writeImage() skips only negative values.
    return writeWithToolkit(*m_picture, m_fileName, m_suffix.toLatin1(), -1, isTiff(m_suffix) ? m_compression : -1);
}

bool KelvSaveThread::saveJpeg()
{
    QByteArray bytes;
    if (!encodeJpegFile(*m_picture, m_quality, &bytes))
        return false;
    // The metadata is only an addition: without it the picture is written as it is.
    if (m_withExif && !KelvExivManager::embed(&bytes, m_exif, m_picture->size(), m_thumbnail))
        KelvLog::Instance()->Log("Save: no Exif data written to %s\n", m_fileName.toLocal8Bit().constData());
    return writeBytes(m_fileName, bytes);
}

bool KelvSaveThread::encodeJpeg(bool writeFile)
{
    // Reset first, so that a failure below leaves 0 rather than the size of an earlier encoding.
    m_encodedSize = 0;
    if (!m_picture)
        return false;
    QByteArray bytes;
    if (!encodeToMemory(*m_picture, m_quality, samplingFor(m_quality), &bytes))
        return false;
    // The array's size can exceed an int on 64-bit systems, so it is capped instead of wrapping to
    // a wrong or negative value.
    m_encodedSize = int(qMin<qsizetype>(bytes.size(), std::numeric_limits<int>::max()));
    if (writeFile)
        m_saved = writeBytes(m_fileName, bytes);
    return true;
}

bool KelvSaveThread::encodeJpegFile(const QImage &picture, int quality, QByteArray *out)
{
    // Both sides must exceed the limit: 21 x 21 goes to the codec, 20 x 500 to the toolkit. A
    // codec failure also falls through to the toolkit, so false means that the toolkit's writer
    // failed too.
    if (picture.width() > kSmallSide && picture.height() > kSmallSide
        && encodeToMemory(picture, quality, samplingFor(quality), out))
        return true;
    return encodeWithToolkit(picture, "jpg", quality, -1, out);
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
    // 32-bit rows are blue, green, red and alpha bytes on this machine: the encoder takes
    // them as they are and skips the alpha.
    const QImage argb = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    // A conversion that cannot get its memory returns a null image, whose pixels must not be
    // passed on.
    if (argb.isNull())
        return false;
    // The row stride is passed beside the width, so the encoder finds each row by the image's own
    // spacing.
    return KelvJpegCodec::encodeFourBytePixels(argb.constBits(), argb.bytesPerLine(), argb.width(), argb.height(),
                                               quality, sampling, out);
}

bool KelvSaveThread::writeWithToolkit(const QImage &picture, const QString &fileName, const QByteArray &format,
                                      int quality, int compression)
{
    return KelvWholeFile::write(fileName, [&](QIODevice *file) {
        return writeImage(file, picture, format, quality, compression);
    });
}

bool KelvSaveThread::encodeWithToolkit(const QImage &picture, const QByteArray &format, int quality, int compression,
                                       QByteArray *out)
{
    QBuffer buffer(out);
    // The picture is encoded only once the buffer is open; either failure gives false.
    return buffer.open(QIODevice::WriteOnly) && writeImage(&buffer, picture, format, quality, compression);
}

bool KelvSaveThread::writeImage(QIODevice *device, const QImage &picture, const QByteArray &format, int quality,
                                int compression)
{
    QImageWriter writer(device, format);
    // A negative value means the setter is not called at all, which is what keeps the format's own
    // default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    return writer.write(picture);
}

bool KelvSaveThread::writeBytes(const QString &fileName, const QByteArray &bytes)
{
    return KelvWholeFile::write(fileName, bytes);
}
