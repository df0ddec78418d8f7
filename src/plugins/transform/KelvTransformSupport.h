#ifndef KELVTRANSFORMSUPPORT_H
#define KELVTRANSFORMSUPPORT_H

#include "KelvCanvas.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>

class KelvContext;
class KelvLayer;
class KelvLayerBase;
class QWidget;

// What the rotate and free transform tools share: the canvas signals they follow while
// active, the preview of the layer's new shape, the apply question, the undo step before
// a bake, and leaving the main window.
class KelvTransformSupport
{
public:
    // The seven canvas signals, to the tool's slots of the same names.
    template <class Tool>
    static void connectCanvas(KelvCanvas *view, Tool *tool)
    {
        const auto unique = Qt::UniqueConnection;
        QObject::connect(view, &KelvCanvas::mouseRelease, tool, &Tool::onMouseReleased, unique);
        QObject::connect(view, &KelvCanvas::mousePress, tool, &Tool::onMousePressed, unique);
        QObject::connect(view, &KelvCanvas::drawFeedback, tool, &Tool::onDrawFeedback, unique);
        QObject::connect(view, &KelvCanvas::mouseMove, tool, &Tool::onMouseMoved, unique);
        QObject::connect(view, &KelvCanvas::mouseEnter, tool, &Tool::onMouseEntered, unique);
        QObject::connect(view, &KelvCanvas::mouseWheel, tool, &Tool::onMouseWheeled, unique);
        QObject::connect(view, &KelvCanvas::mouseDoubleClick, tool, &Tool::onMouseDoubleClicked, unique);
    }
    static void disconnectCanvas(KelvCanvas *view, QObject *tool);

    // Hands a pending memo of the document to its history.
    static void pushPendingMemo(KelvContext *context);
    // The undo step of a bake: the pending memo, then the whole canvas and its layers.
    static void recordCanvasAndLayers(KelvContext *context);
    // Asks whether to apply; true on Yes.
    static bool askToApply(const QString &text);
    // Redraws the document and, with the histogram panel shown, its histogram.
    static void refreshView(KelvCanvas *view, KelvContext *context);
    // The layer's corners turned by its rotation angle about its rotation centre (layer
    // pixels: top-left, top-right, bottom-right, bottom-left).
    static QPolygonF turnedCorners(KelvLayer *layer);
    // The layer renders normally again, without a preview shape.
    static void endPreview(KelvLayerBase *layer);
    // Feedback drawing, in the current matrix: a circle as a line strip.
    static void drawCircle(QPointF centre, float radius);
    // Hides the panel, unlocks the main window and clears the document's current tool.
    static void leave(QWidget *panel, KelvContext *context);
};

#endif // KELVTRANSFORMSUPPORT_H
