#ifndef KELVREFUSINGHEAP_H
#define KELVREFUSINGHEAP_H

#include "KelvExitHook.h"
#include "KelvMemory.h"

#include <QList>

#include <cstdlib>

// While it lives, the allocator's heap grants `granted` requests and then refuses every
// request, its retries included, until the last resort has asked the program to end: one
// failed allocation as a machine out of memory gives it. The exit hook records the codes
// instead of ending the test's event loop. Both seams are given back on destruction.
class KelvRefusingHeap
{
public:
    explicit KelvRefusingHeap(int granted = 0)
        : m_granted(granted)
    {
        KelvExitHook::getInstance()->setHandler([this](int code) { exits << code; });
        KelvMemory::getInstance()->setHeap([this](size_t size) -> void * {
            if (m_granted > 0) {
                --m_granted;
                return malloc(size);
            }
            return exits.isEmpty() ? nullptr : malloc(size);
        });
    }
    ~KelvRefusingHeap()
    {
        KelvMemory::getInstance()->setHeap({});
        KelvExitHook::getInstance()->setHandler({});
    }

    KelvRefusingHeap(const KelvRefusingHeap &) = delete;
    KelvRefusingHeap &operator=(const KelvRefusingHeap &) = delete;

    QList<int> exits;

private:
    int m_granted;
};

#endif // KELVREFUSINGHEAP_H
