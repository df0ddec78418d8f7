/*
 * Keeps a document's undo history as a list of memos it owns and moves the document along it.
 * Memos before m_current are applied and the rest can be redone, while m_backward and m_forward
 * hold the targets of the next undo and redo. New memos enter through pushNewMemo() or
 * pushPendingMemo(), and stepToMemo() picks one of three rules by the target's type. The newest
 * filter step may wait outside the list as the context's last memo, and is put into the list when
 * a step has to keep the current state.
 */
#include "KelvHistory.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvHistoryMemo.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMemoCanvasAndLayersChange.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvParamMemo.h"
#include "KelvPictureModifyMemo.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvSelectionMemo.h"

#include <QSet>

#include <memory>

#include <utility>

namespace {

// Undoing these kinds sets pixels from a stored copy or by running a filter again. It does not
// exchange two states, so a second undo() would not reverse the first.
bool isPictureKind(KelvHistoryMemo *memo)
{
    return memo->getType() == KelvHistoryMemo::PictureModify || memo->getType() == KelvHistoryMemo::Param;
}

// The selection state a memo brings back, -1 for none.
int selectionStateOf(KelvHistoryMemo *memo)
{
    if (auto *selection = qobject_cast<KelvSelectionMemo *>(memo))
        return selection->getSelectionState();
    if (auto *filter = qobject_cast<KelvParamMemo *>(memo))
        return filter->getSelectionState();
    if (auto *canvas = qobject_cast<KelvMemoCanvasAndLayersChange *>(memo))
        return canvas->getSelectionState();
    return -1;
}

} // namespace

// Marks a step under way for its lifetime. Clearing the history or answering a
// shortage would delete or swap memos the step still uses: both wait for the end of
// the outermost step.
class KelvHistory::StepScope
{
public:
    explicit StepScope(KelvHistory *history)
        : m_history(history)
    {
        ++history->m_stepDepth;
    }
    ~StepScope() { m_history->endStep(); }
    StepScope(const StepScope &) = delete;
    StepScope &operator=(const StepScope &) = delete;

private:
    KelvHistory *m_history;
};

KelvHistory::KelvHistory(QObject *parent)
    : QObject(parent)
{
    connect(KelvMemory::getInstance(), &KelvMemory::memoryNotEnough, this, &KelvHistory::onMemoryNotEnough);
}

KelvHistory::~KelvHistory()
{
    // Only listed memos are deleted here; a pending one is held by the context.
    qDeleteAll(m_memos);
}

KelvContext *KelvHistory::document() const
{
    return m_document ? m_document : KelvContextManager::getInstance()->getCurrentContext();
}

KelvLayer *KelvHistory::activeRasterLayer() const
{
    KelvContext *context = document();
    KelvLayerManager *layers = context ? context->getLayerManager() : nullptr;
    if (!layers || layers->getLayerCount() == 0)
        return nullptr;
    return qobject_cast<KelvLayer *>(layers->getActiveLayer());
}

void KelvHistory::syncActiveLayer() const
{
    syncLayer(activeRasterLayer());
}

void KelvHistory::syncLayer(KelvLayer *layer)
{
    // Pixels are fetched only while the texture is the newer place. Setting the place to 2
    // afterwards makes a repeated call do nothing until the texture is marked as newer again.
    if (layer && layer->getLatestPlace() == 1 && layer->getEntireTexture()) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
}

void KelvHistory::endStep()
{
    if (--m_stepDepth > 0)
        return;
    // Both requests are reset before they are answered, so neither is answered twice. Clearing
    // wins over a shortage, because it drops all the memos that a shortage could have swapped out.
    const qint64 excess = std::exchange(m_deferredExcess, 0);
    if (std::exchange(m_clearDeferred, false))
        clearHistory();
    else if (excess > 0)
        onMemoryNotEnough(excess);
}

// Takes ownership of the memo, and everything that could be redone is deleted in appendMemo().
void KelvHistory::pushNewMemo(KelvHistoryMemo *memo)
{
    if (!memo)
        return;
    appendMemo(memo);
    markDocumentChanged();
}

void KelvHistory::pushPendingMemo()
{
    KelvContext *context = document();
    KelvHistoryMemo *pending = context ? context->getLastMemo() : nullptr;
    if (!pending)
        return;
    // The context lets go of the memo before the list takes it, so that it never has two owners.
    context->setLastMemo(nullptr);
    appendMemo(pending);
}

void KelvHistory::markDocumentChanged() const
{
    if (KelvContext *context = document())
        context->setSaveAble(true);
}

