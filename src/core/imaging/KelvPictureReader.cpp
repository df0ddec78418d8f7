/*
 * Turns picture files into pixels held in memory, checking the size a file declares against the
 * memory budget before decoding. ReadPictureToHost decodes a suitable JPEG straight into a host
 * picture; other files, and a JPEG whose direct read gives nothing, go through loadImage into
 * ReadImageToHost, which shrinks them to the configured limits and copies them out. ReadPicture
 * uses loadImage alone and does not apply those limits. Failure comes back as a null result.
 */
#include "KelvPictureReader.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvJpegFastReader.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPicture.h"
#include "KelvPictureHost.h"
#include "KelvPngPartialReader.h"
#include "KelvReadImageResizeWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <cstring>

namespace {

// Pictures up to the largest configurable limits must decode; the toolkit's default
// cap is far below them.
constexpr int kDecodeLimitMiB = 8192;

} // namespace

KelvPictureReader::KelvPictureReader(QObject *parent)
    : QObject(parent)
{
}

bool KelvPictureReader::fitsMemoryBudget(QSize size)
{
    const qint64 budget = KelvMemory::getInstance()->getBudget();
    // The product is formed in 64 bits: 65536 x 65536 at 4 bytes a pixel is 17179869184, far
    // beyond an int. A negative side is refused.
    return size.width() >= 0 && size.height() >= 0 && qint64(size.width()) * size.height() * 4 <= budget;
}

void KelvPictureReader::tellTooLarge(QSize size)
{
    KelvMessageSink::warning(tr("Error"), tr("The picture is too large to open: %1 x %2 pixels.")
                                              .arg(size.width())
                                              .arg(size.height()));
}

QString KelvPictureReader::damagedText(const QString &path)
{
    return tr("%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest "
              "is missing.")
        .arg(QDir::toNativeSeparators(path));
}

void KelvPictureReader::tellDamaged(const QString &path)
{
    KelvMessageSink::warning(tr("Damaged Picture"), damagedText(path));
}

// A null `damaged` also switches off the recovery of a cut-short PNG, so a caller that cannot be
// told of the damage gets a null image and not a partial one.
QImage KelvPictureReader::loadImage(const QString &path, bool *damaged)
{
    if (damaged)
        *damaged = false;
    // A file that is not there needs no search through every image format.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    // The content, not the extension, picks the decoder, so the JPEG and PNG cases below also hold
    // for misnamed files.
    reader.setDecideFormatFromContent(true);
    // The size a file declares is checked before the decoder allocates for it: a few
    // bytes may claim gigabytes.
    const QSize declared = reader.size();
    if (declared.isValid() && !fitsMemoryBudget(declared)) {
        tellTooLarge(declared);
        return {};
    }
    const qint64 budget = KelvMemory::getInstance()->getBudget();
    // The limit is in MiB: a budget of 3221225472 bytes shifts to 3072. It stays at 1 or more
    // because the toolkit takes 0 as no limit.
    reader.setAllocationLimit(int(qBound(qint64(1), budget >> 20, qint64(kDecodeLimitMiB))));
    // Asked before read(), because the reader reports no format once the image has been consumed.
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (!damaged)
        return image;
    // The toolkit fills what a JPEG lacks without a word, and refuses a PNG cut short.
    if (!image.isNull() && format == "jpeg") {
        *damaged = KelvJpegFastReader::isDamaged(path);
    } else if (image.isNull() && format == "png") {
        bool complete = false;
        // The budget goes in as bytes here. If no row is recovered, the image stays null and
        // `damaged` false, so the caller sees a plain failure.
        image = KelvPngPartialReader::read(path, budget, &complete);
        *damaged = !image.isNull() && !complete;
    }
    return image;
}

