/*
 * Connects the clipboard pixel loops to a document: prepare gathers the active layer's host
 * pixels, the mask and the clipped rectangle, and copy and clear then work from those stored
 * values. prepare must have returned true before clear is called, because clear uses the stored
 * document and layer unchecked. The pixel and mask pointers are borrowed, so they must stay valid
 * until the last use.
 */
#include "KelvClipboardSelection.h"

#include "KelvCanvas.h"
#include "KelvCommandSupport.h"
#include "KelvContext.h"
#include "KelvHistory.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvSparseModifyMemo.h"
#include "KelvSparsePicture.h"

#include <QCoreApplication>

namespace {

QString clipboardText(const char *source)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup would miss the
    // translated text.
    return QCoreApplication::translate("KelvInsideTools", source);
}

void showError(const char *message)
{
    KelvMessageSink::information(clipboardText(QT_TRANSLATE_NOOP("KelvInsideTools", "Error")), clipboardText(message));
}

} // namespace

bool KelvClipboardSelection::prepare(KelvContext *document)
{
    if (!document || !document->getLayerManager())
        return false;
    KelvLayerBase *active = document->getLayerManager()->getActiveLayer();
    if (!active)
        return false;
    // Answered before the cast below, which would otherwise end the command without a message.
    if (active->getType() == 1) {
        showError(QT_TRANSLATE_NOOP(
            "KelvInsideTools", "Text layer not supported. Please choose an image layer on the layer manager."));
        return false;
    }
    m_layer = qobject_cast<KelvLayer *>(active);
    if (!m_layer)
        return false;
    KelvSelection *selection = document->getSelection();
    if (!selection || !document->hasSelection()) {
        showError(QT_TRANSLATE_NOOP("KelvInsideTools", "You have to make a selection before this operation."));
        return false;
    }
    m_document = document;
    // The read-back must come before the host pointer is used, or the loops would work on outdated
    // pixels.
    if (m_layer->getLatestPlace() == 1) {
        m_layer->fboTextureToHost(true);
        m_layer->setLatestPlace(2);
    }
    if (KelvPictureHost *host = m_layer->getPictureHost())
        m_layerPixels = {host->getData(), host->getWidth(), host->getHeight(), host->getPixelWidth()};
    m_mask = {selection->getMask(), selection->getWidth(), selection->getHeight(), selection->getPaddedWidth()};
    m_origin = KelvClipboardPixels::layerOrigin(m_layer->getPosition());
    m_rect = KelvClipboardPixels::selectedRect(selection->boundBox(), m_origin, m_layerPixels, m_mask);
    return true;
}

QImage KelvClipboardSelection::copy() const
{
    return KelvClipboardPixels::copySelected(m_layerPixels, m_mask, m_origin, m_rect);
}

void KelvClipboardSelection::clear(bool onlySelected)
{
    if (hasPixels()) {
        auto *sparse = new KelvSparsePicture(m_layerPixels.width, m_layerPixels.height, m_layerPixels.bytesPerPixel);
        // Fills the sparse picture with the old pixels while fading the layer, so the memo pushed
        // next already has its undo data.
        KelvClipboardPixels::clearSelected(m_layerPixels, m_mask, m_origin, m_rect, onlySelected,
                                           {sparse->getData8bit(), sparse->getData16bit()});
        m_document->getHistory()->pushNewMemo(
            new KelvSparseModifyMemo(m_document, sparse, m_layer->getPermanentIndex()));
    }
    m_layer->setLatestPlace(0);
    // The edit touched host memory only, so the textures are rebuilt before the canvas renders.
    m_layer->refresh();
    if (KelvCanvas *canvas = m_document->getCanvas()) {
        canvas->Render(m_document);
        canvas->update();
    }
    KelvCommandSupport::refreshHistogram(m_document);
    m_document->setSaveAble(true);
}
