/*
 * Each query goes through valid() first, so a null document and one without a canvas both get the
 * fallback and neither is dereferenced.
 */
#include "KelvCanvasFacts.h"

#include "KelvCanvas.h"
#include "KelvContext.h"

namespace KelvCanvasFacts {

bool valid(KelvContext *document)
{
    return document && document->getCanvas();
}

double scale(KelvContext *document)
{
    return valid(document) ? document->getCanvas()->getScale() : 1.0;
}

QRectF visibleRect(KelvContext *document)
{
    return valid(document) ? document->getCanvas()->getVisibleRect() : QRectF();
}

QSize canvasSize(KelvContext *document)
{
    // A default QSize is -1 by -1, not 0 by 0, so test for it with isEmpty().
    if (!valid(document))
        return {};
    const KelvCanvas *canvas = document->getCanvas();
    return QSize(canvas->getCanvasWidth(), canvas->getCanvasHeight());
}

double histogramThumbScale(KelvContext *document)
{
    return valid(document) ? document->getCanvas()->getHistogramThumbScale() : 1.0;
}

} // namespace KelvCanvasFacts
