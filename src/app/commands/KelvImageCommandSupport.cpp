/*
 * Gives the image commands one common frame for changing a document. A command calls
 * beginCanvasChange first, changes the layers through forEachLayerTopDown, and ends with
 * refreshView. The helpers keep no state of their own: they work on the manager's current document
 * or on what the caller passes.
 */
#include "KelvImageCommandSupport.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMemory.h"
#include "KelvPictureReader.h"
#include "KelvPictureHost.h"

#include <cstring>

KelvContext *KelvImageCommandSupport::documentWithLayers()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document || !document->getLayerManager() || document->getLayerManager()->getLayerCount() == 0)
        return nullptr;
    return document;
}

void KelvImageCommandSupport::pushPendingMemo(KelvContext *document)
{
    document->getHistory()->pushPendingMemo();
}

KelvContext *KelvImageCommandSupport::beginCanvasChange()
{
    KelvContext *document = documentWithLayers();
    if (!document)
        return nullptr;
    // The order matters: the tool stops first, then its pending memo goes into the history, so
    // that earlier work lies before the new step. With no document or no layers, neither tool nor
    // history has been touched.
    if (IKelvTool *tool = document->getCurrentTool())
        tool->disActive();
    pushPendingMemo(document);
    document->getHistory()->pushNewMemo(new KelvMemoCanvasAndLayersChange(document));
    return document;
}

void KelvImageCommandSupport::forEachLayerTopDown(KelvLayerManager *layers,
                                                  const std::function<void(KelvLayerBase *)> &change)
{
    KelvLayerBase *active = layers->getActiveLayer();
    // Three layers are visited as 2, 1, 0. The signed index lets the loop end below zero.
    for (int index = layers->getLayerCount() - 1; index >= 0; --index) {
        layers->setActiveLayer(unsigned(index));
        change(layers->getLayer(index));
    }
    // The index is looked up again after the walk, because change may have moved layers. With no
    // layer to restore, the last one visited stays active.
    const int index = active ? layers->getLayerIndex(active) : -1;
    if (index >= 0)
        layers->setActiveLayer(unsigned(index));
    layers->unselectDisactiveLayers();
}

void KelvImageCommandSupport::refreshView(KelvContext *document)
{
    KelvCanvas *canvas = document->getCanvas();
    if (!canvas)
        return;
    // Keeps the zoom step: a step in and out would lose one at the largest step.
    canvas->setScale(canvas->getScale(), true);
    canvas->Render(document);
    canvas->update();
}

KelvPictureHost *KelvImageCommandSupport::hostFromImage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // 64-bit arithmetic: 40000 by 20000 pixels need 3,200,000,000 bytes, more than an int holds.
    const qint64 rowBytes = qint64(argb.width()) * 4;
    unsigned char *data = KelvMemory::getInstance()->alloc(rowBytes * argb.height());
    if (!data)
        return nullptr;
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(data + rowBytes * y, argb.constScanLine(y), size_t(rowBytes));
    return new KelvPictureHost(unsigned(argb.width()), unsigned(argb.height()), data, 4);
}

bool KelvImageCommandSupport::isOverImageLimits(QSize size)
{
    // The pixel limit is set in units of 1,048,576 pixels, so 100 means 104,857,600. It is widened
    // before the shift because 2048 would already overflow an int.
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    return KelvPictureReader::isOverLimits(size, settings->getImageLimitSize(),
                                           qint64(settings->getImageLimitPixel()) << 20);
}
