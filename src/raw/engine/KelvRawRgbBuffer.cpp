/*
 * Allocates three planes as one block and records their size only on success.
 */
#include "KelvRawRgbBuffer.h"

#include <limits>

KelvRawRgbBuffer::KelvRawRgbBuffer(int width, int height)
{
    allocate(width, height);
}

bool KelvRawRgbBuffer::allocate(int width, int height)
{
    m_block.release();
    m_width = m_height = 0;
    // Keeps 3 * height within a 32-bit int: 715827882 passes, 715827883 fails.
    if (width < 0 || height < 0 || height > std::numeric_limits<int>::max() / 3)
        return false;
    if (!m_block.allocate(width, 3 * height, true))
        return false;
    m_width = width;
    m_height = height;
    return true;
}
