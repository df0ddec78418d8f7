/*
 * Undoes an inversion by inverting again, so it stores no pixels and the same call also redoes.
 */
#include "KelvLayerMaskInvertMemo.h"

#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"

KelvLayerMaskInvertMemo::KelvLayerMaskInvertMemo(KelvContext *context, int layerIndex)
    : KelvHistoryMemo(context, LayerMaskWhole, tr("Invert Mask"))
    , m_layerIndex(layerIndex)
{
}

KelvHistoryMemo *KelvLayerMaskInvertMemo::undo()
{
    UndoScope scope(this);
    if (!scope.ok())
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    // While the selection is being edited, its channel is inverted instead and the layer's mask is
    // left alone.
    if (m_context->isEditingSelection() && m_context->getChannelSelectionForEditing())
        m_context->getChannelSelectionForEditing()->invert();
    else if (layer && layer->getLayerMask())
        layer->getLayerMask()->invert();
    return nullptr;
}
