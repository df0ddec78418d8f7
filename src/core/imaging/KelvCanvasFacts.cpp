#include "KelvCanvasFacts.h"

#include "KelvContext.h"

// The canvas view answers these once it exists; until a document has one, the
// answers are those of a document shown nowhere.
namespace KelvCanvasFacts {

bool valid(KelvContext *document)
{
    return document && document->getCanvas();
}

double scale(KelvContext *)
{
    return 1.0;
}

QRectF visibleRect(KelvContext *)
{
    return {};
}

QSize canvasSize(KelvContext *)
{
    return {};
}

double histogramThumbScale(KelvContext *)
{
    return 1.0;
}

} // namespace KelvCanvasFacts
