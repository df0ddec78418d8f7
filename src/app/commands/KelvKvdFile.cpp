/*
 * Saves and loads the layered document as one sequential stream. write() and read() must handle
 * the same fields in the same order: magic, version, preview, body, canvas size. read() checks
 * each stage before going on and hands the document to the caller only after the last check, so a
 * refusal never delivers a half-read one.
 */
#include "KelvKvdFile.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvSafeStream.h"
#include "KelvSelection.h"
#include "KelvWholeFile.h"

#include <QDataStream>
#include <QFile>

namespace {

constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

// Every layer of the document lies within the picture limits, and the selection covers
// the canvas exactly.
bool sizesFit(KelvContext *document, int width, int height)
{
    KelvSelection *selection = document->getSelection();
    if (selection->getWidth() != width || selection->getHeight() != height)
        return false;
    for (KelvLayerBase *layer : document->getLayerManager()->getLayers())
        if (!KelvKvdFile::withinLimits(layer->getWidth(), layer->getHeight()))
            return false;
    return true;
}

} // namespace

// Width is fitted first, and height only if the result is still too tall. 1920 x 1080 gives 1080 *
// 160 / 1920 = 90, so 160 x 90; 800 x 1200 gives 240, over 120, so the width becomes 800 * 120 /
// 1200 = 80. The products are 64-bit so that large sides do not overflow.
QSize KelvKvdFile::previewSize(QSize size)
{
    const int width = size.width(), height = size.height();
    if (width <= kPreviewWidth && height <= kPreviewHeight)
        return size;
    const int fittedHeight = int(qint64(height) * kPreviewWidth / width);
    if (fittedHeight <= kPreviewHeight)
        return QSize(kPreviewWidth, fittedHeight);
    return QSize(int(qint64(width) * kPreviewHeight / height), kPreviewHeight);
}

QImage KelvKvdFile::preview(const QImage &composite)
{
    const QSize size = previewSize(composite.size());
    if (composite.isNull() || size == composite.size())
        return composite;
    // The aspect ratio is already worked into size, so the scaler must not adjust it again.
    return composite.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool KelvKvdFile::write(const QString &fileName, KelvContext *document, const QImage &composite, int version)
{
    // The canvas is required because its size is written after the body.
    if (!document || !document->getCanvas())
        return false;
    // Written aside and put in place at the end, so a failed save keeps the earlier file.
    return KelvWholeFile::write(fileName, [&](QIODevice *file) {
        QDataStream stream(file);
        KelvSafeStream::prepare(stream);
        const KelvCanvas *canvas = document->getCanvas();
        stream << kMagic << qint32(version) << preview(composite);
        stream << document;
        stream << qint32(canvas->getCanvasWidth()) << qint32(canvas->getCanvasHeight());
        return stream.status() == QDataStream::Ok;
    });
}

KelvKvdFile::ReadResult KelvKvdFile::read(const QString &fileName, std::unique_ptr<KelvContext> *document,
                                          QSize *canvas)
{
    // A file that does not open reads as empty, and so as no document.
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return read(&file, document, canvas);
}

KelvKvdFile::ReadResult KelvKvdFile::read(QIODevice *device, std::unique_ptr<KelvContext> *document, QSize *canvas)
{
    // Cleared first, so each refusal leaves the caller with null; *canvas is written only on
    // success.
    document->reset();
    QDataStream stream(device);
    KelvSafeStream::prepare(stream);

    qint32 magic = 0, version = 0;
    stream >> magic;
    if (stream.status() != QDataStream::Ok || magic != kMagic)
        return NotADocument;
    stream >> version;
    QImage preview;
    // The preview is read only to move past it. It precedes the version check, so an unreadable
    // preview gives NotValid even in a newer file.
    if (!KelvSafeStream::readImage(stream, preview))
        return NotValid;
    if (version > KelvGlobalSettings::getInstance()->getKvdVersion())
        return NewerVersion;

    // Set before the body, so that the global settings hold this file's version while the body is
    // read. A later refusal does not restore the old value.
    KelvGlobalSettings::getInstance()->setKvdDocVersion(version);
    KelvContext *body = nullptr;
    stream >> &body;
    // Takes ownership at once, so the refusals below free the document. Being at the end here is a
    // failure, because the canvas size must still follow.
    std::unique_ptr<KelvContext> read(body);
    if (!read || stream.status() != QDataStream::Ok || stream.atEnd())
        return NotValid;
    qint32 width = 0, height = 0;
    stream >> width >> height;
    // Zero and negative sizes are refused separately, since withinLimits() tests only upper
    // bounds.
    if (stream.status() != QDataStream::Ok || width <= 0 || height <= 0 || !withinLimits(width, height)
        || !sizesFit(read.get(), width, height))
        return NotValid;
    *document = std::move(read);
    *canvas = QSize(width, height);
    return Read;
}

bool KelvKvdFile::withinLimits(int width, int height)
{
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const QSize limit = settings->getImageLimitSize();
    // The pixel limit counts units of 2^20, so a setting of 100 allows 104857600 pixels. The
    // product below is 64-bit because 65536 x 65536 would not fit an int.
    const qint64 pixels = qint64(settings->getImageLimitPixel()) << 20;
    return width <= limit.width() && height <= limit.height()
           && qint64(width) * height <= pixels;
}
