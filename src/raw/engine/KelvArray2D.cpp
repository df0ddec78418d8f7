#include "KelvArray2D.h"

#include <new>

bool KelvArray2D::allocate(int width, int height, bool clear)
{
    release();
    if (width < 0 || height < 0)
        return false;
    const size_t count = size_t(width) * size_t(height);
    // At least one element, so that an empty array of a valid size is not null.
    float *block = clear ? new (std::nothrow) float[count ? count : 1]() : new (std::nothrow) float[count ? count : 1];
    if (!block)
        return false;
    m_block.reset(block);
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
