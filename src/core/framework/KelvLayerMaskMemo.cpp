/*
 * Holds a sparse channel of mask data and, on undo, passes it to the layer's mask through
 * swapToMask(), then has the mask update.
 */
#include "KelvLayerMaskMemo.h"

#include "KelvBlockedSparseChannel.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"

KelvLayerMaskMemo::KelvLayerMaskMemo(KelvContext *context, KelvBlockedSparseChannel *channel, int layerIndex)
    : KelvHistoryMemo(context, LayerMask, tr("Mask Change"))
    , m_channel(channel)
    , m_layerIndex(layerIndex)
{
}

KelvLayerMaskMemo::~KelvLayerMaskMemo() = default;

qint64 KelvLayerMaskMemo::memoryTaken()
{
    return m_channel ? m_channel->memoryTaken() : 0;
}

KelvHistoryMemo *KelvLayerMaskMemo::undo()
{
    UndoScope scope(this);
    if (!scope.ok() || !m_channel)
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    // If the layer has no mask at this moment, the channel is left untouched and stays with the
    // memo.
    if (layer && layer->getLayerMask()) {
        m_channel->swapToMask(layer->getLayerMask());
        layer->getLayerMask()->update();
    }
    return nullptr;
}
