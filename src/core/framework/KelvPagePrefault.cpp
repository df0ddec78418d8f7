#include "KelvPagePrefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {

// Below this a thread costs more than it saves.
constexpr size_t kPrefaultLeast = size_t(8) << 20;
// Pages are mapped a step at a time so that stopping does not wait for the whole block.
constexpr size_t kPrefaultStep = size_t(4) << 20;

} // namespace

KelvPagePrefault::KelvPagePrefault(void *block, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    if (!block || bytes < kPrefaultLeast)
        return;
    // The kernel takes whole pages: the partial ones at either end fault as usual.
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (uintptr_t(block) + page - 1) / page * page;
    const auto end = (uintptr_t(block) + bytes) / page * page;
    if (end <= begin)
        return;
    m_thread = std::thread(&KelvPagePrefault::mapPages, this, reinterpret_cast<char *>(begin), size_t(end - begin));
#else
    Q_UNUSED(block)
    Q_UNUSED(bytes)
#endif
}

KelvPagePrefault::~KelvPagePrefault()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void KelvPagePrefault::mapPages(char *start, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    for (size_t done = 0; done < bytes && !m_stop; done += kPrefaultStep) {
        // A kernel without the advice refuses the first step; the writer then faults as usual.
        if (madvise(start + done, std::min(kPrefaultStep, bytes - done), MADV_POPULATE_WRITE) != 0)
            return;
    }
#else
    Q_UNUSED(start)
    Q_UNUSED(bytes)
#endif
}
