/*
 * Supplies milliseconds from a swappable function; the constructor and setSource both leave it
 * callable, so now() needs no check.
 */
#include "KelvToolClock.h"

#include <QElapsedTimer>

KelvToolClock::KelvToolClock()
    : m_source(monotonic)
{
}

void KelvToolClock::setSource(Source source)
{
    m_source = source ? std::move(source) : Source(monotonic);
}

qint64 KelvToolClock::monotonic()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
