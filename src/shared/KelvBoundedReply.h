#ifndef KELVBOUNDEDREPLY_H
#define KELVBOUNDEDREPLY_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;
class QTimer;

// Holds one network reply to a limit: a reply whose announced length (Content-Length) or
// whose bytes, counted as they arrive, go past the limit is aborted there and then, so
// that no server can make the program take in more than that before anything looks at
// it. The bytes are read as they come and either kept for body() or handed on through
// arrived(). An aborted reply ends as aborted replies do (finished(), with the error
// QNetworkReply::OperationCanceledError); exceeded() tells the reason.
// Every reply also has a time limit, so that a server that feeds a byte now and then (or
// a small compressed stream that expands without end) cannot keep it open with nothing
// shown: a short reply must end within requestTimeLimit() of its start, a long one (an
// installer) may take its time but must not stall for idleTimeLimit(). One that does is
// aborted the same way; timedOut() tells the reason.
class KelvBoundedReply : public QObject
{
    Q_OBJECT

public:
    // An update answer, a file list: a few KiB in truth.
    static constexpr qint64 kAnswerLimit = qint64(1) << 20;
    // A detached signature: 64 bytes.
    static constexpr qint64 kSignatureLimit = 4096;

    enum Mode { KeepBody, HandOn };
    // WholeReply: the reply must end within requestTimeLimit(); WhileIdle: no stretch
    // without a byte may last idleTimeLimit().
    enum Timing { WholeReply, WhileIdle };

    // Watches reply from now on; call it right after the request is sent, before anything
    // else connects to the reply, so that its last bytes are read before its finished()
    // reaches anyone. It lives as the reply's child and goes with it.
    static KelvBoundedReply *watch(QNetworkReply *reply, qint64 limit, Mode mode, Timing timing = WholeReply);

    // The time limits in milliseconds (20 s for a whole reply, 30 s without a byte); tests
    // shorten them. They hold for replies watched from then on.
    static int requestTimeLimit();
    static int idleTimeLimit();
    static void setTimeLimits(int request, int idle);

    // Whether the reply was aborted for going past the limit.
    bool exceeded() const { return m_exceeded; }
    // Whether the reply was aborted for taking too long.
    bool timedOut() const { return m_timedOut; }
    qint64 limit() const { return m_limit; }
    // KeepBody: every byte received.
    QByteArray body() const { return m_body; }
    // The limit for the user, such as "1 MiB".
    QString limitText() const;

signals:
    // HandOn: the bytes as they arrive, in order.
    void arrived(const QByteArray &bytes);

private:
    KelvBoundedReply(QNetworkReply *reply, qint64 limit, Mode mode, Timing timing);
    void checkAnnouncedLength();
    void readArrived();
    void refuse();
    void giveUp();

    QNetworkReply *m_reply = nullptr;
    qint64 m_limit = 0;
    Mode m_mode = KeepBody;
    qint64 m_received = 0;
    QByteArray m_body;
    bool m_exceeded = false;
    Timing m_timing = WholeReply;
    QTimer *m_clock = nullptr;
    bool m_timedOut = false;
};

#endif // KELVBOUNDEDREPLY_H
