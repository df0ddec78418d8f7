/*
 * Turns a timer thread's ticks into the notice signal: start creates the thread with this object
 * as its argument, and event emits notice for each tick received.
 */
#include "KelvNotifier.h"

#include "KelvTimerThread.h"
#include "KelvTimerThreadEvent.h"

KelvNotifier::KelvNotifier(QObject *parent)
    : QObject(parent)
{
}

KelvNotifier::~KelvNotifier()
{
    end();
}

void KelvNotifier::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    if (m_thread)
        m_thread->setInterval(milliseconds);
}

void KelvNotifier::start()
{
    if (m_thread)
        return;
    m_thread = new KelvTimerThread(this);
    m_thread->setInterval(m_interval);
    m_thread->start();
}

void KelvNotifier::end()
{
    if (!m_thread)
        return;
    // Stopped before deletion; the null pointer then lets start create a new thread.
    m_thread->stop();
    delete m_thread;
    m_thread = nullptr;
}

bool KelvNotifier::event(QEvent *event)
{
    if (event->type() == KelvTimerThreadEvent::TimerThreadTick) {
        emit notice();
        return true;
    }
    return QObject::event(event);
}
