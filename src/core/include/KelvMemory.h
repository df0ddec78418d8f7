#ifndef KELVMEMORY_H
#define KELVMEMORY_H

#include "KelvCoreGlobal.h"

#include <QMutex>
#include <QObject>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The tracked allocator for every large pixel buffer. Each buffer is booked against
// the budget of KelvConfig; going over the budget asks the undo history to give
// memory back, a machine short of memory loses the current undo history, and a heap
// that refuses is waited for, then relieved, and as a last resort the program ends.
// Sizes are 64-bit throughout, so pictures of several gigabytes are booked exactly.
class KELVCORE_EXPORT KelvMemory : public QObject
{
    Q_OBJECT

public:
    using Heap = std::function<void *(size_t)>;

    static KelvMemory *getInstance();
    ~KelvMemory() override;

    // A new uninitialised buffer, booked; null only after the last resort.
    unsigned char *alloc(qint64 size);
    // Frees any buffer from alloc; false only for null.
    bool release(unsigned char *buffer);
    // Books memory taken elsewhere; ignored above half the budget.
    void takeAway(qint64 size);
    void returnBack(qint64 size);
    // The low-memory check for callers that allocate elsewhere (texture uploads).
    static void clearMemory();
    static void *kelvMemset(void *buffer, int value, size_t count);

    qint64 getUsed() const;
    qint64 getBudget() const { return m_budget; }

    // Below this much free physical memory or address space, the history goes.
    static constexpr qint64 kFreeMemoryThreshold = qint64(300) << 20;
    // The exit code of the last resort: the program did not end normally.
    static constexpr int kOutOfMemoryExitCode = 3;

    // Tests replace the heap to make it refuse; an empty heap restores malloc. Kept
    // buffers are dropped.
    void setHeap(Heap heap);

    // Freed buffers of kSmallestKept bytes or more from the heap are kept, at most
    // kKeptBuffers of them and never past the budget with what is in use, for the next
    // request of the same size: on this kind of machine the first touch of fresh pages
    // costs more than the work done in them, and pictures of one size come and go.
    // Dropped when the machine or the budget runs short and before the heap is retried.
    static constexpr qint64 kSmallestKept = qint64(2) << 20;
    static constexpr int kKeptBuffers = 2;
    qint64 getKeptBytes() const;
    void dropKeptBuffers();
    // Once no document holds pixels (Close Current Document): the kept buffers and the
    // kept texture storage go, and the heap gives its free memory back to the system,
    // so that a closed picture stays no part of the program's resident size. GUI thread,
    // with the process's GL context current.
    void giveBackToSystem();

signals:
    void memoryNotEnough(qint64 excess);

private:
    KelvMemory();

    static bool machineIsShort();
    void *askHeap(qint64 size);
    void *allocWithRetries(qint64 size);
    void outOfMemory();
    void book(unsigned char *buffer, qint64 size);
    void logBooking(const char *what, qint64 size);

    mutable QMutex m_mutex; // guards the bookings, the used figure and their log lines
    qint64 m_used = 0;
    qint64 m_budget = 0;
    std::unordered_map<const void *, qint64> m_bookings;
    Heap m_heap;
    std::vector<std::pair<void *, qint64>> m_kept; // oldest first
    std::unordered_set<const void *> m_fromHeap;   // large buffers the real heap gave

};

#endif // KELVMEMORY_H
