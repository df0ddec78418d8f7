#include "KelvLayerMaskFullMemo.h"

#include "KelvLayer.h"
#include "KelvLayerMask.h"

#include <cstring>

KelvLayerMaskFullMemo::KelvLayerMaskFullMemo(KelvContext *context, int layerIndex)
    : KelvHistoryMemo(context, LayerMaskWhole, tr("Mask Change"))
    , m_layerIndex(layerIndex)
{
    KelvLayer *layer = rasterLayer(layerIndex, false);
    if (KelvLayerMask *mask = layer ? layer->getLayerMask() : nullptr)
        m_saved = QByteArray(reinterpret_cast<const char *>(mask->getData()), int(mask->byteSize()));
}

KelvHistoryMemo *KelvLayerMaskFullMemo::undo()
{
    if (m_saved.isNull())
        return nullptr;
    UndoScope scope(this);
    if (!scope.ok())
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    KelvLayerMask *mask = layer ? layer->getLayerMask() : nullptr;
    if (!mask)
        return nullptr;
    QByteArray current(reinterpret_cast<const char *>(mask->getData()), int(mask->byteSize()));
    // A mask of another size since: exchange what both hold.
    memcpy(mask->getData(), m_saved.constData(), size_t(qMin(m_saved.size(), current.size())));
    m_saved = current;
    mask->update();
    return nullptr;
}
