/*
 * Reads a picture's Exif block through Exiv2, from a path or from bytes in memory, into a shared
 * read-only copy. Both factories hand one helper a callable that opens the picture, so opening and
 * parsing run inside the same try block and a failure in either ends as empty data.
 */
#include "KelvExifData.h"

#include <QDebug>

#include <exiv2/exiv2.hpp>

namespace {

// Reads the Exif block of an opened picture; none when it has none or its metadata
// does not read.
template <typename Open>
std::shared_ptr<const Exiv2::ExifData> readExifOf(Open &&open, const QString &name)
{
    try {
        auto image = open();
        image->readMetadata();
        if (image->exifData().empty())
            return nullptr;
        // Copies the block, because the reference from exifData() dies with image on return.
        return std::make_shared<const Exiv2::ExifData>(image->exifData());
    } catch (const std::exception &error) {
        qWarning() << "No Exif data read from" << name << ":" << error.what();
    }
    return nullptr;
}

} // namespace

KelvExifData KelvExifData::fromFile(const QString &path)
{
    KelvExifData data;
    data.m_exif = readExifOf([&path] { return Exiv2::ImageFactory::open(path.toStdString()); }, path);
    return data;
}

KelvExifData KelvExifData::fromBytes(const QByteArray &file, const QString &name)
{
    KelvExifData data;
    data.m_exif = readExifOf(
        [&file] {
            return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                             long(file.size()));
        },
        name);
    return data;
}

bool KelvExifData::isEmpty() const
{
    return !m_exif || m_exif->empty();
}
