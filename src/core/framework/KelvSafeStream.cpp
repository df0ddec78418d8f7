/*
 * Reads length-prefixed values, raw blocks and images from a QDataStream without letting a false
 * length cause a huge allocation. Readers first check the stream's status, then test the claimed
 * size with fits(), and only then allocate. Devices that cannot report what is left are read in
 * pieces instead. Failures go through fail(), which leaves the error in the stream, so later reads
 * on it stop at their status check.
 */
#include "KelvSafeStream.h"

#include "KelvMemory.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr quint32 kNullLength = 0xFFFFFFFF;
}

// Version, byte order and precision together fix the byte layout, so writer and reader must both
// be prepared this way.
void KelvSafeStream::prepare(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_7);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool KelvSafeStream::fits(QDataStream &stream, qint64 bytes)
{
    QIODevice *device = stream.device();
    if (!device || bytes < 0)
        return false;
    // A pipe or socket cannot say what is left: nothing bigger than the memory budget
    // is worth allocating for it.
    if (device->isSequential())
        return bytes <= KelvMemory::getInstance()->getBudget();
    return bytes <= device->bytesAvailable();
}

// Dividing first keeps the product from overflowing: with itemSize 8 the largest count let through
// is 2^60 - 1, as 2^60 * 8 would be 2^63, one past the qint64 range.
bool KelvSafeStream::countFits(QDataStream &stream, qint64 count, qint64 itemSize)
{
    return count >= 0 && itemSize > 0 && count <= std::numeric_limits<qint64>::max() / itemSize
           && fits(stream, count * itemSize);
}

bool KelvSafeStream::isUsablePoint(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && std::abs(point.x()) <= kMaxCoordinate
           && std::abs(point.y()) <= kMaxCoordinate;
}

// Testing the bottom right corner also catches a rectangle that starts within range but is too
// wide or too high.
bool KelvSafeStream::isUsableRect(const QRectF &rect)
{
    return isUsablePoint(rect.topLeft()) && isUsablePoint(rect.bottomRight());
}

// Returns false so that a reader can set the status and leave in one statement. QDataStream keeps
// the first error set, so a later call does not hide the original cause.
bool KelvSafeStream::fail(QDataStream &stream, QDataStream::Status status)
{
    stream.setStatus(status);
    return false;
}

// Reads the 32-bit length before a string or byte array without consuming it, so the
// toolkit's own reader can take the value once the length is known to fit.
bool KelvSafeStream::peekLength(QDataStream &stream, quint32 &length)
{
    if (stream.status() != QDataStream::Ok || !stream.device())
        return false;
    uchar raw[4];
    if (stream.device()->peek(reinterpret_cast<char *>(raw), 4) != 4)
        return fail(stream, QDataStream::ReadPastEnd);
    // peek() bypasses the stream's own conversion, so the byte order is applied here: 00 00 00 08
    // is 8 in big endian but 134217728 in little endian.
    length = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(raw)
                                                          : qFromLittleEndian<quint32>(raw);
    return true;
}

// Grows bytes by at most kChunkBytes per pass, so memory follows the data that really arrives and
// not the claimed size. On failure bytes is left empty.
bool KelvSafeStream::readChunked(QDataStream &stream, qint64 size, QByteArray &bytes)
{
    bytes.clear();
    if (stream.status() != QDataStream::Ok)
        return false;
    if (!fits(stream, size) || size > std::numeric_limits<int>::max())
        return fail(stream, QDataStream::ReadCorruptData);
    while (bytes.size() < size) {
        const int before = int(bytes.size());
        const int wanted = int(qMin(kChunkBytes, size - before));
        bytes.resize(before + wanted);
        const int got = stream.readRawData(bytes.data() + before, wanted);
        if (got <= 0) {
            bytes.clear();
            return fail(stream, QDataStream::ReadPastEnd);
        }
        // A read may deliver less than asked for; the unused tail is cut off and the next pass
        // asks for the rest.
        bytes.resize(before + got);
    }
    return true;
}

