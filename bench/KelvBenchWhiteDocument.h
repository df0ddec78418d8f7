#ifndef KELVBENCHWHITEDOCUMENT_H
#define KELVBENCHWHITEDOCUMENT_H

#include "KelvBench.h"
#include "KelvCanvas.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"

#include <cstring>

// A document with one opaque white layer, shown in the canvas view at scale 1 from its
// corner; the view point of the document's corner is written to corner.
inline std::unique_ptr<KelvContext> kelvBenchWhiteDocument(int width, int height, int bytesPerPixel, QPoint *corner)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(width, height, bytesPerPixel);
    auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer());
    KelvPictureHost *host = layer->getPictureHost();
    std::memset(host->getData(), 0xff, size_t(host->byteSize()));
    KelvCanvas *canvas = document->getCanvas();
    canvas->setScale(1, false);
    canvas->setOrigin(QPointF(), true);
    *corner = -canvas->uiToCanvasCoord(0, 0, false).toPoint();
    return document;
}

#endif // KELVBENCHWHITEDOCUMENT_H
