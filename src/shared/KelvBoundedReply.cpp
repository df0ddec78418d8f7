#include "KelvBoundedReply.h"

#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the network layer may read ahead of us: the rest waits in the connection, so the
// limit also holds for the memory the reply takes before its bytes are read.
constexpr qint64 kReadAhead = qint64(256) << 10;

struct KelvReplyTimeLimits {
    int request = 20000;
    int idle = 30000;
};

KelvReplyTimeLimits &replyTimeLimits()
{
    static KelvReplyTimeLimits limits;
    return limits;
}

} // namespace

KelvBoundedReply *KelvBoundedReply::watch(QNetworkReply *reply, qint64 limit, Mode mode, Timing timing)
{
    return new KelvBoundedReply(reply, limit, mode, timing);
}

int KelvBoundedReply::requestTimeLimit()
{
    return replyTimeLimits().request;
}

int KelvBoundedReply::idleTimeLimit()
{
    return replyTimeLimits().idle;
}

void KelvBoundedReply::setTimeLimits(int request, int idle)
{
    replyTimeLimits() = {request, idle};
}

KelvBoundedReply::KelvBoundedReply(QNetworkReply *reply, qint64 limit, Mode mode, Timing timing)
    : QObject(reply)
    , m_reply(reply)
    , m_limit(limit)
    , m_mode(mode)
    , m_timing(timing)
    , m_clock(new QTimer(this))
{
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &KelvBoundedReply::giveUp);
    m_clock->start(timing == WholeReply ? requestTimeLimit() : idleTimeLimit());
    connect(reply, &QNetworkReply::finished, m_clock, &QTimer::stop);
    // Compressed bytes count as a sign of life too, even while they expand to nothing yet.
    if (timing == WhileIdle)
        connect(reply, &QNetworkReply::downloadProgress, m_clock, qOverload<>(&QTimer::start));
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
    if (m_exceeded || m_timedOut)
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

void KelvBoundedReply::giveUp()
{
    if (m_exceeded || m_reply->isFinished())
        return;
    m_timedOut = true;
    m_body.clear();
    m_reply->abort();
}

void KelvBoundedReply::refuse()
{
    if (m_exceeded)
        return;
    m_exceeded = true;
    m_body.clear();
    m_reply->abort();
}
