#include "KelvSingleInstance.h"

#include "KelvLockFile.h"
#include "KelvPrivateFolder.h"
#include "KelvServerFocus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The receipt the running instance sends back once it has the whole message.
constexpr char kReceipt = '\x06';
// Pause between two tries to reach the running instance or take its lock.
constexpr unsigned long kRetryMs = 50;
// How long a start that holds its lock waits for a copy that is still settling in a
// later folder of the user's.
constexpr int kSettlingWaitMs = 5000;
// Marks a connection whose receipt waits until the program has acted on its message.
const char kAwaitsReceipt[] = "kelvAwaitsReceipt";
// How long a connection may take to send its whole message.
constexpr int kMessageMs = 3000;
// Connections whose messages are still coming, at most, each holding a file handle: the
// oldest gives way to a newer one, so that connections left idle never use them all up.
constexpr int kWaitingConnections = 8;
// How often the server is looked at, to listen again once it stopped (the toolkit closes
// it, its socket file with it, when it cannot take a connection, out of file handles).
constexpr int kListenCheckMs = 1000;
// How long a start that cannot make a lock waits to reach a copy at its socket.
constexpr int kReachMs = 1000;

QString defaultIdentity()
{
    const QByteArray key = QCoreApplication::applicationFilePath().toUtf8() + '/' + QByteArray::number(getuid());
    return QStringLiteral("kelvari-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

QString lockNameOf(const QString &identity)
{
    return identity + QLatin1String(".lock");
}

// Whether a live process of the user's holds the lock name in the folder, or is taking
// it. Other starts may be judging the same file meanwhile: the look makes, changes and
// removes nothing.
bool isHeld(const KelvPrivateFolder &folder, const QString &name)
{
    return KelvLockFile::holder(folder, name) != KelvLockFile::Holder::None;
}

// The runtime folder unless given one. Without a runtime folder set, an instance that
// took another folder of the user's (when another user held the usual name) is looked
// for in each, so that a later start still finds it once the name is free.
KelvPrivateFolder openFolder(const QString &folder, const QString &identity)
{
    if (!folder.isEmpty())
        return KelvPrivateFolder(folder);
    return KelvPrivateFolder::runtime(
        [&identity](const KelvPrivateFolder &candidate) { return isHeld(candidate, lockNameOf(identity)); });
}

// The process at the other end of the connection when it runs as this user, else 0.
qint64 usersPeer(const QLocalSocket &socket)
{
    ucred peer {};
    socklen_t size = sizeof(peer);
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0
        || peer.uid != ::geteuid())
        return 0;
    return qMax<qint64>(1, peer.pid);
}

// A message as it is sent: a 32-bit length and that many bytes of UTF-8.
QByteArray framed(const QByteArray &text)
{
    const quint32 length = qToBigEndian(quint32(text.size()));
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof(length)) + text;
}

int slice(const QDeadlineTimer &deadline)
{
    return int(qBound<qint64>(0, deadline.remainingTime(), kRetryMs));
}

} // namespace

KelvSingleInstance::KelvSingleInstance(const QString &identity, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_identity(identity.isEmpty() ? defaultIdentity() : identity)
    , m_folder(std::make_unique<KelvPrivateFolder>(openFolder(folder, m_identity)))
{
}

KelvSingleInstance::~KelvSingleInstance()
{
    // While the folder is still open: its socket goes with it, then the lock.
    release();
}

QString KelvSingleInstance::filePath(const char *suffix) const
{
    return m_folder->filePath(m_identity + QLatin1String(suffix));
}

QString KelvSingleInstance::lockName() const
{
    return lockNameOf(m_identity);
}

QString KelvSingleInstance::lockPath() const
{
    return QFileInfo(m_folder->path()).canonicalFilePath() + QLatin1Char('/') + lockName();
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
    // Without a folder of the user's alone this start runs on its own: a lock or socket
    // that another user can place or reach would let them stop it or read its messages.
    if (!m_folder->isValid())
        return m_running;
    switch (becomeTheInstance()) {
    case Becoming::Became:
        break;
    case Becoming::Outranked:
        m_running = true;
        break;
    case Becoming::Unusable:
        // Something at the lock's name that cannot be cleared or moved aside: a copy that
        // runs all the same is reached at its socket; else this one runs, listening, so
        // that later starts reach it rather than run beside it.
        m_running = reachesACopy();
        if (!m_running) {
            m_unlocked = true;
            listen();
        }
        break;
    }
    return m_running;
}

bool KelvSingleInstance::reachesACopy() const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    return socket.waitForConnected(kReachMs) && usersPeer(socket) != 0;
}

