/*
 * Keeps the shared list of raw contexts and its current entry, which callers select by position:
 * indexOf turns a context into the index that setCurrentContext takes.
 */
#include "KelvRawContextManager.h"

KelvRawContextManager *KelvRawContextManager::getInstance()
{
    static KelvRawContextManager *instance = new KelvRawContextManager; // lives until the process ends
    return instance;
}

void KelvRawContextManager::addContext(KelvRawContext *context)
{
    m_contexts.append(context);
}

int KelvRawContextManager::indexOf(KelvRawContext *context) const
{
    return int(m_contexts.indexOf(context));
}

void KelvRawContextManager::setCurrentContext(int index)
{
    if (index < 0 || index >= m_contexts.size() || !m_contexts.at(index))
        return;
    m_current = m_contexts.at(index);
    // Emitted also when the entry was already the current one.
    emit contextChanged();
}

void KelvRawContextManager::removeContext(KelvRawContext *context)
{
    m_contexts.removeOne(context);
    if (m_current == context)
        m_current = nullptr;
}
