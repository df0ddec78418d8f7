/*
 * Logs a request to leave the event loop, then gives the code to the handler if one is set,
 * otherwise to QCoreApplication::exit().
 */
#include "KelvExitHook.h"

#include "KelvLog.h"

#include <QCoreApplication>

KelvExitHook *KelvExitHook::getInstance()
{
    static KelvExitHook instance;
    return &instance;
}

void KelvExitHook::exit(int code)
{
    KelvLog::Instance()->LogEx(3, 0, "Leaving the event loop with code %d\n", code);
    if (m_handler) {
        m_handler(code);
        return;
    }
    QCoreApplication::exit(code);
}

void KelvExitHook::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}
