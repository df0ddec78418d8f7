/*
 * Keeps the list of contexts and the current one, in a single instance for the process. A context
 * is made current by its index in the list, and that index shifts when an earlier entry is
 * removed.
 */
#include "KelvContextManager.h"

KelvContextManager *KelvContextManager::getInstance()
{
    static KelvContextManager *instance = new KelvContextManager; // lives until the process ends
    return instance;
}

KelvContextManager::~KelvContextManager() = default;

void KelvContextManager::addContext(KelvContext *context)
{
    m_contexts.append(context);
}

void KelvContextManager::removeContext(KelvContext *context)
{
    const int index = m_contexts.indexOf(context);
    if (index < 0)
        return;
    m_contexts.removeAt(index);
    // The current pointer must not outlast its entry in the list.
    if (m_current == context)
        m_current = nullptr;
}

int KelvContextManager::indexOfContext(KelvContext *context) const
{
    return m_contexts.indexOf(context);
}

void KelvContextManager::addCurrentContext(KelvContext *context)
{
    addContext(context);
    setCurrentContext(indexOfContext(context));
}

// An index outside the list changes nothing; choosing the current context again still emits.
void KelvContextManager::setCurrentContext(int index)
{
    if (index < 0 || index >= m_contexts.size())
        return;
    m_current = m_contexts.at(index);
    emit contextChanged();
}
