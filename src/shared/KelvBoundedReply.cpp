#include "KelvBoundedReply.h"

#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// What the network layer may read ahead of us: the rest waits in the connection, so the
// limit also holds for the memory the reply takes before its bytes are read.
constexpr qint64 kReadAhead = qint64(256) << 10;

} // namespace

KelvBoundedReply *KelvBoundedReply::watch(QNetworkReply *reply, qint64 limit, Mode mode)
{
    return new KelvBoundedReply(reply, limit, mode);
}

KelvBoundedReply::KelvBoundedReply(QNetworkReply *reply, qint64 limit, Mode mode)
    : QObject(reply)
    , m_reply(reply)
    , m_limit(limit)
    , m_mode(mode)
{
    reply->setReadBufferSize(kReadAhead);
    connect(reply, &QNetworkReply::metaDataChanged, this, &KelvBoundedReply::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &KelvBoundedReply::readArrived);
    // Bytes still unread when it finishes are taken before the owner hears of the end.
    connect(reply, &QNetworkReply::finished, this, &KelvBoundedReply::readArrived);
}

QString KelvBoundedReply::limitText() const
{
    return QLocale().formattedDataSize(m_limit, 0);
}

// A reply that announces more than the limit is refused before its body comes.
void KelvBoundedReply::checkAnnouncedLength()
{
    bool known = false;
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > m_limit)
        refuse();
}

void KelvBoundedReply::readArrived()
{
    if (m_exceeded)
        return;
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return;
    m_received += bytes.size();
    if (m_received > m_limit) {
        refuse();
        return;
    }
    if (m_mode == KeepBody)
        m_body += bytes;
    else
        emit arrived(bytes);
}

void KelvBoundedReply::refuse()
{
    if (m_exceeded)
        return;
    m_exceeded = true;
    m_body.clear();
    m_reply->abort();
}