KelvPictureHost *KelvPictureReader::ReadPictureToHost(QString path, bool *damaged)
{
    if (damaged)
        *damaged = false;
    // A JPEG within the limits decodes straight into the host picture, many times
    // faster than through an image of the toolkit and with the same pixels.
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const QSize jpegSize = KelvJpegFastReader::probe(path);
    if (!jpegSize.isEmpty() && !fitsMemoryBudget(jpegSize)) {
        tellTooLarge(jpegSize);
        return nullptr;
    }
    // The pixel limit counts units of 1048576, so 64 allows 67108864 pixels. A JPEG over the
    // limits needs the scaling in ReadImageToHost and takes the general way.
    if (!jpegSize.isEmpty() && KelvContextManager::getInstance()->getCurrentContext()
        && !isOverLimits(jpegSize, settings->getImageLimitSize(), qint64(settings->getImageLimitPixel()) << 20)) {
        // A failed direct read falls through to loadImage, which resets `damaged` before it
        // starts.
        if (KelvPictureHost *host = KelvJpegFastReader::read(path, damaged))
            return host;
    }
    QImage image = loadImage(path, damaged);
    if (image.isNull())
        return nullptr;
    return ReadImageToHost(image);
}

bool KelvPictureReader::isOverLimits(QSize size, QSize maximum, qint64 maximumPixels)
{
    return size.width() > maximum.width() || size.height() > maximum.height()
           || qint64(size.width()) * size.height() > maximumPixels;
}

QSize KelvPictureReader::proposedSize(QSize size, QSize maximum, qint64 maximumPixels)
{
    if (!isOverLimits(size, maximum, maximumPixels))
        return size;
    const double pixels = double(size.width()) * size.height();
    // The pixel limit acts on the area, hence its square root as a factor for both sides. For
    // 20000 x 10000 with a maximum of 10000 x 10000 and 67108864 pixels, the factors are 0.5, 1
    // and about 0.58; the smallest gives 10000 x 5000.
    const double factor = std::min({double(maximum.width()) / size.width(),
                                    double(maximum.height()) / size.height(),
                                    std::sqrt(double(maximumPixels) / pixels)});
    return QSize(int(factor * size.width()), int(factor * size.height()));
}

// The caller's image is itself scaled and converted, so it may no longer hold the decoded original
// afterwards. A cancelled dialog returns null just as a failure does.
KelvPictureHost *KelvPictureReader::ReadImageToHost(QImage &image)
{
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const QSize maximum = settings->getImageLimitSize();
    const qint64 maximumPixels = qint64(settings->getImageLimitPixel()) << 20;
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    if (!context || image.isNull())
        return nullptr;

    if (isOverLimits(image.size(), maximum, maximumPixels)) {
        const QSize proposed = proposedSize(image.size(), maximum, maximumPixels);
        QSize size = proposed;
        // A batch takes the proposed size unasked, as a dialog would hold it up.
        if (!context->isBatching() && !context->isApplyingBatch()) {
            KelvReadImageResizeWidget dialog(settings->getUI());
            dialog.setSizes(image.size(), proposed);
            if (KelvMessageSink::getInstance()->execDialog(&dialog) != QDialog::Accepted)
                return nullptr;
            size = dialog.typedSize(maximum);
        }
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // An opaque 32-bit image already holds 255 in every alpha byte.
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    else
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;

    // 32-bit ARGB rows on a little-endian machine are exactly the host's BGRA layout.
    const qint64 rowBytes = qint64(image.width()) * 4;
    unsigned char *data = KelvMemory::getInstance()->alloc(rowBytes * image.height());
    if (!data)
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        memcpy(data + rowBytes * y, image.constScanLine(y), size_t(rowBytes));
    return new KelvPictureHost(unsigned(image.width()), unsigned(image.height()), data, 4);
}

IKelvPicture *KelvPictureReader::ReadPicture(QString path)
{
    const QImage image = loadImage(path).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    return new KelvPicture(reinterpret_cast<const unsigned *>(image.constBits()), unsigned(image.width()),
                           unsigned(image.height()), 4);
}
