#ifndef KELVOPENASLAYER_H
#define KELVOPENASLAYER_H

#include "KelvCoreGlobal.h"

#include <QString>

class KelvContext;
class KelvLayer;
class KelvPictureHost;

// The steps that put a picture file, once read, into a document as a new layer: what the
// "Open as a Layer" command and the picture wall share.
class KELVCORE_EXPORT KelvOpenAsLayer
{
public:
    // The file's base name: the characters before the last "." back to a "/", "\" or
    // blank; empty without a ".".
    static QString layerNameOf(const QString &path);
    // Adds the host picture (the layer's from then on) as a new layer named after the file
    // above the active layer, with a layer-list undo step when the document had layers,
    // and unselects the others; redraws the document, refreshes the histogram when its
    // panel is shown, makes the move-layer tool ("Arrow") current and marks the document
    // modified. A picture read from a damaged file is then told, as Open tells it.
    static KelvLayer *addLayer(KelvContext *document, KelvPictureHost *host, const QString &path,
                               bool damaged = false);
};

#endif // KELVOPENASLAYER_H
