/*
 * Undoes and redoes adding or removing a layer's mask by moving the mask object itself between the
 * layer and the memo. Whichever of the two lacks it receives it, so the same undo() call serves
 * both directions.
 */
#include "KelvLayerMaskCreateOrRemoveMemo.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"

KelvLayerMaskCreateOrRemoveMemo::KelvLayerMaskCreateOrRemoveMemo(KelvContext *context, int layerIndex)
    : KelvHistoryMemo(context, LayerMaskCreateOrRemove, tr("Create Mask"))
    , m_layerIndex(layerIndex)
{
    // A mask found here must be taken off the layer by the caller, since the memo deletes what it
    // holds.
    if (KelvLayer *layer = rasterLayer(layerIndex, false))
        hold(layer->getLayerMask());
}

KelvLayerMaskCreateOrRemoveMemo::~KelvLayerMaskCreateOrRemoveMemo()
{
    // hold(nullptr) still reads the mask's size to unbook it, so the delete has to come last.
    KelvLayerMask *held = m_held;
    hold(nullptr);
    delete held;
}

qint64 KelvLayerMaskCreateOrRemoveMemo::memoryTaken()
{
    return m_held ? m_held->byteSize() : 0;
}

void KelvLayerMaskCreateOrRemoveMemo::hold(KelvLayerMask *mask)
{
    // memoryTaken() reads m_held, so the old mask is unbooked before the assignment and the new
    // one booked after it.
    bookBytes(memoryTaken(), false);
    m_held = mask;
    bookBytes(memoryTaken(), true);
}

KelvHistoryMemo *KelvLayerMaskCreateOrRemoveMemo::undo()
{
    // Only the flag is tested here: the exchange is a pointer swap.
    if (!m_context || m_context->isUndoing())
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    if (!layer)
        return nullptr;
    if (KelvLayerMask *mask = m_held) {
        hold(nullptr);
        mask->setParent(layer);
        layer->setLayerMask(mask);
    } else if (KelvLayerMask *mask = layer->getLayerMask()) {
        layer->removeLayerMask();
        mask->setParent(nullptr); // held by the memo, not the layer
        hold(mask);
    }
    return nullptr;
}
