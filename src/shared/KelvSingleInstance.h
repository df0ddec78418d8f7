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
    // its receipt; false when it was not delivered (or this is the running instance).
    bool sendMessage(const QString &text, int timeout);
    // A later start whose text nobody took: the instance that held the lock may be ending.
    // Becomes the running instance when the lock frees within timeout milliseconds; false
    // while another instance still holds it.
    bool takeOver(int timeout);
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
