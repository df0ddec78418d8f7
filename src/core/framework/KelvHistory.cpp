#include "KelvHistory.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvHistoryMemo.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureModifyMemo.h"
#include "KelvSelectionEditHistory.h"

KelvHistory::KelvHistory(QObject *parent)
    : QObject(parent)
{
    connect(KelvMemory::getInstance(), &KelvMemory::memoryNotEnough, this, &KelvHistory::onMemoryNotEnough);
}

KelvHistory::~KelvHistory()
{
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
    KelvLayer *layer = activeRasterLayer();
    if (layer && layer->getLatestPlace() == 1 && layer->getEntireTexture()) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
}

void KelvHistory::pushNewMemo(KelvHistoryMemo *memo)
{
    if (!memo)
        return;
    clearRedoStack();
    int fullCount = 0, oldestFull = -1;
    for (int i = 0; i < m_memos.size(); ++i) {
        if (m_memos[i]->getType() == KelvHistoryMemo::PictureModify) {
            if (oldestFull < 0)
                oldestFull = i;
            ++fullCount;
        }
    }
    if (fullCount >= KelvConfig::getInstance()->getMaxUndoSequence()) {
        // Keep from the next step of the oldest full copy's layer that a filter did
        // not make: everything before it depends on pictures no longer needed.
        const int layer = m_memos[oldestFull]->getLayerIndex();
        int keepFrom = oldestFull + 1;
        for (int k = oldestFull + 1; k < m_memos.size(); ++k) {
            if (m_memos[k]->getType() != KelvHistoryMemo::Param && m_memos[k]->getLayerIndex() == layer) {
                keepFrom = k;
                break;
            }
        }
        removeFront(keepFrom);
    }
    m_memos.append(memo);
    m_current = m_memos.size();
    m_forward = -1;
    m_backward = m_memos.size() - 1;
    updateAction();
    emit historyChanged();
}

void KelvHistory::removeFront(int count)
{
    for (int i = 0; i < count && !m_memos.isEmpty(); ++i)
        delete m_memos.takeFirst();
}

void KelvHistory::stepBackward()
{
    if (!isUndoAble())
        return;
    stepToMemo(m_backward);
    updateAction();
    if (KelvContext *context = document())
        context->getLayerManager()->unselectDisactiveLayers();
}

void KelvHistory::stepForward()
{
    if (!isRedoAble())
        return;
    stepToMemo(m_forward);
    updateAction();
    if (KelvContext *context = document())
        context->getLayerManager()->unselectDisactiveLayers();
}

void KelvHistory::stepToMemo(int index)
{
    KelvContext *context = document();
    if (!context)
        return;
    syncActiveLayer();
    if (index < 0 || index >= m_memos.size())
        return;
    if (context->isUndoing()) {
        KelvMessageSink::information(tr("Error"), tr("System is undoing, please wait!"));
        return;
    }
    m_stepping = true;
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
    m_stepping = false;
    emit historyChanged();
    refreshView();
}

void KelvHistory::refreshView()
{
    KelvContext *context = document();
    KelvCanvas *canvas = context ? context->getCanvas() : nullptr;
    if (!canvas)
        return;
    canvas->calcVisibleRect();
    canvas->Render(context);
    canvas->update();
}

void KelvHistory::undoRange(int from, int to)
{
    if (from <= to) {
        for (int i = from; i <= to; ++i)
            m_memos[i]->undo();
    } else {
        for (int i = from; i >= to; --i)
            m_memos[i]->undo();
    }
}