KelvSingleInstance::Becoming KelvSingleInstance::becomeTheInstance()
{
    auto lock = std::make_unique<KelvLockFile>(*m_folder, lockName());
    switch (lock->tryLock()) {
    case KelvLockFile::Taking::Held:
        return Becoming::Outranked;
    case KelvLockFile::Taking::Unusable:
        return Becoming::Unusable;
    case KelvLockFile::Taking::Taken:
        break;
    }
    m_lock = std::move(lock);
    if (!outranksOtherFolders())
        return Becoming::Outranked;
    // Settled: later starts that look at the user's folders defer to it from now on.
    m_lock->markHolder();
    m_running = false;
    listen();
    return Becoming::Became;
}

bool KelvSingleInstance::outranksOtherFolders()
{
    const QDeadlineTimer patience(kSettlingWaitMs);
    for (;;) {
        std::vector<KelvPrivateFolder> folders = KelvPrivateFolder::temporaryFolders();
        const auto own = std::find_if(folders.begin(), folders.end(),
                                      [this](const KelvPrivateFolder &folder) { return folder.isSameAs(*m_folder); });
        // The runtime folder, or a folder given: there is no other to look at.
        if (own == folders.end())
            return true;
        bool settling = false;
        for (auto folder = folders.begin(); folder != folders.end(); ++folder) {
            const KelvLockFile::Holder holder =
                folder == own ? KelvLockFile::Holder::None : KelvLockFile::holder(*folder, lockName());
            if (holder == KelvLockFile::Holder::None)
                continue;
            // Starts that took locks in two folders at once (each made a folder when it
            // found none) end with one instance: the one in the folder that comes first,
            // or one that has settled already.
            if (folder < own || holder == KelvLockFile::Holder::Settled) {
                m_lock.reset();
                *m_folder = std::move(*folder);
                return false;
            }
            settling = true;
        }
        // One still settling in a later folder has either seen this one and defers to
        // it, or settles before it could have.
        if (!settling || patience.hasExpired())
            return true;
        QThread::msleep(kRetryMs);
    }
}

KelvSingleInstance::HandOver KelvSingleInstance::handOver(const QString &text, int sendTimeout, int takeOverTimeout)
{
    if (!isRunning())
        return HandOver::RunsHere;
    return deliver(text, sendTimeout + takeOverTimeout, true);
}

bool KelvSingleInstance::sendMessage(const QString &text, int timeout)
{
    return isRunning() && deliver(text, timeout, false) == HandOver::Delivered;
}

KelvSingleInstance::HandOver KelvSingleInstance::deliver(const QString &text, int timeout, bool takeOver)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaxMessageBytes)
        return HandOver::NoAnswer;
    const QByteArray message = framed(bytes);
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The socket the text went to, once it was sent; it is waited for there as long as
    // the instance lives, and sent again only when that one has gone without it.
    QString sentTo;
    for (;;) {
        const QString path = socketPath();
        if (socket.state() != QLocalSocket::ConnectedState || sentTo != path) {
            socket.abort();
            sentTo.clear();
            // The running instance may hold the lock a moment before it listens.
            socket.connectToServer(path);
            if (socket.waitForConnected(slice(deadline))) {
                if (const qint64 peer = usersPeer(socket)) {
                    m_peer = peer;
                    socket.write(message);
                    sentTo = path;
                } else {
                    socket.abort();
                    if (!takeOver)
                        return HandOver::NoAnswer;
                }
            }
        }
        if (!sentTo.isEmpty()) {
            if (socket.bytesToWrite() > 0) {
                socket.waitForBytesWritten(slice(deadline));
            } else if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(slice(deadline))) {
                char receipt = 0;
                if (socket.read(&receipt, 1) == 1 && receipt == kReceipt)
                    return HandOver::Delivered;
                socket.abort();
                sentTo.clear();
            }
        }
        if (deadline.hasExpired())
            return HandOver::NoAnswer;
        // Once no live process holds the lock, nobody is left to take the text: a later
        // start runs itself once it has the lock, or sends to another start that took it.
        if (takeOver ? becomeTheInstance() == Becoming::Became : !isHeld(*m_folder, lockName()))
            return takeOver ? HandOver::RunsHere : HandOver::NoAnswer;
        if (sentTo.isEmpty())
            QThread::msleep(qMin<qint64>(kRetryMs, qMax<qint64>(0, deadline.remainingTime())));
    }
}

void KelvSingleInstance::release()
{
    if (m_running)
        return;
    // The socket goes before the lock: a start that finds the lock free finds nobody listening.
    stopListening();
    m_lock.reset();
}

