#include "KelvSafeStream.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace {
constexpr quint32 kNullLength = 0xFFFFFFFF;
}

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
    return device->isSequential() || bytes <= device->bytesAvailable();
}

bool KelvSafeStream::countFits(QDataStream &stream, qint64 count, qint64 itemSize)
{
    return count >= 0 && itemSize > 0 && count <= std::numeric_limits<qint64>::max() / itemSize
           && fits(stream, count * itemSize);
}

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
    length = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(raw)
                                                          : qFromLittleEndian<quint32>(raw);
    return true;
}

bool KelvSafeStream::readString(QDataStream &stream, QString &value)
{
    value.clear();
    quint32 length = 0;
    if (!peekLength(stream, length))
        return false;
    if (length != kNullLength) {
        if (length % 2 != 0)
            return fail(stream, QDataStream::ReadCorruptData);
        if (!fits(stream, qint64(length) + 4))
            return fail(stream, QDataStream::ReadPastEnd);
    }
    stream >> value;
    return stream.status() == QDataStream::Ok;
}

bool KelvSafeStream::readByteArray(QDataStream &stream, QByteArray &value)
{
    value.clear();
    quint32 length = 0;
    if (!peekLength(stream, length))
        return false;
    if (length != kNullLength && !fits(stream, qint64(length) + 4))
        return fail(stream, QDataStream::ReadPastEnd);
    stream >> value;
    return stream.status() == QDataStream::Ok;
}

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
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * size.height() > kMaxImageBytes / 4)
        return fail(stream, QDataStream::ReadCorruptData);
    if (!reader.read(&value)) {
        value = QImage();
        return fail(stream, QDataStream::ReadCorruptData);
    }
    return true;
}
