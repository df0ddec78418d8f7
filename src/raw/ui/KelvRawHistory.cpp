/*
 * Keeps the snapshots in one list with an index into it. New memos go through pushMemo, while undo
 * and redo are steps of one through stepTo, whose range check stops them at both ends. Views
 * follow the signals, but clear and removeMemo emit none.
 */
#include "KelvRawHistory.h"

#include "KelvRawHistoryMemo.h"

KelvRawHistory::KelvRawHistory(QObject *parent)
    : QObject(parent)
{
}

KelvRawHistory::~KelvRawHistory()
{
    clear();
}

void KelvRawHistory::addMemo(const QString &name, KelvRawContext *context)
{
    pushMemo(new KelvRawHistoryMemo(name, context, this)); // owned by the list
}

void KelvRawHistory::pushMemo(KelvRawHistoryMemo *memo)
{
    if (!memo)
        return;
    memo->setParent(this);
    // Decides which signal goes out: with five memos and index 2, memos 4 and 3 are deleted, the
    // new one becomes index 3, and listeners must rebuild their lists.
    const bool atTail = m_memos.isEmpty() || m_current == m_memos.size() - 1;
    if (!atTail) {
        while (m_memos.size() > m_current + 1)
            delete m_memos.takeLast();
    }
    m_memos.append(memo);
    m_current = int(m_memos.size()) - 1;
    if (atTail)
        emit addOnTail(memo);
    else
        emit addOnOtherPlaces();
}

bool KelvRawHistory::undo()
{
    return stepTo(m_current - 1);
}

bool KelvRawHistory::redo()
{
    return stepTo(m_current + 1);
}

bool KelvRawHistory::stepTo(int index, KelvRawContext *context)
{
    if (index < 0 || index >= m_memos.size())
        return false;
    context = KelvRawHistoryMemo::contextOrCurrent(context);
    // Restoring comes before the index moves, so a refused memo leaves the position as it was.
    if (!context || !m_memos.at(index)->restore(context))
        return false;
    m_current = index;
    emit currentChanged(index);
    return true;
}

void KelvRawHistory::clear()
{
    while (!m_memos.isEmpty())
        delete m_memos.takeLast();
    m_current = -1;
}

void KelvRawHistory::removeMemo(KelvRawHistoryMemo *memo)
{
    const int index = int(m_memos.indexOf(memo));
    if (index < 0)
        return;
    delete m_memos.takeAt(index);
    // Memos behind the removed one move down by one: with index 2 current, removing memo 0 makes
    // it 1.
    if (index < m_current)
        --m_current;
    m_current = qMin(m_current, int(m_memos.size()) - 1); // the current memo itself went
}
