/*
 * Carries no data here beyond the event type obtained for kType.
 */
#include "KelvApplyNotAcquiredEvent.h"

#include "KelvRegisteredEventType.h"

KelvApplyNotAcquiredEvent::KelvApplyNotAcquiredEvent()
    : QEvent(kelvRegisteredEventType<kType>())
{
}
