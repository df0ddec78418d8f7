#ifndef KELVARRAY2D_H
#define KELVARRAY2D_H

#include "KelvRawGlobal.h"

#include <cstddef>
#include <memory>
#include <vector>

// Frees a block of KelvArray2D: from malloc, or a mapping of `mappedBytes`.
struct KELVRAW_EXPORT KelvArray2DFree
{
    size_t mappedBytes = 0;
    void operator()(float *block) const;
};

// A float array of width x height held as one block with a table of row pointers, so that
// parallel loops over rows address whole rows directly. Empty until allocated.
class KELVRAW_EXPORT KelvArray2D
{
public:
    KelvArray2D() = default;
    KelvArray2D(const KelvArray2D &) = delete;
    KelvArray2D &operator=(const KelvArray2D &) = delete;

    // Replaces the contents with width x height floats, set to 0 when `clear` is true and
    // left unset otherwise. False, and an empty array, when the memory cannot be had or a
    // size is negative.
    bool allocate(int width, int height, bool clear);
    void release();

    bool isNull() const { return !m_block; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    float *operator[](int row) { return m_rows[size_t(row)]; }
    const float *operator[](int row) const { return m_rows[size_t(row)]; }
    // The table of height row pointers.
    float *const *rows() const { return m_rows.data(); }
    float *data() { return m_block.get(); }
    const float *data() const { return m_block.get(); }
    size_t size() const { return size_t(m_width) * size_t(m_height); }

    // Asks for huge pages for the whole pages inside a large block of `bytes` at `block`:
    // first writes to a block of hundreds of megabytes otherwise cost a page fault every
    // 4 KiB. Nothing happens for small blocks or where the system has no such advice.
    static void adviseHugePages(void *block, size_t bytes);

private:
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<float, KelvArray2DFree> m_block;
    std::vector<float *> m_rows;
};

#endif // KELVARRAY2D_H