void KelvHistory::appendMemo(KelvHistoryMemo *memo)
{
    dropRedoPart();
    int fullCount = 0, oldestFull = -1;
    for (int i = 0; i < m_memos.size(); ++i) {
        if (m_memos[i]->getType() == KelvHistoryMemo::PictureModify) {
            if (oldestFull < 0)
                oldestFull = i;
            ++fullCount;
        }
    }
    // Trimming comes before the append, so the new memo has room within the limit. If the oldest
    // copy is at 0, a filter step at 1 and another copy of the same layer at 2, then keepFrom is 2
    // and the first two memos go.
    if (fullCount >= KelvConfig::getInstance()->getMaxUndoSequence()) {
        // Keep from the next step of the oldest full copy's layer that a filter did
        // not make: everything before it depends on pictures no longer needed.
        const int layer = m_memos[oldestFull]->getLayerIndex();
        int keepFrom = -1;
        for (int k = oldestFull + 1; k < m_memos.size() && keepFrom < 0; ++k) {
            if (m_memos[k]->getType() != KelvHistoryMemo::Param && m_memos[k]->getLayerIndex() == layer)
                keepFrom = k;
        }
        if (keepFrom < 0) {
            // The oldest copy goes with the filter steps replayed on it: without it they
            // could never be undone.
            keepFrom = oldestFull + 1;
            // With a copy of layer 1 at 0, its filter steps at 1 and 2 and a step of layer 2 at 3,
            // keepFrom runs from 1 to 3 and three memos go.
            while (keepFrom < m_memos.size() && m_memos[keepFrom]->getType() == KelvHistoryMemo::Param
                   && m_memos[keepFrom]->getLayerIndex() == layer)
                ++keepFrom;
        }
        removeFront(keepFrom);
    }
    m_memos.append(memo);
    m_current = m_memos.size();
    m_forward = -1;
    m_backward = m_memos.size() - 1;
    releaseSelectionStates();
    updateAction();
    emit historyChanged();
}

// Leaves m_current, m_backward and m_forward alone, so the caller has to set them anew, as
// appendMemo() does.
void KelvHistory::removeFront(int count)
{
    for (int i = 0; i < count && !m_memos.isEmpty(); ++i)
        delete m_memos.takeFirst();
}

// The target is m_backward and not simply the memo before m_current, because undo may have to pass
// over a filter step whose result is already showing.
void KelvHistory::stepBackward()
{
    if (!isUndoAble())
        return;
    stepToMemo(m_backward);
    updateAction();
    markDocumentChanged();
    if (KelvContext *context = document())
        context->getLayerManager()->unselectDisactiveLayers();
}

void KelvHistory::stepForward()
{
    if (!isRedoAble())
        return;
    stepToMemo(m_forward);
    updateAction();
    markDocumentChanged();
    if (KelvContext *context = document())
        context->getLayerManager()->unselectDisactiveLayers();
}

void KelvHistory::stepToMemo(int index)
{
    KelvContext *context = document();
    if (!context)
        return;
    {
        // The scope ends with this block, before the signal and the redraw, so a deferred clearing
        // or swap is done by then and listeners see the final list.
        StepScope scope(this);
        syncActiveLayer();
        if (index < 0 || index >= m_memos.size())
            return;
        if (context->isUndoing()) {
            KelvMessageSink::information(tr("Error"), tr("System is undoing, please wait!"));
            return;
        }
        switch (m_memos[index]->getType()) {
        case KelvHistoryMemo::PictureModify:
            stepToPictureFullMemo(index);
            break;
        case KelvHistoryMemo::Param:
            stepToPictureParamMemo(index);
            break;
        default:
            undoToSwapType(index);
            break;
        }
    }
    emit historyChanged();
    refreshView();
}

void KelvHistory::refreshView()
{
    KelvContext *context = document();
    KelvCanvas *canvas = context ? context->getCanvas() : nullptr;
    if (!canvas)
        return;
    if (KelvGlobalSettings::getInstance()->isHistogramVisible())
        canvas->updateHistogram();
    canvas->calcVisibleRect();
    canvas->Render(context);
    canvas->update();
}

