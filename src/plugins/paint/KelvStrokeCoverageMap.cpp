/*
 * Keeps the coverage cells of a stroke's target. allocate() fills the buffer as untouched, and
 * after a stroke resetRect() clears an area, while resetPixels() visits just the pixels listed in
 * the undo picture, which is cheaper for a small stroke on a large layer. The two ways write
 * different values, but both are negative, and the sign is what marks a cell untouched. When the
 * allocation yields null, the resets do nothing.
 */
#include "KelvStrokeCoverageMap.h"

#include "KelvMemory.h"
#include "KelvSparsePicture.h"

#include <cstring>

namespace {

// memset repeats the byte, giving 0x9C9C or -25444 in a cell; a byte below 0x80 would give a cell
// that counts as touched.
constexpr int kUntouchedByte = 0x9C;

template <class Entry>
void resetEntries(const std::vector<Entry> &entries, qint16 *cells, int width, int height)
{
    for (const Entry &entry : entries) {
        const int x = positionX(entry.position), y = positionY(entry.position);
        // An entry outside the map is skipped; a too large x would otherwise land in a later row.
        if (x < width && y < height)
            cells[qint64(y) * width + x] = KelvStrokeCoverageMap::kResetCell;
    }
}

} // namespace

KelvStrokeCoverageMap::KelvStrokeCoverageMap(int width, int height)
    : m_width(width)
    , m_height(height)
{
    allocate();
}

KelvStrokeCoverageMap::~KelvStrokeCoverageMap()
{
    release();
}

void KelvStrokeCoverageMap::allocate()
{
    release();
    const qint64 bytes = qint64(m_width) * m_height * qint64(sizeof(qint16));
    m_data = reinterpret_cast<qint16 *>(KelvMemory::getInstance()->alloc(bytes));
    if (m_data)
        std::memset(m_data, kUntouchedByte, size_t(bytes));
}

void KelvStrokeCoverageMap::resetRect(QRect rect)
{
    rect &= QRect(0, 0, m_width, m_height);
    if (!m_data || rect.isEmpty())
        return;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(m_data + qint64(y) * m_width + rect.left(), kUntouchedByte, size_t(rect.width()) * sizeof(qint16));
}

void KelvStrokeCoverageMap::resetPixels(KelvSparsePicture *picture)
{
    if (!m_data)
        return;
    if (!picture) {
        std::memset(m_data, kUntouchedByte, size_t(m_width) * size_t(m_height) * sizeof(qint16));
        return;
    }
    switch (picture->getPixelWidth()) {
    case 1:
        resetEntries(*picture->getChannelData(), m_data, m_width, m_height);
        break;
    case 4:
        resetEntries(*picture->getData8bit(), m_data, m_width, m_height);
        break;
    case 8:
        resetEntries(*picture->getData16bit(), m_data, m_width, m_height);
        break;
    default:
        break;
    }
}

void KelvStrokeCoverageMap::release()
{
    if (m_data)
        KelvMemory::getInstance()->release(reinterpret_cast<unsigned char *>(m_data));
    // Lets release() run again, as allocate() and the destructor both call it.
    m_data = nullptr;
}
