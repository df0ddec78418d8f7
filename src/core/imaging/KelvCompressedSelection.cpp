/*
 * Keeps a selection mask as runs of equal bytes: the constructor encodes the buffer once and books
 * the result with KelvMemory, and the destructor returns exactly what was booked. Each run is a
 * value byte and a big-endian 32-bit count, so 7 7 7 0 becomes 07 00000003 00 00000001, ten bytes.
 * decode() writes the runs back out and changes nothing stored, so it can be repeated.
 */
#include "KelvCompressedSelection.h"

#include "KelvMemory.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

constexpr int kRunBytes = 5; // value, then a 32-bit count
constexpr int kMaskType = 2;

// The end of the run starting at i; a count must fit its 32 bits.
qint64 runEnd(const unsigned char *buffer, qint64 i, qint64 size)
{
    const qint64 last = qMin(size, i + std::numeric_limits<qint32>::max());
    const unsigned char value = buffer[i];
    while (++i < last && buffer[i] == value) {
    }
    return i;
}

} // namespace

KelvCompressedSelection::KelvCompressedSelection(int type, QRectF boundBox, const unsigned char *buffer,
                                                 qint64 size, QSize canvas, bool displayFull)
    : m_type(type)
    , m_boundBox(boundBox)
    , m_size(canvas)
    , m_displayFull(displayFull)
{
    if (type != kMaskType || !buffer)
        return;
    m_runData = std::make_unique<QByteArray>(encode(buffer, size));
    // The budget takes no single booking above half of it; such a state is not booked.
    KelvMemory *memory = KelvMemory::getInstance();
    if (m_runData->size() <= memory->getBudget() / 2) {
        m_booked = m_runData->size();
        memory->takeAway(m_booked);
    }
}

KelvCompressedSelection::~KelvCompressedSelection()
{
    if (m_booked > 0)
        KelvMemory::getInstance()->returnBack(m_booked);
}

QByteArray KelvCompressedSelection::encode(const unsigned char *buffer, qint64 size)
{
    // A first pass counts the runs so that the array is allocated once at its exact size; both
    // passes must cut at runEnd(), or the writes would not fit it.
    qint64 runs = 0;
    for (qint64 i = 0; i < size; i = runEnd(buffer, i, size))
        ++runs;
    QByteArray data(qsizetype(runs * kRunBytes), Qt::Uninitialized);
    char *out = data.data();
    for (qint64 i = 0, next = 0; i < size; i = next) {
        next = runEnd(buffer, i, size);
        *out++ = char(buffer[i]);
        qToBigEndian(qint32(next - i), out);
        out += sizeof(qint32);
    }
    return data;
}

bool KelvCompressedSelection::decode(unsigned char *buffer, qint64 size) const
{
    if (!m_runData)
        return false;
    const char *in = m_runData->constData();
    const char *end = in + m_runData->size() / kRunBytes * kRunBytes;
    qint64 at = 0;
    for (; in < end && at < size; in += kRunBytes) {
        // A count is cut to the room left, and a negative one to zero, so memset stays inside the
        // buffer: with 3 bytes left, a run of 10 writes 3.
        const qint64 count = qBound(qint64(0), qint64(qFromBigEndian<qint32>(in + 1)), size - at);
        memset(buffer + at, quint8(in[0]), size_t(count));
        at += count;
    }
    return true;
}
