#ifndef KELVRAWHISTORY_H
#define KELVRAWHISTORY_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QString>
#include <QVector>

class KelvRawContext;
class KelvRawHistoryMemo;

// The undo list of one raw picture: named snapshots of its develop parameters, oldest
// first, with the index of the one matching the current parameters (-1 while empty). A
// step after an undo drops the undone steps. Owns its memos. GUI thread only.
class KELVRAW_EXPORT KelvRawHistory : public QObject
{
    Q_OBJECT

public:
    explicit KelvRawHistory(QObject *parent = nullptr);
    ~KelvRawHistory() override;

    // A memo of the block of `context` (the current raw context for null), pushed.
    void addMemo(const QString &name, KelvRawContext *context);
    // Appends the memo, taking ownership; after an undo the undone memos go first.
    void pushMemo(KelvRawHistoryMemo *memo);
    bool undo();
    bool redo();
    // Restores the memo at `index` into `context` (the current raw context for null) and
    // makes it current; false, nothing changed, for an index outside the list, without a
    // context or when the memo cannot be restored.
    bool stepTo(int index, KelvRawContext *context = nullptr);
    void clear();
    void removeMemo(KelvRawHistoryMemo *memo);

    const QVector<KelvRawHistoryMemo *> &getMemos() const { return m_memos; }
    int getCurrentIndex() const { return m_current; }

signals:
    void currentChanged(int index);
    void addOnTail(KelvRawHistoryMemo *memo);
    void addOnOtherPlaces();

private:
    QVector<KelvRawHistoryMemo *> m_memos;
    int m_current = -1;
};

#endif // KELVRAWHISTORY_H
