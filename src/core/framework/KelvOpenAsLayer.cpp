/*
 * Adds a picture to a document as a new layer named after its file, then redraws the canvas, if
 * there is one, and refreshes the histogram. Damage is reported last, when the document is already
 * up to date.
 */
#include "KelvOpenAsLayer.h"

#include "KelvCanvas.h"
#include "KelvCommandSupport.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureReader.h"

// Walks back from the last dot to a slash, backslash or space: "/a/my photo.v2.png" gives
// "photo.v2". A path without a dot gives an empty name.
QString KelvOpenAsLayer::layerNameOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    int start = dot;
    while (start > 0) {
        const QChar before = path.at(start - 1);
        if (before == QLatin1Char('/') || before == QLatin1Char('\\') || before == QLatin1Char(' '))
            break;
        --start;
    }
    return path.mid(start, dot - start);
}

KelvLayer *KelvOpenAsLayer::addLayer(KelvContext *document, KelvPictureHost *host, const QString &path,
                                     bool damaged)
{
    auto *layer = new KelvLayer(layerNameOf(path));
    layer->setKelvPictureHost(host);
    layer->setAlpha(1.0f);
    KelvLayerManager *layers = document->getLayerManager();
    layers->addLayer(layer, true);
    layers->unselectDisactiveLayers();
    if (KelvCanvas *canvas = document->getCanvas()) {
        canvas->calcVisibleRect();
        canvas->Render(document);
        canvas->update();
    }
    KelvCommandSupport::refreshHistogram(document);
    KelvCommandSupport::triggerArrow();
    document->setSaveAble(true);
    if (damaged)
        KelvPictureReader::tellDamaged(path);
    return layer;
}
