#ifndef KELVAPPLYACQUIREDEVENT_H
#define KELVAPPLYACQUIREDEVENT_H

#include "KelvCoreGlobal.h"

#include <QEvent>

// Posted by KelvToolApplyThread: the apply lock was acquired. Carries no data.
class KELVCORE_EXPORT KelvApplyAcquiredEvent : public QEvent
{
public:
    static constexpr int kType = 1011;

    KelvApplyAcquiredEvent();
};

#endif // KELVAPPLYACQUIREDEVENT_H