// target() must return room for at least size bytes, or null to refuse. For a sequential device it
// is called only after all the data has arrived; otherwise it is called first and the data goes
// straight into its buffer, which is left partly filled if the stream ends early.
bool KelvSafeStream::readRawInto(QDataStream &stream, qint64 size, const std::function<char *()> &target)
{
    if (stream.status() != QDataStream::Ok || !stream.device())
        return false;
    if (stream.device()->isSequential()) {
        QByteArray bytes;
        if (!readChunked(stream, size, bytes))
            return false;
        char *buffer = target();
        if (!buffer)
            return fail(stream, QDataStream::ReadCorruptData);
        memcpy(buffer, bytes.constData(), size_t(size));
        return true;
    }
    char *buffer = target();
    if (!buffer)
        return fail(stream, QDataStream::ReadCorruptData);
    for (qint64 done = 0; done < size; done += kRawCallBytes) {
        const int length = int(qMin(kRawCallBytes, size - done));
        if (stream.readRawData(buffer + done, length) != length)
            return fail(stream, QDataStream::ReadPastEnd);
    }
    return true;
}

// Expects peekLength() to have succeeded just before: the device is then known to exist, and the
// prefix is still unread for the toolkit to consume.
template<typename T>
bool KelvSafeStream::readPrefixed(QDataStream &stream, quint32 length, T &value)
{
    // A null value has no data after its prefix, so its length must not be used as a byte count.
    if (length == kNullLength || !stream.device()->isSequential()) {
        stream >> value;
        return stream.status() == QDataStream::Ok;
    }
    // Taken in pieces with its length prefix, then read through the toolkit from the copy:
    // a lying length costs no more memory than the data really sent.
    QByteArray prefixed;
    // Widened before adding the 4 prefix bytes, since a length near 2^32 would wrap in 32 bits. A
    // length of 10 takes 14 bytes.
    if (!readChunked(stream, qint64(length) + 4, prefixed))
        return false;
    QDataStream copy(prefixed);
    // The copy starts with default settings and would misread the prefix if the stream uses
    // another byte order.
    copy.setVersion(stream.version());
    copy.setByteOrder(stream.byteOrder());
    copy >> value;
    if (copy.status() != QDataStream::Ok) {
        value = T();
        return fail(stream, copy.status());
    }
    return true;
}

bool KelvSafeStream::readString(QDataStream &stream, QString &value)
{
    value.clear();
    quint32 length = 0;
    if (!peekLength(stream, length))
        return false;
    if (length != kNullLength) {
        // QString data is UTF-16, two bytes a unit, so an odd length cannot be right.
        if (length % 2 != 0)
            return fail(stream, QDataStream::ReadCorruptData);
        if (!fits(stream, qint64(length) + 4))
            return fail(stream, QDataStream::ReadPastEnd);
    }
    return readPrefixed(stream, length, value);
}

bool KelvSafeStream::readByteArray(QDataStream &stream, QByteArray &value)
{
    value.clear();
    quint32 length = 0;
    if (!peekLength(stream, length))
        return false;
    if (length != kNullLength && !fits(stream, qint64(length) + 4))
        return fail(stream, QDataStream::ReadPastEnd);
    return readPrefixed(stream, length, value);
}

// A marker of 0 stands for a null image and counts as success; any other value is followed by PNG
// data, read directly from the device behind the stream.
bool KelvSafeStream::readImage(QDataStream &stream, QImage &value)
{
    value = QImage();
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (marker == 0)
        return true;

    QImageReader reader(stream.device(), "png");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // The dimensions are checked before read() decodes the pixels, counting 4 bytes for each. The
    // product is taken in 64 bits because 65536 x 65536 already overflows an int.
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * size.height() > kMaxImageBytes / 4)
        return fail(stream, QDataStream::ReadCorruptData);
    if (!reader.read(&value)) {
        value = QImage();
        return fail(stream, QDataStream::ReadCorruptData);
    }
    return true;
}
