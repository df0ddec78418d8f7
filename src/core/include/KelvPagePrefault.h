#ifndef KELVPAGEPREFAULT_H
#define KELVPAGEPREFAULT_H

#include "KelvCoreGlobal.h"

#include <atomic>
#include <cstddef>
#include <thread>

// Fresh memory costs a page fault and the kernel's clearing of each page at first touch,
// which for a whole picture written in one pass (a decoder filling a new host buffer)
// is a large share of the work. While it lives, an object of this class has the kernel
// map a block's pages on a thread of its own, from the start onwards, so that the writer
// that follows mostly finds them ready. The contents are never written: the writer may
// fill the block at the same time. Blocks too small to be worth a thread, and systems
// that cannot map pages in advance, are left to fault as usual.
class KELVCORE_EXPORT KelvPagePrefault
{
public:
    KelvPagePrefault(void *block, size_t bytes);
    // Stops the mapping where it is and waits for the thread.
    ~KelvPagePrefault();

    // Whether a thread maps the block's pages.
    bool isActive() const { return m_thread.joinable(); }

    KelvPagePrefault(const KelvPagePrefault &) = delete;
    KelvPagePrefault &operator=(const KelvPagePrefault &) = delete;

private:
    void mapPages(char *start, size_t bytes);

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

#endif // KELVPAGEPREFAULT_H
