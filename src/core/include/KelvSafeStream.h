#ifndef KELVSAFESTREAM_H
#define KELVSAFESTREAM_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QString>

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

    // True when at least bytes more can be read; unknown on sequential devices.
    static bool fits(QDataStream &stream, qint64 bytes);
    // True when count items of at least itemSize bytes each fit in the rest.
    static bool countFits(QDataStream &stream, qint64 count, qint64 itemSize);

    static bool readString(QDataStream &stream, QString &value);
    static bool readByteArray(QDataStream &stream, QByteArray &value);
    // The stream's picture form (a null marker, then PNG); refuses sizes above
    // kMaxImageBytes before decoding.
    static bool readImage(QDataStream &stream, QImage &value);
    // Sets the stream's status (keeping an earlier failure) and returns false.
    static bool fail(QDataStream &stream, QDataStream::Status status);

private:
    static bool peekLength(QDataStream &stream, quint32 &length);
};

#endif // KELVSAFESTREAM_H
