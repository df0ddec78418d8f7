#ifndef KELVCANVASFACTS_H
#define KELVCANVASFACTS_H

#include <QRectF>
#include <QSize>

class KelvContext;

// What layers ask of the canvas view that shows their document. Every answer has a
// meaning when the document has no canvas view (valid() is then false).
namespace KelvCanvasFacts {

bool valid(KelvContext *document);
// Document pixels per screen pixel; 1 without a view.
double scale(KelvContext *document);
// The part of the document the view shows; empty without a view.
QRectF visibleRect(KelvContext *document);
// The document's canvas size; empty without a view.
QSize canvasSize(KelvContext *document);
// The reduction of the histogram thumbnail; 1 without a view.
double histogramThumbScale(KelvContext *document);

} // namespace KelvCanvasFacts

#endif // KELVCANVASFACTS_H
