#ifndef KELVEXIFDATA_H
#define KELVEXIFDATA_H

#include "KelvExivGlobal.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Exiv2 {
class ExifData;
}

// The Exif data of one picture, read once and then only looked at: copies share it, and
// threads may hold copies of the same data at once. A default one holds none.
class KELVEXIV_EXPORT KelvExifData
{
public:
    KelvExifData() = default;

    // The data of a picture file; none (logged with the file's name) when it has none or
    // cannot be read.
    static KelvExifData fromFile(const QString &path);
    // The same from the whole file held in memory.
    static KelvExifData fromBytes(const QByteArray &file, const QString &name);

    bool isEmpty() const;
    // Null when the data is empty.
    const Exiv2::ExifData *exif() const { return m_exif.get(); }

private:
    std::shared_ptr<const Exiv2::ExifData> m_exif;
};

#endif // KELVEXIFDATA_H
