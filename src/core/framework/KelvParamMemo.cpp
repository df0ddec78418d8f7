/*
 * Replays a filter step from the history: the constructor keeps the tool's parameter bytes, the
 * selection state and the current channel, and undo() puts these back before running the tool
 * again over the layer. The tool is not owned here in any visible way, and without one undo() does
 * nothing.
 */
#include "KelvParamMemo.h"

#include "KelvCompressedSelection.h"
#include "KelvContext.h"
#include "KelvSelection.h"
#include "KelvToolBase.h"

// Null params become an empty array, so undo() can dereference m_params without a check. Channel 7
// stands in when there is no context.
KelvParamMemo::KelvParamMemo(KelvContext *context, QByteArray *params, KelvToolBase *tool, int layerIndex,
                             int selectionState)
    : KelvHistoryMemo(context, Param, tr("Apply Filter:") + (tool ? tool->getName() : QString()))
    , m_params(params ? params : new QByteArray)
    , m_layerIndex(layerIndex)
    , m_tool(tool)
    , m_selectionState(selectionState)
    , m_channel(context ? context->getCurrentChannel() : 7)
{
}

KelvParamMemo::~KelvParamMemo() = default;

KelvHistoryMemo *KelvParamMemo::undo()
{
    UndoScope scope(this);
    KelvSelection *selection = m_context ? m_context->getSelection() : nullptr;
    if (!scope.ok() || !selection || !m_tool)
        return nullptr;
    KelvCompressedSelection *stored = selection->getCompressedSelection(m_selectionState);
    KelvCompressedSelection *current = selection->getCompressedSelection(selection->getCurrentCompressedSelection());
    if (!stored || !current)
        return nullptr;
    // Decompressing is skipped when it would change nothing: the same state number, or two
    // different states that are both Whole or both Empty.
    const bool same = m_selectionState == selection->getCurrentCompressedSelection() ||
                      (stored->getType() == KelvSelection::Whole && current->getType() == KelvSelection::Whole) ||
                      (stored->getType() == KelvSelection::Empty && current->getType() == KelvSelection::Empty);
    if (!same)
        selection->decompress(m_selectionState);
    m_context->setCurrentChannel(m_channel);
    if (!rasterLayer(m_layerIndex, true))
        return nullptr;
    m_tool->readParamBytes(*m_params);
    m_tool->applyEntire(true);
    return nullptr;
}
