/*
 * Exchanges the document's list of layers and its active layer with a stored pair, so that calling
 * undo() again redoes the change. The lists hold pointers to the layers, not copies of them.
 */
#include "KelvMemoLayerListChange.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"

KelvMemoLayerListChange::KelvMemoLayerListChange(KelvContext *context, KelvLayerManager *manager)
    : KelvHistoryMemo(context, LayerListChange, tr("Layer List Change"))
    , m_layers(manager->getLayerList())
    , m_activeIndex(manager->getActivePermanentIndex())
{
}

KelvHistoryMemo *KelvMemoLayerListChange::undo()
{
    UndoScope scope(this);
    KelvLayerManager *manager = layers();
    if (!scope.ok() || !manager)
        return nullptr;
    const int currentActive = manager->getActivePermanentIndex();
    const QVector<KelvLayerBase *> current = manager->getLayerList();
    for (KelvLayerBase *layer : current) {
        auto *raster = qobject_cast<KelvLayer *>(layer);
        // A layer about to leave the list gives up its textures. With A and B listed and only A
        // stored, B loses them and the memo then keeps A and B.
        if (raster && !m_layers.contains(layer))
            raster->deleteTextures();
    }
    manager->setLayerList(m_layers);
    m_layers = current;
    // Tested before the cast, which would turn -1 into a huge unsigned index.
    if (m_activeIndex >= 0)
        manager->activeLayerByPermanentIndex(unsigned(m_activeIndex));
    if (!m_context->isApplyingBatch())
        emit manager->layerListChanged();
    m_activeIndex = currentActive;
    manager->unselectDisactiveLayers();
    return nullptr;
}
