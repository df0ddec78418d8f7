#ifndef KELVSINGLEINSTANCE_H
#define KELVSINGLEINSTANCE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QThread;
class KelvLockFile;
class KelvPrivateFolder;

// Keeps one running program per user and identity. The first instance holds a lock
// file and listens on a local socket that only the user can reach; a later start finds
// the lock taken and hands its message to the first through the socket. Both live in
// a folder of the user's alone (their runtime folder); a lock or socket of another user
// is never obeyed. A lock that no process holds any more is taken over, whatever it holds.
class KelvSingleInstance : public QObject
{
    Q_OBJECT

public:
    // An empty identity is derived from the program's file path, as one program per
    // installation is meant; folder is where the lock and socket live (the user's
    // runtime folder when empty). A folder that is not the user's alone (owned by them,
    // mode 0700, no link) leaves every start running on its own.
    explicit KelvSingleInstance(const QString &identity = QString(), const QString &folder = QString(),
                                QObject *parent = nullptr);
    ~KelvSingleInstance() override;

    // Whether another instance runs. The first call decides: when none runs, this one
    // becomes the running instance and starts listening.
    bool isRunning();
    // Sends a text to the running instance and waits at most timeout milliseconds for
    // its receipt; false when it was not delivered (or this is the running instance). It
    // stops waiting as soon as no live process holds the lock.
    bool sendMessage(const QString &text, int timeout);

    // What a later start's hand-over came to.
    enum class HandOver {
        Delivered, // the running instance took the text
        RunsHere, // nobody took it and the lock came free: this is the running instance now
        NoAnswer, // a live process of the user's still holds the lock and took nothing
    };
    // A later start: sends text and waits for the receipt, at most sendTimeout and
    // takeOverTimeout milliseconds together. A text once sent is waited for on its way
    // as long as the instance that holds the lock lives. When that one ends without
    // taking it (it may be ending after a quit), this start becomes the running instance
    // as the lock comes free, or hands the text to another start that took it first.
    HandOver handOver(const QString &text, int sendTimeout, int takeOverTimeout);
    // Stops being the running instance: later starts are no longer answered and the lock
    // is free, so that a start while this one is still ending runs on its own.
    void release();
    // Releases as soon as the program hides window to close it, before the window system
    // takes it off the screen: a start made once the window has gone never meets this
    // ending instance. Hides by the window system (minimising) keep it.
    void releaseAtClose(QWidget *window);
    // The window raised and activated when a message arrives, if activateOnMessage. Until
    // it shows, the program is still starting: messages are taken at once and acted on
    // once it gets to them. From then on a message is taken once the program has acted
    // on it, so that a start whose running program hangs can tell.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_window; }
    QString socketPath() const;
    // Whether this start runs with no lock: something at the lock's name could be neither
    // cleared nor moved aside. It listens all the same, so later starts reach it.
    bool runsWithoutLock() const { return m_unlocked; }
    // Where the lock is, as the user finds it.
    QString lockPath() const;
    // The process of the running instance that a hand-over reached; 0 when none was.
    qint64 runningProcess() const { return m_peer; }

    // The longest message accepted, in bytes.
    static constexpr int kMaxMessageBytes = 1 << 20;

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a try to become the running instance came to.
    enum class Becoming {
        Became, // holds the lock and listens
        Outranked, // a live process holds the lock, here or in a folder that comes first
        Unusable, // no lock can be made in the folder
    };
    Becoming becomeTheInstance();
    // Whether a copy of the user's listens at the socket.
    bool reachesACopy() const;
    // Whether this start, holding its lock, stays the instance beside the user's other
    // folders; when not, the folder becomes the one whose instance it defers to.
    bool outranksOtherFolders();
    HandOver deliver(const QString &text, int timeout, bool takeOver);
    bool listen();
    void stopListening();
    // In the thread that listens.
    void acceptConnections(QLocalServer *server);
    void readMessage(QLocalSocket *socket);
    void stopWaiting(QLocalSocket *socket);
    void drop(QLocalSocket *socket);
    static void sendReceipt(QLocalSocket *socket);
    // In the instance's own thread.
    void takeMessage(const QString &text);
    QString filePath(const char *suffix) const;
    QString lockName() const;

    QString m_identity;
    std::unique_ptr<KelvPrivateFolder> m_folder;
    std::unique_ptr<KelvLockFile> m_lock;
    // The server lives in a thread of its own, so that a program still busy starting
    // takes messages all the same.
    QThread *m_listening = nullptr;
    QLocalServer *m_server = nullptr;
    // Connections whose messages are still coming, oldest first; in the listening thread.
    std::vector<QPointer<QLocalSocket>> m_waiting;
    std::atomic<bool> m_takesAtOnce {true};
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_closing;
    bool m_activateOnMessage = false;
    bool m_decided = false;
    bool m_running = false;
    bool m_unlocked = false;
    qint64 m_peer = 0;
};

#endif // KELVSINGLEINSTANCE_H
