#ifndef KELVSAFESTREAM_H
#define KELVSAFESTREAM_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

// Stream settings of every stored format, and readers of length-prefixed values that
// check the claimed length against what is left of the device before reading, so a
// crafted or truncated file allocates nothing big. A failed read leaves the stream's
// status at ReadPastEnd or ReadCorruptData and the value empty.
class KELVCORE_EXPORT KelvSafeStream
{
public:
    // Largest picture readImage accepts, in bytes of 32-bit pixels.
    static constexpr qint64 kMaxImageBytes = qint64(128) * 1024 * 1024;

    // The toolkit's 4.7 format: big-endian, every float as an 8-byte double.
    static void prepare(QDataStream &stream);

    // True when at least bytes more can be read; on a sequential device, whose rest is
    // unknown, when bytes stay within the memory budget.
    static bool fits(QDataStream &stream, qint64 bytes);
    // True when count items of at least itemSize bytes each fit in the rest.
    static bool countFits(QDataStream &stream, qint64 count, qint64 itemSize);

    // Largest coordinate a stored position or box may hold; beyond it, or not finite, a
    // number is damage, and rounding it to an integer would be undefined.
    static constexpr double kMaxCoordinate = 16777216.0;
    static bool isUsablePoint(const QPointF &point);
    static bool isUsableRect(const QRectF &rect);

    // Reads size raw bytes in pieces of at most 1 MiB, so that on a device of unknown
    // size memory grows only with the data that really arrives.
    static bool readChunked(QDataStream &stream, qint64 size, QByteArray &bytes);
    // Reads size raw bytes into the buffer that target gives, asking for it only when the
    // bytes are known to be there: at once on a device that says what is left (the caller
    // has checked that with fits), and on a pipe or socket only after they have all
    // arrived in pieces, so that a header claiming more than is sent buys no more memory
    // than what was sent. False with the stream's status set when the bytes fall short
    // or target gives no buffer; a buffer target gave stays the caller's.
    static bool readRawInto(QDataStream &stream, qint64 size, const std::function<char *()> &target);

    static bool readString(QDataStream &stream, QString &value);
    static bool readByteArray(QDataStream &stream, QByteArray &value);
    // The stream's picture form (a null marker, then PNG); refuses sizes above
    // kMaxImageBytes before decoding.
    static bool readImage(QDataStream &stream, QImage &value);
    // Sets the stream's status (keeping an earlier failure) and returns false.
    static bool fail(QDataStream &stream, QDataStream::Status status);

private:
    static constexpr qint64 kChunkBytes = qint64(1) << 20;
    // The stream's raw calls take int lengths: longer reads go in pieces of this.
    static constexpr qint64 kRawCallBytes = qint64(1) << 30;
    static bool peekLength(QDataStream &stream, quint32 &length);
    template<typename T>
    static bool readPrefixed(QDataStream &stream, quint32 length, T &value);
};

#endif // KELVSAFESTREAM_H
