#ifndef KELVSYSTEMMEMORY_H
#define KELVSYSTEMMEMORY_H

#include "KelvCoreGlobal.h"

#include <QMutex>
#include <QtGlobal>
#include <functional>

// What the machine and the process have left, in bytes.
struct KelvMemoryStatus {
    qint64 totalPhysical = 0;
    qint64 availablePhysical = 0;
    qint64 totalVirtual = 0;      // the process's address-space limit
    qint64 availableVirtual = 0;  // that limit less what the process has mapped
};

// The one provider of the system memory status. Tests replace it to simulate
// shortage without touching the machine.
class KELVCORE_EXPORT KelvSystemMemory
{
public:
    using Provider = std::function<KelvMemoryStatus()>;

    static KelvSystemMemory *getInstance();

    KelvMemoryStatus status() const;
    // An empty provider restores the reading of the real system.
    void setProvider(Provider provider);

    // The real system: /proc/meminfo and the address-space limit of the process.
    static KelvMemoryStatus readSystemStatus();

private:
    KelvSystemMemory() = default;
    mutable QMutex m_mutex; // the allocator asks from swap threads too
    Provider m_provider;
};

#endif // KELVSYSTEMMEMORY_H
