#ifndef KELVSWAPFINISHEEVENT_H
#define KELVSWAPFINISHEEVENT_H

#include "KelvCoreGlobal.h"

#include <QEvent>

// Posted by a memo's loader thread to the memo when a swap to or from disk is done.
class KELVCORE_EXPORT KelvSwapFinisheEvent : public QEvent
{
public:
    static constexpr QEvent::Type SwapFinished = QEvent::Type(QEvent::User + 10);

    KelvSwapFinisheEvent();
};

#endif // KELVSWAPFINISHEEVENT_H
