/*
 * Switches between two compressed selections: each undo() restores m_state and stores the one it
 * replaced, so the next call reverses it.
 */
#include "KelvSelectionMemo.h"

#include "KelvContext.h"
#include "KelvSelection.h"

KelvSelectionMemo::KelvSelectionMemo(KelvContext *context, int selectionState)
    : KelvHistoryMemo(context, Selection, tr("Selection Operation"))
    , m_state(selectionState)
{
}

KelvHistoryMemo *KelvSelectionMemo::undo()
{
    UndoScope scope(this);
    KelvSelection *selection = m_context ? m_context->getSelection() : nullptr;
    if (!scope.ok() || !selection)
        return nullptr;
    // Read before decompress(), so that m_state receives the state being left.
    const int current = selection->getCurrentCompressedSelection();
    selection->decompress(m_state);
    m_state = current;
    return nullptr;
}
