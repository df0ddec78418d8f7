/*
 * Accepts HTTP connections on the loopback address, records complete requests and sends back
 * canned replies. A test fills the replies by path, lets a client run and then reads the requests;
 * both are plain members with no locking, served from the event loop. Nothing is answered while a
 * test blocks without processing events.
 */
#ifndef KELVFAKEWEIBOSERVER_H
#define KELVFAKEWEIBOSERVER_H

#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

// A microblog service on 127.0.0.1 for the sharing tests: it keeps every request and
// answers each path with the reply set for it (404 for the others), one request per
// connection.
class KelvFakeWeiboServer : public QObject
{
public:
    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        // The request line and headers as received, without the blank line that ends them.
        QByteArray head;
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray location; // for 302
    };

    KelvFakeWeiboServer()
    {
        // No port is given, so the system picks a free one and url() reports it.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QList<Request> requestsTo(const QString &path) const
    {
        QList<Request> found;
        for (const Request &request : requests) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

    QMap<QString, Reply> replies;
    QList<Request> requests;

private:
    void serve(QTcpSocket *socket)
    {
        // Collects a request that arrives in several reads; the disconnect handler below frees it.
        auto *buffer = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = buffer->left(headEnd);
            const QByteArray lower = head.toLower();
            const int at = lower.indexOf("content-length:");
            // The 15 is the length of "content-length:". Without that header the body counts as
            // empty.
            const int length =
                at < 0 ? 0 : lower.mid(at + 15, lower.indexOf("\r\n", at) - at - 15).trimmed().toInt();
            // The 4 skips the blank line's bytes; a body still incomplete waits for the next read.
            if (buffer->size() - headEnd - 4 < length)
                return;
            const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
            const QUrl target(QString::fromLatin1(line.value(1)));
            requests << Request{line.value(0), target.path(), QUrlQuery(target), head, buffer->mid(headEnd + 4, length)};
            // The request is recorded before this, so a client holding its answer has its request
            // in the list.
            answer(socket, replies.value(target.path(), Reply{404, "not here", {}}));
            buffer->clear();
        });
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
    }

    static void answer(QTcpSocket *socket, const Reply &reply)
    {
        QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status)
                              + (reply.status == 302 ? " Found" : reply.status < 400 ? " OK" : " Error") + "\r\n";
        if (!reply.location.isEmpty())
            response += "Location: " + reply.location + "\r\n";
        response += "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(reply.body.size())
                    + "\r\nConnection: close\r\n\r\n" + reply.body;
        socket->write(response);
        // Closes after the pending bytes are written.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

#endif // KELVFAKEWEIBOSERVER_H
