#ifndef KELVTOOLCLOCK_H
#define KELVTOOLCLOCK_H

#include <QtGlobal>

#include <functional>

// The clock a selection tool times its clicks and steps by: milliseconds of a monotonic
// clock, replaceable so that tests can step time themselves.
class KelvToolClock
{
public:
    using Source = std::function<qint64()>;

    KelvToolClock();

    qint64 now() const { return m_source(); }
    // An empty source restores the monotonic clock.
    void setSource(Source source);

    // Milliseconds since the process first asked.
    static qint64 monotonic();

private:
    Source m_source;
};

#endif // KELVTOOLCLOCK_H
