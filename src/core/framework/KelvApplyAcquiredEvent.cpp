/*
 * Carries no data here beyond the event type obtained for kType.
 */
#include "KelvApplyAcquiredEvent.h"

#include "KelvRegisteredEventType.h"

KelvApplyAcquiredEvent::KelvApplyAcquiredEvent()
    : QEvent(kelvRegisteredEventType<kType>())
{
}
