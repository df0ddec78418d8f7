#include "KelvLayerMaskCreateOrRemoveMemo.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"

KelvLayerMaskCreateOrRemoveMemo::KelvLayerMaskCreateOrRemoveMemo(KelvContext *context, int layerIndex)
    : KelvHistoryMemo(context, LayerMaskCreateOrRemove, tr("Create Mask"))
    , m_layerIndex(layerIndex)
{
    if (KelvLayer *layer = rasterLayer(layerIndex, false))
        m_held = layer->getLayerMask();
}

KelvLayerMaskCreateOrRemoveMemo::~KelvLayerMaskCreateOrRemoveMemo()
{
    delete m_held;
}

KelvHistoryMemo *KelvLayerMaskCreateOrRemoveMemo::undo()
{
    // Only the flag is tested here: the exchange is a pointer swap.
    if (!m_context || m_context->isUndoing())
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    if (!layer)
        return nullptr;
    if (m_held) {
        m_held->setParent(layer);
        layer->setLayerMask(m_held);
        m_held = nullptr;
    } else if (KelvLayerMask *mask = layer->getLayerMask()) {
        layer->removeLayerMask();
        mask->setParent(nullptr); // held by the memo, not the layer
        m_held = mask;
    }
    return nullptr;
}
