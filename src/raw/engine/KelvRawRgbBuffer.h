#ifndef KELVRAWRGBBUFFER_H
#define KELVRAWRGBBUFFER_H

#include "KelvArray2D.h"
#include "KelvRawGlobal.h"

// Three float planes of equal size (0 red, 1 green, 2 blue) in one block, each with a table
// of row pointers: the developed picture of the raw source, linear, on the 0 to 65535
// scale and possibly a little outside it.
class KELVRAW_EXPORT KelvRawRgbBuffer
{
public:
    KelvRawRgbBuffer() = default;
    // A cleared buffer of width x height; isNull() when the memory cannot be had.
    KelvRawRgbBuffer(int width, int height);
    KelvRawRgbBuffer(const KelvRawRgbBuffer &) = delete;
    KelvRawRgbBuffer &operator=(const KelvRawRgbBuffer &) = delete;

    // Replaces the planes with cleared ones of width x height; false, and an empty
    // buffer, when the memory cannot be had or a size is negative.
    bool allocate(int width, int height);

    bool isNull() const { return m_block.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row `row` of plane `plane`.
    float *row(int plane, int row) { return m_block[plane * m_height + row]; }
    const float *row(int plane, int row) const { return m_block[plane * m_height + row]; }
    // The row table of a plane: height pointers.
    float *const *rows(int plane) { return m_block.rows() + size_t(plane) * size_t(m_height); }
    const float *const *rows(int plane) const { return m_block.rows() + size_t(plane) * size_t(m_height); }

private:
    int m_width = 0;
    int m_height = 0;
    // The planes one after another: 3 x height rows of width.
    KelvArray2D m_block;
};

#endif // KELVRAWRGBBUFFER_H
