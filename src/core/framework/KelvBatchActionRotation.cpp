/*
 * Streams a rotation action as the common head followed by its rotation type as a 32-bit number.
 */
#include "KelvBatchActionRotation.h"

#include <QDataStream>

KelvBatchActionRotation::KelvBatchActionRotation()
    : KelvBatchAction(Rotation)
{
}

QDataStream &operator<<(QDataStream &stream, const KelvBatchActionRotation *action)
{
    action->writeHead(stream);
    stream << qint32(action->getRotationType());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvBatchActionRotation **action)
{
    *action = nullptr;
    KelvBatchActionRotation read;
    qint32 rotationType = 0;
    if (!read.readHead(stream, KelvBatchAction::Rotation))
        return stream;
    stream >> rotationType;
    // The value itself is not range-checked; only a failed read keeps the result null.
    if (stream.status() == QDataStream::Ok) {
        read.setRotationType(rotationType);
        *action = new KelvBatchActionRotation(read);
    }
    return stream;
}
