#ifndef KELVSAVETHREAD_H
#define KELVSAVETHREAD_H

#include "KelvExifData.h"
#include "KelvJpegCodec.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QThread>

class KelvContext;
class QIODevice;

// Writes a document or its composite on a thread of its own while the GUI thread runs
// the busy indicator, and ends the indicator with a close event as its last step: kvd
// through the document file, png through the toolkit, jpg and jpeg through the JPEG
// codec (the toolkit for pictures of 20 pixels or less across), any other format
// through the toolkit's writer. Every write goes to a temporary file first, so a failed
// save, or one cut short by a crash, keeps the earlier file; isSaved() tells how it went.
// Exif data for a jpg file goes into the encoded bytes before they are written.
//
// In estimate mode it only encodes the picture as JPEG in memory and reports the size
// through gotSize, with the same encoder and settings as a save.
class KelvSaveThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvSaveThread(QObject *parent = nullptr);

    // The picture (32-bit ARGB) and the document stay owned by the caller and must not
    // change until the thread has finished.
    void setParams(QImage *picture, int quality, QString fileName, QString suffix, KelvContext *document,
                   QObject *indicator, int documentVersion);
    void setEstimateOnly(bool estimateOnly) { m_estimateOnly = estimateOnly; }
    void setCompression(int compression) { m_compression = compression; }
    // A jpg file gets this Exif data, with the picture's size and the thumbnail.
    void setExif(const KelvExifData &exif, const QImage &thumbnail);

    // Encodes the picture as JPEG and, with writeFile, writes it to the file. False when
    // it could not be encoded; a failed write shows in isSaved().
    bool encodeJpeg(bool writeFile);
    // Bytes of the last encoding; 0 before one and after a failed one.
    int getEncodedSize() const { return m_encodedSize; }
    // Whether the last save wrote its whole file.
    bool isSaved() const { return m_saved; }

    // Chroma subsampling by quality: none from 70, halved across from 50, else both ways.
    static KelvJpegCodec::Sampling samplingFor(int quality);
    // The picture's blue, green and red bytes encoded as JPEG; false when memory is short
    // or the encoder fails.
    static bool encodeToMemory(const QImage &picture, int quality, KelvJpegCodec::Sampling sampling, QByteArray *out);
    // A JPEG file of the picture as a save writes it: the codec, sampling by quality, for
    // pictures over 20 pixels each way, else (or when the codec cannot) the toolkit's writer.
    static bool encodeJpegFile(const QImage &picture, int quality, QByteArray *out);
    // The picture through the toolkit's writer for the format; a quality or compression
    // below 0 leaves the writer's default.
    static bool writeWithToolkit(const QImage &picture, const QString &fileName, const QByteArray &format,
                                 int quality, int compression);
    // The same into memory: out holds what the file would.
    static bool encodeWithToolkit(const QImage &picture, const QByteArray &format, int quality, int compression,
                                  QByteArray *out);
    // Replaces the file with exactly these bytes.
    static bool writeBytes(const QString &fileName, const QByteArray &bytes);

signals:
    // The size of an estimate; the array is always null.
    void gotSize(QByteArray *array, int size);

protected:
    void run() override;

private:
    bool save();
    bool saveJpeg();
    static bool writeImage(QIODevice *device, const QImage &picture, const QByteArray &format, int quality,
                           int compression);

    QImage *m_picture = nullptr;
    int m_quality = 100;
    QString m_fileName;
    QString m_suffix;
    KelvContext *m_document = nullptr;
    QObject *m_indicator = nullptr;
    bool m_estimateOnly = false;
    int m_compression = 0;
    bool m_withExif = false;
    KelvExifData m_exif;
    QImage m_thumbnail;
    int m_documentVersion = 0;
    int m_encodedSize = 0;
    bool m_saved = false;
};

#endif // KELVSAVETHREAD_H
