#ifndef KELVAPPTESTSUPPORT_H
#define KELVAPPTESTSUPPORT_H

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// The four colours of the test picture, its quadrants from top-left to bottom-right.
inline QList<QColor> quadrantColours()
{
    return {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 60, 220), QColor(240, 220, 20)};
}

// A JPEG of four coloured quadrants.
inline bool writeQuadrantJpeg(const QString &path, QSize size = QSize(240, 176))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    const QList<QColor> colours = quadrantColours();
    painter.fillRect(0, 0, w, h, colours[0]);
    painter.fillRect(w, 0, size.width() - w, h, colours[1]);
    painter.fillRect(0, h, w, size.height() - h, colours[2]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, colours[3]);
    painter.end();
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "JPEG", 95);
}

inline bool closeTo(QRgb pixel, const QColor &colour, int tolerance = 28)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Where a colour shows in an image: its pixel count and their mean position.
struct KelvColourSpot {
    int count = 0;
    QPointF centre;
};

inline KelvColourSpot findColour(const QImage &image, const QColor &colour, int tolerance = 28)
{
    KelvColourSpot spot;
    double x = 0, y = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < rgb.height(); ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
        for (int column = 0; column < rgb.width(); ++column) {
            if (closeTo(line[column], colour, tolerance)) {
                ++spot.count;
                x += column;
                y += row;
            }
        }
    }
    if (spot.count)
        spot.centre = QPointF(x / spot.count, y / spot.count);
    return spot;
}

// Writes a file below a folder, making its parent folders.
inline bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Copies the built application folder `source` into `target`, leaving its logs behind;
// the top-level entries named in `linked` become links to the originals instead (the
// plug-ins that a test process loads in place).
inline bool layOutApplicationFolder(const QString &source, const QString &target, const QStringList &linked = {})
{
    const QDir from(source), to(target);
    for (const QString &name : linked) {
        if (!QFile::link(from.filePath(name), to.filePath(name)))
            return false;
    }
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = from.relativeFilePath(file);
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        if (top == QLatin1String("logs") || linked.contains(top))
            continue;
        if (!QDir().mkpath(QFileInfo(to.filePath(relative)).absolutePath()) || !QFile::copy(file, to.filePath(relative)))
            return false;
    }
    return QDir().mkpath(to.filePath(QStringLiteral("logs")));
}

// The longest time the event loop went without turning while it watched, measured as the
// longest gap between the ticks of a timer of that interval (ms).
class KelvStallWatch
{
public:
    explicit KelvStallWatch(int interval = 10)
    {
        m_clock.start();
        m_tick.setInterval(interval);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
        m_tick.start();
    }
    qint64 longest() const { return qMax(m_longest, m_clock.elapsed()); }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_longest = 0;
};

// Saves a screenshot when KELV_SHOT_DIR names a folder, for looking at by hand.
inline void saveShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELV_SHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(name));
}

// A one-request-at-a-time HTTP server on 127.0.0.1 that keeps every request it got
// whole (head and body) and answers from `routes` by path, else 200 with `replyBody`
// (empty at first).
class KelvLoopbackServer : public QObject
{
public:
    KelvLoopbackServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (!complete(*buffer))
                        return;
                    requests << *buffer;
                    const Route route = routes.value(requestPath(*buffer), Route{200, replyBody, false});
                    if (route.hold) {
                        m_held.insert(requestPath(*buffer), socket);
                        return;
                    }
                    respond(socket, route, requestPath(*buffer));
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
            }
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // The path (with its query) of a request's first line.
    static QByteArray requestPath(const QByteArray &request)
    {
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        return words.value(1);
    }
    QList<QByteArray> requestPaths() const
    {
        QList<QByteArray> paths;
        for (const QByteArray &request : requests)
            paths << requestPath(request);
        return paths;
    }

    // Splits a multipart body into name -> (head, content) of its parts.
    static QMap<QString, QPair<QByteArray, QByteArray>> formParts(const QByteArray &request)
    {
        QMap<QString, QPair<QByteArray, QByteArray>> parts;
        const int headEnd = request.indexOf("\r\n\r\n");
        const QByteArray head = request.left(headEnd);
        const int at = head.indexOf("boundary=");
        if (headEnd < 0 || at < 0)
            return parts;
        QByteArray boundary = head.mid(at + 9);
        boundary = boundary.left(boundary.indexOf("\r\n")).trimmed();
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        const QByteArray body = request.mid(headEnd + 4);
        const QByteArray delimiter = "--" + boundary;
        int start = body.indexOf(delimiter);
        while (start >= 0) {
            start += delimiter.size() + 2;
            const int next = body.indexOf("\r\n" + delimiter, start);
            if (next < 0)
                break;
            const QByteArray part = body.mid(start, next - start);
            const int split = part.indexOf("\r\n\r\n");
            const QByteArray partHead = part.left(split);
            const int nameAt = partHead.indexOf("name=\"") + 6;
            const QString name = QString::fromUtf8(partHead.mid(nameAt, partHead.indexOf('"', nameAt) - nameAt));
            parts.insert(name, {partHead, part.mid(split + 4)});
            start = next + 2;
        }
        return parts;
    }

    // An answer for one path; a held request is answered only by release().
    struct Route {
        Route(int status = 200, const QByteArray &body = QByteArray(), bool hold = false,
              const QByteArray &headers = QByteArray(), qint64 length = -1)
            : status(status)
            , body(body)
            , hold(hold)
            , headers(headers)
            , length(length)
        {
        }
        int status;
        QByteArray body;
        bool hold;
        // Further header lines, each ending in "\r\n" (a redirect's Location, say).
        QByteArray headers;
        // The Content-Length sent when not negative: more than the body cuts the reply short.
        qint64 length;
        // Filler bytes that follow the body, written only as the client takes them, so that
        // a huge answer costs the server no memory; sentFiller() tells how many went out.
        qint64 filler = 0;
        // Whether the head gives a Content-Length at all (without one, the body ends
        // when the connection closes).
        bool announceLength = true;
        // The status line's reason phrase; empty for the usual one.
        QByteArray reason;
        // When positive, the body goes out dripChunk bytes every dripInterval milliseconds
        // after the head (a server that keeps a reply open with a trickle).
        int dripInterval = 0;
        int dripChunk = 1;
    };

    // An answer of body fed chunk bytes every interval milliseconds.
    static Route dripped(const QByteArray &body, int interval, int chunk = 1)
    {
        Route route(200, body);
        route.dripInterval = interval;
        route.dripChunk = chunk;
        return route;
    }

    // An answer of body followed by filler bytes, its length announced or not.
    static Route oversized(const QByteArray &body, qint64 filler, bool announceLength)
    {
        Route route(200, body);
        route.filler = filler;
        route.announceLength = announceLength;
        return route;
    }

    // Answers the held request for path with route.
    void release(const QByteArray &path, const Route &route)
    {
        if (QTcpSocket *socket = m_held.take(path))
            respond(socket, route, path);
    }

    // Filler bytes of path's answers that the client took before it closed the connection
    // or the filler ended.
    qint64 sentFiller(const QByteArray &path) const { return m_sentFiller.value(path); }
    // Whether the connection that carried path's filler is closed.
    bool fillerEnded(const QByteArray &path) const { return m_fillerEnded.contains(path); }

    QList<QByteArray> requests;
    // Any other path is answered 200 with this.
    QByteArray replyBody;
    // Answers by request path (with its query).
    QMap<QByteArray, Route> routes;

