/*
 * Writes and checks the head that precedes a batch action's body: its name, then its type.
 */
#include "KelvBatchAction.h"

#include "KelvSafeStream.h"

#include <QDataStream>

KelvBatchAction::~KelvBatchAction() = default;

void KelvBatchAction::writeHead(QDataStream &stream) const
{
    stream << m_name << qint32(m_type);
}

bool KelvBatchAction::readHead(QDataStream &stream, int kind)
{
    qint32 type = -1;
    if (!KelvSafeStream::readString(stream, m_name))
        return false;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;
    // A type other than the expected kind marks the stream corrupt, so callers that look at its
    // status stop too.
    if (type != kind) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    m_type = type;
    return true;
}
