/*
 * Keeps a byte copy of a layer's whole mask and, on undo, exchanges it with the mask's present
 * bytes, so that a second undo() brings the change back.
 */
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
    bookBytes(m_saved.size(), true);
}

KelvLayerMaskFullMemo::~KelvLayerMaskFullMemo()
{
    bookBytes(m_saved.size(), false);
}

KelvHistoryMemo *KelvLayerMaskFullMemo::undo()
{
    // Null means the layer had no mask when the memo was made, so there is nothing to restore.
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
    // The sizes can differ, so the old one is unbooked before m_saved is replaced. With 100 bytes
    // saved and a mask of 80, 80 are copied and the memo then books 80.
    bookBytes(m_saved.size(), false);
    m_saved = current;
    bookBytes(m_saved.size(), true);
    mask->update();
    return nullptr;
}
