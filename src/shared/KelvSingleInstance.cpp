#include "KelvSingleInstance.h"

#include "KelvPrivateFolder.h"
#include "KelvServerFocus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QtEndian>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The receipt the running instance sends back once it has the whole message.
constexpr char kReceipt = '\x06';
// Pause between two tries to reach the running instance or take its lock.
constexpr unsigned long kRetryMs = 50;
// Tries at a lock that is freed each time before its file is looked at.
constexpr int kLockTries = 100;

QString defaultIdentity()
{
    const QByteArray key = QCoreApplication::applicationFilePath().toUtf8() + '/' + QByteArray::number(getuid());
    return QStringLiteral("kelvari-")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

QString lockName(const QString &identity)
{
    return identity + QLatin1String(".lock");
}

// Whether a live process of the user's holds the lock file name in the folder, or is
// taking it: the file is the user's and names a process that runs (a lock file's first
// line), or names none yet (it is written once made). Only read: other starts may be
// judging the same file meanwhile, so the look neither makes, locks nor removes it. An
// ended holder whose number went to another process counts as live here; a try at the
// lock itself finds it stale.
bool lockIsLive(const KelvPrivateFolder &folder, const QString &name)
{
    const std::optional<QByteArray> head = folder.readUsersFile(name, 32);
    if (!head)
        return false;
    if (head->isEmpty())
        return true;
    bool number = false;
    const qint64 pid = head->left(head->indexOf('\n')).trimmed().toLongLong(&number);
    // A file that names no process is never taken as stale, so it stays in the way.
    if (!number || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The runtime folder unless given one. Without a runtime folder set, an instance that
// took another folder of the user's (when another user held the usual name) is looked
// for in each, so that a later start still finds it once the name is free.
KelvPrivateFolder openFolder(const QString &folder, const QString &identity)
{
    if (!folder.isEmpty())
        return KelvPrivateFolder(folder);
    return KelvPrivateFolder::runtime([&identity](const KelvPrivateFolder &candidate) {
        return lockIsLive(candidate, lockName(identity));
    });
}

// Whether the process at the other end of the connection runs as this user.
bool peerIsTheUser(const QLocalSocket &socket)
{
    ucred peer {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == ::geteuid();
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
        return false;
    m_lock = std::make_unique<QLockFile>(filePath(".lock"));
    // Only a dead holder makes a lock stale, however old it is.
    m_lock->setStaleLockTime(0);
    // A lock freed between the try and the look at its file is tried again: a start runs
    // as the one instance only while it holds the lock, which later starts judge it by.
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (becomeTheInstance())
            return false;
        // A folder we cannot write in gives no way to tell: run rather than refuse to start.
        if (m_lock->error() != QLockFile::LockFailedError)
            return false;
        switch (m_folder->entry(lockName(m_identity))) {
        case KelvPrivateFolder::Entry::UsersFile:
            m_running = true;
            return true;
        case KelvPrivateFolder::Entry::Other:
            // Only a lock of the user's own is another instance of theirs.
            return false;
        case KelvPrivateFolder::Entry::None:
            break;
        }
    }
    // Taken and freed again at each try: other starts are at it, and one of them runs.
    m_running = true;
    return true;
}

bool KelvSingleInstance::becomeTheInstance()
{
    if (!m_lock->tryLock(0))
        return false;
    m_running = false;
    listen();
    return true;
}

KelvSingleInstance::HandOver KelvSingleInstance::handOver(const QString &text, int sendTimeout, int takeOverTimeout)
{
    if (!isRunning())
        return HandOver::RunsHere;
    if (sendMessage(text, sendTimeout))
        return HandOver::Delivered;
    // Nobody took it: the instance that holds the lock may be ending after a quit, and
    // this start is then the one the user meant to see.
    const QDeadlineTimer deadline(takeOverTimeout);
    for (;;) {
        if (becomeTheInstance())
            return HandOver::RunsHere;
        if (deadline.hasExpired())
            return HandOver::NoAnswer;
        // Another start may have taken the lock as it came free, and answers in its place.
        if (lockIsLive(*m_folder, lockName(m_identity))
            && sendMessage(text, int(qMax<qint64>(0, deadline.remainingTime()))))
            return HandOver::Delivered;
        QThread::msleep(kRetryMs);
    }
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
    // The running instance may hold the lock a moment before it listens; once no live
    // process holds it, there is nobody left to wait for.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(qMax<qint64>(0, deadline.remainingTime())))) {
            if (!peerIsTheUser(socket))
                return false;
            break;
        }
        if (deadline.hasExpired() || !lockIsLive(*m_folder, lockName(m_identity)))
            return false;
        QThread::msleep(kRetryMs);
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
