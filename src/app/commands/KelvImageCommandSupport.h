#ifndef KELVIMAGECOMMANDSUPPORT_H
#define KELVIMAGECOMMANDSUPPORT_H

#include <QImage>
#include <QSize>

#include <functional>

class KelvContext;
class KelvLayerBase;
class KelvLayerManager;
class KelvPictureHost;

// Steps the image commands share: the start of a canvas change, the pending memo, the
// layer walk with the active layer kept, the view refresh and the switch to the
// move-layer tool.
class KelvImageCommandSupport
{
public:
    // The current document when it has layers, else null.
    static KelvContext *documentWithLayers();
    // Pushes the document's pending memo, if any, into its history.
    static void pushPendingMemo(KelvContext *document);
    // Turns the current tool off, pushes the pending memo and records one
    // "Canvas Change" step. Returns the document, or null when there is nothing to change.
    static KelvContext *beginCanvasChange();
    // Makes each layer active in turn from the top down and calls change on it, then
    // makes the layer that was active active again.
    static void forEachLayerTopDown(KelvLayerManager *layers, const std::function<void(KelvLayerBase *)> &change);
    // Re-applies the current zoom step, renders the document and redraws its view.
    static void refreshView(KelvContext *document);
    // A new 4-byte host picture with the image's pixels; null when memory is short.
    static KelvPictureHost *hostFromImage(const QImage &image);
    // True when a picture of this size is over the size or pixel limits of the settings.
    static bool isOverImageLimits(QSize size);
};

#endif // KELVIMAGECOMMANDSUPPORT_H
