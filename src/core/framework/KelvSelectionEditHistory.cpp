/*
 * Keeps a linear list of steps for editing a selection. m_current is the index of the last step in
 * effect, or -1 when none is, and the records after it are those redo() can still apply.
 */
#include "KelvSelectionEditHistory.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"

KelvSelectionEditHistory::KelvSelectionEditHistory(QObject *parent)
    : QObject(parent)
{
}

KelvSelectionEditHistory::~KelvSelectionEditHistory()
{
    clear();
}

void KelvSelectionEditHistory::clear()
{
    qDeleteAll(m_records);
    m_records.clear();
    m_current = -1;
}

// The parent is preferred, so a history owned by a context keeps acting on that one when another
// becomes current.
KelvContext *KelvSelectionEditHistory::document() const
{
    auto *context = qobject_cast<KelvContext *>(parent());
    return context ? context : KelvContextManager::getInstance()->getCurrentContext();
}

// Every step here changed the selection being edited.
void KelvSelectionEditHistory::afterStep()
{
    emit historyChanged();
    if (KelvContext *context = document()) {
        context->getHistory()->updateAction();
        context->setSaveAble(true);
    }
}

void KelvSelectionEditHistory::repaint()
{
    KelvContext *context = document();
    if (KelvCanvas *canvas = context ? context->getCanvas() : nullptr) {
        canvas->Render(context);
        canvas->update();
    }
}

// Takes ownership of memo. Steps that were undone are deleted first: with 5 records and m_current
// 2, records 4 and 3 go and the new one becomes index 3.
void KelvSelectionEditHistory::pushNewMemo(KelvHistoryMemo *memo)
{
    if (!memo)
        return;
    while (m_records.size() > m_current + 1)
        delete m_records.takeLast();
    m_records.append(memo);
    m_current = m_records.size() - 1;
    afterStep();
}

void KelvSelectionEditHistory::undo()
{
    if (m_current >= 0 && m_current < m_records.size()) {
        m_records[m_current]->undo();
        --m_current;
        afterStep();
    }
    repaint();
}

void KelvSelectionEditHistory::redo()
{
    if (m_current + 1 >= 0 && m_current + 1 < m_records.size()) {
        // Redo also calls undo(), so a memo kept here must exchange its state with the present one
        // on each call.
        m_records[m_current + 1]->undo();
        ++m_current;
        afterStep();
    }
    repaint();
}