void KelvHistory::undoToSwapType(int index)
{
    activeRasterLayer();
    if (index < 0 || index >= m_memos.size())
        return;
    if (index < m_current) {
        int from = m_current - 1;
        for (int j = index + 1; j < m_current; ++j) {
            if (m_memos[j]->getType() == KelvHistoryMemo::PictureModify) {
                from = j;
                break;
            }
        }
        undoRange(from, index);
        m_current = index;
    } else {
        undoRange(m_current, index);
        m_current = index + 1;
    }
    m_backward = m_current - 1;
    if (m_backward >= 0) {
        const int type = m_memos[m_backward]->getType();
        if (type == KelvHistoryMemo::PictureModify || type == KelvHistoryMemo::Param)
            m_backward = m_current - 2;
    }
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

void KelvHistory::insertCurrentPicture(int at)
{
    KelvLayer *layer = activeRasterLayer();
    if (!layer || !layer->getPictureHost())
        return;
    m_memos.insert(at, new KelvPictureModifyMemo(document(), layer->getPictureHost(), layer->getPermanentIndex(),
                                                 false));
}

void KelvHistory::stepToPictureParamMemo(int index)
{
    KelvLayer *layer = activeRasterLayer();
    if (index >= 0 && index < m_memos.size() && m_memos[index]->getType() == KelvHistoryMemo::Param) {
        if (m_current == m_memos.size() && !insertPendingMemo(m_current))
            insertCurrentPicture(m_current);
        if (m_current > index) {
            int full = 0;
            for (int i = index - 1; i >= 0; --i) {
                if (m_memos[i]->getType() == KelvHistoryMemo::PictureModify) {
                    full = i;
                    break;
                }
            }
            if (m_memos[full]->getType() == KelvHistoryMemo::PictureModify) {
                undoRange(full, index);
                m_current = index + 1;
                m_backward = index - 1;
                m_forward = index + 1;
            }
        } else {
            bool fullBetween = false;
            for (int i = m_current; i < index; ++i)
                fullBetween = fullBetween || m_memos[i]->getType() == KelvHistoryMemo::PictureModify;
            if (fullBetween || (m_current > 0 && m_memos[m_current - 1]->getType() == KelvHistoryMemo::Param)) {
                undoRange(m_current, index);
            } else {
                const int before = m_memos.size();
                insertCurrentPicture(m_current);
                if (m_memos.size() > before)
                    ++index;
                undoRange(m_current + 1, index);
            }
            m_current = index + 1;
            m_forward = index + 1;
            m_backward = index - 1;
            if (index == m_memos.size() - 1) {
                // The newest filter step is pending again, as after its application.
                if (KelvContext *context = document())
                    context->setLastMemo(m_memos.takeAt(index));
                m_current = index;
            }
        }
    }
    if (layer)
        syncActiveLayer();
}

void KelvHistory::stepToPictureFullMemo(int index)
{
    KelvLayer *layer = activeRasterLayer();
    if (index < 0 || index >= m_memos.size() || m_memos[index]->getType() != KelvHistoryMemo::PictureModify)
        return;
    bool allParams = true;
    for (int i = qMin(index, m_current) + 1; i < qMax(index, m_current); ++i)
        allParams = allParams && m_memos[i]->getType() == KelvHistoryMemo::Param;
    if (m_current == m_memos.size() || !allParams) {
        const int before = m_memos.size();
        if (!insertPendingMemo(m_current) && layer)
            insertCurrentPicture(m_current);
        if (m_memos.size() > before && m_current <= index)
            ++index; // the insertion moved the target
    }
    m_memos[index]->undo();
    delete m_memos.takeAt(index);
    m_current = index;
    m_backward = m_current - 1;
    m_forward = m_current;
}

void KelvHistory::clearRedoStack()
{
    while (m_memos.size() > m_current)
        delete m_memos.takeLast();
}

void KelvHistory::clearHistory()
{
    qDeleteAll(m_memos);
    m_memos.clear();
    m_current = 0;
    m_forward = m_backward = -1;
    updateAction();
}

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
    if (context->isEditingSelection()) {
        if (KelvSelectionEditHistory *edits = context->getSelectionEditHistory()) {
            actions->setEnabled(QStringLiteral("Undo"), edits->isUndoAble());
            actions->setEnabled(QStringLiteral("Redo"), edits->isRedoAble());
        }
    } else {
        actions->setEnabled(QStringLiteral("Undo"), isUndoAble());
        actions->setEnabled(QStringLiteral("Redo"), isRedoAble());
    }
    context->setSaveAble(true);
}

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
    if (m_stepping) {
        // Memory ran short inside a step (copying a picture, say): answer once the step
        // is over, so no memo it works with goes away under it.
        QMetaObject::invokeMethod(this, [this, excess] { onMemoryNotEnough(excess); }, Qt::QueuedConnection);
        return;
    }
    if (context->getLayerManager()->getLayerCount() == 1) {
        if (m_memos.isEmpty())
            return;
        KelvHistoryMemo *oldest = m_memos.first();
        if (oldest->getType() == KelvHistoryMemo::CanvasAndLayersChange && !oldest->isInDisk()) {
            excess -= oldest->memoryTaken();
            delete m_memos.takeFirst();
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
        int j = 0, i = m_memos.size() - 1;
        while (excess > 0 && (j < m_current || i > m_current)) {
            if (j < m_current)
                swap(m_memos[j++]);
            if (i > m_current && excess > 0)
                swap(m_memos[i--]);
        }
    } else {
        clearHistory();
    }
    KelvLog::Instance()->Log("Remove some history memos to reduce memory usage.\n");
}
