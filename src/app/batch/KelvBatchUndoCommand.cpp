/*
 * Keeps two full snapshots of the record, made and read back through its own save() and load().
 * The caller serializes the first before the change; the constructor must run after it.
 * QUndoStack::push() calls redo() at once, which reloads the state already present.
 */
#include "KelvBatchUndoCommand.h"

#include "KelvBatchActionRecord.h"

#include <QDataStream>
#include <QIODevice>

KelvBatchUndoCommand::KelvBatchUndoCommand(KelvBatchActionRecord *record, QByteArray before)
    : m_record(record)
    , m_before(std::move(before))
    , m_after(serialize(record))
{
}

QByteArray KelvBatchUndoCommand::serialize(KelvBatchActionRecord *record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    record->save(stream);
    return bytes;
}

void KelvBatchUndoCommand::restore(KelvBatchActionRecord *record, const QByteArray &state)
{
    QDataStream stream(state);
    // Must match the version in serialize(), or the bytes could be read differently.
    stream.setVersion(QDataStream::Qt_4_7);
    record->load(stream);
}

void KelvBatchUndoCommand::undo()
{
    restore(m_record, m_before);
}

void KelvBatchUndoCommand::redo()
{
    restore(m_record, m_after);
}