// Calls undo() on the memos from "from" to "to", both included, in either direction: 5 to 3 runs
// 5, 4, 3. False means that a memo failed; the callers then leave m_current as it was and take
// back what they inserted.
bool KelvHistory::undoRange(int from, int to)
{
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step) {
        KelvHistoryMemo *memo = m_memos[i];
        memo->undo();
        if (!memo->undoFailed())
            continue;
        // The exchanges made so far go back, so that the document stays where it was.
        for (int j = i - step; j != from - step; j -= step) {
            // A second undo() reverses an exchange, and the failed memo itself is not called
            // again. If 5 to 3 fails at 4, only 5 is called once more, and not even that when it
            // is a picture kind.
            if (!isPictureKind(m_memos[j]))
                m_memos[j]->undo();
        }
        return false;
    }
    return true;
}

void KelvHistory::undoToSwapType(int index)
{
    StepScope scope(this);
    activeRasterLayer();
    if (index < 0 || index >= m_memos.size())
        return;
    if (index < m_current) {
        int from = m_current - 1;
        // Going back can start at the first full copy after the target, because that copy sets the
        // picture whatever came later. With m_current 6, target 2 and a full copy at 4, the memos
        // 4, 3 and 2 are undone and 5 is skipped.
        for (int j = index + 1; j < m_current; ++j) {
            if (m_memos[j]->getType() == KelvHistoryMemo::PictureModify) {
                from = j;
                break;
            }
        }
        if (!undoRange(from, index))
            return;
        m_current = index;
    } else {
        if (!undoRange(m_current, index))
            return;
        m_current = index + 1;
    }
    m_backward = m_current - 1;
    // A picture kind just before m_current already shows its result, so undo aims one further
    // back: with m_current 3 and a filter step at 2 the target is 1. With m_current 1 it becomes
    // -1, nothing to undo.
    if (m_backward >= 0 && isPictureKind(m_memos[m_backward]))
        m_backward = m_current - 2;
    m_forward = m_current;
}

bool KelvHistory::insertPendingMemo(int at)
{
    KelvContext *context = document();
    KelvHistoryMemo *pending = context ? context->getLastMemo() : nullptr;
    if (!pending)
        return false;
    m_memos.insert(at, pending);
    context->setLastMemo(nullptr);
    return true;
}

KelvHistory::Insertion KelvHistory::insertCurrentPicture(int at, int layerIndex)
{
    KelvContext *context = document();
    KelvLayerManager *layers = context ? context->getLayerManager() : nullptr;
    auto *layer = layers ? qobject_cast<KelvLayer *>(layers->getLayerByPermanentIndex(layerIndex)) : nullptr;
    if (!layer || !layer->getPictureHost())
        return {};
    // The newest pixels may still be in the texture, and the memo copies the host picture, so they
    // are brought over first.
    syncLayer(layer);
    auto memo = std::make_unique<KelvPictureModifyMemo>(context, layer->getPictureHost(), layerIndex, false);
    // Without the copy the current pixels could not be come back to: the allocator has
    // told the user, and the step ends here.
    if (!memo->getPicture())
        return {-1, false, true};
    m_memos.insert(at, memo.release());
    return {at, false};
}

// The pending filter step is preferred because replaying it rebuilds the current state without
// another copy of the picture. The flag in the result tells takeBack() where the memo came from.
KelvHistory::Insertion KelvHistory::insertCurrentState(int at, int layerIndex)
{
    if (insertPendingMemo(at))
        return {at, true};
    return insertCurrentPicture(at, layerIndex);
}

// Reverses an insertion after a failed step: a pending memo goes back to the context and a copy is
// deleted. It works by position, so the list must not have changed since the insertion.
void KelvHistory::takeBack(const Insertion &insertion)
{
    if (insertion.at < 0)
        return;
    KelvHistoryMemo *memo = m_memos.takeAt(insertion.at);
    if (insertion.pending)
        document()->setLastMemo(memo);
    else
        delete memo;
}

void KelvHistory::stepToPictureParamMemo(int index)
{
    StepScope scope(this);
    KelvLayer *layer = activeRasterLayer();
    if (index >= 0 && index < m_memos.size() && m_memos[index]->getType() == KelvHistoryMemo::Param) {
        // The pictures this rule copies are those of the layer the filter step works on.
        const int layerIndex = m_memos[index]->getLayerIndex();
        Insertion inserted;
        // At the end of the list no memo holds the current state, so it is added or redo could not
        // return to it. With a full copy at 0, a filter step at 1 and a pending one, the pending
        // step goes to 2; then 0 and 1 are run, and m_current and m_forward become 2 and
        // m_backward 0.
        if (m_current == m_memos.size())
            inserted = insertCurrentState(m_current, layerIndex);
        if (inserted.refused)
            return;
        if (m_current > index) {
            int full = 0;
            for (int i = index - 1; i >= 0; --i) {
                if (m_memos[i]->getType() == KelvHistoryMemo::PictureModify) {
                    full = i;
                    break;
                }
            }
            // Filter steps are not reversible, so the target state is rebuilt from the nearest
            // full copy before it. If there is none, full stays 0, the type test fails and the
            // insertion is taken back.
            if (m_memos[full]->getType() == KelvHistoryMemo::PictureModify && undoRange(full, index)) {
                m_current = index + 1;
                m_backward = index - 1;
                m_forward = index + 1;
            } else {
                takeBack(inserted);
            }
        } else {
            stepForwardToParamMemo(index, layerIndex);
        }
    }
    if (layer)
        syncActiveLayer();
}

