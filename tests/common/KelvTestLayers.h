#ifndef KELVTESTLAYERS_H
#define KELVTESTLAYERS_H

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"

#include <QColor>
#include <QRectF>
#include <QString>

// A raster layer of width x height whose bytes count up from the seed, so that every
// layer and every place in it differs.
inline KelvLayer *kelvTestRasterLayer(const QString &name, int width, int height, int seed)
{
    auto *layer = new KelvLayer(name);
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
    for (qint64 i = 0; i < host->byteSize(); ++i)
        host->getData()[i] = quint8((i * 13 + seed) & 255);
    layer->setKelvPictureHost(host);
    return layer;
}

// A selection of width x height with the rectangle selected.
inline KelvSelection *kelvTestRectangleSelection(int width, int height, const QRectF &rectangle)
{
    auto *selection = new KelvSelection(nullptr, width, height);
    auto *path = new KelvSelectionPath;
    for (QPointF corner : {rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(), rectangle.bottomLeft()})
        path->addPoint(corner);
    path->setType(KelvSelectionPath::Rectangle);
    selection->addPath(path, 0);
    return selection;
}

// A pixel of the document's raster layer at `index` (the bottom one by default), from its
// newest pixels wherever they are.
inline QRgb kelvLayerPixel(KelvContext *document, int x, int y, int index = 0)
{
    auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getLayer(index));
    if (!layer)
        return 0;
    layer->readBackIfNewer();
    const Pixel8bit pixel = layer->getPictureHost()->getPixel8bit(x, y);
    return qRgba(pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

#endif // KELVTESTLAYERS_H
