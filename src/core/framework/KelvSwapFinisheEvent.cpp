#include "KelvSwapFinisheEvent.h"

namespace {

// Registered once: each registration of a taken number reserves another one.
QEvent::Type registeredSwapFinished()
{
    static const int registered = QEvent::registerEventType(KelvSwapFinisheEvent::SwapFinished);
    Q_UNUSED(registered);
    return KelvSwapFinisheEvent::SwapFinished;
}

} // namespace

KelvSwapFinisheEvent::KelvSwapFinisheEvent()
    : QEvent(registeredSwapFinished())
{
}
