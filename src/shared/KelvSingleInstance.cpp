#include "KelvSingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <QWidget>

#include <unistd.h>

namespace {

// The receipt the running instance sends back once it has the whole message.
constexpr char kReceipt = '\x06';

QString defaultIdentity()
{
    const QByteArray key = QCoreApplication::applicationFilePath().toUtf8() + '/' + QByteArray::number(getuid());
    return QStringLiteral("kelvari-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

QString defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

KelvSingleInstance::KelvSingleInstance(const QString &identity, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_identity(identity.isEmpty() ? defaultIdentity() : identity)
    , m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

KelvSingleInstance::~KelvSingleInstance() = default;

QString KelvSingleInstance::filePath(const char *suffix) const
{
    return QDir(m_folder).filePath(m_identity + QLatin1String(suffix));
}

QString KelvSingleInstance::socketPath() const
{
    return filePath(".socket");
}

bool KelvSingleInstance::isRunning()
{
    if (m_decided)
        return m_running;
    m_decided = true;
    m_lock = std::make_unique<QLockFile>(filePath(".lock"));
    // Only a dead holder makes a lock stale, however old it is.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return false;
    }
    // A folder we cannot write in gives no way to tell: run rather than refuse to start.
    m_running = m_lock->error() == QLockFile::LockFailedError;
    return m_running;
}

bool KelvSingleInstance::takeOver(int timeout)
{
    if (!m_running || !m_lock->tryLock(timeout))
        return false;
    m_running = false;
    listen();
    return true;
}

void KelvSingleInstance::release()
{
    if (m_running || !m_lock)
        return;
    // Closing the server removes its socket file.
    delete m_server;
    m_server = nullptr;
    m_lock->unlock();
}

void KelvSingleInstance::releaseAtClose(QWidget *window)
{
    window->installEventFilter(this);
}

bool KelvSingleInstance::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && !event->spontaneous())
        release();
    return QObject::eventFilter(watched, event);
}

bool KelvSingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath()); // left by an instance that died
    connect(m_server, &QLocalServer::newConnection, this, &KelvSingleInstance::acceptConnection);
    return m_server->listen(socketPath());
}

void KelvSingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        readMessage(socket);
    }
}

// A message is a 32-bit length and that many bytes of UTF-8.
void KelvSingleInstance::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 length = 0;
    socket->peek(reinterpret_cast<char *>(&length), sizeof(length));
    length = qFromBigEndian(length);
    if (length > quint32(kMaxMessageBytes)) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return;
    socket->skip(sizeof(quint32));
    const QString text = QString::fromUtf8(socket->read(length));
    socket->write(&kReceipt, 1);
    socket->flush();
    emit messageReceived(text);
    if (m_activateOnMessage)
        activateWindow();
}

bool KelvSingleInstance::sendMessage(const QString &text, int timeout)
{
    if (!isRunning())
        return false;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaxMessageBytes)
        return false;
    QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The running instance may hold the lock a moment before it listens.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(qMax<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    quint32 length = qToBigEndian(quint32(bytes.size()));
    socket.write(reinterpret_cast<const char *>(&length), sizeof(length));
    socket.write(bytes);
    if (!socket.waitForBytesWritten(int(qMax<qint64>(0, deadline.remainingTime()))))
        return false;
    char receipt = 0;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    socket.read(&receipt, 1);
    return receipt == kReceipt;
}

void KelvSingleInstance::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    m_activateOnMessage = activateOnMessage;
}

void KelvSingleInstance::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}
