#include "KelvTimerThreadEvent.h"

namespace {

// Registered once: each registration of a taken number reserves another one, so
// registering per event would use up the process's custom event types.
QEvent::Type registeredTick()
{
    static const int registered = QEvent::registerEventType(KelvTimerThreadEvent::TimerThreadTick);
    Q_UNUSED(registered);
    return KelvTimerThreadEvent::TimerThreadTick;
}

} // namespace

KelvTimerThreadEvent::KelvTimerThreadEvent()
    : QEvent(registeredTick())
{
}
