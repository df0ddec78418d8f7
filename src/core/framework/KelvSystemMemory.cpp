/*
 * Reports physical memory and address space, by default from /proc and the process's resource
 * limit. A provider set through setProvider() replaces these readings altogether. Values that
 * cannot be read come out as 0 and not as an error.
 */
#include "KelvSystemMemory.h"

#include <QFile>

#include <sys/resource.h>

namespace {

// A 47-bit user address space, what x86_64 Linux gives a process with no limit.
constexpr qint64 kUserAddressSpace = qint64(1) << 47;

// Reads "Key:   123 kB" lines of a /proc file into bytes; -1 when absent.
qint64 procValue(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        // The colon makes the whole key match, so "Mem" does not pick up "MemTotal:". For
        // "MemTotal:   16384 kB" the parts are "16384" and "kB", giving 16777216.
        if (!line.startsWith(key + ':'))
            continue;
        const QList<QByteArray> parts = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = parts.value(0).toLongLong(&ok);
        if (!ok)
            return -1;
        return parts.value(1) == "kB" ? value * 1024 : value;
    }
    return -1;
}

QByteArray readProc(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

KelvSystemMemory *KelvSystemMemory::getInstance()
{
    static KelvSystemMemory instance;
    return &instance;
}

KelvMemoryStatus KelvSystemMemory::status() const
{
    Provider provider;
    {
        // Only the copy is made under the lock; the provider runs after it is released, so it may
        // call setProvider() itself without a deadlock.
        QMutexLocker lock(&m_mutex);
        provider = m_provider;
    }
    return provider ? provider() : readSystemStatus();
}

void KelvSystemMemory::setProvider(Provider provider)
{
    QMutexLocker lock(&m_mutex);
    m_provider = std::move(provider);
}

KelvMemoryStatus KelvSystemMemory::readSystemStatus()
{
    KelvMemoryStatus status;
    const QByteArray meminfo = readProc("/proc/meminfo");
    status.totalPhysical = qMax<qint64>(0, procValue(meminfo, "MemTotal"));
    qint64 available = procValue(meminfo, "MemAvailable");
    // Kernels without MemAvailable still give MemFree, a lower figure since it leaves out
    // reclaimable cache.
    if (available < 0)
        available = procValue(meminfo, "MemFree");
    status.availablePhysical = qMax<qint64>(0, available);

    rlimit limit{};
    qint64 addressSpace = kUserAddressSpace;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        addressSpace = qMin<qint64>(addressSpace, qint64(limit.rlim_cur));
    const qint64 mapped = qMax<qint64>(0, procValue(readProc("/proc/self/status"), "VmSize"));
    status.totalVirtual = addressSpace;
    // Under a 4 GiB limit with 1 GiB mapped, 3 GiB is left.
    status.availableVirtual = qMax<qint64>(0, addressSpace - mapped);
    return status;
}
