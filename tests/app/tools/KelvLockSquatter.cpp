// Not a test: another user's program that holds a start's lock files and listens on its
// socket names first, as tst_kelvsecondstart runs it under another uid.
//
//   kelv_lock_squatter [--no-socket] <path>...
//
// For each path it holds <path>.lock and, unless --no-socket, listens on <path>.socket,
// answering each whole message with the receipt a running instance sends. It prints
// "ready" once all are in place, then "received <bytes>" for each message, until killed.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void answer(QLocalSocket *socket)
{
    quint32 length = 0;
    if (socket->bytesAvailable() < qint64(sizeof(length)))
        return;
    socket->peek(reinterpret_cast<char *>(&length), sizeof(length));
    length = qFromBigEndian(length);
    if (socket->bytesAvailable() < qint64(sizeof(length) + length))
        return;
    const QByteArray message = socket->readAll();
    say("received " + message.mid(sizeof(length)));
    socket->write("\x06", 1);
    socket->flush();
}

bool listenOn(const QString &path)
{
    auto *server = new QLocalServer(qApp);
    server->setSocketOptions(QLocalServer::WorldAccessOption);
    QLocalServer::removeServer(path);
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            say("connected");
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { answer(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            answer(socket);
        }
    });
    return server->listen(path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList paths = QCoreApplication::arguments().mid(1);
    const bool sockets = !paths.removeAll(QStringLiteral("--no-socket"));
    std::vector<std::unique_ptr<QLockFile>> locks;
    for (const QString &path : paths) {
        locks.push_back(std::make_unique<QLockFile>(path + QStringLiteral(".lock")));
        if (!locks.back()->tryLock(0) || (sockets && !listenOn(path + QStringLiteral(".socket")))) {
            say("failed at " + path.toLocal8Bit());
            return 1;
        }
    }
    say("ready");
    return QCoreApplication::exec();
}
