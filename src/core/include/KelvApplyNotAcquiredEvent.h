#ifndef KELVAPPLYNOTACQUIREDEVENT_H
#define KELVAPPLYNOTACQUIREDEVENT_H

#include "KelvCoreGlobal.h"

#include <QEvent>

// Posted by KelvToolApplyThread: the apply lock was busy. Carries no data.
class KELVCORE_EXPORT KelvApplyNotAcquiredEvent : public QEvent
{
public:
    static constexpr int kType = 1012;

    KelvApplyNotAcquiredEvent();
};

#endif // KELVAPPLYNOTACQUIREDEVENT_H
