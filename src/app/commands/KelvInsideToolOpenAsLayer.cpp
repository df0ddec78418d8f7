/*
 * Lets the user choose a picture file, decodes it with the raw module or the general reader,
 * converts it to sRGB and hands it over to be added as a layer. Cancelling the file dialog ends
 * the command with nothing changed. A failed read ends it before a layer is made, with a message
 * unless the user already knows the reason.
 */
#include "KelvInsideToolOpenAsLayer.h"

#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvFileFilter.h"
#include "KelvImageCommandSupport.h"
#include "KelvMessageSink.h"
#include "KelvOpenAsLayer.h"
#include "KelvPictureHost.h"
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

QString openAsLayerText(const char *source)
{
    return QCoreApplication::translate("KelvInsideTools", source);
}

} // namespace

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
    // Comes after the file dialog, so cancelling that leaves the current tool in place.
    context->dropCurrentTool();
    bool unreadable = false, damaged = false;
    KelvPictureHost *host = readPicture(context, path, &unreadable, &damaged);
    if (!host) {
        if (unreadable)
            KelvMessageSink::information(openAsLayerText(QT_TRANSLATE_NOOP("KelvInsideTools", "Error")),
                openAsLayerText(QT_TRANSLATE_NOOP("KelvInsideTools", "Failed to load ")) + path
                    + openAsLayerText(
                        QT_TRANSLATE_NOOP("KelvInsideTools", ", unknown image format, please check it.")));
        return;
    }
    // Takes the address of the pointer and may therefore put another host in it; use host, not an
    // earlier copy, from here on.
    KelvColorProfileConverter::convertFileToSRGB(&host, path);
    KelvOpenAsLayer::addLayer(context, host, path, damaged);
}

KelvPictureHost *KelvInsideToolOpenAsLayer::readPicture(KelvContext *context, const QString &path, bool *unreadable,
                                                        bool *damaged)
{
    *damaged = false;
    if (!KelvRawType::isRaw(path)) {
        KelvPictureReader reader;
        KelvPictureHost *host = reader.ReadPictureToHost(path, damaged);
        // A picture over the limits whose reduction was declined is not a read failure.
        const QSize size = QImageReader(path).size();
        *unreadable = !host && !(size.isValid() && KelvImageCommandSupport::isOverImageLimits(size));
        return host;
    }
    // The raw module tells of its own failures; its cancelled develop dialog is none.
    bool told = false;
    *unreadable = false;
    // release() gives up the smart pointer's ownership, so both branches return a plain pointer.
    return KelvRaw::getInstance()->developForCanvas(path, context->getCanvas(), &told).release(); // the caller's
}
