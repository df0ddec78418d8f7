#ifndef KELVBATCHACTIONRECORD_H
#define KELVBATCHACTIONRECORD_H

#include "KelvCoreGlobal.h"

#include <QList>
#include <QObject>
#include <QString>

class KelvBatchAction;
class QDataStream;

// The ordered batch of a document, the batch dialog or the demo, and its file
// (extension kba): version, count, then each action's type and body. The record owns
// the actions it holds.
class KELVCORE_EXPORT KelvBatchActionRecord : public QObject
{
    Q_OBJECT

public:
    explicit KelvBatchActionRecord(QObject *parent = nullptr);
    ~KelvBatchActionRecord() override;

    // The live list, in order.
    QList<KelvBatchAction *> *getActionList() { return &m_actions; }

    // Appends and takes ownership.
    void addAction(KelvBatchAction *action);
    // The recording entry: in mode 0 appends (taking ownership) between actionPrepared()
    // and actionListChanged(), actionAdded(); in any other mode it does nothing.
    void processAction(KelvBatchAction *action);
    // Removes the first occurrence without deleting it: the caller takes it back.
    void removeAction(KelvBatchAction *action);
    // Moves the action by offset places when both places are in the list.
    void moveAction(KelvBatchAction *action, int offset);
    // Tells listeners that an action was edited in place.
    void resetAction(KelvBatchAction *oldAction, KelvBatchAction *newAction);
    // Deletes every action, last first; emits nothing.
    void clear();
    void setMode(int mode) { m_mode = mode; }

    // False when the stream could not take everything, or when an action's type names
    // a kind the action is not (then nothing is written).
    bool save(QDataStream &stream);
    // Writes the file whole or not at all: an existing file is kept on failure.
    bool save(QString path);
    // Replaces the list with the file's. A newer file gives false and isNewer(), a missing
    // one false, both with the list empty. A truncated or malformed one gives false too,
    // keeping the actions read before the damage, and isDamaged(). Nothing is shown: the
    // caller tells the user.
    bool load(QDataStream &stream);
    bool load(QString path);
    // True when the last load met a file that ended early or held a malformed action.
    bool isDamaged() const { return m_damaged; }
    // True when the last load met a file of a newer version than this program writes, or
    // one whose first bytes only read as such.
    bool isNewer() const { return m_newer; }

signals:
    void actionListChanged();
    void actionPrepared();
    void actionAdded();

private:
    static bool isWritable(const KelvBatchAction *action);
    bool failLoad(const char *reason);

    QList<KelvBatchAction *> m_actions;
    int m_mode = 0;
    int m_version = 0;
    bool m_damaged = false;
    bool m_newer = false;
};

#endif // KELVBATCHACTIONRECORD_H
