/*
 * Base of the undo steps: it supplies harmless defaults that concrete memos override, and shared
 * helpers for reaching layers, booking memory and marking an undo as running.
 */
#include "KelvHistoryMemo.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"

#include <QTemporaryFile>

KelvHistoryMemo::KelvHistoryMemo(KelvContext *context, int type, const QString &name)
    : m_name(name)
    , m_context(context)
    , m_type(type)
{
}

KelvHistoryMemo::~KelvHistoryMemo() = default;

int KelvHistoryMemo::getLayerIndex()
{
    return -1;
}

qint64 KelvHistoryMemo::memoryTaken()
{
    return 0;
}

// Reports success although nothing moved, so KelvHistory also asks isInDisk() before it counts
// bytes as freed.
bool KelvHistoryMemo::swapToDisk()
{
    return true;
}

bool KelvHistoryMemo::swapFromDisk()
{
    return true;
}

bool KelvHistoryMemo::hasFullLayer(int)
{
    return false;
}

int KelvHistoryMemo::getType()
{
    return m_type;
}

void KelvHistoryMemo::bookBytes(qint64 size, bool take)
{
    KelvMemory *memory = KelvMemory::getInstance();
    // Sizes above half the budget are not booked at all: with a budget of 1000, 500 counts and 501
    // does not. Taking and returning use the same test, so both must be given the same size.
    if (size <= 0 || size > memory->getBudget() / 2)
        return;
    if (take)
        memory->takeAway(size);
    else
        memory->returnBack(size);
}

KelvLayerManager *KelvHistoryMemo::layers() const
{
    return m_context ? m_context->getLayerManager() : nullptr;
}

KelvLayer *KelvHistoryMemo::rasterLayer(int permanentIndex, bool activate) const
{
    KelvLayerManager *manager = layers();
    if (!manager)
        return nullptr;
    if (activate && permanentIndex >= 0)
        manager->activeLayerByPermanentIndex(unsigned(permanentIndex));
    auto *layer = qobject_cast<KelvLayer *>(manager->getLayerByPermanentIndex(permanentIndex));
    return layer && layer->getPictureHost() ? layer : nullptr;
}

KelvHistoryMemo::UndoScope::UndoScope(KelvHistoryMemo *memo)
    : m_context(memo->m_context)
    , m_ok(m_context && !m_context->isUndoing())
{
    if (m_ok)
        m_context->setUndoing(true, memo);
}

KelvHistoryMemo::UndoScope::~UndoScope()
{
    // A scope that was refused must not end the undo that is already running.
    if (m_ok)
        m_context->setUndoing(false, nullptr);
}
