/*
 * Reads a camera-raw file by running dcraw on it and parsing the PNM picture the program prints.
 * read() checks the device, hands the file's absolute path to develop(), turns the returned bytes
 * into an image with parsePnm() and then stores a thumbnail. dcraw gets a file name rather than a
 * stream, so a device that is not a named QFile is refused. A failed development comes back as
 * empty bytes, which parsePnm() rejects for want of a header line.
 */
#include "KelvDCRawHandler.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDCRawProgram.h"
#include "KelvProgressIndicator.h"
#include "KelvRawReadThread.h"
#include "KelvSafeStream.h"
#include "KelvThumbnailCache.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <cstring>

namespace {

// dcraw's sizes are 16-bit numbers.
constexpr int kMaxPnmSide = 65535;

// The next text line from *position on, without its line end; false when none ends.
bool readPnmLine(const QByteArray &bytes, qsizetype *position, QByteArray *line)
{
    // Searches from *position, so successive calls walk down the header; on failure neither output
    // is changed.
    const qsizetype end = bytes.indexOf('\n', *position);
    if (end < 0)
        return false;
    *line = bytes.mid(*position, end - *position).trimmed();
    *position = end + 1;
    return true;
}

// Repaints the view at once, so that the busy indicator shows over a current picture.
void repaintCanvasForIndicator()
{
    // With no current context or no canvas there is nothing to repaint.
    if (KelvContext *context = KelvContextManager::getInstance()->getCurrentContext())
        if (KelvCanvas *canvas = context->getCanvas())
            canvas->repaint();
}

// The indicator needs widgets, which only the GUI thread of an application may show.
bool onWidgetThread()
{
    const auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    return application && QThread::currentThread() == application->thread();
}

QFile *fileDevice(QIODevice *device)
{
    auto *file = qobject_cast<QFile *>(device);
    return file && !file->fileName().isEmpty() ? file : nullptr;
}

} // namespace

bool KelvDCRawHandler::canRead(QIODevice *device)
{
    // A null or unnamed device is refused before any process is started; otherwise both the run
    // itself and dcraw's exit code must be good.
    const QFile *file = fileDevice(device);
    int exitCode = -1;
    return file
           && KelvDCRawProgram::run({QStringLiteral("-i")}, file->fileName(), KelvDCRawProgram::quickRunLimit(),
                                    nullptr, &exitCode)
           && exitCode == 0;
}

bool KelvDCRawHandler::canRead() const
{
    return canRead(device());
}

bool KelvDCRawHandler::read(QImage *image)
{
    // A successful read runs dcraw twice: canRead() identifies the file under the quick limit,
    // then develop() does the long work.
    const QFile *file = fileDevice(device());
    if (!image || !file || !canRead())
        return false;
    const QString path = QFileInfo(file->fileName()).absoluteFilePath();
    // Parsed into a local picture, so the caller's image stays as it was when development or
    // parsing fails.
    QImage picture;
    if (!parsePnm(develop(path), &picture))
        return false;
    *image = picture;
    // A cache that cannot be written costs only the thumbnail.
    KelvThumbnailCache::store(path, picture);
    return true;
}

QByteArray KelvDCRawHandler::develop(const QString &path)
{
    KelvRawReadThread thread;
    thread.setArguments({QStringLiteral("-c")}, path);
    // Without widgets the call simply blocks until the thread ends. No receiver is set, so run()
    // posts no close.
    if (!onWidgetThread()) {
        thread.start();
        thread.wait();
        return thread.output();
    }
    KelvProgressIndicator indicator(QSize(60, 60));
    repaintCanvasForIndicator();
    // Set before the worker is handed over, because run() reads the receiver from its own thread
    // as its last step.
    thread.setReceiver(&indicator);
    indicator.runWorker(&thread);
    return thread.output();
}

bool KelvDCRawHandler::parsePnm(const QByteArray &bytes, QImage *image)
{
    // After the three header lines, position stands on the first sample byte.
    qsizetype position = 0;
    QByteArray magic, sizes, maximum;
    if (!readPnmLine(bytes, &position, &magic) || !readPnmLine(bytes, &position, &sizes)
        || !readPnmLine(bytes, &position, &maximum) || !magic.startsWith('P'))
        return false;
    bool numbered = false;
    // Maps the magic number to samples per pixel: P5 gives 2 * 5 - 9 = 1 and P6 gives 3, while P4
    // gives -1 and is refused below.
    const int channels = 2 * magic.mid(1).toInt(&numbered) - 9;
    const QList<QByteArray> fields = sizes.simplified().split(' ');
    if (!numbered || (channels != 1 && channels != 3) || fields.size() != 2)
        return false;
    bool wide = false, high = false;
    const int width = fields[0].toInt(&wide);
    const int height = fields[1].toInt(&high);
    // The product is taken in 64 bits: 65535 x 65535 x 4 is about 17 thousand million, far beyond
    // an int.
    if (!wide || !high || width <= 0 || height <= 0 || width > kMaxPnmSide || height > kMaxPnmSide
        || qint64(width) * height * 4 > KelvSafeStream::kMaxImageBytes)
        return false;

    QImage picture(width, height, channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (picture.isNull())
        return false;
    // New QImage memory is uninitialised; zeroing it makes samples that never arrived black.
    picture.fill(0);
    // PNM rows are packed while QImage pads its rows to 4 bytes, so rows are copied one at a time.
    // An RGB row 5 pixels wide has 15 bytes in the output and 16 in the image.
    const qsizetype rowBytes = qsizetype(width) * channels;
    for (int y = 0; y < height; ++y) {
        const qsizetype offset = position + y * rowBytes;
        if (offset >= bytes.size())
            break;
        // The last row may be cut short: with 10 of 15 bytes left, 10 are copied and the rest
        // stays black.
        memcpy(picture.scanLine(y), bytes.constData() + offset, size_t(qMin(rowBytes, bytes.size() - offset)));
    }
    *image = channels == 1 ? picture.convertToFormat(QImage::Format_RGB888) : picture;
    // The conversion of a gray picture allocates again and yields a null image if that fails.
    return !image->isNull();
}

bool KelvDCRawHandler::write(const QImage &)
{
    return false;
}

QVariant KelvDCRawHandler::option(ImageOption) const
{
    return QVariant();
}

void KelvDCRawHandler::setOption(ImageOption, const QVariant &)
{
}

bool KelvDCRawHandler::supportsOption(ImageOption) const
{
    return false;
}

QByteArray KelvDCRawHandler::name() const
{
    return QByteArrayLiteral("KelvDCRawHandler");
}
