#ifndef KELVBATCHUNDOCOMMAND_H
#define KELVBATCHUNDOCOMMAND_H

#include <QByteArray>
#include <QUndoCommand>

class KelvBatchActionRecord;

// One change of a batch action list: the whole record as it was before and after.
// Undo and redo load the record from one of the two.
class KelvBatchUndoCommand : public QUndoCommand
{
public:
    // Takes the record's present state as the state after the change.
    KelvBatchUndoCommand(KelvBatchActionRecord *record, QByteArray before);

    void undo() override;
    void redo() override;

    // The record in its file form, and the record put back to such a state.
    static QByteArray serialize(KelvBatchActionRecord *record);
    static void restore(KelvBatchActionRecord *record, const QByteArray &state);

private:
    KelvBatchActionRecord *m_record; // not owned
    QByteArray m_before;
    QByteArray m_after;
};

#endif // KELVBATCHUNDOCOMMAND_H
