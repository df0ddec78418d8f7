#ifndef KELVTIMERTHREAD_H
#define KELVTIMERTHREAD_H

#include "KelvCoreGlobal.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QTimer;

// A thread that posts a KelvTimerThreadEvent (type 1013) to its parent object every
// interval (50 ms unless set); the parent handles it on its own thread.
class KELVCORE_EXPORT KelvTimerThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvTimerThread(QObject *parent);
    // Stops the loop first: a running thread is never destroyed.
    ~KelvTimerThread() override;

    // Takes effect at the next pause.
    void setInterval(int milliseconds) { m_interval = milliseconds; }
    int getInterval() const { return m_interval; }
    // The class never creates a timer; always null.
    QTimer *getTimer() const { return m_timer; }

    // Ends the loop at once, even in the middle of a pause, and waits for the thread
    // to finish; afterwards the thread may be started again.
    void stop();

public slots:
    // Posts one tick to the parent.
    void onTimeout();

protected:
    void run() override;

private:
    void postTick();
    void setStopping(bool stopping);

    QTimer *m_timer = nullptr;
    std::atomic<int> m_interval{50};
    QObject *m_receiver; // the parent, kept so the loop never asks the object tree
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_stopping = false; // guarded by m_mutex
};

#endif // KELVTIMERTHREAD_H
