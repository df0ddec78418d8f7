#include "KelvBatchImageStep.h"

#include "IKelvTool.h"
#include "KelvBatchControl.h"
#include "KelvBatchJpeg.h"
#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExivManager.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvRaw.h"
#include "KelvRawType.h"
#include "KelvSaveThread.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSize>

namespace {

bool isBatchJpegOutput(const QString &output)
{
    return output.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive);
}

} // namespace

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

KelvPictureHost *KelvBatchImageStep::loadPicture(const QString &input)
{
    KelvPictureHost *picture = nullptr;
    if (KelvRawType::isRaw(input)) {
        KelvRaw *raw = KelvRaw::getInstance();
        if (raw->activate(input, nullptr, false))
            picture = raw->grabConvertedHost().release();
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        if (document && document->getCanvas()) {
            document->getCanvas()->makeCurrent();
            document->getCanvas()->startCanvasTimer(0);
        }
        return picture;
    }
    if (usesJpegDecoder(input))
        picture = KelvBatchJpeg::readJpegToHost(input);
    if (!picture) {
        KelvPictureReader reader;
        picture = reader.ReadPictureToHost(input);
    }
    return picture;
}

bool KelvBatchImageStep::writeImage(const QImage &image, const QString &output) const
{
    if (!isBatchJpegOutput(output))
        return KelvSaveThread::writeWithToolkit(image, output, QFileInfo(output).suffix().toLower().toLatin1(), -1,
                                                -1);
    if (image.width() >= kSmallestCodecSide && image.height() >= kSmallestCodecSide
        && KelvBatchJpeg::writeJpegFile(image, output, m_quality))
        return true;
    return KelvSaveThread::writeWithToolkit(image, output, "jpg", m_quality, -1);
}

KelvLayer *KelvBatchImageStep::loadIntoDocument(const QString &input)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document)
        return nullptr;
    if (document->getCurrentTool())
        document->getCurrentTool()->disActive();
    KelvLayerManager *layers = document->getLayerManager();
    if (!layers)
        return nullptr;
    if (KelvLayerBase *active = layers->getActiveLayer())
        layers->deleteLayer(active, true);

    QElapsedTimer stopwatch;
    stopwatch.start();
    KelvPictureHost *picture = loadPicture(input);
    // Loading also drops the Exif data of the previous picture.
    KelvExivManager::getInstance()->load(input);
    if (!picture) {
        m_readWriteMs += stopwatch.elapsed();
        return nullptr;
    }
    KelvColorProfileConverter::convertFileToSRGB(&picture, input);

    KelvCanvas *canvas = document->getCanvas();
    auto *layer = new KelvLayer(QStringLiteral("layer0"));
    if (canvas)
        canvas->reSizeCanvas(picture->getWidth(), picture->getHeight(), true);
    layer->setKelvPictureHost(picture);
    layers->addLayer(layer, true);
    if (canvas) {
        canvas->moveToCenter(true);
        canvas->update();
    }
    m_readWriteMs += stopwatch.elapsed();
    return layer;
}

bool KelvBatchImageStep::processImage(const QString &input, const QString &output,
                                      QList<KelvBatchAction *> *actions)
{
    emit showInfo(tr("Loading:") + input);
    KelvLayer *layer = loadIntoDocument(input);
    if (!layer)
        return false;
    emit showInfo(tr("Loaded:") + input);

    if (m_control && !m_control->applyActions(actions, true)) {
        emit showInfo(tr("Not saved:") + output);
        emit showInfo(QString());
        return false;
    }

    QElapsedTimer stopwatch;
    stopwatch.start();
    KelvGLTexture2D *texture = layer->getEntireTexture();
    const QImage image = texture ? texture->toQImage() : QImage();
    const bool written = !image.isNull() && writeImage(image, output);
    if (written && isBatchJpegOutput(output)) {
        const QImage thumbnail = image.width() > kThumbnailWidth || image.height() > kThumbnailHeight
                                     ? image.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio,
                                                    Qt::FastTransformation)
                                     : image;
        KelvExivManager::getInstance()->save(output, QSize(layer->getWidth(), layer->getHeight()), thumbnail);
    }
    m_readWriteMs += stopwatch.elapsed();
    emit showInfo(written ? tr("Saved:") + output : tr("Failed to save:") + output);
    emit showInfo(QString());
    return written;
}
