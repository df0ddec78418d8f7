/*
 * Posts a tick event to the parent at once and then after each interval, until stop() sets the
 * flag and wakes the loop.
 */
#include "KelvTimerThread.h"

#include "KelvTimerThreadEvent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

KelvTimerThread::KelvTimerThread(QObject *parent)
    : QThread(parent)
    , m_receiver(parent)
{
}

KelvTimerThread::~KelvTimerThread()
{
    stop();
}

void KelvTimerThread::stop()
{
    setStopping(true);
    if (QThread::currentThread() == this)
        return; // the loop sees the flag as soon as control returns to it
    wait();
    // Cleared after the loop has ended, so that the thread can be started again.
    setStopping(false);
}

void KelvTimerThread::setStopping(bool stopping)
{
    QMutexLocker lock(&m_mutex);
    m_stopping = stopping;
    m_wake.wakeAll();
}

void KelvTimerThread::onTimeout()
{
    postTick();
}

void KelvTimerThread::postTick()
{
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, new KelvTimerThreadEvent);
}

void KelvTimerThread::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stopping) {
        postTick();
        // The wait gives up m_mutex while it sleeps; otherwise setStopping() could not get in.
        m_wake.wait(&m_mutex, QDeadlineTimer(qMax(0, m_interval.load())));
    }
}