void KelvHistory::stepForwardToParamMemo(int index, int layerIndex)
{
    bool fullBetween = false;
    for (int i = m_current; i < index; ++i)
        fullBetween = fullBetween || m_memos[i]->getType() == KelvHistoryMemo::PictureModify;
    // The filter step builds on the current pixels only when they are the result of the
    // same layer's previous filter step; otherwise they are copied first.
    const bool chained = m_current > 0 && m_memos[m_current - 1]->getType() == KelvHistoryMemo::Param
                         && m_memos[m_current - 1]->getLayerIndex() == layerIndex;
    int from = m_current;
    Insertion inserted;
    // A full copy on the way supplies the pixels itself, so none is made then. Otherwise, with
    // m_current and index both 0, the copy goes to 0 and both the start and the target move to 1.
    if (!fullBetween && !chained) {
        inserted = insertCurrentPicture(m_current, layerIndex);
        if (inserted.refused)
            return;
        if (inserted.at >= 0) {
            ++from;
            ++index;
        }
    }
    if (!undoRange(from, index)) {
        takeBack(inserted);
        return;
    }
    m_current = index + 1;
    m_forward = index + 1;
    m_backward = index - 1;
    if (index == m_memos.size() - 1) {
        // The newest filter step is pending again, as after its application.
        if (KelvContext *context = document())
            context->setLastMemo(m_memos.takeAt(index));
        // The list is one shorter now, so m_current equals its size again, which the next step
        // back takes as the sign to insert the pending memo.
        m_current = index;
    }
}

void KelvHistory::stepToPictureFullMemo(int index)
{
    StepScope scope(this);
    activeRasterLayer();
    if (index < 0 || index >= m_memos.size() || m_memos[index]->getType() != KelvHistoryMemo::PictureModify)
        return;
    // Looks only at the memos strictly between the target and m_current. When stepping back over
    // nothing but filter steps, they can be replayed to return, so no copy of the current picture
    // is needed.
    bool allParams = true;
    for (int i = qMin(index, m_current) + 1; i < qMax(index, m_current); ++i)
        allParams = allParams && m_memos[i]->getType() == KelvHistoryMemo::Param;
    Insertion inserted;
    if (m_current == m_memos.size() || !allParams) {
        inserted = insertCurrentState(m_current, m_memos[index]->getLayerIndex());
        if (inserted.refused)
            return;
        if (inserted.at >= 0 && m_current <= index)
            ++index; // the insertion moved the target
    }
    if (!undoRange(index, index)) {
        takeBack(inserted);
        return;
    }
    // The memo's picture is now the document's state, so the memo is used up. The one after it
    // moves to index and becomes the next redo target.
    delete m_memos.takeAt(index);
    m_current = index;
    // A filter step just before has its result in the current state: undo goes past it.
    m_backward = m_current - 1;
    if (m_backward >= 0 && isPictureKind(m_memos[m_backward]))
        m_backward = m_current - 2;
    m_forward = m_current;
}

void KelvHistory::dropRedoPart()
{
    while (m_memos.size() > m_current)
        delete m_memos.takeLast();
}

// Sets neither the step targets nor the buttons; setCurrentBackwardForwardMemo() does that.
void KelvHistory::clearRedoStack()
{
    dropRedoPart();
    releaseSelectionStates();
}

void KelvHistory::clearHistory()
{
    if (m_stepDepth > 0) {
        m_clearDeferred = true;
        return;
    }
    qDeleteAll(m_memos);
    m_memos.clear();
    m_current = 0;
    m_forward = m_backward = -1;
    // The pending filter step builds on steps that are gone.
    if (KelvContext *context = document()) {
        delete context->getLastMemo();
        context->setLastMemo(nullptr);
    }
    releaseSelectionStates();
    updateAction();
}

