/*
 * Carries one photo from input file to output file. readPhoto() and writePhoto() are static and
 * work on the KelvBatchPhoto they are given, so worker threads can run them; filterPhoto() sits
 * between them on the GL thread and uses the current document, its canvas and the layer in
 * m_layer. processImage() runs all three in turn on one thread, while loadIntoDocument() stops
 * once the picture is placed, as a preview needs. Time is kept twice: m_readWriteMs adds up over
 * the photos, and photo->timings splits one photo into its stages.
 */
#include "KelvBatchImageStep.h"

#include "IKelvTool.h"
#include "KelvBatchControl.h"
#include "KelvBatchJpeg.h"
#include "KelvBatchPhoto.h"
#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExivManager.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvRaw.h"
#include "KelvRawType.h"
#include "KelvSaveThread.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <cstdio>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>

namespace {

// Asked by both encodePhoto() and writePhoto(), so the JPEG codec and the embedding of Exif data
// go by the same test. Case does not matter: "a.JPG" passes.
bool isBatchJpegOutput(const QString &output)
{
    return output.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive);
}

// Milliseconds since the clock started, in fractions, and the clock started again.
double lapMs(QElapsedTimer &clock)
{
    // Taken from nanoseconds to keep short stages visible: 2,500,000 ns give 2.5, where elapsed()
    // would give 2.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

// Holds the view back while a photo is filtered: the event loop shows only the end, so
// the canvas composites it and the layer draws its thumbnail once, when the hold ends.
class KelvBatchViewHold
{
public:
    explicit KelvBatchViewHold(KelvCanvas *canvas)
        : m_canvas(canvas)
    {
        if (m_canvas)
            m_canvas->setRenderDeferred(true);
    }
    // Runs on each return path of filterPhoto(). Both pointers are QPointers, so a layer or canvas
    // deleted during the actions is skipped.
    ~KelvBatchViewHold()
    {
        if (m_layer)
            m_layer->setThumbDeferred(false);
        if (m_canvas) {
            m_canvas->setRenderDeferred(false);
            m_canvas->update();
        }
    }
    // Separate from the constructor because the layer is not known until the picture is placed.
    // The layer must not be null.
    void holdLayer(KelvLayer *layer)
    {
        m_layer = layer;
        m_layer->setThumbDeferred(true);
    }
    // A copy's destructor would end the hold while the original still needs it.
    KelvBatchViewHold(const KelvBatchViewHold &) = delete;
    KelvBatchViewHold &operator=(const KelvBatchViewHold &) = delete;

private:
    QPointer<KelvCanvas> m_canvas;
    QPointer<KelvLayer> m_layer;
};

} // namespace

KelvBatchImageStep::Limits KelvBatchImageStep::Limits::current()
{
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    return {settings->getImageLimitSize(), settings->getImageLimitPixel()};
}

KelvBatchImageStep::KelvBatchImageStep(KelvBatchControl *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
}

bool KelvBatchImageStep::usesJpegDecoder(const QString &input)
{
    const QString lower = input.toLower();
    return lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"));
}

void KelvBatchImageStep::readPhoto(KelvBatchPhoto *photo, const Limits &limits)
{
    QElapsedTimer clock;
    clock.start();
    const QString &input = photo->getInput();
    if (KelvRawType::isRaw(input)) {
        // The raw module reads the file itself, on the GL thread.
        photo->exif = KelvExifData::fromFile(input);
    } else {
        QFile file(input);
        if (file.open(QIODevice::ReadOnly))
            photo->file = file.readAll();
        // Parsed from the bytes just read, which saves opening the file a second time.
        photo->exif = KelvExifData::fromBytes(photo->file, input);
        if (usesJpegDecoder(input))
            photo->picture.reset(
                KelvBatchJpeg::readJpegToHost(photo->file, limits.size, limits.pixels, &photo->damaged));
        // A PNG, for instance, leaves with its bytes and Exif data but with read still false,
        // which makes placePhoto() load the picture.
        if (photo->picture) {
            convertToSRGB(photo);
            photo->read = true;
        }
    }
    // Added and not assigned, as placePhoto() may put its own reading time on top.
    photo->timings.read += lapMs(clock);
}

void KelvBatchImageStep::convertToSRGB(KelvBatchPhoto *photo)
{
    // The converter takes the address of the pointer and may put another picture there, so
    // ownership is given up for the call and whatever comes back is owned again.
    KelvPictureHost *picture = photo->picture.release();
    // A raw file is read by the raw module; anything else from the bytes read ahead.
    if (photo->file.isEmpty())
        KelvColorProfileConverter::convertFileToSRGB(&picture, photo->getInput());
    else
        KelvColorProfileConverter::convertFileToSRGB(&picture, photo->file, photo->getInput());
    photo->picture.reset(picture);
}