void KelvSingleInstance::releaseAtClose(QWidget *window)
{
    m_closing = window;
    window->installEventFilter(this);
}

bool KelvSingleInstance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            m_takesAtOnce = false;
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            m_takesAtOnce = true;
    }
    if (watched == m_closing && event->type() == QEvent::Hide && !event->spontaneous())
        release();
    return QObject::eventFilter(watched, event);
}

bool KelvSingleInstance::listen()
{
    const QString path = socketPath();
    m_listening = new QThread;
    m_listening->setObjectName(QStringLiteral("KelvSingleInstance"));
    m_listening->start();
    auto *server = new QLocalServer;
    server->moveToThread(m_listening);
    bool listening = false;
    QMetaObject::invokeMethod(
        server,
        [this, server, &path, &listening] {
            server->setSocketOptions(QLocalServer::UserAccessOption);
            QLocalServer::removeServer(path); // left by an instance that died
            connect(server, &QLocalServer::newConnection, server, [this, server] { acceptConnections(server); });
            listening = server->listen(path);
            auto *watch = new QTimer(server);
            connect(watch, &QTimer::timeout, server, [server, path] {
                if (server->isListening())
                    return;
                QLocalServer::removeServer(path);
                server->listen(path);
            });
            watch->start(kListenCheckMs);
        },
        Qt::BlockingQueuedConnection);
    m_server = server;
    return listening;
}

void KelvSingleInstance::stopListening()
{
    if (!m_server)
        return;
    QLocalServer *server = std::exchange(m_server, nullptr);
    // Closing the server removes its socket file; its connections go with it.
    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_listening->quit();
    m_listening->wait();
    delete m_listening;
    m_listening = nullptr;
}

void KelvSingleInstance::acceptConnections(QLocalServer *server)
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                       [](const QPointer<QLocalSocket> &waiting) { return waiting.isNull(); }),
                        m_waiting.end());
        if (m_waiting.size() >= kWaitingConnections)
            drop(m_waiting.front());
        m_waiting.push_back(socket);
        QTimer::singleShot(kMessageMs, socket, [this, socket] {
            if (std::find(m_waiting.begin(), m_waiting.end(), socket) != m_waiting.end())
                drop(socket);
        });
        connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
            stopWaiting(socket);
            if (!socket->property(kAwaitsReceipt).toBool())
                socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readMessage(socket); });
        readMessage(socket);
    }
}

void KelvSingleInstance::stopWaiting(QLocalSocket *socket)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), socket), m_waiting.end());
}

void KelvSingleInstance::drop(QLocalSocket *socket)
{
    stopWaiting(socket);
    socket->abort();
    socket->deleteLater();
}

void KelvSingleInstance::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 length = 0;
    socket->peek(reinterpret_cast<char *>(&length), sizeof(length));
    length = qFromBigEndian(length);
    if (length > quint32(kMaxMessageBytes)) {
        drop(socket);
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return;
    stopWaiting(socket);
    socket->skip(sizeof(quint32));
    const QString text = QString::fromUtf8(socket->read(length));
    // Still starting: the program acts on the message once it gets to it.
    if (m_takesAtOnce) {
        sendReceipt(socket);
        QMetaObject::invokeMethod(this, [this, text] { takeMessage(text); }, Qt::QueuedConnection);
        return;
    }
    // The connection (kept until then) gets its receipt once the program has acted on
    // the message, as long as it still listens.
    socket->setProperty(kAwaitsReceipt, true);
    QMetaObject::invokeMethod(
        this,
        [this, text, socket] {
            takeMessage(text);
            if (m_server)
                QMetaObject::invokeMethod(socket, [socket] { sendReceipt(socket); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void KelvSingleInstance::sendReceipt(QLocalSocket *socket)
{
    socket->setProperty(kAwaitsReceipt, false);
    socket->write(&kReceipt, 1);
    socket->flush();
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
}

void KelvSingleInstance::takeMessage(const QString &text)
{
    emit messageReceived(text);
    if (m_activateOnMessage)
        activateWindow();
}

void KelvSingleInstance::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    m_activateOnMessage = activateOnMessage;
    m_takesAtOnce = !(window && window->isVisible());
    if (window)
        window->installEventFilter(this);
}

void KelvSingleInstance::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    // A modal window open over it (a question the user has not answered yet) refuses all
    // input elsewhere: it goes on top again and takes the keyboard.
    QWidget *active = QApplication::activeModalWidget();
    if (active)
        active->raise();
    else
        active = m_window;
    if (QWindow *handle = active->windowHandle())
        handle->requestActivate();
    KelvServerFocus::give(active);
}
