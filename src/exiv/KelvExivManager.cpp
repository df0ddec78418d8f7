/*
 * Keeps one picture's Exif data for the process and merges Exif data into JPEG files. Data enters
 * through load or hold and leaves through held, getValueByKey or save; save reads the file into
 * memory, has embed rewrite those bytes and then replaces the file. embed and thumbnail are static
 * and work on their arguments alone. A copy from held() can therefore go to embed on another
 * thread, unaffected by later load, hold or clear calls.
 */
#include "KelvExivManager.h"

#include "KelvToolPlugin.h"
#include "KelvWholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <exiv2/exiv2.hpp>

namespace {

constexpr int kThumbnailQuality = 85;

// The tags worth showing, with their labels, in display order.
struct KelvExivCommonTag {
    const char *label;
    const char *key;
};
const KelvExivCommonTag kExivCommonTags[] = {
    {QT_TRANSLATE_NOOP("KelvExivManager", "Camera maker"), "Exif.Image.Make"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Camera model"), "Exif.Image.Model"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Date taken"), "Exif.Photo.DateTimeOriginal"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Exposure time"), "Exif.Photo.ExposureTime"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "F-number"), "Exif.Photo.FNumber"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "ISO speed"), "Exif.Photo.ISOSpeedRatings"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Exposure bias"), "Exif.Photo.ExposureBiasValue"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Focal length"), "Exif.Photo.FocalLength"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Flash"), "Exif.Photo.Flash"},
    {QT_TRANSLATE_NOOP("KelvExivManager", "Lens"), "Exif.Photo.LensModel"},
};

// libexiv2 keeps an XMP parser that must be set up once before threads use it.
void initExiv2()
{
    // The initialiser of a function-local static runs once, and C++ makes threads that arrive
    // meanwhile wait for it. Muting silences the library's own log, so failures are reported by
    // the qWarning calls here.
    static const bool initialised = [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return true;
    }();
    Q_UNUSED(initialised);
}

} // namespace

struct KelvExivManager::Data
{
    KelvExifData held;
};

KelvExivManager::KelvExivManager()
    : m_data(std::make_unique<Data>())
{
    initExiv2();
}

KelvExivManager::~KelvExivManager() = default;

KelvExivManager *KelvExivManager::getInstance()
{
    static KelvExivManager instance;
    return &instance;
}

QString KelvExivManager::softwareName()
{
    return QStringLiteral("Kelvari 1.9.5");
}

namespace {

// Replaces the Exif data of an opened JPEG picture with `exif` plus the picture size, the
// program as its software and the thumbnail, and writes the picture's metadata.
void writeExifInto(Exiv2::Image &image, const Exiv2::ExifData &held, const QSize &size, const QImage &thumbnail)
{
    // Loads the file's existing metadata first: writeMetadata writes the image's whole in-memory
    // state, so IPTC or XMP data not read here would be dropped.
    image.readMetadata();
    // A copy takes the edits, since the held block is const and shared.
    Exiv2::ExifData exif = held;
    // A negative size, such as the -1 by -1 of a default QSize, is written as 0; the cast alone
    // would give 4294967295.
    exif["Exif.Photo.PixelXDimension"] = uint32_t(qMax(0, size.width()));
    exif["Exif.Photo.PixelYDimension"] = uint32_t(qMax(0, size.height()));
    exif["Exif.Image.Software"] = KelvExivManager::softwareName().toStdString();
    Exiv2::ExifThumb thumb(exif);
    // Comes before the null check, so a null image or a failed JPEG encoding leaves no thumbnail
    // instead of the source picture's old one.
    thumb.erase();
    if (!thumbnail.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (thumbnail.save(&buffer, "JPEG", kThumbnailQuality))
            thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
    }
    image.setExifData(exif);
    image.writeMetadata();
}

} // namespace

bool KelvExivManager::load(const QString &path)
{
    hold(KelvExifData::fromFile(path));
    return !m_data->held.isEmpty();
}

void KelvExivManager::hold(const KelvExifData &data)
{
    m_data->held = data;
}

void KelvExivManager::clear()
{
    m_data->held = KelvExifData();
}

KelvExifData KelvExivManager::held() const
{
    return m_data->held;
}

bool KelvExivManager::save(const QString &path, const QSize &size, const QImage &thumbnail)
{
    // The file is replaced whole: a crash on the way leaves the old one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Exif data not written to" << path << ":" << file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (!embed(&bytes, m_data->held, size, thumbnail))
        return false;
    return KelvWholeFile::write(path, bytes);
}

bool KelvExivManager::embed(QByteArray *jpeg, const KelvExifData &data, const QSize &size, const QImage &thumbnail)
{
    if (!jpeg)
        return false;
    // Needed here because a static call may come before getInstance() has built the manager.
    initExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(jpeg->constData()),
                                               long(jpeg->size()));
        // With no Exif data the file still gets a block holding the size, software name and
        // thumbnail.
        writeExifInto(*image, data.exif() ? *data.exif() : Exiv2::ExifData(), size, thumbnail);
        // The rewritten picture lies in the image's own memory buffer, not in jpeg, and its length
        // may have changed, so it is read back from the start.
        Exiv2::BasicIo &io = image->io();
        const long written = long(io.size());
        io.seek(0, Exiv2::BasicIo::beg);
        // A separate array receives the result, so a short read or an exception leaves *jpeg as it
        // was.
        QByteArray bytes(qsizetype(written), Qt::Uninitialized);
        if (io.read(reinterpret_cast<Exiv2::byte *>(bytes.data()), written) != written)
            return false;
        *jpeg = bytes;
    } catch (const std::exception &error) {
        qWarning() << "Exif data not written:" << error.what();
        return false;
    }
    return true;
}

QImage KelvExivManager::thumbnail(const QString &path)
{
    initExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        const Exiv2::ExifThumbC thumb(image->exifData());
        const Exiv2::DataBuf data = thumb.copy();
        if (data.size_ <= 0)
            return QImage();
        // fromData decodes into an image with its own pixels, so data may be freed on return.
        return QImage::fromData(data.pData_, int(data.size_));
    } catch (const std::exception &error) {
        qWarning() << "No thumbnail read from" << path << ":" << error.what();
    }
    return QImage();
}

QList<QPair<QString, QString>> KelvExivManager::commonExifLabel()
{
    // Must precede the translate() calls below, which look labels up when called; the table holds
    // only the source texts.
    installTranslator();
    QList<QPair<QString, QString>> labels;
    for (const auto &tag : kExivCommonTags)
        labels.append({QCoreApplication::translate("KelvExivManager", tag.label), QLatin1String(tag.key)});
    return labels;
}

void KelvExivManager::installTranslator()
{
    kelvInstallTranslatorOnce(QStringLiteral("KelvExiv"));
}

QString KelvExivManager::getValueByKey(const std::string &key) const
{
    const Exiv2::ExifData *exif = m_data->held.exif();
    if (!exif)
        return QString();
    try {
        // ExifKey throws for a malformed key, which gives an empty string and a warning; a valid
        // key that is absent gives an empty string silently.
        const auto found = exif->findKey(Exiv2::ExifKey(key));
        if (found == exif->end())
            return QString();
        // print gives the interpreted text, not the raw value, and takes the whole block because
        // some tags are interpreted with the help of others.
        return QString::fromStdString(found->print(exif));
    } catch (const std::exception &error) {
        qWarning() << "Bad Exif key" << QString::fromStdString(key) << ":" << error.what();
    }
    return QString();
}