// The caller owns the returned picture.
KelvPictureHost *KelvBatchImageStep::loadPicture(const QString &input, bool *damaged)
{
    if (!KelvRawType::isRaw(input)) {
        KelvPictureReader reader;
        return reader.ReadPictureToHost(input, damaged);
    }
    KelvPictureHost *picture = nullptr;
    KelvRaw *raw = KelvRaw::getInstance();
    if (raw->activate(input, nullptr, false))
        picture = raw->grabConvertedHost().release();
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    // Done whether or not the raw module gave a picture, so that the canvas's GL context is
    // current for the upload in placePhoto().
    if (document && document->getCanvas()) {
        document->getCanvas()->makeCurrent();
        document->getCanvas()->startCanvasTimer(0);
    }
    return picture;
}

KelvLayer *KelvBatchImageStep::placePhoto(KelvBatchPhoto *photo, bool deferThumb)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document)
        return nullptr;
    // The tool is deactivated before the layer under it is deleted or gets another picture.
    if (document->getCurrentTool())
        document->getCurrentTool()->disActive();
    KelvLayerManager *layers = document->getLayerManager();
    if (!layers)
        return nullptr;
    // The layer of the photo before, still the document's only one, takes the next
    // picture with its textures' storage; anything else goes first.
    KelvLayer *reused = m_reuseLayer && layers->getLayerCount() == 1 && layers->getActiveLayer() == m_layer
                            ? m_layer.data()
                            : nullptr;
    if (!reused) {
        if (KelvLayerBase *active = layers->getActiveLayer())
            layers->deleteLayer(active, true);
    }

    QElapsedTimer clock;
    clock.start();
    if (!photo->read) {
        photo->picture.reset(loadPicture(photo->getInput(), &photo->damaged));
        if (photo->picture)
            convertToSRGB(photo);
        // Set even when no picture came: it says the attempt is over, and the null picture tells
        // of the failure below.
        photo->read = true;
        photo->timings.read += lapMs(clock);
    }
    // Holding the photo's data also drops the Exif data of the previous picture.
    KelvExivManager::getInstance()->hold(photo->exif);
    // The profile conversion above was the last to need the bytes; dropping them frees the memory
    // before the actions run.
    photo->file.clear();
    if (!photo->picture) {
        // The reused layer still holds the photo before, so it goes too; without reuse the active
        // layer was deleted above.
        if (reused)
            layers->deleteLayer(reused, true);
        return nullptr;
    }

    KelvCanvas *canvas = document->getCanvas();
    KelvLayer *layer = reused ? reused : new KelvLayer(QStringLiteral("layer0"));
    // Set before the layer gets its picture, so the new picture does not draw a thumbnail first.
    if (deferThumb)
        layer->setThumbDeferred(true);
    layer->setKeepsReducedCopies(!m_reuseLayer);
    // Has to come before the picture is handed over, as release() leaves photo->picture null.
    if (canvas)
        canvas->reSizeCanvas(photo->picture->getWidth(), photo->picture->getHeight(), true);
    if (reused) {
        layer->replacePicture(photo->picture.release());
    } else {
        // The layer gets its picture before it joins the document, so the manager is not given an
        // empty one.
        layer->setKelvPictureHost(photo->picture.release());
        layers->addLayer(layer, true);
        // Remembered so that the next photo of a run can recognize and reuse this layer.
        m_layer = layer;
    }
    if (canvas) {
        canvas->moveToCenter(true);
        canvas->update();
    }
    // The window's title names the picture the canvas shows.
    document->setFileName(photo->getInput());
    photo->timings.upload += lapMs(clock);
    return layer;
}

KelvLayer *KelvBatchImageStep::loadIntoDocument(const QString &input)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    // The output name is empty because nothing is written; the picture itself outlives this local
    // photo, as the layer has taken it.
    KelvBatchPhoto photo(input, QString());
    readPhoto(&photo, Limits::current());
    KelvLayer *layer = placePhoto(&photo, false);
    m_readWriteMs += stopwatch.elapsed();
    return layer;
}

