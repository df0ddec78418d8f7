/*
 * Follows the chain from current document to canvas to histogram, returning null as soon as a
 * document or canvas is missing.
 */
#include "KelvCanvasHistogram.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"

KelvHistogram *KelvCanvasHistogram::current()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvCanvas *canvas = document ? document->getCanvas() : nullptr;
    return canvas ? canvas->getHistogram() : nullptr;
}
