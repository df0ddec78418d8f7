#include "KelvArray2D.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Blocks from this size on are mapped on their own and asked for huge pages: a plane of a
// 24 MP picture otherwise costs tens of thousands of page faults when first written.
constexpr size_t kMappedFrom = size_t(8) << 20;

// A zero-filled mapping of `bytes`, or null.
float *mapBlock(size_t bytes)
{
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<float *>(block);
}

} // namespace

void KelvArray2D::adviseHugePages(void *block, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (!block || bytes < kMappedFrom)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(block) + page - 1) / page * page;
    const uintptr_t end = (uintptr_t(block) + bytes) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(block);
    Q_UNUSED(bytes);
#endif
}

void KelvArray2DFree::operator()(float *block) const
{
    if (mappedBytes)
        munmap(block, mappedBytes);
    else
        std::free(block);
}

bool KelvArray2D::allocate(int width, int height, bool clear)
{
    release();
    if (width < 0 || height < 0)
        return false;
    const size_t count = size_t(width) * size_t(height);
    // At least one element, so that an empty array of a valid size is not null.
    const size_t bytes = (count ? count : 1) * sizeof(float);
    const bool mapped = bytes >= kMappedFrom;
    float *block = mapped ? mapBlock(bytes)
                          : static_cast<float *>(clear ? std::calloc(1, bytes) : std::malloc(bytes));
    if (!block)
        return false;
    m_block = std::unique_ptr<float, KelvArray2DFree>(block, KelvArray2DFree{mapped ? bytes : 0});
    try {
        m_rows.resize(size_t(height));
    } catch (const std::bad_alloc &) {
        release();
        return false;
    }
    for (int row = 0; row < height; ++row)
        m_rows[size_t(row)] = block + size_t(row) * size_t(width);
    m_width = width;
    m_height = height;
    return true;
}

void KelvArray2D::release()
{
    m_block.reset();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_width = 0;
    m_height = 0;
}