bool KelvBatchImageStep::filterPhoto(KelvBatchPhoto *photo, QList<KelvBatchAction *> *actions)
{
    emit showInfo(tr("Loading:") + photo->getInput());
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    // Created before the photo is placed, so the resized canvas and the new picture are not drawn
    // on the way. A null canvas is accepted.
    KelvBatchViewHold hold(document ? document->getCanvas() : nullptr);
    QElapsedTimer stopwatch;
    stopwatch.start();
    KelvLayer *layer = placePhoto(photo, true);
    m_readWriteMs += stopwatch.elapsed();
    if (!layer)
        return false;
    // placePhoto() has already deferred the thumbnail; this makes the hold responsible for
    // releasing it.
    hold.holdLayer(layer);
    emit showInfo(tr("Loaded:") + photo->getInput());
    // It goes on as the user chose, with the part that could be read, and says so.
    if (photo->damaged)
        emit showInfo(tr("Damaged and incomplete, processed as far as it could be read:") + photo->getInput());

    QElapsedTimer clock;
    clock.start();
    // Without a control the photo passes through unfiltered.
    if (m_control && !m_control->applyActions(actions, true)) {
        emit showInfo(tr("Not saved:") + photo->getOutput());
        emit showInfo(QString());
        return false;
    }
    photo->timings.actions += lapMs(clock);

    // Restarted so that the time of the actions stays out of m_readWriteMs.
    stopwatch.restart();
    KelvGLTexture2D *texture = layer->getEntireTexture();
    // Without a texture the result is a null image. This method still returns true then, and
    // writePhoto() marks the photo as not written.
    photo->result = texture ? texture->toQImage() : QImage();
    photo->resultSize = QSize(layer->getWidth(), layer->getHeight());
    photo->timings.readBack += lapMs(clock);
    m_readWriteMs += stopwatch.elapsed();
    return true;
}

bool KelvBatchImageStep::encodePhoto(KelvBatchPhoto *photo, int quality, QByteArray *bytes)
{
    const QImage &image = photo->result;
    const QString &output = photo->getOutput();
    // Other formats go by the suffix in lower case, "a.PNG" as "png". They get -1 where the JPEG
    // call passes the quality, so that setting does not reach them.
    if (!isBatchJpegOutput(output))
        return KelvSaveThread::encodeWithToolkit(image, QFileInfo(output).suffix().toLower().toLatin1(), -1, -1,
                                                 bytes);
    // A 21 x 21 result goes to the codec, a 20 x 300 one straight to the toolkit, which also takes
    // over when the codec fails.
    if (image.width() >= kSmallestCodecSide && image.height() >= kSmallestCodecSide
        && KelvSaveThread::encodeToMemory(image, quality, KelvSaveThread::samplingFor(quality), bytes))
        return true;
    return KelvSaveThread::encodeWithToolkit(image, "jpg", quality, -1, bytes);
}

void KelvBatchImageStep::writePhoto(KelvBatchPhoto *photo, int quality)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray bytes;
    const QImage &image = photo->result;
    // Cleared first, so the early return below counts as a failure.
    photo->written = false;
    if (image.isNull() || !encodePhoto(photo, quality, &bytes))
        return;
    photo->timings.encode += lapMs(clock);
    if (isBatchJpegOutput(photo->getOutput())) {
        // 4000 x 3000 becomes 160 x 120 and 3000 x 4000 becomes 90 x 120; a 100 x 80 result serves
        // as its own thumbnail and is not enlarged.
        const QImage thumbnail = image.width() > kThumbnailWidth || image.height() > kThumbnailHeight
                                     ? image.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio,
                                                    Qt::FastTransformation)
                                     : image;
        // Without it the file is written as it is, as the Exif data is only an addition.
        KelvExivManager::embed(&bytes, photo->exif, photo->resultSize, thumbnail);
        photo->timings.exif += lapMs(clock);
    }
    photo->written = KelvSaveThread::writeBytes(photo->getOutput(), bytes);
    photo->timings.write += lapMs(clock);
}

void KelvBatchImageStep::reportWritten(const KelvBatchPhoto &photo)
{
    // Kept apart from writePhoto(), which is static and so has no object to emit from. The empty
    // line closes the photo's block in the log.
    emit showInfo(photo.written ? tr("Saved:") + photo.getOutput() : tr("Failed to save:") + photo.getOutput());
    emit showInfo(QString());
}

bool KelvBatchImageStep::processImage(const QString &input, const QString &output,
                                      QList<KelvBatchAction *> *actions)
{
    KelvBatchPhoto photo(input, output);
    QElapsedTimer stopwatch;
    stopwatch.start();
    readPhoto(&photo, Limits::current());
    m_readWriteMs += stopwatch.elapsed();
    if (!filterPhoto(&photo, actions))
        return false;
    // filterPhoto() adds its own loading and read-back time, so the stopwatch here covers reading
    // and writing alone; letting it run on would count that time twice.
    stopwatch.restart();
    writePhoto(&photo, m_quality);
    m_readWriteMs += stopwatch.elapsed();
    reportWritten(photo);
    return photo.written;
}
