#include "KelvMemory.h"

#include "KelvConfig.h"
#include "KelvExitHook.h"
#include "KelvGLTexturePool.h"
#include "KelvLog.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"
#include "KelvSystemMemory.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr int kHeapRetries = 10;
constexpr int kRetrySleepMs = 10;

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

constexpr size_t kHugePage = size_t(2) << 20;

// Pixel buffers are large and written soon after they are handed out: aligned to huge
// pages and marked for them, a 100 MB picture costs a few dozen page faults instead of
// tens of thousands. Both kinds of buffer go back through free().
void *heapAllocate(size_t bytes)
{
    if (bytes < kHugePage)
        return malloc(bytes);
    void *buffer = nullptr;
    if (posix_memalign(&buffer, kHugePage, bytes) != 0)
        return nullptr;
    madvise(buffer, bytes, MADV_HUGEPAGE);
    return buffer;
}

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

} // namespace

KelvMemory *KelvMemory::getInstance()
{
    static KelvMemory *instance = new KelvMemory; // lives until the process ends
    return instance;
}

KelvMemory::KelvMemory()
    : m_budget(KelvConfig::getInstance()->getMemoryLimit())
{
    // Whichever thread asks first, the allocator belongs to the GUI thread, so that
    // its shortage signal reaches the history there.
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

KelvMemory::~KelvMemory() = default;

qint64 KelvMemory::getUsed() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

void KelvMemory::setHeap(Heap heap)
{
    dropKeptBuffers();
    QMutexLocker lock(&m_mutex);
    m_heap = std::move(heap);
}

qint64 KelvMemory::getKeptBytes() const
{
    QMutexLocker lock(&m_mutex);
    qint64 bytes = 0;
    for (const auto &kept : m_kept)
        bytes += kept.second;
    return bytes;
}

void KelvMemory::dropKeptBuffers()
{
    std::vector<std::pair<void *, qint64>> dropped;
    {
        QMutexLocker lock(&m_mutex);
        dropped.swap(m_kept);
        for (const auto &kept : dropped)
            m_fromHeap.erase(kept.first);
    }
    for (const auto &kept : dropped)
        free(kept.first);
}

void KelvMemory::giveBackToSystem()
{
    dropKeptBuffers();
    KelvGLTexturePool::getInstance()->clear();
    malloc_trim(0);
}

bool KelvMemory::machineIsShort()
{
    const KelvMemoryStatus status = KelvSystemMemory::getInstance()->status();
    return status.availablePhysical < kFreeMemoryThreshold
           || status.availableVirtual < kFreeMemoryThreshold;
}

void KelvMemory::clearMemory()
{
    if (!machineIsShort())
        return;
    getInstance()->dropKeptBuffers();
    // Kept texture storage is the cheapest to give back (on the GL thread only).
    KelvGLTexturePool::getInstance()->clear();
    KelvMemoryRecovery::clearCurrentHistory();
}

void *KelvMemory::kelvMemset(void *buffer, int value, size_t count)
{
    return memset(buffer, value, count);
}

void *KelvMemory::askHeap(qint64 size)
{
    Heap heap;
    {
        QMutexLocker lock(&m_mutex);
        heap = m_heap;
        for (auto kept = m_kept.begin(); !heap && kept != m_kept.end(); ++kept) {
            if (kept->second == size) {
                void *buffer = kept->first;
                m_kept.erase(kept);
                return buffer;
            }
        }
    }
    const size_t bytes = size_t(qMax<qint64>(size, 1)); // never a zero-byte request
    if (heap)
        return heap(bytes);
    void *buffer = heapAllocate(bytes);
    if (buffer && size >= kSmallestKept) {
        QMutexLocker lock(&m_mutex);
        m_fromHeap.insert(buffer);
    }
    return buffer;
}

void *KelvMemory::allocWithRetries(qint64 size)
{
    void *buffer = askHeap(size);
    if (!buffer)
        dropKeptBuffers();
    for (int attempt = 0; !buffer && attempt < kHeapRetries; ++attempt) {
        KelvLog::Instance()->Log("Sleep to wait for memory release from other threads, require memory size:%s\n",
                                 number(size).constData());
        QThread::msleep(kRetrySleepMs);
        buffer = askHeap(size);
    }
    if (buffer)
        return buffer;
    KelvGLTexturePool::getInstance()->clear(); // given back along with the first recovery step
    if (KelvMemoryRecovery::clearCurrentHistory() && (buffer = askHeap(size)))
        return buffer;
    if (KelvMemoryRecovery::dropInactiveTextures() && (buffer = askHeap(size)))
        return buffer;
    return nullptr;
}

unsigned char *KelvMemory::alloc(qint64 size)
{
    if (size < 0)
        return nullptr;
    qint64 excess = 0;
    {
        QMutexLocker lock(&m_mutex);
        excess = m_used + size - m_budget;
    }
    // The history answers on the GUI thread, directly there, queued from a loader
    // thread; either way the allocation goes on.
    if (excess > 0) {
        dropKeptBuffers();
        emit memoryNotEnough(excess);
    }
    if (machineIsShort()) {
        dropKeptBuffers();
        KelvMemoryRecovery::clearCurrentHistory();
    }

    auto *buffer = static_cast<unsigned char *>(allocWithRetries(size));
    if (!buffer) {
        outOfMemory();
        return nullptr;
    }
    book(buffer, size);
    return buffer;
}

void KelvMemory::outOfMemory()
{
    auto lastResort = [] {
        KelvMessageSink::information(tr("Error"), tr("Out of Memory!"));
        KelvExitHook::getInstance()->exit(kOutOfMemoryExitCode);
    };
    if (onGuiThread())
        lastResort();
    else
        QMetaObject::invokeMethod(this, lastResort, Qt::QueuedConnection);
}

void KelvMemory::book(unsigned char *buffer, qint64 size)
{
    QMutexLocker lock(&m_mutex);
    m_bookings[buffer] = size;
    m_used += size;
    logBooking("Memory Allocation", size);
}

bool KelvMemory::release(unsigned char *buffer)
{
    if (!buffer)
        return false;
    std::vector<std::pair<void *, qint64>> dropped;
    {
        QMutexLocker lock(&m_mutex);
        qint64 size = 0;
        const auto booking = m_bookings.find(buffer);
        if (booking != m_bookings.end()) {
            size = booking->second;
            m_bookings.erase(booking);
            m_used -= size;
        }
        logBooking("Memory Release", size);
        qint64 kept = 0;
        for (const auto &entry : m_kept)
            kept += entry.second;
        if (!m_heap && m_fromHeap.count(buffer) && m_used + kept + size <= m_budget) {
            m_kept.emplace_back(buffer, size);
            // The oldest go first; all buffers here came from the real heap.
            while (int(m_kept.size()) > kKeptBuffers) {
                dropped.push_back(m_kept.front());
                m_fromHeap.erase(m_kept.front().first);
                m_kept.erase(m_kept.begin());
            }
        } else {
            m_fromHeap.erase(buffer);
            dropped.emplace_back(buffer, size);
        }
    }
    for (const auto &entry : dropped)
        free(entry.first);
    return true;
}

void KelvMemory::takeAway(qint64 size)
{
    qint64 excess = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (size > m_budget / 2)
            return;
        excess = m_used + size - m_budget;
    }
    if (excess > 0)
        emit memoryNotEnough(excess);
    QMutexLocker lock(&m_mutex);
    m_used += size;
    logBooking("Memory taken away", size);
}

void KelvMemory::returnBack(qint64 size)
{
    QMutexLocker lock(&m_mutex);
    m_used -= size;
    logBooking("Memory returned back", size);
}

// Called with the lock held, so that lines of two threads never interleave. Bookings
// come by the thousand: they go to the log file only.
void KelvMemory::logBooking(const char *what, qint64 size)
{
    KelvLog::Instance()->LogEx(KelvLog::ToFile, 0, "%s: Size(%s), Used(%s), Remain(%s)\n", what,
                               number(size).constData(), number(m_used).constData(),
                               number(m_budget - m_used).constData());
}
