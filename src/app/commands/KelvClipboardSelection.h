#ifndef KELVCLIPBOARDSELECTION_H
#define KELVCLIPBOARDSELECTION_H

#include "KelvClipboardPixels.h"

class KelvContext;
class KelvLayer;

// What Copy, Cut and Delete work on: the active image layer of the current document,
// the selection mask and the selected rectangle in layer coordinates.
class KelvClipboardSelection
{
public:
    // Checks the document, says why it cannot be used, and brings the layer's newest
    // pixels into host memory. False when the command stops.
    bool prepare(KelvContext *document);

    // The selected part of the layer as an image for the clipboard.
    QImage copy() const;
    // Scales alpha by the mask, records the old pixels in one "Painting Operation"
    // step, rebuilds the layer's textures and shows the result.
    void clear(bool onlySelected);

    bool hasPixels() const { return m_layerPixels.data && m_mask.data; }
    const QRect &rect() const { return m_rect; }

private:
    KelvContext *m_document = nullptr;
    KelvLayer *m_layer = nullptr;
    KelvClipboardPixels::Layer m_layerPixels;
    KelvClipboardPixels::Mask m_mask;
    QPoint m_origin;
    QRect m_rect;
};

#endif // KELVCLIPBOARDSELECTION_H
