#ifndef KELVSINGLEINSTANCE_H
#define KELVSINGLEINSTANCE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class KelvPrivateFolder;

// Keeps one running program per user and identity. The first instance holds a lock
// file and listens on a local socket that only the user can reach; a later start finds
// the lock taken and hands its message to the first through the socket. Both live in
// a folder of the user's alone (their runtime folder); a lock or socket of another user
// is never obeyed. A lock left by a process that died is taken over.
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
    // A later start: sends text, waiting at most sendTimeout milliseconds for the receipt.
    // When nobody took it, the instance that holds the lock may be ending: this start
    // becomes the running instance once the lock is free, or hands the text to another
    // start that took it first, within takeOverTimeout milliseconds more.
    HandOver handOver(const QString &text, int sendTimeout, int takeOverTimeout);
    // Stops being the running instance: later starts are no longer answered and the lock
    // is free, so that a start while this one is still ending runs on its own.
    void release();
    // Releases as soon as the program hides window to close it, before the window system
    // takes it off the screen: a start made once the window has gone never meets this
    // ending instance. Hides by the window system (minimising) keep it.
    void releaseAtClose(QWidget *window);
    // The window raised and activated when a message arrives, if activateOnMessage.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_window; }
    QString socketPath() const;

    // The longest message accepted, in bytes.
    static constexpr int kMaxMessageBytes = 1 << 20;

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Takes the lock and listens when the lock is free.
    bool becomeTheInstance();
    bool listen();
    void acceptConnection();
    void readMessage(QLocalSocket *socket);
    QString filePath(const char *suffix) const;

    QString m_identity;
    std::unique_ptr<KelvPrivateFolder> m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
    bool m_activateOnMessage = false;
    bool m_decided = false;
    bool m_running = false;
};

#endif // KELVSINGLEINSTANCE_H
