#ifndef KELVTOOLAPPLYTHREAD_H
#define KELVTOOLAPPLYTHREAD_H

#include "KelvCoreGlobal.h"

#include <QThread>

// Tries the process-wide apply lock once, without waiting, and posts to its parent
// object whether it got it (KelvApplyAcquiredEvent, then releases it) or not
// (KelvApplyNotAcquiredEvent). The event is handled on the parent's thread.
class KELVCORE_EXPORT KelvToolApplyThread : public QThread
{
    Q_OBJECT

public:
    explicit KelvToolApplyThread(QObject *parent);

signals:
    // Declared for listeners; run() reports through the events instead.
    void acquired(bool acquired);

protected:
    void run() override;
};

#endif // KELVTOOLAPPLYTHREAD_H
