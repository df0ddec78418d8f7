#ifndef KELVEXITHOOK_H
#define KELVEXITHOOK_H

#include "KelvCoreGlobal.h"

#include <functional>

// The one way a fatal path ends the event loop. Tests replace the action to
// observe the exit code instead of losing the test process's loop.
class KELVCORE_EXPORT KelvExitHook
{
public:
    using Handler = std::function<void(int)>;

    static KelvExitHook *getInstance();

    // Ends the event loop with the given code (or hands the code to the handler).
    void exit(int code);
    // An empty handler restores the default action.
    void setHandler(Handler handler);

private:
    KelvExitHook() = default;
    Handler m_handler;
};

#endif // KELVEXITHOOK_H
