/*
 * Streams a filter's guid and parameter bytes after the common head; reading fills a local object,
 * so the result stays null unless all parts arrive.
 */
#include "KelvBatchActionFilter.h"

#include "KelvSafeStream.h"

#include <QDataStream>

#include <memory>

KelvBatchActionFilter::KelvBatchActionFilter()
    : KelvBatchAction(Filter)
{
}

// Takes ownership of bytes: the content is copied and the passed array deleted. Null empties the
// parameters, and the object's own array is left alone because it must not be deleted.
void KelvBatchActionFilter::setParamByteArray(QByteArray *bytes)
{
    if (bytes == &m_params)
        return;
    std::unique_ptr<QByteArray> taken(bytes);
    m_params = taken ? *taken : QByteArray();
}

QDataStream &operator<<(QDataStream &stream, const KelvBatchActionFilter *action)
{
    action->writeHead(stream);
    stream << action->getGuid() << *action->getParamByteArray();
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvBatchActionFilter **action)
{
    *action = nullptr;
    KelvBatchActionFilter read;
    QString guid;
    QByteArray params;
    if (read.readHead(stream, KelvBatchAction::Filter) && KelvSafeStream::readString(stream, guid)
        && KelvSafeStream::readByteArray(stream, params)) {
        read.setGuid(guid);
        *read.getParamByteArray() = params;
        *action = new KelvBatchActionFilter(read);
    }
    return stream;
}
