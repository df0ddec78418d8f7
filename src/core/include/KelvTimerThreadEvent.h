#ifndef KELVTIMERTHREADEVENT_H
#define KELVTIMERTHREADEVENT_H

#include "KelvCoreGlobal.h"

#include <QEvent>

// One tick of a KelvTimerThread, posted to the thread object's parent.
class KELVCORE_EXPORT KelvTimerThreadEvent : public QEvent
{
public:
    static constexpr QEvent::Type TimerThreadTick = QEvent::Type(1013);

    KelvTimerThreadEvent();
};

#endif // KELVTIMERTHREADEVENT_H
