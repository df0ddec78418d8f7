/*
 * Holds the sparse picture of a painting step and swaps it into its target on undo(). The target
 * is picked from the picture's pixel width and from what is being edited. The memo also books the
 * memory of pictures that are not blocked, from construction to destruction.
 */
#include "KelvSparseModifyMemo.h"

#include "KelvBlockedSparsePicture.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"
#include "KelvSparsePicture.h"

KelvSparseModifyMemo::KelvSparseModifyMemo(KelvContext *context, KelvSparsePicture *picture, int layerIndex)
    : KelvHistoryMemo(context, SparseModify, tr("Painting Operation"))
    , m_picture(picture)
    , m_layerIndex(layerIndex)
{
    // A blocked picture takes its buffer from the budget; a point list is booked here.
    if (m_picture && !qobject_cast<KelvBlockedSparsePicture *>(m_picture.get()))
        m_booked = m_picture->memoryTaken();
    // The amount is kept in m_booked so that the destructor gives back exactly what was booked,
    // even if memoryTaken() answers differently by then.
    bookBytes(m_booked, true);
}

KelvSparseModifyMemo::~KelvSparseModifyMemo()
{
    bookBytes(m_booked, false);
}

qint64 KelvSparseModifyMemo::memoryTaken()
{
    return m_picture ? m_picture->memoryTaken() : 0;
}

KelvHistoryMemo *KelvSparseModifyMemo::undo()
{
    UndoScope scope(this);
    if (!scope.ok() || !m_picture)
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    if (!layer)
        return nullptr;
    const int depth = m_picture->getPixelWidth();
    // Widths 4 and 8 go to the layer's picture. Any other goes to the selection channel under
    // edit, or failing that to the layer's mask; with neither, nothing changes.
    if (depth == 4 || depth == 8) {
        m_picture->swapToPicture(layer->getPictureHost());
        layer->setLatestPlace(0);
        layer->refresh();
    } else if (m_context->isEditingSelection() && m_context->getChannelSelectionForEditing()) {
        m_picture->swapToChannel(m_context->getChannelSelectionForEditing());
        m_context->getChannelSelectionForEditing()->update();
    } else if (KelvLayerMask *mask = layer->getLayerMask()) {
        m_picture->swapToChannel(mask);
        mask->update();
    }
    return nullptr;
}
