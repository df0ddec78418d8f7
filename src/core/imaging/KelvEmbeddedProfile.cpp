/*
 * Finds the ICC colour profile stored in an image file and returns its bytes, or an empty array
 * when there is none or the data is malformed. Both read() overloads choose the parser by the
 * leading signature: JPEG and PNG are walked piece by piece up to the picture data, and other
 * files go through fromToolkit(), which has Qt decode them from the path. Each way holds the
 * result to kMaxProfileBytes.
 */
#include "KelvEmbeddedProfile.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <map>

namespace {

// Profiles sit before the picture data; no valid file needs more to find them.
constexpr qint64 kMaxHeaderBytes = qint64(64) << 20;
const char kIccMarker[] = "ICC_PROFILE";
constexpr int kIccMarkerSize = 12; // with its terminating zero
constexpr uchar kApp2 = 0xE2;

// Inflates a zlib stream, giving up past the profile limit.
QByteArray inflateBounded(const char *data, qint64 size)
{
    z_stream zs = {};
    if (inflateInit(&zs) != Z_OK)
        return {};
    QByteArray out;
    char chunk[16384];
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    zs.avail_in = uInt(size);
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(chunk);
        zs.avail_out = sizeof chunk;
        status = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, int(sizeof chunk - zs.avail_out));
        // With the input used up and room left in the chunk, a stream that has not ended is
        // truncated, and another round would bring nothing. A full chunk is different: more output
        // may still be waiting, so the loop goes on.
        if (out.size() > KelvEmbeddedProfile::kMaxProfileBytes || (status == Z_OK && zs.avail_in == 0
                                                                   && zs.avail_out != 0))
            status = Z_DATA_ERROR;
    }
    inflateEnd(&zs);
    return status == Z_STREAM_END ? out : QByteArray();
}

bool isJpeg(const QByteArray &file)
{
    return file.size() >= 2 && uchar(file[0]) == 0xFF && uchar(file[1]) == 0xD8;
}

bool isPng(const QByteArray &file)
{
    return file.startsWith("\x89PNG\r\n\x1a\n");
}

} // namespace

QByteArray KelvEmbeddedProfile::fromJpeg(const QByteArray &file)
{
    if (!isJpeg(file))
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    const qint64 size = file.size();
    std::map<int, QByteArray> parts; // by sequence number, from 1
    int declaredCount = 0;
    qint64 total = 0;
    qint64 at = 2;
    while (at + 4 <= size && bytes[at] == 0xFF) {
        const uchar marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them, so just their two bytes are
        // skipped.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // the picture data starts: no profile follows
            break;
        // The length counts its own two bytes but not the marker: a length of 16 leaves 14 bytes
        // of content, and the next marker is 18 bytes on.
        const int length = (bytes[at + 2] << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > size)
            return {};
        const uchar *segment = bytes + at + 4;
        const int segmentSize = length - 2;
        if (marker == kApp2 && segmentSize > kIccMarkerSize + 2
            && memcmp(segment, kIccMarker, kIccMarkerSize) == 0) {
            const int sequence = segment[kIccMarkerSize];
            const int count = segment[kIccMarkerSize + 1];
            // A large profile is split over several segments, each holding its number and the
            // total. A number outside 1 to the total, a changed total or a repeated number
            // discards the whole profile.
            if (sequence < 1 || sequence > count || (declaredCount && count != declaredCount)
                || parts.count(sequence))
                return {};
            declaredCount = count;
            const int partSize = segmentSize - kIccMarkerSize - 2;
            total += partSize;
            if (total > kMaxProfileBytes)
                return {};
            parts[sequence] = QByteArray(reinterpret_cast<const char *>(segment) + kIccMarkerSize + 2, partSize);
        }
        at += 2 + length;
    }
    // The numbers are distinct and lie within 1 to the count, so equal sizes prove that no part is
    // missing. The map then yields them in order, even if the file stores 2 before 1.
    if (!declaredCount || int(parts.size()) != declaredCount)
        return {};
    QByteArray profile;
    for (const auto &part : parts)
        profile += part.second;
    return profile;
}

QByteArray KelvEmbeddedProfile::fromPng(const QByteArray &file)
{
    if (!isPng(file))
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    const qint64 size = file.size();
    qint64 at = 8;
    while (at + 12 <= size) {
        const qint64 length = qFromBigEndian<quint32>(bytes + at);
        const QByteArray type(reinterpret_cast<const char *>(bytes) + at + 4, 4);
        // The 12 bytes are the chunk's length, type and checksum. The loop condition keeps the
        // right side from going negative.
        if (length > size - at - 12)
            return {};
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "iCCP") {
            // A name of 1 to 79 bytes, its zero, the compression method 0, then zlib data.
            const char *data = file.constData() + at + 8;
            // A name without its zero in this window gives -1 and is refused by the next test.
            const int nameEnd = int(QByteArray::fromRawData(data, int(qMin<qint64>(length, 81))).indexOf('\0'));
            if (nameEnd < 1 || nameEnd + 2 > length || data[nameEnd + 1] != 0)
                return {};
            return inflateBounded(data + nameEnd + 2, length - nameEnd - 2);
        }
        at += 12 + length;
    }
    return {};
}

QByteArray KelvEmbeddedProfile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Peeking leaves the file position at 0, so the read below still starts with the signature.
    const QByteArray head = file.peek(8);
    if (isJpeg(head) || isPng(head)) {
        const QByteArray bytes = file.read(kMaxHeaderBytes);
        return isJpeg(bytes) ? fromJpeg(bytes) : fromPng(bytes);
    }
    file.close();
    return fromToolkit(path);
}

QByteArray KelvEmbeddedProfile::read(const QByteArray &file, const QString &path)
{
    if (!isJpeg(file) && !isPng(file))
        return fromToolkit(path);
    // The part a read from the file looks at, without a copy.
    const QByteArray head = QByteArray::fromRawData(file.constData(), int(qMin<qint64>(file.size(), kMaxHeaderBytes)));
    // head shares the caller's bytes and must not outlive them; the parsers return data of their
    // own.
    return isJpeg(head) ? fromJpeg(head) : fromPng(head);
}

QByteArray KelvEmbeddedProfile::fromToolkit(const QString &path)
{
    const QByteArray format = QImageReader::imageFormat(path);
    if (format != "tiff" && format != "webp")
        return {};
    QImageReader reader(path, format);
    // The whole picture is decoded just to reach its colour space; a failed read gives a null
    // image and so an empty profile.
    const QImage image = reader.read();
    const QByteArray profile = image.colorSpace().iccProfile();
    return profile.size() <= kMaxProfileBytes ? profile : QByteArray();
}
