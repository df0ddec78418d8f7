/*
 * Tries a process-wide lock once, without waiting, and posts the thread's parent an event for the
 * outcome. The lock is freed right after the post, so it isn't held while the receiver works.
 */
#include "KelvToolApplyThread.h"

#include "KelvApplyAcquiredEvent.h"
#include "KelvApplyNotAcquiredEvent.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

QMutex &applyLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

KelvToolApplyThread::KelvToolApplyThread(QObject *parent)
    : QThread(parent)
{
}

void KelvToolApplyThread::run()
{
    QObject *target = parent();
    if (applyLock().tryLock()) {
        if (target)
            QCoreApplication::postEvent(target, new KelvApplyAcquiredEvent);
        applyLock().unlock();
    } else if (target) {
        QCoreApplication::postEvent(target, new KelvApplyNotAcquiredEvent);
    }
}
