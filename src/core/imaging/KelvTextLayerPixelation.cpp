// Turning a text layer into a raster layer with the same pixels.

#include "KelvLayerManager.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPixelateTextLayerWidget.h"
#include "KelvTextLayer.h"

#include <cstring>

namespace {

// The raster layer's rectangle in the document and where the text image lies in it.
struct Placement {
    QRect area;
    QPoint textCorner;
};

// All in document pixels: `text` is the rendered image's rectangle. The margins reach
// beyond it, cut to the document; the whole document with `wholeCanvas`.
Placement place(const QRect &text, QSize document, bool wholeCanvas, const QMargins &margins)
{
    QRect area(QPoint(0, 0), document);
    if (!wholeCanvas)
        area &= text.marginsAdded(margins);
    return {area, text.topLeft() - area.topLeft()};
}

// A zero-filled 4-byte picture with `image` copied in at `corner` (what falls outside
// is left out): exact pixels, in the host's blue, green, red, alpha order.
KelvPictureHost *pictureOf(const QImage &image, QSize size, QPoint corner)
{
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    unsigned char *buffer = KelvMemory::getInstance()->alloc(bytes);
    if (!buffer)
        return nullptr;
    memset(buffer, 0, size_t(bytes));
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRect covered = QRect(corner, argb.size()) & QRect(QPoint(0, 0), size);
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        memcpy(buffer + (qint64(y) * size.width() + covered.left()) * 4,
               argb.constScanLine(y - corner.y()) + qint64(covered.left() - corner.x()) * 4,
               size_t(covered.width()) * 4);
    return new KelvPictureHost(unsigned(size.width()), unsigned(size.height()), buffer, 4u);
}

} // namespace

bool KelvLayerManager::pixelateTextLayer(int index)
{
    if (index < 0 || index >= m_layers.size())
        return false;
    auto *text = qobject_cast<KelvTextLayer *>(m_layers.at(index));
    return text && pixelateTextLayer(text);
}

bool KelvLayerManager::pixelateTextLayer(KelvTextLayer *layer)
{
    const int index = getLayerIndex(layer);
    if (index < 0)
        return false;
    const QImage image = layer->renderText(true, 1);
    KelvContext *context = document();
    KelvCanvas *canvas = context ? context->getCanvas() : nullptr;
    if (image.isNull() || !canvas)
        return false;

    KelvPixelateTextLayerWidget dialog;
    if (KelvMessageSink::getInstance()->execDialog(&dialog) != QDialog::Accepted)
        return false;
    // The image lies where the view shows the text: at the anchor moved by the reach of
    // the turned, stretched frame.
    const QRect text(layer->getEntirePosition().toPoint(), image.size());
    const Placement placement = place(text, QSize(canvas->getCanvasWidth(), canvas->getCanvasHeight()),
                                      dialog.expandsToCanvas(), dialog.margins());
    if (placement.area.isEmpty())
        return false; // nothing of the text on the document: no layer, no undo step

    KelvPictureHost *picture = pictureOf(image, placement.area.size(), placement.textCorner);
    if (!picture)
        return false;
    const bool batch = applyingBatch();
    if (!batch)
        recordListChange(true);
    auto *raster = new KelvLayer(layer->getLayerName());
    raster->setKelvPictureHost(picture);
    raster->setPosition(placement.area.topLeft());
    raster->setAlpha(layer->getAlpha());
    raster->setBlendMode(layer->getBlendMode());
    raster->setVisible(layer->isVisible());

    deleteLayer(layer, false); // kept for undo, or destroyed while a batch runs
    insertLayer(raster, index, true);
    setActiveLayer(unsigned(index));
    unselectDisactiveLayers();
    if (!batch)
        emit layerListChanged();
    canvas->Render(context);
    canvas->update();
    return true;
}