void KelvHistory::releaseSelectionStates()
{
    KelvContext *context = document();
    KelvSelection *selection = context ? context->getSelection() : nullptr;
    if (!selection)
        return;
    QSet<int> used;
    for (KelvHistoryMemo *memo : std::as_const(m_memos))
        used.insert(selectionStateOf(memo));
    // The pending memo is outside the list but can still bring its selection back, so its state
    // must be kept as well.
    if (KelvHistoryMemo *pending = context->getLastMemo())
        used.insert(selectionStateOf(pending));
    selection->releaseStatesExcept(used);
}

// The three positions are taken unchecked, so they must fit the list and each other.
void KelvHistory::setCurrentBackwardForwardMemo(int current, int backward, int forward)
{
    m_current = current;
    m_backward = backward;
    m_forward = forward;
    updateAction();
}

void KelvHistory::updateAction()
{
    KelvContext *context = document();
    if (!context)
        return;
    KelvActionManager *actions = KelvActionManager::getInstance(QString());
    // While a selection is being edited, Undo and Redo follow that edit's own history rather than
    // this one.
    if (context->isEditingSelection()) {
        if (KelvSelectionEditHistory *edits = context->getSelectionEditHistory()) {
            actions->setEnabled(QStringLiteral("Undo"), edits->isUndoAble());
            actions->setEnabled(QStringLiteral("Redo"), edits->isRedoAble());
        }
    } else {
        actions->setEnabled(QStringLiteral("Undo"), isUndoAble());
        actions->setEnabled(QStringLiteral("Redo"), isRedoAble());
    }
}

// Looks at applied memos only, newest first. The result still belongs to the history and lives
// only as long as it stays in the list.
KelvHistoryMemo *KelvHistory::getLatestMemo(int layerIndex) const
{
    for (int i = qMin(m_current, int(m_memos.size())) - 1; i >= 0; --i) {
        if (m_memos[i]->getLayerIndex() == layerIndex || m_memos[i]->hasFullLayer(layerIndex))
            return m_memos[i];
    }
    return nullptr;
}

int KelvHistory::getSequenceLength(int layerIndex) const
{
    const int applied = qMin(m_current, int(m_memos.size()));
    for (int i = applied - 1; i >= 0; --i) {
        // Counts the applied memos after the layer's latest full copy, whatever layer they belong
        // to: with 5 applied and the copy at 2 the result is 2. Without a copy it is -1.
        if (m_memos[i]->getType() == KelvHistoryMemo::PictureModify && m_memos[i]->getLayerIndex() == layerIndex)
            return applied - 1 - i;
    }
    return -1;
}

void KelvHistory::onMemoryNotEnough(qint64 excess)
{
    KelvContext *context = document();
    if (!context)
        return;
    if (m_stepDepth > 0) {
        // Memory ran short inside a step (copying a picture, say): answer once the step
        // is over, so no memo it works with goes away under it.
        m_deferredExcess = qMax(m_deferredExcess, excess);
        return;
    }
    if (context->getLayerManager()->getLayerCount() == 1) {
        if (m_memos.isEmpty())
            return;
        KelvHistoryMemo *oldest = m_memos.first();
        if (oldest->getType() == KelvHistoryMemo::CanvasAndLayersChange && !oldest->isInDisk()) {
            // The size has to be read before the memo is deleted, and the three positions then
            // move down by one with the list.
            excess -= oldest->memoryTaken();
            delete m_memos.takeFirst();
            releaseSelectionStates();
            m_current = qMax(0, m_current - 1);
            m_forward = qMax(-1, m_forward - 1);
            m_backward = qMax(-1, m_backward - 1);
        }
        // Swap from both ends towards the current position; the next step to redo
        // stays in memory. Only bytes that really left memory count.
        auto swap = [&excess](KelvHistoryMemo *memo) {
            if (memo->isInDisk())
                return;
            const qint64 bytes = memo->memoryTaken();
            if (memo->swapToDisk() && memo->isInDisk())
                excess -= bytes;
        };
        // With five memos and m_current 2 the order is 0, 4, 1, 3, and memo 2 is left alone. Both
        // ends advance even when a swap fails, so the loop ends in any case.
        int j = 0, i = m_memos.size() - 1;
        while (excess > 0 && (j < m_current || i > m_current)) {
            if (j < m_current)
                swap(m_memos[j++]);
            if (i > m_current && excess > 0)
                swap(m_memos[i--]);
        }
    } else {
        // With any other number of layers nothing is swapped; the whole history goes, the pending
        // filter step included.
        clearHistory();
    }
    KelvLog::Instance()->Log("Remove some history memos to reduce memory usage.\n");
}
