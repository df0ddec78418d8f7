#ifndef KELVSELECTIONEDITHISTORY_H
#define KELVSELECTIONEDITHISTORY_H

#include "KelvCoreGlobal.h"

#include <QList>
#include <QObject>

class KelvContext;
class KelvHistoryMemo;

// The simple undo list used while the selection is edited as a grey channel. Its steps
// exchange, so stepping either way calls undo(). It lives only while that mode is on;
// its document is its parent (the current document when the parent is none).
class KELVCORE_EXPORT KelvSelectionEditHistory : public QObject
{
    Q_OBJECT

public:
    explicit KelvSelectionEditHistory(QObject *parent = nullptr);
    ~KelvSelectionEditHistory() override;

    void pushNewMemo(KelvHistoryMemo *memo);
    // Each steps once when it can; either way the document is drawn again.
    void undo();
    void redo();
    bool isUndoAble() const { return m_current >= 0; }
    bool isRedoAble() const { return m_current < m_records.size() - 1; }
    int getCurrentRecord() const { return m_current; }
    int getRecordCount() const { return m_records.size(); }
    QList<KelvHistoryMemo *> *getRecordList() { return &m_records; }
    void clear();

signals:
    void historyChanged();

private:
    KelvContext *document() const;
    // Announces the step and refreshes the Undo and Redo actions of the document.
    void afterStep();
    void repaint();

    QList<KelvHistoryMemo *> m_records; // owned
    int m_current = -1;
};

#endif // KELVSELECTIONEDITHISTORY_H
