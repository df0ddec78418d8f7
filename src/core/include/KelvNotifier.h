#ifndef KELVNOTIFIER_H
#define KELVNOTIFIER_H

#include "KelvCoreGlobal.h"

#include <QObject>

class KelvTimerThread;

// Emits notice() on its own thread at a fixed interval, driven by a KelvTimerThread.
class KELVCORE_EXPORT KelvNotifier : public QObject
{
    Q_OBJECT

public:
    explicit KelvNotifier(QObject *parent = nullptr);
    ~KelvNotifier() override;

    // Milliseconds between two notices (50 unless set); reaches a running thread at
    // its next pause and a thread started later from the start.
    void setInterval(int milliseconds);
    int getInterval() const { return m_interval; }
    // Starts the ticks; does nothing while they already run.
    void start();
    // Stops and deletes the timer thread; does nothing when none runs.
    void end();
    bool isRunning() const { return m_thread != nullptr; }

    bool event(QEvent *event) override;

signals:
    void notice();

private:
    int m_interval = 50;
    KelvTimerThread *m_thread = nullptr;
};

#endif // KELVNOTIFIER_H