private:
    static bool complete(const QByteArray &request)
    {
        const int headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        const QByteArray head = request.left(headEnd).toLower();
        const int at = head.indexOf("content-length:");
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        return request.size() - headEnd - 4 >= length;
    }

    void respond(QTcpSocket *socket, const Route &route, const QByteArray &path)
    {
        const QByteArray usual = route.status == 200   ? "OK"
                                 : route.status == 302 ? "Found"
                                 : route.status == 404 ? "Not Found"
                                                       : "Error";
        const QByteArray reason = route.reason.isEmpty() ? usual : route.reason;
        const qint64 length = route.length < 0 ? route.body.size() + route.filler : route.length;
        const QByteArray lengthLine =
            route.announceLength ? "Content-Length: " + QByteArray::number(length) + "\r\n" : QByteArray();
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason + "\r\n" + route.headers
                                + lengthLine + "Connection: close\r\n\r\n";
        if (route.dripInterval > 0) {
            socket->write(head);
            drip(socket, route.body, route.dripInterval, route.dripChunk);
            return;
        }
        socket->write(head + route.body);
        if (route.filler <= 0) {
            socket->disconnectFromHost();
            return;
        }
        m_sentFiller[path] = 0;
        // The head and body go out first; the filler is queued a chunk at a time after them.
        struct Stream {
            qint64 headLeft = 0;
            qint64 fillerToQueue = 0;
        };
        const auto stream = std::make_shared<Stream>(Stream{socket->bytesToWrite(), route.filler});
        const auto writeMore = [this, socket, stream, path](qint64 written) {
            const qint64 head = qMin(written, stream->headLeft);
            stream->headLeft -= head;
            m_sentFiller[path] += written - head;
            constexpr qint64 chunk = 64 << 10;
            if (socket->bytesToWrite() < chunk && stream->fillerToQueue > 0) {
                const qint64 queued = qMin(chunk, stream->fillerToQueue);
                socket->write(QByteArray(int(queued), 'x'));
                stream->fillerToQueue -= queued;
                if (stream->fillerToQueue == 0)
                    socket->disconnectFromHost();
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, writeMore);
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this, path] { m_fillerEnded.insert(path); });
        m_fillerEnded.remove(path);
        writeMore(0);
    }

    // Writes the next chunk of what is left, then waits; closes the connection after the last.
    static void drip(QTcpSocket *socket, const QByteArray &left, int interval, int chunk)
    {
        const QPointer<QTcpSocket> alive(socket);
        socket->write(left.left(chunk));
        if (left.size() <= chunk) {
            socket->disconnectFromHost();
            return;
        }
        QTimer::singleShot(interval, socket, [alive, rest = left.mid(chunk), interval, chunk] {
            if (alive && alive->state() == QAbstractSocket::ConnectedState)
                drip(alive, rest, interval, chunk);
        });
    }

    QTcpServer m_server;
    QMap<QByteArray, qint64> m_sentFiller;
    QSet<QByteArray> m_fillerEnded;
    QMap<QByteArray, QPointer<QTcpSocket>> m_held;
};

// Why the oversized answer of `filler` bytes at path was not refused as it arrived, once
// its connection closed: the process's peak memory grew by `peakGrowth` bytes, 50 MiB or
// more, or an eighth of the filler or more left the server. Empty when it was refused in
// time.
inline QString kelvOversizedAnswerProblem(const KelvLoopbackServer &server, const QByteArray &path, qint64 filler,
                                          qint64 peakGrowth)
{
    constexpr qint64 kMiB = qint64(1) << 20;
    if (peakGrowth >= 50 * kMiB)
        return QStringLiteral("the peak grew by %1 MiB").arg(peakGrowth / kMiB);
    if (server.sentFiller(path) >= filler / 8)
        return QStringLiteral("%1 MiB were sent").arg(server.sentFiller(path) / kMiB);
    return QString();
}

#endif // KELVAPPTESTSUPPORT_H
