#include "KelvInsideToolOpenAsLayer.h"

#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvFileFilter.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureReader.h"
#include "KelvRaw.h"
#include "KelvRawType.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

KelvInsideToolOpenAsLayer::KelvInsideToolOpenAsLayer(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ed-97D8-9F881EAE77F1"), QStringLiteral("Open as a Layer"),
                                  QStringLiteral("Open as a Layer")})
{
}

namespace {

constexpr int kCanvasTimerMs = 50;

QString openAsLayerText(const char *source)
{
    return QCoreApplication::translate("KelvInsideTools", source);
}

} // namespace

QString KelvInsideToolOpenAsLayer::layerNameOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    int start = dot;
    while (start > 0) {
        const QChar before = path.at(start - 1);
        if (before == QLatin1Char('/') || before == QLatin1Char('\\') || before == QLatin1Char(' '))
            break;
        --start;
    }
    return dot < 0 ? QString() : path.mid(start, dot - start);
}

void KelvInsideToolOpenAsLayer::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || !context->getLayerManager())
        return;
    const QString folder = QFileInfo(context->getFileName()).absolutePath();
    const QString path = KelvMessageSink::getOpenFileName(nullptr,
        openAsLayerText(QT_TRANSLATE_NOOP("KelvInsideTools", "Open an image as a new layer")), folder,
        openFileDialogFilter());
    if (path.isEmpty())
        return;
    context->dropCurrentTool();
    bool unreadable = false;
    KelvPictureHost *host = readPicture(context, path, &unreadable);
    if (!host) {
        if (unreadable)
            KelvMessageSink::information(openAsLayerText(QT_TRANSLATE_NOOP("KelvInsideTools", "Error")),
                openAsLayerText(QT_TRANSLATE_NOOP("KelvInsideTools", "Failed to load ")) + path
                    + openAsLayerText(
                        QT_TRANSLATE_NOOP("KelvInsideTools", ", unknown image format, please check it.")));
        return;
    }
    const QString profile = KelvColorProfileConverter::extractCameraProfile(path);
    if (profile != QLatin1String("SRGB"))
        KelvColorProfileConverter::convertToSRGB(&host, profile);

    auto *layer = new KelvLayer(layerNameOf(path));
    layer->setKelvPictureHost(host);
    layer->setAlpha(1.0f);
    KelvLayerManager *layers = context->getLayerManager();
    layers->addLayer(layer, true);
    layers->unselectDisactiveLayers();
    if (KelvCanvas *canvas = context->getCanvas()) {
        canvas->calcVisibleRect();
        canvas->Render(context);
        canvas->update();
    }
    KelvImageCommandSupport::refreshHistogram(context);
    KelvImageCommandSupport::triggerArrow();
    context->setSaveAble(true);
}

KelvPictureHost *KelvInsideToolOpenAsLayer::readPicture(KelvContext *context, const QString &path, bool *unreadable)
{
    if (!KelvRawType::isRaw(path)) {
        KelvPictureReader reader;
        KelvPictureHost *host = reader.ReadPictureToHost(path);
        // A picture over the limits whose reduction was declined is not a read failure.
        const QSize size = QImageReader(path).size();
        *unreadable = !host && !(size.isValid() && KelvImageCommandSupport::isOverImageLimits(size));
        return host;
    }
    KelvCanvas *canvas = context->getCanvas();
    if (canvas)
        canvas->stopCanvasTimer();
    KelvRaw *raw = KelvRaw::getInstance();
    KelvPictureHost *host = nullptr;
    // The raw module tells of its own failures; its cancelled develop dialog is none.
    *unreadable = false;
    if (raw->activate(path, nullptr, true)) {
        host = raw->grabConvertedHost().release(); // the caller's
        if (canvas)
            canvas->makeCurrent();
    }
    if (canvas)
        canvas->startCanvasTimer(kCanvasTimerMs);
    return host;
}
