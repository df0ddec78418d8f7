/*
 * Streams a resize action as the common head followed by a reference and two numbers, each 32 bits
 * wide.
 */
#include "KelvBatchActionResize.h"

#include <QDataStream>

KelvBatchActionResize::KelvBatchActionResize()
    : KelvBatchAction(Resize)
{
}

void KelvBatchActionResize::getParam(int &first, int &second) const
{
    first = m_first;
    second = m_second;
}

void KelvBatchActionResize::setParam(int first, int second)
{
    m_first = first;
    m_second = second;
}

QDataStream &operator<<(QDataStream &stream, const KelvBatchActionResize *action)
{
    int first = 0;
    int second = 0;
    action->getParam(first, second);
    action->writeHead(stream);
    // The order and the 32-bit width are the file format, so the reader below must change along
    // with them.
    stream << qint32(action->getReference()) << qint32(first) << qint32(second);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvBatchActionResize **action)
{
    *action = nullptr;
    KelvBatchActionResize read;
    qint32 reference = 0;
    qint32 first = 0;
    qint32 second = 0;
    if (!read.readHead(stream, KelvBatchAction::Resize))
        return stream;
    stream >> reference >> first >> second;
    // One check covers the three reads, since QDataStream keeps its first error. On failure the
    // caller gets null.
    if (stream.status() == QDataStream::Ok) {
        read.setReference(reference);
        read.setParam(first, second);
        *action = new KelvBatchActionResize(read);
    }
    return stream;
}
