#include "KelvExivManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>

#include <exiv2/exiv2.hpp>

namespace {

constexpr int kThumbnailQuality = 85;

// libexiv2 keeps an XMP parser that must be set up once before threads use it.
void initExiv2()
{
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
    Exiv2::ExifData exif;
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

bool KelvExivManager::load(const QString &path)
{
    m_data->exif.clear();
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        m_data->exif = image->exifData();
    } catch (const std::exception &error) {
        qWarning() << "No Exif data read from" << path << ":" << error.what();
        m_data->exif.clear();
        return false;
    }
    return !m_data->exif.empty();
}

bool KelvExivManager::save(const QString &path, const QSize &size, const QImage &thumbnail)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        Exiv2::ExifData exif = m_data->exif;
        exif["Exif.Photo.PixelXDimension"] = uint32_t(qMax(0, size.width()));
        exif["Exif.Photo.PixelYDimension"] = uint32_t(qMax(0, size.height()));
        exif["Exif.Image.Software"] = softwareName().toStdString();
        Exiv2::ExifThumb thumb(exif);
        thumb.erase();
        if (!thumbnail.isNull()) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (thumbnail.save(&buffer, "JPEG", kThumbnailQuality))
                thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(bytes.constData()),
                                       long(bytes.size()));
        }
        image->setExifData(exif);
        image->writeMetadata();
    } catch (const std::exception &error) {
        qWarning() << "Exif data not written to" << path << ":" << error.what();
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
        return QImage::fromData(data.pData_, int(data.size_));
    } catch (const std::exception &error) {
        qWarning() << "No thumbnail read from" << path << ":" << error.what();
    }
    return QImage();
}

QList<QPair<QString, QString>> KelvExivManager::commonExifLabel()
{
    const auto label = [](const char *text) { return QCoreApplication::translate("KelvExivManager", text); };
    return {
        {label("Camera maker"), QStringLiteral("Exif.Image.Make")},
        {label("Camera model"), QStringLiteral("Exif.Image.Model")},
        {label("Date taken"), QStringLiteral("Exif.Photo.DateTimeOriginal")},
        {label("Exposure time"), QStringLiteral("Exif.Photo.ExposureTime")},
        {label("F-number"), QStringLiteral("Exif.Photo.FNumber")},
        {label("ISO speed"), QStringLiteral("Exif.Photo.ISOSpeedRatings")},
        {label("Exposure bias"), QStringLiteral("Exif.Photo.ExposureBiasValue")},
        {label("Focal length"), QStringLiteral("Exif.Photo.FocalLength")},
        {label("Flash"), QStringLiteral("Exif.Photo.Flash")},
        {label("Lens"), QStringLiteral("Exif.Photo.LensModel")},
    };
}

QString KelvExivManager::getValueByKey(const std::string &key) const
{
    try {
        const auto found = m_data->exif.findKey(Exiv2::ExifKey(key));
        if (found == m_data->exif.end())
            return QString();
        return QString::fromStdString(found->print(&m_data->exif));
    } catch (const std::exception &error) {
        qWarning() << "Bad Exif key" << QString::fromStdString(key) << ":" << error.what();
    }
    return QString();
}
